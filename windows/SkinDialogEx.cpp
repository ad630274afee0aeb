// The module dialog base: services, skin loading, the extension sections,
// the view operations and the window messages of its own.
#include "SkinDialogEx.h"

#include <algorithm>
#include <cwchar>

#include "DebugOutput.h"
#include "ExtensionSections.h"
#include "FileSystem.h"
#include "FrameworkModule.h"
#include "FrameSizing.h"
#include "HexColor.h"
#include "PathText.h"
#include "SendOnlyMessages.h"
#include "SkinDialogAccess.h"
#include "SkinFileChoice.h"
#include "SkinIniFile.h"
#include "SkinRectConversion.h"
#include "SkinScrollBar.h"
#include "SkinValueSyntax.h"

namespace {

// Counts the terminating NUL, so the longest path that LoadSkin passes on has 259 characters.
constexpr std::size_t kPathChars = 260;
// The translator writes its result into the caller's buffer and is told no length. These two
// counts are the least room given to a caption and to other text, so that a translation may be
// longer than its source.
constexpr std::size_t kCaptionChars = 128;
constexpr std::size_t kTextChars = 2048;

// The folder of the file holding this code, with a trailing backslash.
std::wstring CodeModuleFolder() {
  bool complete = false;
  const std::wstring path = ModuleFilePath(FrameworkModuleInstance(), &complete);
  return core::WithTrailingBackslash(complete ? core::FolderPart(path) : std::wstring());
}

// The extension pictures lie in the program's "Skins\Default\", whatever the skin.
std::wstring ExtensionImageFolder() { return ProgramFolder() + L"Skins\\Default\\"; }

// The scroll-bar library takes an 8-bit path in the Macintosh code page,
// characters it lacks as blanks; empty when the path cannot be converted.
std::string ScrollBarSkinPath(const std::wstring& path) {
  char narrow[kPathChars] = {};
  // The length -1 converts the NUL as well, so the result ends properly. A path needing more than
  // 260 bytes with its NUL makes the call fail and return 0.
  if (::WideCharToMultiByte(CP_MACCP, 0, path.c_str(), -1, narrow, kPathChars, " ", nullptr) == 0) {
    return std::string();
  }
  return narrow;
}

}  // namespace

CSkinDialogEx::CSkinDialogEx(std::wstring section, UINT templateId, HINSTANCE resources)
    : CSkinDialog(std::move(section), templateId, resources) {}

CSkinDialogEx::CSkinDialogEx(std::wstring section, const DLGTEMPLATE* memoryTemplate)
    : CSkinDialog(std::move(section), memoryTemplate) {}

CSkinDialogEx::~CSkinDialogEx() = default;

// ---- creation

BOOL CSkinDialogEx::CreateModeless() { return Create(nullptr); }

BOOL CSkinDialogEx::CreateInParent(HWND parent, const RECT& rect) {
  if (!Create(parent)) return FALSE;
  // The dialog is created as a top-level window and turned into a child here. Windows expects
  // WS_POPUP to be cleared and WS_CHILD set before SetParent is called.
  ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
  ::SetParent(m_hWnd, parent);
  MoveWindow(rect, TRUE);
  RECT client = {};
  ::GetClientRect(parent, &client);
  // Keeps the distance from each edge of the parent's client area for later resizing. In a client
  // area of 800 by 600, the rectangle 10, 20, 790, 560 gives the margins 10, 20, 10 and 40.
  m_parentMargins = {rect.left - client.left, rect.top - client.top, client.right - rect.right,
                     client.bottom - rect.bottom};
  return TRUE;
}

// ---- initialisation and skin

BOOL CSkinDialogEx::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  // WM_SKIN_EXECUTECOMMAND carries a name's address: never taken posted.
  AcceptOnlySentForm(m_hWnd, WM_SKIN_EXECUTECOMMAND);
  ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  LoadSkin(SectionName());
  if (m_translator != nullptr) m_translator->TranslateWindow(m_hWnd, SectionName().c_str());
  ApplyButtonsExtension();
  ApplyProgressExtension();
  return TRUE;
}

void CSkinDialogEx::LoadSkin(const std::wstring& section) {
  if (m_config == nullptr) {
    DebugMessageFormat(L"Module dialog %ls has no configuration: its skin is not loaded\n", section.c_str());
    return;
  }
  if (m_translator != nullptr) {
    std::wstring caption = GetWindowText();
    if (!caption.empty()) {
      caption.resize(std::max(caption.size(), kCaptionChars) + 1, L'\0');
      m_translator->TranslateString(&caption[0], SectionName().c_str());
      SetWindowText(caption.c_str());
    }
  }
  std::wstring skinFile = nsSkin::CurrentSkinFile();
  if (skinFile.empty()) skinFile = ResolveSkinFile();
  // Cut to the buffer the scroll-bar library takes, the path would name another file.
  if (skinFile.size() >= kPathChars) {
    DebugMessageFormat(L"Skin file path of %u characters is too long: the skin is not loaded\n",
                       static_cast<unsigned>(skinFile.size()));
    return;
  }
  SetSkinFile(skinFile, section);

  // A file the dialog refused leaves the one in use current: the scroll bars stay on it.
  SkinSB_LoadSkin(ScrollBarSkinPath(nsSkin::CurrentSkinFile()).c_str(), "SCROLLBAR");

  ApplySkin();
  DropOrphanedExtensions();
  std::vector<std::wstring> sectionLines;
  nsSkin::CSkinIniFile(nsSkin::CurrentSkinFile()).ReadSection(section.c_str(), sectionLines);
  if (sectionLines.empty()) {
    DebugMessageFormat(L"Skin section %ls is not in %ls\n", section.c_str(), nsSkin::CurrentSkinFile().c_str());
  }

  const std::wstring initSize =
      nsSkin::CSkinIniFile(nsSkin::CurrentSkinFile()).ReadString(section.c_str(), core::SkinKey::InitSize);
  if (!initSize.empty()) {
    std::wstring text = initSize;
    const core::SkinRect size = nsSkin::CSkinDialogAccess(*this).Scale().Scaled(core::ParseRect(text));
    m_initSize = ToRect(size);
    // The size of the skin's window, the client area: a caption and frame of
    // the system's (CSkinDialogSysT) lie round it.
    RECT window = {0, 0, size.right - size.left, size.bottom - size.top};
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

std::wstring CSkinDialogEx::ResolveSkinFile() {
  const std::wstring moduleFolder = CodeModuleFolder();
  wchar_t value[kPathChars] = {};
  m_config->GetString(L"CurrentSkinPath", value, kPathChars, 0);
  std::wstring folder = value;
  if (!PathExists(moduleFolder + L"multibyte.txt") && folder.empty()) {
    folder = moduleFolder + L"skins\\default\\";
    m_config->SetString(L"CurrentSkinPath", folder.c_str(), 0);
    m_config->SetString(L"SkinPath", folder.c_str(), 0);
  }
  // The language is asked for only when the folder names files per language.
  const auto language = [this]() -> std::optional<unsigned long> {
    if (m_translator == nullptr) return std::nullopt;
    ULONG current = 0;
    m_translator->GetCurrentLanguage(&current, 0);
    return current;
  };
  return nsSkin::ChooseDefinitionFile(core::WithTrailingBackslash(folder), language);
}

// ---- the extension sections

void CSkinDialogEx::DropOrphanedExtensions() { ::DropOrphanedExtensions(*this, m_buttonExtensions); }

void CSkinDialogEx::ApplyButtonsExtension() {
  ::ApplyButtonsExtension(*this, ExtensionImageFolder(), m_buttonExtensions);
}

void CSkinDialogEx::ApplyProgressExtension() { ::ApplyProgressExtension(*this, ExtensionImageFolder()); }

std::uint32_t CSkinDialogEx::ParseHexColor(const std::wstring& text) { return core::ParseHexColor(text); }

std::wstring CSkinDialogEx::GetCurrentSkinFile() { return nsSkin::CurrentSkinFile(); }

// Emptying the shared path makes the next LoadSkin resolve it again from the configuration and the
// language. Nothing is reloaded by this call itself.
void CSkinDialogEx::ChooseSkinFileAgain() { nsSkin::CurrentSkinFile().clear(); }

nsSkin::CSkinControl* CSkinDialogEx::FindControl(const std::wstring& name) const {
  return FindModuleControl(*this, name);
}

// ---- translation

LPWSTR CSkinDialogEx::TranslateBuffer(LPWSTR buffer, LPCWSTR section) {
  if (m_translator != nullptr && buffer != nullptr) {
    m_translator->TranslateString(buffer, section != nullptr ? section : SectionName().c_str());
  }
  return buffer;
}

// Translates in place by way of a larger buffer. A text of 5 characters gets room for 2048, one of
// 3000 gets 3001. Without a translator the text comes back unchanged up to its first NUL.
void CSkinDialogEx::TranslateText(std::wstring& text, UINT) {
  // Callers pass 0: the dialog's own section.
  std::wstring buffer = text;
  buffer.resize(std::max(buffer.size() + 1, kTextChars), L'\0');
  TranslateBuffer(&buffer[0], nullptr);
  text.assign(buffer.c_str());
}

// Unlike TranslateText, this gives an empty string when there is no translator. Because out is
// cleared before text is read, text must not point into out.
std::wstring& CSkinDialogEx::GetTranslatedText(std::wstring& out, LPCWSTR text, LPCWSTR section) {
  out.clear();
  if (m_translator == nullptr || text == nullptr) return out;
  std::wstring buffer = text;
  buffer.resize(std::max(buffer.size() + 1, kTextChars), L'\0');
  TranslateBuffer(&buffer[0], section);
  out.assign(buffer.c_str());
  return out;
}

void CSkinDialogEx::RefreshSkin(const std::wstring& section) {
  CSkinDialog::RefreshSkin(section);
  // Puts the text settings of the extension lines back over the refreshed skin. Controls that
  // already have a record keep their picture.
  ApplyButtonsExtension();
}

// ---- ITorvaAppModuleView

LONG STDMETHODCALLTYPE CSkinDialogEx::OnParentMessage(HWND parent, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_SKIN_PRETRANSLATE) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (msg == nullptr) return FALSE;
    // The controls between the message's window and the dialog see it first,
    // as in the framework's own loop: a combo box's edit takes its Enter
    // before the dialog's keyboard interface would.
    for (HWND window = msg->hwnd; window != nullptr && window != m_hWnd && ::IsChild(m_hWnd, window) != FALSE;
         window = ::GetParent(window)) {
      // FromHandlePermanent returns null for a window without a wrapper object of its own, and
      // such a window is passed over on the way up. The first control that returns TRUE consumes
      // the message.
      CWnd* control = CWnd::FromHandlePermanent(window);
      if (control != nullptr && control->PreTranslateMessage(msg)) return TRUE;
    }
    return PreTranslateMessage(msg);
  }
  if (message == WM_SIZE && m_fitToParent && WindowType() != kFixedShapeWindow && m_hWnd != nullptr) {
    RECT client = {};
    ::GetClientRect(parent, &client);
    // Applies the margins taken in CreateInParent. With margins of 10, 20, 10 and 40, a client
    // area of 1000 by 700 places the dialog at 10, 20, 990, 660.
    MoveWindow(RECT{client.left + m_parentMargins.left, client.top + m_parentMargins.top,
                    client.right - m_parentMargins.right, client.bottom - m_parentMargins.bottom},
               TRUE);
  }
  return 0;
}

void STDMETHODCALLTYPE CSkinDialogEx::Notify(void*, UINT_PTR code) {
  // The code has two meanings: one fixed value asks for a skin refresh, and anything else is taken
  // as a pointer to a string, so callers must pass no other plain numbers.
  if (code == WM_SKIN_REFRESHSKIN) {
    RefreshSkin(SectionName());
  } else {
    RefreshCommandUI(reinterpret_cast<LPCWSTR>(code));
  }
}

LONG STDMETHODCALLTYPE CSkinDialogEx::GetName(LPWSTR buffer, LONG size) {
  if (buffer == nullptr) return E_POINTER;
  if (size <= 0) return 0;
  // Cut to the buffer, with its NUL.
  const std::size_t count = std::min(SectionName().size(), static_cast<std::size_t>(size) - 1);
  wmemcpy(buffer, SectionName().data(), count);
  buffer[count] = L'\0';
  return 0;
}

// The object must have been created with new, and the caller must not use it after this call. The
// window goes first, so that its destroy messages still reach a complete object.
LONG STDMETHODCALLTYPE CSkinDialogEx::Destroy() {
  if (m_hWnd != nullptr && IsWindow()) DestroyWindow();
  delete this;
  return 0;
}

// ---- messages

BOOL CSkinDialogEx::PreTranslateMessage(MSG* msg) { return CSkinDialog::PreTranslateMessage(msg); }

LRESULT CSkinDialogEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    const LONG result = SkinSB_ParentWndProc(m_hWnd, message, wParam, lParam);
    if (result != 0) return result;
  }
  return CSkinDialog::WindowProc(message, wParam, lParam);
}

LRESULT CSkinDialogEx::OnDpiChanged(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
  const nsSkin::CSkinDialogAccess access(*this);
  access.TakeAnnouncedDpi(wParam);
  LoadSkin(SectionName());
  ApplyButtonsExtension();
  ApplyProgressExtension();
  access.MoveToSuggestedRect(reinterpret_cast<const RECT*>(lParam));
  return 0;
}

LRESULT CSkinDialogEx::OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;  // default handling follows
  if (WindowType() != kFramedWindow) return 0;
  const core::FrameSize minimum = nsSkin::CSkinDialogAccess(*this).MinimumTrackSize();
  auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
  info->ptMinTrackSize.x = minimum.cx;
  info->ptMinTrackSize.y = minimum.cy;
  return 0;
}

LRESULT CSkinDialogEx::OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  LRESULT result = 0;
  // Calls the base handling directly instead of leaving it to follow, so that the repaint below
  // happens after the base class has dealt with the new size. DefWindowProc steps in only if the
  // base did not handle the message.
  if (!CSkinDialog::ProcessWindowMessage(m_hWnd, message, wParam, lParam, result)) {
    result = DefWindowProc(message, wParam, lParam);
  }
  Invalidate(TRUE);
  // Paints at once instead of waiting for the next WM_PAINT from the message queue.
  UpdateWindow();
  return result;
}

LRESULT CSkinDialogEx::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The records go; no control's user data may point at them afterwards.
  ReleaseExtensions(*this, m_buttonExtensions);
  handled = FALSE;  // the skinned dialog's destroy handling follows
  return 0;
}
