// The module dialog base: services, skin loading, the extension sections,
// the view operations and the window messages of its own.
#include "SkinDialogEx.h"

#include <algorithm>
#include <cwchar>

#include "ControlLines.h"
#include "DebugOutput.h"
#include "ExtensionLines.h"
#include "FrameworkModule.h"
#include "FrameSizing.h"
#include "HexColor.h"
#include "KnownFolders.h"
#include "LanguageSkinFiles.h"
#include "SkinDialogParts.h"
#include "SkinIniFile.h"
#include "SkinPaths.h"
#include "SkinScrollBar.h"
#include "SkinValueSyntax.h"
#include "TextCase.h"

namespace {

constexpr std::size_t kPathChars = 260;
constexpr std::size_t kCaptionChars = 128;
constexpr std::size_t kTextChars = 2048;

std::wstring WithBackslash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  return folder;
}

// The folder of the file holding this code, without a trailing backslash.
std::wstring CodeModuleFolder() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameW(FrameworkModuleInstance(), path, MAX_PATH);
  std::wstring folder(path, length < MAX_PATH ? length : 0);
  const std::size_t slash = folder.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

// A small text file's bytes (the first megabyte of a larger one).
std::string ReadWholeFile(const std::wstring& path, bool* opened) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  *opened = file != INVALID_HANDLE_VALUE;
  if (!*opened) return std::string();
  std::string bytes(1 << 20, '\0');
  DWORD read = 0;
  ::ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
  ::CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

// The values of an extension section's keys 1 to N (N lines), empty ones skipped.
std::vector<std::wstring> ExtensionLines(const std::wstring& section) {
  const nsSkin::CSkinIniFile skin(nsSkin::CurrentSkinFile());
  std::vector<std::wstring> lines;
  skin.ReadSection(section.c_str(), lines);
  std::vector<std::wstring> values;
  for (std::size_t key = 1; key <= lines.size(); ++key) {
    std::wstring value = skin.ReadListEntry(section.c_str(), key);
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

// The image of an extension line below the program's "Skins\Default\"; empty
// when its fields would leave that folder. Without an image the entry names
// the folder itself: its control gets a record and, the folder being no
// picture, keeps the images it has.
std::wstring ExtensionImageFile(const std::wstring& image, const std::wstring& imageFolder) {
  const std::wstring base = ProgramFolder() + L"Skins\\Default\\";
  if (image.empty()) {
    if (imageFolder.empty()) return base;
    return core::IsPlainRelativePath(imageFolder) ? base + imageFolder + L"\\" : std::wstring();
  }
  const std::wstring relative = core::ExtensionImagePath(image, imageFolder);
  return relative.empty() ? relative : base + relative;
}

// The button-family control that found is, or null (an edit box or slider).
nsSkin::CBitmapBtn* AsBitmapButton(const nsSkin::CSkinDialogParts& parts, const nsSkin::CSkinControl* found) {
  if (found == nullptr) return nullptr;
  for (const auto& button : parts.m_buttons) {
    if (button.get() == found) return button.get();
  }
  for (const auto& label : parts.m_labels) {
    if (label.get() == found) return label.get();
  }
  for (const auto& bar : parts.m_progressBars) {
    if (bar.get() == found) return bar.get();
  }
  for (const auto& combo : parts.m_comboBoxes) {
    if (combo.get() == found) return combo.get();
  }
  return nullptr;
}

// The scroll-bar library takes an 8-bit path in the Macintosh code page,
// characters it lacks as blanks; empty when the path cannot be converted.
std::string ScrollBarSkinPath(const std::wstring& path) {
  char narrow[kPathChars] = {};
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
  ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
  ::SetParent(m_hWnd, parent);
  MoveWindow(rect, TRUE);
  RECT client = {};
  ::GetClientRect(parent, &client);
  m_parentMargins = {rect.left - client.left, rect.top - client.top, client.right - rect.right,
                     client.bottom - rect.bottom};
  return TRUE;
}

// ---- initialisation and skin

BOOL CSkinDialogEx::OnInitDialog() {
  CSkinDialog::OnInitDialog();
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
  if (skinFile.size() >= kPathChars) skinFile.resize(kPathChars - 1);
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

  const std::wstring initSize = nsSkin::CSkinIniFile(nsSkin::CurrentSkinFile()).ReadString(section.c_str(), core::SkinKey::InitSize);
  if (!initSize.empty()) {
    std::wstring text = initSize;
    const core::SkinRect size = core::ParseRect(text);
    m_initSize = {size.left, size.top, size.right, size.bottom};
    SetWindowPos(nullptr, 0, 0, size.right - size.left, size.bottom - size.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

std::wstring CSkinDialogEx::ResolveSkinFile() {
  const std::wstring moduleFolder = CodeModuleFolder();
  wchar_t value[kPathChars] = {};
  m_config->GetString(L"CurrentSkinPath", value, kPathChars, 0);
  std::wstring folder = value;
  if (!PathExists(WithBackslash(moduleFolder) + L"multibyte.txt") && folder.empty()) {
    folder = WithBackslash(moduleFolder) + L"skins\\default\\";
    m_config->SetString(L"CurrentSkinPath", folder.c_str(), 0);
    m_config->SetString(L"SkinPath", folder.c_str(), 0);
  }
  folder = WithBackslash(folder);

  const std::wstring listFile = folder + L"LanguangeAssociatedFiles.ini";
  if (m_translator != nullptr && PathExists(listFile)) {
    ULONG language = 0;
    m_translator->GetCurrentLanguage(&language, 0);
    bool opened = false;
    const std::string text = ReadWholeFile(listFile, &opened);
    const std::string name = opened ? core::FindLanguageSkinFile(text, language) : std::string();
    if (!name.empty()) {
      const int length = ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
      std::wstring wide(static_cast<std::size_t>(length), L'\0');
      ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), &wide[0], length);
      if (PathExists(folder + wide)) return folder + wide;
    }
  }
  return folder + L"skin.ini";
}

// ---- the extension sections

void CSkinDialogEx::DropOrphanedExtensions() {
  // A record lives while a control's user data points at it; the controls of
  // an earlier skin took theirs with them.
  std::vector<const ButtonExtension*> inUse;
  Parts().ForEachControlList([&inUse](const auto& list) {
    for (const auto& control : list) {
      const HWND window = control != nullptr ? control->ControlWindow() : nullptr;
      if (window == nullptr) continue;
      inUse.push_back(reinterpret_cast<const ButtonExtension*>(::GetWindowLongPtrW(window, GWLP_USERDATA)));
    }
  });
  m_buttonExtensions.erase(std::remove_if(m_buttonExtensions.begin(), m_buttonExtensions.end(),
                                          [&inUse](const std::unique_ptr<ButtonExtension>& record) {
                                            return std::find(inUse.begin(), inUse.end(), record.get()) == inUse.end();
                                          }),
                           m_buttonExtensions.end());
}

void CSkinDialogEx::ApplyButtonsExtension() {
  DropOrphanedExtensions();
  for (const std::wstring& line : ExtensionLines(SectionName() + L"/BUTTONSEX")) {
    const core::ButtonExtensionLine extension = core::ParseButtonExtensionLine(line);
    nsSkin::CBitmapBtn* control = AsBitmapButton(Parts(), FindControl(extension.control));
    if (control == nullptr) continue;
    if (extension.fontSize) control->SetFontSize(*extension.fontSize);
    if (extension.textFormat) control->SetTextFormat(*extension.textFormat);
    if (const auto& m = extension.textMargins) control->SetTextMargins(RECT{m->left, m->top, m->right, m->bottom});
    if (const auto& c = extension.textColours) control->SetTextColors((*c)[0], (*c)[1], (*c)[2], (*c)[3], (*c)[4]);
    const std::wstring path = ExtensionImageFile(extension.image, extension.imageFolder);
    if (path.empty() || ::GetWindowLongPtrW(*control, GWLP_USERDATA) != 0) continue;  // keeps its first record
    auto record = std::make_unique<ButtonExtension>();
    record->multiState = extension.multiState;
    record->imagePath = path;
    ::SetWindowLongPtrW(*control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record.get()));
    control->LoadImageStrip(record->imagePath);
    m_buttonExtensions.push_back(std::move(record));
  }
}

void CSkinDialogEx::ApplyProgressExtension() {
  for (const std::wstring& line : ExtensionLines(SectionName() + L"/PROGRESSINFOEX")) {
    const core::ProgressExtensionLine extension = core::ParseProgressExtensionLine(line);
    if (AsBitmapButton(Parts(), FindControl(extension.control)) == nullptr) continue;
    const std::wstring path = ExtensionImageFile(extension.image, extension.imageFolder);
    if (path.empty()) continue;
    for (const auto& bar : Parts().m_progressBars) {
      if (core::EqualsIgnoringCase(bar->m_name, extension.control)) {
        bar->LoadProgressImage(path);
        break;
      }
    }
  }
}

std::uint32_t CSkinDialogEx::ParseHexColor(const std::wstring& text) { return core::ParseHexColor(text); }

std::wstring CSkinDialogEx::GetCurrentSkinFile() { return nsSkin::CurrentSkinFile(); }

void CSkinDialogEx::ChooseSkinFileAgain() { nsSkin::CurrentSkinFile().clear(); }

nsSkin::CSkinControl* CSkinDialogEx::FindControl(const std::wstring& name) const {
  using nsSkin::SkinControlKind;
  for (const SkinControlKind kind : {SkinControlKind::kButton, SkinControlKind::kLabel, SkinControlKind::kEdit,
                                     SkinControlKind::kProgressBar, SkinControlKind::kSlider,
                                     SkinControlKind::kComboBox}) {
    if (nsSkin::CSkinControl* found = FindControl(kind, name)) return found;
  }
  return nullptr;
}

// ---- translation

LPWSTR CSkinDialogEx::TranslateBuffer(LPWSTR buffer, LPCWSTR section) {
  if (m_translator != nullptr && buffer != nullptr) {
    m_translator->TranslateString(buffer, section != nullptr ? section : SectionName().c_str());
  }
  return buffer;
}

void CSkinDialogEx::TranslateText(std::wstring& text, UINT) {
  // Callers pass 0: the dialog's own section.
  std::wstring buffer = text;
  buffer.resize(std::max(buffer.size() + 1, kTextChars), L'\0');
  TranslateBuffer(&buffer[0], nullptr);
  text.assign(buffer.c_str());
}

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
      CWnd* control = CWnd::FromHandlePermanent(window);
      if (control != nullptr && control->PreTranslateMessage(msg)) return TRUE;
    }
    return PreTranslateMessage(msg);
  }
  if (message == WM_SIZE && m_fitToParent && WindowType() != kFixedShapeWindow && m_hWnd != nullptr) {
    RECT client = {};
    ::GetClientRect(parent, &client);
    MoveWindow(RECT{client.left + m_parentMargins.left, client.top + m_parentMargins.top,
                    client.right - m_parentMargins.right, client.bottom - m_parentMargins.bottom},
               TRUE);
  }
  return 0;
}

void STDMETHODCALLTYPE CSkinDialogEx::Notify(void*, UINT_PTR code) {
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

LRESULT CSkinDialogEx::OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;  // default handling follows
  if (WindowType() != kFramedWindow) return 0;
  const core::FrameSize minimum = core::MinimumFrameTrackSize(Parts().Frame());
  auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
  info->ptMinTrackSize.x = minimum.cx;
  info->ptMinTrackSize.y = minimum.cy;
  return 0;
}

LRESULT CSkinDialogEx::OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  LRESULT result = 0;
  if (!CSkinDialog::ProcessWindowMessage(m_hWnd, message, wParam, lParam, result)) {
    result = DefWindowProc(message, wParam, lParam);
  }
  Invalidate(TRUE);
  UpdateWindow();
  return result;
}

LRESULT CSkinDialogEx::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The records go; no control's user data may point at them afterwards.
  Parts().ForEachControlList([this](auto& list) {
    for (const auto& control : list) {
      const HWND window = control != nullptr ? control->ControlWindow() : nullptr;
      if (window == nullptr) continue;
      const auto* data = reinterpret_cast<const ButtonExtension*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
      for (const auto& record : m_buttonExtensions) {
        if (record.get() == data) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      }
    }
  });
  m_buttonExtensions.clear();
  handled = FALSE;  // the skinned dialog's destroy handling follows
  return 0;
}
