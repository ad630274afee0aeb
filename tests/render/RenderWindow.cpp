// Renders a window or a picture to a BMP file for review; scripts/render.sh
// runs it under Wine and turns the file into a PNG.
//   render_window OUT.bmp            the framework's sample window
//   render_window OUT.bmp PICTURE    a picture file, decoded as skin pictures are
//   render_window OUT.bmp --controls the skinned controls in each of their states
#include <windows.h>

#include <cstdio>
#include <string>

#include "BitmapDrawing.h"
#include "Button.h"
#include "ControlSheet.h"
#include "DeviceContexts.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "MessageMap.h"
#include "PictureFiles.h"
#include "RenderSupport.h"
#include "SkinFonts.h"
#include "WindowCapture.h"

namespace {

constexpr int kWidth = 280, kHeight = 170;
// Pixels of this colour in a keyed picture are left out, so the button's face shows through them.
constexpr COLORREF kKey = RGB(255, 0, 255);

// An owner-drawn button that shows a keyed picture over a face, or one frame of
// a fade between two faces.
class SampleButton : public CButton {
 public:
  HBITMAP picture = nullptr;   // borrowed
  HBITMAP fadeFrom = nullptr;  // borrowed
  HBITMAP fadeTo = nullptr;    // borrowed
  BYTE fadeStep = 0;

  // Paints in layers: flat face, fade frame if set, keyed picture if set, then the caption on top.
  // A fade needs both fadeFrom and fadeTo, though only fadeFrom is tested.
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    const RECT& rect = item->rcItem;
    Fill(item->hDC, rect.left, rect.top, rect.right, rect.bottom, RGB(40, 60, 110));
    if (fadeFrom != nullptr) {
      Fill(item->hDC, rect.left, rect.top, rect.right, rect.bottom, RGB(0, 0, 0));
      nsSkin::AlphaFadeStep(item->hDC, fadeFrom, rect, fadeTo, rect, fadeStep, nullptr);
    }
    // The picture is taken to be 32 pixels high; on a button 42 high it starts at (42 - 32) / 2 =
    // 5.
    if (picture != nullptr) nsSkin::DrawTransparentBitmap(item->hDC, picture, kKey, 6, (rect.bottom - 32) / 2);
    // Declared before the text settings so that the DC gets its old mode, colour and font back on
    // return.
    CSavedDCState state(item->hDC);
    ::SetBkMode(item->hDC, TRANSPARENT);
    ::SetTextColor(item->hDC, RGB(255, 255, 255));
    const CFont* font = nsSkin::GetSkinFont(nsSkin::MakeSkinFontKey(700, false, false, 9, L""));
    if (font != nullptr) ::SelectObject(item->hDC, font->Handle());
    RECT text = rect;
    // Keeps the caption clear of the picture: 6 of margin, 32 of picture and 2 of gap make 40.
    text.left += picture != nullptr ? 40 : 0;
    const std::wstring caption = GetWindowText();
    ::DrawTextW(item->hDC, caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

// A shaped window cut from a mask, painted from a background picture, with
// two owner-drawn buttons.
class SampleWindow : public CDialog {
 public:
  explicit SampleWindow(const DLGTEMPLATE* layout) : CDialog(layout) {}

  // Sizes the window first, since the background, the mask and the button places are all in pixels
  // of that size.
  BOOL OnInitDialog() override {
    // The template measures in dialog units, which vary with the font; this sets an exact pixel
    // size.
    SetWindowPos(nullptr, 40, 40, kWidth, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_background = Painted(kWidth, kHeight, [](HDC dc) {
      // One strip per row makes a gradient, from RGB(230, 200, 120) in row 0 to RGB(146, 144, 204)
      // in row 169.
      for (int y = 0; y < kHeight; ++y) Fill(dc, 0, y, kWidth, y + 1, RGB(230 - y / 2, 200 - y / 3, 120 + y / 2));
      ::SetBkMode(dc, TRANSPARENT);
      const RECT title = {20, 14, kWidth - 20, 40};
      ::DrawTextW(dc, L"Torva window framework", -1, const_cast<RECT*>(&title), DT_LEFT | DT_SINGLELINE);
    });
    const CBitmap mask = Painted(kWidth, kHeight, [](HDC dc) {
      Fill(dc, 0, 0, kWidth, kHeight, RGB(255, 255, 255));
      CBrush black(::CreateSolidBrush(RGB(0, 0, 0)));
      // Without a pen GDI leaves out the last column and row, hence the + 1 on both sizes below.
      CDCSelection selectBrush(dc, black), selectPen(dc, ::GetStockObject(NULL_PEN));
      ::RoundRect(dc, 0, 0, kWidth + 1, kHeight + 1, 48, 48);
    });
    // The white corners fall outside the region. Once set, the region belongs to the system and
    // must not be deleted here.
    SetWindowRgn(nsSkin::CreateRegionFromBitmap(mask, RGB(255, 255, 255), RGB(16, 16, 16)), FALSE);

    // A disc with a hole: both the surround and the inner circle are in the key colour.
    m_star = Painted(32, 32, [](HDC dc) {
      Fill(dc, 0, 0, 32, 32, kKey);
      Ellipse(dc, 2, 2, 30, 30, RGB(250, 200, 40));
      Ellipse(dc, 10, 10, 22, 22, kKey);
    });
    m_faceA = Painted(240, 42, [](HDC dc) { Fill(dc, 0, 0, 240, 42, RGB(200, 40, 40)); });
    m_faceB = Painted(240, 42, [](HDC dc) { Fill(dc, 0, 0, 240, 42, RGB(40, 160, 60)); });

    const RECT pictureRect = {20, 50, 260, 92}, fadeRect = {20, 104, 260, 146};
    // The pictures may follow Create because the window is still hidden, so neither button paints
    // before they are set.
    m_pictureButton.Create(L"Keyed picture", BS_OWNERDRAW | WS_VISIBLE, pictureRect, m_hWnd, 101);
    m_pictureButton.picture = m_star;
    m_fadeButton.Create(L"Fade frame, step 60", BS_OWNERDRAW | WS_VISIBLE, fadeRect, m_hWnd, 102);
    m_fadeButton.fadeFrom = m_faceA;
    m_fadeButton.fadeTo = m_faceB;
    m_fadeButton.fadeStep = 60;
    return TRUE;
  }

  BEGIN_MSG_MAP(SampleWindow)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 private:
  LRESULT OnEraseBackground(UINT, WPARAM wParam, LPARAM, BOOL&) {
    CMemoryDC source(reinterpret_cast<HDC>(wParam));
    CDCSelection select(source, m_background);
    ::BitBlt(reinterpret_cast<HDC>(wParam), 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
    // Nonzero tells Windows that the background is already erased.
    return 1;
  }

  // Declared ahead of the buttons that borrow them, so they are destroyed after them.
  CBitmap m_background, m_star, m_faceA, m_faceB;
  SampleButton m_pictureButton, m_fadeButton;
};

int RenderSampleWindow(const std::wstring& out) {
  // Must outlive the window, which is built on a pointer into it.
  CDialogTemplate layout(WS_POPUP, 0, 0, 100, 60, L"Sample");
  SampleWindow window(layout.Get());
  if (!window.Create(nullptr)) return 2;
  ShowAndSettle(window);
  const CBitmap picture = CaptureWindow(window);
  return SaveBitmapFile(picture, out) ? 0 : 3;
}

int RenderPicture(const std::wstring& out, const std::wstring& path) {
  const CBitmap picture = nsSkin::LoadPictureFile(path);
  if (picture.IsNull()) {
    std::fprintf(stderr, "cannot decode the picture\n");
    return 4;
  }
  return SaveBitmapFile(picture, out) ? 0 : 3;
}

}  // namespace

// Exit codes set here are 1 for wrong usage, 2 for no window, 3 for an unwritten file and 4 for an
// undecoded picture.
int wmain(int argc, wchar_t** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: render_window OUT.bmp [PICTURE | --controls]\n");
    return 1;
  }
  int result = 0;
  if (argc == 2)
    result = RenderSampleWindow(argv[1]);
  else if (std::wstring(argv[2]) == L"--controls")
    result = RenderControlSheet(argv[1]);
  else
    result = RenderPicture(argv[1], argv[2]);
  // Code 4 has already printed its own message in RenderPicture.
  if (result == 3) std::fprintf(stderr, "cannot write the picture\n");
  return result;
}
