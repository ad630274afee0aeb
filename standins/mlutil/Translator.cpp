/*
 * Translates single texts and whole window trees from the ini file of the current language, and
 * opens the help. InitializeTranslation must come first, because it sets the folder from which the
 * language and help paths are built; until then lookups find nothing and texts only have their
 * variables replaced. Lookup rereads the language setting on each call, so a language switch takes
 * effect without a new setup. The object counts its references and deletes itself when the last is
 * released.
 */
#include "Translator.h"

#include <shellapi.h>

#include <new>

#include "ModuleFactory.h"
#include "NameList.h"
#include "TorvaIds.h"
#include "VersionText.h"

namespace {

void __cdecl OpenWithShell(const wchar_t* file, const wchar_t* parameters) {
  ShellExecuteW(nullptr, L"open", file, parameters, nullptr, SW_SHOWNORMAL);
}

// Shared by all translators of the module and never null, since the setter turns null back into
// OpenWithShell.
PFN_ShellOpener g_shellOpener = OpenWithShell;

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One character more than the length makes room for the terminator. The text is then cut to what
  // was really copied, as it may have changed since it was measured.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace

void SetTranslatorShellOpener(PFN_ShellOpener opener) { g_shellOpener = opener != nullptr ? opener : OpenWithShell; }

HRESULT STDMETHODCALLTYPE CTranslator::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // The two interfaces lie at different addresses within the object, so each needs its own cast.
  // IUnknown is always answered with the same one, because COM callers compare that pointer to
  // tell objects apart.
  if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_ILanguageTranslater)) {
    *object = static_cast<ILanguageTranslater*>(this);
  } else if (IsEqualGUID(iid, IID_IHelpDisplay)) {
    *object = static_cast<IHelpDisplay*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG STDMETHODCALLTYPE CTranslator::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG STDMETHODCALLTYPE CTranslator::Release() {
  // The count is kept in a local because the member is gone once the object has deleted itself.
  const LONG left = InterlockedDecrement(&m_references);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT STDMETHODCALLTYPE CTranslator::InitializeTranslation(HMODULE translationModule) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(translationModule, path, MAX_PATH);
  // A null module would give the path of the running program instead of a library's, and a length
  // of MAX_PATH means that the path was cut.
  if (translationModule == nullptr || length == 0 || length >= MAX_PATH) return E_INVALIDARG;
  m_folder.assign(path, length);
  // Keeps everything up to the last backslash: "C:\App\ml.dll" becomes "C:\App\".
  m_folder.erase(m_folder.find_last_of(L'\\') + 1);
  FollowLanguageSetting();
  m_initialized = true;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTranslator::SetVarList(LPCWSTR names, LPCWSTR values) {
  if (names == nullptr || values == nullptr) return E_POINTER;
  // Names and values are paired by position, so empty items must be kept: "A;;C" with "1;2;3"
  // gives A=1 and C=3. A name beyond the last value gets an empty one.
  const std::vector<std::wstring> nameList = core::SplitKeepingEmpty(names, L';');
  const std::vector<std::wstring> valueList = core::SplitKeepingEmpty(values, L';');
  m_variables.clear();
  for (std::size_t i = 0; i < nameList.size(); ++i) {
    if (nameList[i].empty()) continue;
    m_variables.emplace_back(nameList[i], i < valueList.size() ? valueList[i] : std::wstring());
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTranslator::SetInternalSections(LPCWSTR sections) {
  if (sections == nullptr) return E_POINTER;
  // The order is kept and matters: Translate takes the first section that has a translation.
  m_internalSections = core::SplitNonEmpty(sections, L'|');
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTranslator::FinishSetup() { return m_initialized ? S_OK : E_FAIL; }

HRESULT STDMETHODCALLTYPE CTranslator::GetCurrentLanguage(ULONG* language, LONG) {
  if (language == nullptr) return E_POINTER;
  FollowLanguageSetting();
  *language = m_language;
  return S_OK;
}

// The language is whatever "Languages\Language.ini" names now: a program
// switches language by writing that file.
void CTranslator::FollowLanguageSetting() const {
  if (m_folder.empty()) return;
  const std::wstring settings = m_folder + L"Languages\\Language.ini";
  // 1033 also stands in when the file or the key is missing. With Current=1031 the texts come from
  // "Languages\1031.ini".
  m_language = GetPrivateProfileIntW(L"Language", L"Current", 1033, settings.c_str());
  m_languageFile = m_folder + L"Languages\\" + std::to_wstring(m_language) + L".ini";
}

std::wstring CTranslator::Lookup(const std::wstring& key, const std::wstring& section) const {
  FollowLanguageSetting();
  if (m_languageFile.empty() || key.empty() || section.empty()) return std::wstring();
  wchar_t text[2048] = {};
  // A missing key and an empty translation both come back as an empty string, which callers take
  // as not found. Longer values are cut to 2047 characters.
  GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", text, 2048, m_languageFile.c_str());
  return text;
}

std::wstring CTranslator::Substitute(std::wstring text) const {
  // Each variable works on the result of the one before, so a value that contains a later name is
  // replaced in turn: with A=B and B=C, "A" ends as "C".
  for (const auto& variable : m_variables) text = core::ReplaceAll(text, variable.first, variable.second);
  return text;
}

std::wstring CTranslator::Translate(const std::wstring& source, LPCWSTR section) const {
  std::wstring translation;
  // A given section is searched alone; the internal sections are no fallback for it.
  if (section != nullptr && *section != L'\0') {
    translation = Lookup(source, section);
  } else {
    for (const std::wstring& internal : m_internalSections) {
      translation = Lookup(source, internal);
      if (!translation.empty()) break;
    }
  }
  return Substitute(translation.empty() ? source : translation);
}

HRESULT STDMETHODCALLTYPE CTranslator::TranslateString(LPWSTR text, LPCWSTR section) {
  if (text == nullptr) return E_POINTER;
  // The caller's text may fill a larger buffer than ours: read no further than it.
  const std::wstring source(text, wcsnlen(text, 2048));
  const std::wstring translation = Translate(source, section);
  // The cap leaves room for the terminator: a result of 200 characters is cut to 127, even when it
  // is the untranslated source.
  const std::size_t count = translation.size() < kTranslationCapacity ? translation.size() : kTranslationCapacity - 1;
  wmemcpy(text, translation.data(), count);
  text[count] = L'\0';
  return S_OK;
}

BOOL CALLBACK CTranslator::TranslateChild(HWND child, LPARAM parameter) {
  const auto* context = reinterpret_cast<const TranslationContext*>(parameter);
  context->self->TranslateOneWindow(child, context->section);
  return TRUE;
}

void CTranslator::TranslateOneWindow(HWND window, LPCWSTR section) const {
  const std::wstring text = WindowText(window);
  std::wstring translation;
  const int id = GetDlgCtrlID(window);
  // Only a child window has a control identifier; for a top-level window the value means nothing
  // and must not be used as a key.
  if (id != 0 && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
    // The identifier goes before the text, so control 1001 is first looked up as "1001". Without a
    // section this finds nothing and the text decides.
    const std::wstring byId = Lookup(std::to_wstring(id), section ? section : L"");
    if (!byId.empty()) translation = Substitute(byId);
  }
  if (translation.empty()) {
    // A window without text has no key to look up; only its identifier could have given it one.
    if (text.empty()) return;
    translation = Translate(text, section);
  }
  // An unchanged text is not set again, which spares the window a needless message and repaint.
  if (translation != text) SetWindowTextW(window, translation.c_str());
}

HRESULT STDMETHODCALLTYPE CTranslator::TranslateWindow(HWND window, LPCWSTR section) {
  if (!IsWindow(window)) return E_INVALIDARG;
  TranslateOneWindow(window, section);
  TranslationContext context = {this, section};
  // EnumChildWindows also visits the children of children, so no recursion is needed. It returns
  // only when the walk is over, so the context can live on the stack.
  EnumChildWindows(window, TranslateChild, reinterpret_cast<LPARAM>(&context));
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTranslator::ShowHelpTopic(LONG, LPCWSTR topic) {
  const std::wstring help = m_folder + L"Helps\\English.chm";
  if (topic == nullptr || *topic == L'\0') {
    g_shellOpener(help.c_str(), nullptr);
  } else {
    // The HTML Help viewer opens a topic inside a compiled help file.
    const std::wstring target = L"\"" + help + L"::/" + topic + L"\"";
    // For the topic "intro.htm" the argument ends in "English.chm::/intro.htm". The quotes keep it
    // one argument when the folder contains spaces.
    g_shellOpener(L"hh.exe", target.c_str());
  }
  return S_OK;
}

// Ordinal 1: the module's factory.
extern "C" HRESULT STDAPICALLTYPE CreateTranslator(REFIID interfaceId, void** object) {
  return CreateModuleObject<CTranslator>(interfaceId, object);
}

// Ordinal 2: replaces the shell opener (tests); null restores the shell's.
extern "C" void __cdecl SetShellOpener(PFN_ShellOpener opener) { SetTranslatorShellOpener(opener); }
