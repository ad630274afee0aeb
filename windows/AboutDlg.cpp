#include "AboutDlg.h"

#include <string>

#include "AboutDlgIds.h"
#include "DeviceContexts.h"
#include "PictureFiles.h"
#include "TorvaIds.h"

namespace {

constexpr int kPathChars = 260;
constexpr int kVersionChars = 32;

// A configuration text read into a buffer of N characters. Whatever the
// configuration writes there, the text ends inside the buffer: a longer
// value is cut to N - 1 characters.
template <int N>
std::wstring ConfigText(IConfigEx* config, const wchar_t* name) {
  wchar_t text[N] = {};
  config->GetString(name, text, N, 0);
  text[N - 1] = L'\0';
  return text;
}

}  // namespace

CAboutDlg::CAboutDlg(HINSTANCE resources) : CDialog(IDD_ABOUTBOX, resources) {}

void CAboutDlg::SetConfig(IConfigEx* config) {
  m_config = config;
  m_translator = nullptr;
  if (config == nullptr) return;
  void* translator = nullptr;
  if (SUCCEEDED(config->QueryInterface(IID_ILanguageTranslater, &translator))) {
    m_translator = static_cast<ILanguageTranslater*>(translator);
  }
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_translator != nullptr) m_translator->TranslateWindow(m_hWnd, L"AboutDialog");
  LoadPicture();
  ShowVersionLine();
  return TRUE;
}

// A missing or undecodable picture leaves the frame of its control to be seen.
void CAboutDlg::LoadPicture() {
  if (m_config == nullptr) return;
  const std::wstring folder = ConfigText<kPathChars>(m_config, L"CurrentSkinPath");
  if (folder.empty()) return;
  // The file system takes the doubled backslash of a folder that ends in one.
  m_picture = nsSkin::LoadPictureFile(folder + L"\\about.jpg");
}

// Without a version the line keeps its template (translated) text.
void CAboutDlg::ShowVersionLine() {
  if (m_config == nullptr) return;
  const std::wstring version = ConfigText<kVersionChars>(m_config, L"AppVersion");
  if (version.empty()) return;
  const std::wstring line = ConfigText<kPathChars>(m_config, L"AppName") + L" " + version;
  ::SetDlgItemTextW(m_hWnd, IDC_ABOUT_VERSION, line.c_str());
}

LRESULT CAboutDlg::OnPaint(UINT, WPARAM, LPARAM, BOOL&) {
  CPaintDC dc(m_hWnd);
  const HWND frame = GetDlgItem(IDC_ABOUT_PICTURE);
  if (m_picture.IsNull() || frame == nullptr) return 0;
  RECT target = {};
  ::GetWindowRect(frame, &target);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&target), 2);
  const SIZE size = m_picture.GetSize();
  CMemoryDC memory(dc);
  CDCSelection selection(memory, m_picture);
  CSavedDCState state(dc);
  // Halftone keeps a picture that is shrunk from turning dark.
  ::SetStretchBltMode(dc, HALFTONE);
  ::SetBrushOrgEx(dc, 0, 0, nullptr);
  ::StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, memory, 0, 0,
               size.cx, size.cy, SRCCOPY);
  return 0;
}
