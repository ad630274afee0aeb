/*
 * Renders one picture that shows the skinned controls side by side in fixed states. The pictures
 * they need are drawn in code, then a dialog built from a template in memory creates the controls
 * over a shared background. Once the window has settled, messages and setters bring each control
 * into the state named by its caption, the window is captured, the open lists are laid onto the
 * capture and the result is saved. The background must exist before the labels, the sliders and
 * the text controls, which all receive it.
 */
#include "ControlSheet.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AnimatedLabel.h"
#include "BitmapBtn.h"
#include "BitmapProgress.h"
#include "BitmapSlider.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "MessageMap.h"
#include "RenderSupport.h"
#include "SkinFonts.h"
#include "TextControlSheet.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

constexpr int kTextControlsTop = 410;
constexpr int kSheetWidth = 690, kSheetHeight = kTextControlsTop + TextControlSection::kHeight;
constexpr SIZE kButton = {100, 30};
constexpr COLORREF kCaption = RGB(215, 222, 232), kBlueKey = RGB(0, 0, 255);

// Turns a position and size into the edges a RECT holds: At(20, 56, 100, 30) is {20, 56, 120, 86}.
RECT At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// ---- pictures

CBitmap SheetBackground() {
  return Painted(kSheetWidth, kSheetHeight, [](HDC dc) {
    // Integer division makes the colour change in small steps down the sheet: row 0 is (34, 40,
    // 52) and row 400 is (54, 62, 80).
    for (int y = 0; y < kSheetHeight; ++y)
      Fill(dc, 0, y, kSheetWidth, y + 1, RGB(34 + y / 20, 40 + y / 18, 52 + y / 14));
  });
}

// Four button faces side by side: normal, hover, pressed, disabled.
CBitmap ButtonStrip() {
  const COLORREF faces[] = {RGB(52, 101, 164), RGB(86, 145, 214), RGB(28, 58, 104), RGB(96, 98, 106)};
  return Painted(kButton.cx * 4, kButton.cy, [&](HDC dc) {
    Fill(dc, 0, 0, kButton.cx * 4, kButton.cy, RGB(40, 46, 58));
    for (int i = 0; i < 4; ++i) {
      // Each face fills a cell as wide as a button, so the pressed face, i = 2, starts at x = 200.
      // The dark shape is drawn first and the face one pixel further in, which leaves a dark
      // outline.
      const int left = i * kButton.cx;
      RoundRect(dc, left + 1, 1, left + kButton.cx - 1, kButton.cy - 1, 8, RGB(18, 22, 30));
      RoundRect(dc, left + 2, 2, left + kButton.cx - 2, kButton.cy - 2, 8, faces[i]);
      // A highlight along the top, or a shadow when pressed.
      const COLORREF edge = i == 2 ? RGB(14, 30, 60) : RGB(150, 190, 240);
      if (i != 3) Fill(dc, left + 6, 3, left + kButton.cx - 6, 5, edge);
    }
  });
}

// Rows of 12 pixels: background, limit, fill; then a 12 x 12 thumb keyed on black.
CBitmap ProgressPicture() {
  return Painted(200, 48, [](HDC dc) {
    Fill(dc, 0, 0, 200, 12, RGB(14, 16, 20));
    Fill(dc, 1, 1, 199, 11, RGB(30, 34, 42));
    Fill(dc, 0, 12, 200, 24, RGB(64, 74, 96));
    // One column at a time gives a gradient from (40, 170, 90) at x = 0 to (219, 209, 11) at x =
    // 199, so the colour at the end of the fill tells how far it reaches.
    for (int x = 0; x < 200; ++x) Fill(dc, x, 24, x + 1, 36, RGB(40 + x * 9 / 10, 170 + x / 5, 90 - x * 2 / 5));
    // The square is painted black first, so the corners outside the circle keep the key colour.
    // The circle's own greys must not be pure black.
    Fill(dc, 0, 36, 12, 48, RGB(0, 0, 0));
    Ellipse(dc, 0, 36, 12, 48, RGB(60, 60, 60));
    Ellipse(dc, 2, 38, 10, 46, RGB(250, 250, 250));
  });
}

// A track of width x height with a groove along its length in groove colour.
CBitmap Track(int width, int height, COLORREF groove, bool vertical) {
  // The groove is 4 pixels thick and stops 2 pixels short of both ends. In a track of 200 x 22 it
  // covers x from 2 to 198 and y from 9 to 13.
  return Painted(width, height, [=](HDC dc) {
    Fill(dc, 0, 0, width, height, RGB(44, 48, 58));
    if (vertical)
      Fill(dc, width / 2 - 2, 2, width / 2 + 2, height - 2, groove);
    else
      Fill(dc, 2, height / 2 - 2, width - 2, height / 2 + 2, groove);
  });
}

// A thumb file one pixel wider and higher than the thumb: a knob on blue.
CBitmap Thumb(int width, int height, COLORREF knob) {
  return Painted(width, height, [=](HDC dc) {
    Fill(dc, 0, 0, width, height, kBlueKey);
    RoundRect(dc, 1, 1, width - 2, height - 2, 6, RGB(16, 18, 24));
    RoundRect(dc, 2, 2, width - 3, height - 3, 6, knob);
  });
}

struct ThumbSet {
  // The order differs from the button strip, which has hover before pressed. The indexes 0 to 3
  // are passed to the sliders in this order.
  std::array<CBitmap, 4> images;  // normal, pressed, hover, disabled
  explicit ThumbSet(SIZE file)
      : images{Thumb(file.cx, file.cy, RGB(220, 224, 232)), Thumb(file.cx, file.cy, RGB(150, 160, 176)),
               Thumb(file.cx, file.cy, RGB(140, 200, 255)), Thumb(file.cx, file.cy, RGB(90, 92, 98))} {}
};

// ---- the sheet

class ControlSheet : public CDialog {
 public:
  explicit ControlSheet(const DLGTEMPLATE* layout) : CDialog(layout) {}

  BOOL OnInitDialog() override {
    // The size in the template is in dialog units and depends on the font, so the sheet's exact
    // pixel size is set here, before the controls are placed.
    SetWindowPos(nullptr, 40, 40, kSheetWidth, kSheetHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    m_background = SheetBackground();
    CreateButtons();
    CreateLabels();
    CreateProgressBars();
    CreateSliders();
    m_textControls.Create(m_hWnd, m_background, kTextControlsTop);
    return TRUE;
  }

  // Drives every control into the state its caption names.
  void SetStates() {
    ::SetForegroundWindow(m_hWnd);
    // A fade from normal to hover, stopped after its fourth frame (counter
    // 180: the hover face at opacity 106 over the normal one).
    CBitmapBtn& fading = m_buttons[4];
    fading.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The timer messages are sent by hand, so the number of frames does not depend on how fast the
    // machine is. Stopping the timer afterwards keeps the fade at that frame until the capture.
    for (int tick = 0; tick < 4; ++tick) fading.SendMessage(WM_TIMER, CBitmapBtn::kFadeTimer);
    fading.KillTimer(CBitmapBtn::kFadeTimer);
    m_buttons[1].SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The pressed button is first hovered and then pressed at the same point, the order in which a
    // real mouse would reach it.
    m_buttons[2].SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    m_buttons[2].SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    m_buttons[3].EnableWindow(FALSE);
    m_buttons[5].SetLatched(TRUE);
    m_buttons[5].SetChecked(TRUE);

    // Stopping the timer first keeps a real tick from adding to the seven steps. It is stopped
    // again afterwards in case a step has started it anew.
    m_labels[0].KillTimer(CAnimatedLabel::kMarqueeTimer);
    for (int step = 0; step < 7; ++step) m_labels[0].SendMessage(WM_TIMER, CAnimatedLabel::kMarqueeTimer);
    m_labels[0].KillTimer(CAnimatedLabel::kMarqueeTimer);

    const std::uint32_t positions[] = {0, 50, 100};
    // The limit comes last: a position beyond it would be refused.
    for (int i = 0; i < 3; ++i) {
      m_bars[i].SetPosition(positions[i]);
      m_bars[i].SetLimit(70);
    }
    m_sliders[0].SetPosition(30);
    // Three values share one number: the position in the low 16 bits, the end mark in the next 8
    // and the start mark in the top 8. Here that is 0x143C0028, or start 20, end 60 and position
    // 40, as the caption says.
    m_sliders[1].SetPosition((20 << 24) | (60 << 16) | 40);
    m_sliders[2].SetPosition(70);
    m_textControls.SetStates();
  }

  // The pop-up lists, captured while they were open, laid onto the picture.
  void DrawOpenLists(HBITMAP picture) const { m_textControls.DrawOpenLists(picture, m_hWnd); }

  BEGIN_MSG_MAP(ControlSheet)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 private:
  void CreateButtons() {
    // The strip is written once and its path shared, as all six buttons load the same file.
    m_buttonStripPath = TemporaryStripFile();
    const wchar_t* names[] = {L"Normal", L"Hover", L"Pressed", L"Disabled", L"Fading", L"Checked"};
    for (int i = 0; i < 6; ++i) {
      CBitmapBtn& button = m_buttons[i];
      // The buttons are 100 wide at a pitch of 110, so the last one runs from 570 to 670 and stays
      // within the sheet's 690. The captions use the same pitch.
      button.Create(names[i], BS_OWNERDRAW | WS_VISIBLE, At(20 + i * 110, 56, kButton.cx, kButton.cy), m_hWnd, 0);
      button.LoadImageStrip(m_buttonStripPath);
      button.SetFontKey(MakeSkinFontKey(700, false, false, 9, L""));
      button.SetTextColors(RGB(235, 240, 250), RGB(255, 255, 255), RGB(200, 210, 225), RGB(150, 152, 160),
                           RGB(10, 20, 40));
      button.SetShadow(TRUE);
      button.SetShadowOffset(POINT{1, 1});
      button.SetStateTextOffsets(RECT{0, 0, 0, 0}, RECT{2, 2, 0, 0});
      // Only the fifth button fades. For the others a fade would leave the face seen in the
      // capture dependent on timing.
      button.SetFadeEnabled(i == 4);
    }
  }

  // The button faces go through a file, as skins give them.
  std::wstring TemporaryStripFile() {
    // GetTempPathW returns a path that ends in a backslash, so the file name can be appended
    // directly.
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"torva-sheet-buttons.bmp";
    SaveBitmapFile(ButtonStrip(), path);
    return path;
  }

  void CreateLabels() {
    const RECT places[] = {At(20, 140, 200, 22), At(240, 140, 200, 22), At(460, 140, 200, 40)};
    const wchar_t* texts[] = {L"Now playing: a title far too long for the label, so it scrolls", L"Fits the label",
                              L"First line\nsecond line"};
    for (int i = 0; i < 3; ++i) {
      CAnimatedLabel& label = m_labels[i];
      label.Create(L"", BS_OWNERDRAW | WS_VISIBLE, places[i], m_hWnd, 0);
      // The label's place on the sheet is also the part of the background picture that lies behind
      // it, so the label blends into the gradient.
      label.SetBackground(places[i], m_background);
      label.SetLabelFont(MakeSkinFontKey(400, false, false, 10, L""));
      label.SetTextColors(kCaption, 0, 0, 0, 0);
      if (i == 2) label.SetTextFormat(DT_WORDBREAK);
      label.SetText(texts[i]);
    }
  }

  void CreateProgressBars() {
    m_progressPicture = ProgressPicture();
    for (int i = 0; i < 3; ++i) {
      CBitmapProgress& bar = m_bars[i];
      bar.Create(L"", BS_OWNERDRAW | WS_VISIBLE, At(20 + i * 220, 236, 200, 12), m_hWnd, 0);
      bar.SetHorizontal(TRUE);
      bar.SetCaptionEnabled(FALSE);
      // The four rectangles match the rows of ProgressPicture: background at 0, limit at 12, fill
      // at 24 and the 12 x 12 thumb at 36. Changing one side means changing the other.
      bar.SetStateImages(m_progressPicture, At(0, 0, 200, 12), At(0, 12, 200, 12), At(0, 24, 200, 12),
                         At(0, 36, 12, 12));
    }
  }

  void CreateSliders() {
    const ThumbSet horizontal(SIZE{15, 21}), vertical(SIZE{25, 15});
    m_track = Track(200, 22, RGB(18, 20, 26), false);
    m_filled = Track(200, 22, RGB(60, 190, 110), false);
    m_range = Track(200, 22, RGB(240, 150, 40), false);
    m_verticalTrack = Track(24, 110, RGB(18, 20, 26), true);
    const RECT places[] = {At(20, 304, 200, 22), At(240, 304, 200, 22), At(480, 290, 24, 110)};
    for (int i = 0; i < 3; ++i) {
      CBitmapSlider& slider = m_sliders[i];
      const bool isVertical = i == 2;
      slider.Create(WS_VISIBLE | (isVertical ? TBS_VERT : TBS_HORZ), places[i], m_hWnd, 0);
      slider.SetRange(0, 100, TRUE);
      const ThumbSet& thumbs = isVertical ? vertical : horizontal;
      // The vertical slider takes a complete track picture as its background. The horizontal ones
      // take their part of the sheet instead, with the plain, filled and range tracks given
      // separately.
      if (isVertical) {
        slider.SetSliderImages(m_verticalTrack, At(0, 0, 24, 110), thumbs.images[0], thumbs.images[1], thumbs.images[2],
                               thumbs.images[3]);
      } else {
        slider.SetSliderImages(m_background, places[i], thumbs.images[0], thumbs.images[1], thumbs.images[2],
                               thumbs.images[3]);
        slider.SetTrackImages(At(0, 0, 200, 22), m_track, m_filled, m_range);
      }
    }
  }

  LRESULT OnEraseBackground(UINT, WPARAM wParam, LPARAM, BOOL&) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    {
      // The inner block ends the selection and the memory DC before the captions are drawn.
      CMemoryDC source(dc);
      CDCSelection select(source, m_background);
      ::BitBlt(dc, 0, 0, kSheetWidth, kSheetHeight, source, 0, 0, SRCCOPY);
    }
    // From here on fonts, colour and background mode change in a DC that belongs to the caller;
    // the scope puts them back on return. A font that cannot be obtained is skipped and the one
    // already selected stays in use.
    CSavedDCState state(dc);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kCaption);
    if (const CFont* bold = GetSkinFont(MakeSkinFontKey(700, false, false, 10, L"")))
      ::SelectObject(dc, bold->Handle());
    Text(dc, 20, 10, L"Torva skinned controls");
    Text(dc, 20, 34, L"Bitmap buttons");
    Text(dc, 20, 118, L"Labels");
    Text(dc, 20, 212, L"Progress bars, limit at 70%");
    Text(dc, 20, 280, L"Sliders");
    if (const CFont* small = GetSkinFont(MakeSkinFontKey(400, false, false, 8, L"")))
      ::SelectObject(dc, small->Handle());
    ::SetTextColor(dc, RGB(150, 160, 176));
    const wchar_t* buttonStates[] = {L"normal",   L"hover",           L"pressed",
                                     L"disabled", L"fade, 4th frame", L"latched, checked"};
    for (int i = 0; i < 6; ++i) Text(dc, 20 + i * 110, 90, buttonStates[i]);
    Text(dc, 20, 166, L"marquee, 7 steps on");
    Text(dc, 240, 166, L"text that fits");
    Text(dc, 460, 184, L"line feed: word break");
    const wchar_t* barStates[] = {L"0%", L"50%", L"100%"};
    for (int i = 0; i < 3; ++i) Text(dc, 20 + i * 220, 252, barStates[i]);
    Text(dc, 20, 330, L"position 30, no marks");
    Text(dc, 240, 330, L"position 40, A-B 20 to 60");
    Text(dc, 512, 340, L"vertical, 70");
    m_textControls.DrawCaptions(dc, kTextControlsTop);
    // A nonzero answer tells Windows that the background is done, so it does not erase it again
    // with the class brush.
    return 1;
  }

  static void Text(HDC dc, int x, int y, const wchar_t* text) {
    // The box of 300 x 20 is measured from the text's top left corner. DT_NOPREFIX keeps an
    // ampersand from being taken as an underline mark.
    RECT rect = {x, y, x + 300, y + 20};
    ::DrawTextW(dc, text, -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }

  // Members are destroyed in reverse order, so the pictures declared here outlive the controls
  // declared after them.
  CBitmap m_background, m_progressPicture, m_track, m_filled, m_range, m_verticalTrack;
  std::wstring m_buttonStripPath;
  std::array<CBitmapBtn, 6> m_buttons;
  std::array<CAnimatedLabel, 3> m_labels;
  std::array<CBitmapProgress, 3> m_bars;
  std::array<CBitmapSlider, 3> m_sliders;
  TextControlSection m_textControls;
};

}  // namespace

// Returns 0 on success, 2 if the dialog could not be created and 3 if the picture could not be
// saved.
int RenderControlSheet(const std::wstring& out) {
  // WS_CLIPCHILDREN keeps the sheet's own background painting out of the areas of its visible
  // controls.
  CDialogTemplate layout(WS_POPUP | WS_CLIPCHILDREN, 0, 0, 100, 60, L"Skinned controls");
  ControlSheet sheet(layout.Get());
  if (!sheet.Create(nullptr)) return 2;
  ShowAndSettle(sheet);
  sheet.SetStates();
  const CBitmap picture = CaptureWindow(sheet);
  // The lists are drawn after the capture because they go onto the picture itself, not into the
  // window.
  sheet.DrawOpenLists(picture);
  return SaveBitmapFile(picture, out) ? 0 : 3;
}
