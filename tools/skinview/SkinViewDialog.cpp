/*
 * Applies a skin section to a real dialog window and pictures its buttons on a sheet, one row per
 * button and one column per state. Build creates the window, applies the skin and sizes it, so it
 * has to succeed before the other calls; Reapply puts another skin on the same window.
 * RenderButtonSheet shows the window for a while, drives the live buttons with messages, and
 * composes the captured pictures once the window is hidden again.
 */
#include "SkinViewDialog.h"

#include <algorithm>
#include <vector>

#include "DeviceContexts.h"
#include "DialogTemplate.h"
#include "MessageLoop.h"
#include "SkinDialogAccess.h"
#include "SkinIniFile.h"
#include "SkinLint.h"
#include "SkinValueSyntax.h"
#include "WindowCapture.h"

namespace {

// The static keeps the template alive for the whole run, because the constructor hands the base
// class only a pointer to it.
const DLGTEMPLATE* ViewTemplate() {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 120, 80, L"Skin view");
  return layout.Get();
}

constexpr int kStateCount = 4;
const wchar_t* const kStateNames[kStateCount] = {L"normal", L"hover", L"pressed", L"disabled"};
constexpr int kMargin = 8;
constexpr int kNameWidth = 140;
constexpr int kCaptionHeight = 20;

struct ButtonRow {
  std::wstring name;
  CBitmap states[kStateCount];
};

// Messages posted while earlier ones are handled get further rounds to arrive; the sleeps add up
// to about 50 ms.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    DispatchPendingMessages();
    ::Sleep(10);
  }
}

// The button in each state, driven there by the messages a user's mouse sends.
ButtonRow CaptureStates(nsSkin::CSkinButton& button) {
  ButtonRow row;
  row.name = button.m_name;
  button.SetFadeEnabled(FALSE);  // each state at once, not a blend on its way
  row.states[0] = PrintWindowPicture(button);
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  row.states[1] = PrintWindowPicture(button);
  button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  row.states[2] = PrintWindowPicture(button);
  button.SendMessage(WM_KILLFOCUS, 0, 0);  // back to normal without a click
  // Capture left over from the press would keep drawing mouse input to this button; another
  // window's capture is not touched.
  if (::GetCapture() == button.m_hWnd) ::ReleaseCapture();
  button.EnableWindow(FALSE);
  row.states[3] = PrintWindowPicture(button);
  button.EnableWindow(TRUE);
  return row;
}

void DrawLabel(HDC dc, int left, int top, int right, int bottom, const std::wstring& text) {
  RECT rect = {left, top, right, bottom};
  ::DrawTextW(dc, text.c_str(), -1, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// A state without a picture leaves its cell white.
void DrawBitmap(HDC dc, int left, int top, HBITMAP bitmap) {
  if (bitmap == nullptr) return;
  const SIZE size = BitmapSize(bitmap);
  CMemoryDC source(dc);
  CDCSelection select(source, bitmap);
  ::BitBlt(dc, left, top, size.cx, size.cy, source, 0, 0, SRCCOPY);
}

}  // namespace

CSkinViewDialog::CSkinViewDialog() : CSkinDialog(ViewTemplate()) {}

bool CSkinViewDialog::Build(const std::wstring& skinFile, const std::wstring& section, int dpi) {
  if (!Create(nullptr)) return false;
  SetSkinFile(skinFile, section);
  nsSkin::CSkinDialogAccess(*this).RequestDpi(dpi);
  ApplySkin();
  ApplyExtensions();
  if (!IsFramed()) return true;  // as large as its mask
  // A framed dialog opens as a module window does: at "InitSize", else as
  // large as its Main picture.
  std::wstring initSize =
      nsSkin::CSkinIniFile(nsSkin::CurrentSkinFile()).ReadString(section.c_str(), core::SkinKey::InitSize);
  SIZE size = BitmapSize(MainImage());
  if (!initSize.empty()) {
    // At a scale of 1, "0,0,300,200" gives a window 300 wide and 200 high.
    const core::SkinRect rect = nsSkin::CSkinDialogAccess(*this).Scale().Scaled(core::ParseRect(initSize));
    size = SIZE{rect.right - rect.left, rect.bottom - rect.top};
  }
  // Without a positive width and height the window keeps the size it has.
  if (size.cx > 0 && size.cy > 0) {
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

void CSkinViewDialog::Reapply(const std::wstring& skinFile, const std::wstring& section) {
  // Forgetting the file makes the switch read the shared tables again.
  nsSkin::CurrentSkinFile().clear();
  SetSkinFile(skinFile, section);
  ApplySkin();
  ApplyExtensions();
}

void CSkinViewDialog::ApplyExtensions() {
  // The extension pictures lie in the program's "Skins\Default\": beside the
  // skin folder when the skin is installed.
  const std::wstring folder =
      nsSkin::GetSkinFolder(nsSkin::GetSkinFolder(nsSkin::CurrentSkinFile()) + core::kExtensionImageFolder);
  ApplyButtonsExtension(*this, folder, m_extensions);
  ApplyProgressExtension(*this, folder);
}

CBitmap CSkinViewDialog::RenderButtonSheet() {
  ShowWindow(SW_SHOW);
  ::SetForegroundWindow(m_hWnd);
  ::SetActiveWindow(m_hWnd);
  Settle();
  std::vector<ButtonRow> rows;
  // The cell grows to the largest picture of any button, so that columns and rows line up; it
  // never falls below 60 x 20, which keeps room for the captions.
  SIZE cell = {60, kCaptionHeight};
  for (const auto& button : nsSkin::CSkinDialogAccess(*this).Controls().Buttons()) {
    if (button->m_hWnd == nullptr) continue;
    rows.push_back(CaptureStates(*button));
    for (const CBitmap& state : rows.back().states) {
      const SIZE size = BitmapSize(state);
      cell.cx = std::max(cell.cx, size.cx);
      cell.cy = std::max(cell.cy, size.cy);
    }
  }
  ShowWindow(SW_HIDE);

  // Two buttons with 60 x 20 cells give 140 + 4 * 68 + 8 = 420 wide and 20 + 2 * 28 + 8 = 84 high.
  const int width = kNameWidth + kStateCount * (cell.cx + kMargin) + kMargin;
  const int height = kCaptionHeight + static_cast<int>(rows.size()) * (cell.cy + kMargin) + kMargin;
  CClientDC screen(nullptr);
  // Made for the screen and not for the memory DC, since a new memory DC holds a monochrome bitmap
  // and the sheet would lose its colours.
  CBitmap sheet(::CreateCompatibleBitmap(screen, width, height));
  CMemoryDC dc(screen);
  CDCSelection select(dc, sheet);
  const RECT all = {0, 0, width, height};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  CDCSelection font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(dc, TRANSPARENT);
  for (int state = 0; state < kStateCount; ++state) {
    const int left = kNameWidth + state * (cell.cx + kMargin);
    DrawLabel(dc, left, 0, left + cell.cx, kCaptionHeight, kStateNames[state]);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int top = kCaptionHeight + static_cast<int>(i) * (cell.cy + kMargin);
    DrawLabel(dc, kMargin, top, kNameWidth - kMargin, top + cell.cy, rows[i].name);
    for (int state = 0; state < kStateCount; ++state) {
      DrawBitmap(dc, kNameWidth + state * (cell.cx + kMargin), top, rows[i].states[state]);
    }
  }
  return sheet;
}
