// The builders and refreshers of the button family's kinds: buttons, labels,
// sliders and progress bars.
#include <array>

#include "SkinControlBuild.h"
#include "SkinControlKinds.h"
#include "SkinDialogPictures.h"
#include "SkinEnumManager.h"
#include "SkinFontManager.h"
#include "SkinFonts.h"
#include "SkinScale.h"
#include "TextCase.h"

namespace nsSkin {

namespace {

// Moves and sizes a control to rect (dialog client coordinates) when it is elsewhere.
void MoveControl(HWND control, const RECT& rect) {
  // GetWindowRect answers in screen coordinates while rect is in the parent's, so both corners are
  // mapped from the screen (nullptr) to the parent before the two are compared.
  RECT now = {};
  ::GetWindowRect(control, &now);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&now), 2);
  // A control already in place is left alone, which spares it the repaint that the TRUE of
  // MoveWindow asks for.
  if (::EqualRect(&now, &rect)) return;
  ::MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

// A refreshed control takes its line's rectangle.
void MoveToLine(const CSkinControlBuild& build, CSkinControlInfo& control, const core::SkinRect& rect) {
  // The stored rectangle changes together with the window: the frame layout starts from
  // m_skinRect, so with the old value the next layout would put the control back where it was.
  control.m_skinRect = build.scale.Scaled(rect);
  MoveControl(control.ControlWindow(), build.scale.ScaledRect(rect));
}

// Colours, the shadow switch and the format are taken as they stand; the font key, margins, text
// offsets and shadow offset are lengths and go through the dialog's scale first. A length added
// here has to be scaled too, or it stays too small on a high-DPI display.
void ApplyFontEntry(const CSkinControlBuild& build, CBitmapBtn& button, const SkinFontEntry& entry) {
  const core::SkinFontLine& style = entry.style;
  const CSkinScale& scale = build.scale;
  button.SetTextColors(style.textColors[0], style.textColors[1], style.textColors[2], style.textColors[3],
                       style.shadowColor);
  button.SetFontKey(scale.ForDpi(entry.key));
  button.SetShadow(style.shadow != 0);
  button.SetTextFormat(style.format);
  button.SetTextMargins(scale.ScaledRect(style.margins));
  button.SetStateTextOffsets(scale.ScaledRect(style.hoverOffsets), scale.ScaledRect(style.pressedOffsets));
  button.SetShadowOffset(POINT{scale.Scaled(style.shadowX), scale.Scaled(style.shadowY)});
}

// An empty caption changes nothing, so on a refresh the button keeps its former text and font.
// When the line's font is not in the table, the text is still set and the font stays as it was.
void ApplyButtonCaption(const CSkinControlBuild& build, CSkinButton& button, const core::ButtonLine& line) {
  if (line.caption.empty()) return;
  button.SetWindowText(build.Translated(line.caption).c_str());
  if (const SkinFontEntry* entry = SkinFontTable().FindFont(line.font)) ApplyFontEntry(build, button, *entry);
  button.Invalidate();
}

// Background, colours, font, format and the (translated) text of a label's line.
void ApplyLabelLine(const CSkinControlBuild& build, CSkinLabel& label, const core::LabelLine& line,
                    const std::wstring& text) {
  const RECT rect = build.scale.ScaledRect(line.rect);
  // With an enumeration, its text for the value 0 names the image-list part that becomes the
  // background.
  if (!line.backgroundEnum.empty()) {
    RECT part = {};
    const HBITMAP picture = build.ImagePart(SkinEnums().GetEnumText(line.backgroundEnum, 0), &part);
    label.SetBackground(part, picture);
  } else {
    // Without one, the label's own rectangle in the dialog picks the piece of the main picture
    // that lies behind it, so the label blends into the dialog.
    label.SetBackground(rect, build.pictures.Main());
  }
  // A label's line has a single colour, so it is given for each of the five.
  label.SetTextColors(line.colour, line.colour, line.colour, line.colour, line.colour);
  // The font and format first: the text is measured for the marquee with them.
  label.SetLabelFont(build.scale.ForDpi(
      MakeSkinFontKey(line.bold ? FW_BOLD : FW_NORMAL, false, line.italic, line.sizePoints, line.face)));
  label.SetTextFormat(line.format);
  label.SetText(text);
}

}  // namespace

// ---- buttons

std::unique_ptr<CSkinButton> ButtonKind::Build(const CSkinControlBuild& build, const core::ButtonLine& line,
                                               int index) {
  const CSkinDialogPictures& pictures = build.pictures;
  const RECT rect = build.scale.ScaledRect(line.rect);
  auto button = std::make_unique<CSkinButton>();
  // The style is spelled out here because buttons take WS_TABSTOP, which kOwnerDrawnButton lacks.
  // When the window cannot be made, no tip has been registered yet, so returning null leaves
  // nothing behind in the dialog's controls.
  if (!button->Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect, build.Parent(), 0)) {
    return nullptr;
  }
  // The state pictures are laid out in the dialog's coordinates, so the button's rectangle cuts
  // its piece from each of them.
  button->SetStateBitmaps(rect.left, rect.top, rect.right, rect.bottom, pictures.Main(), pictures.Over(),
                          pictures.Down(), pictures.Disabled());
  // This has to be the button's place in its list: the dialog's index notifications look the name
  // up by that position.
  button->m_index = index;
  button->m_skinRect = build.scale.Scaled(line.rect);
  button->SetLayoutDpi(build.scale.Dpi());
  // Set before the tip is made, since the dialog is asked for the tip's suffix by this upper-case
  // name. An override of GetButtonTipSuffix therefore has to compare with upper-case names.
  button->m_name = core::UpperAscii(line.name);
  button->m_imageEnumName = line.imageEnum;
  button->m_tipEnumName = line.tipEnum;
  button->m_captionEnumName = line.captionEnum;
  button->m_group = line.group;
  button->m_tipText = build.Translated(line.tip) + build.ButtonTipSuffix(button->m_name);
  build.controls.SetTip(*button, button->m_tipText);
  button->SetFadeEnabled(build.fadingButtons);
  button->SetLatched(line.latched);
  // The one flag of the line does both: a latched button also starts out checked.
  button->SetChecked(line.latched);
  CRgn region = build.RegionFromImagePart(line.regionPart);
  // A line that names no region, or a part that is not in the image list, gives a null region, and
  // the button stays rectangular.
  if (!region.IsNull()) button->SetWindowRegion(std::move(region), TRUE);
  ApplyButtonCaption(build, *button, line);
  return button;
}

// Only the place, tip and caption follow the new line. The name, group, latch, region and state
// pictures are left as Build set them, so a button the user has switched is not switched back
// here.
void ButtonKind::Refresh(const CSkinControlBuild& build, CSkinButton& button, const core::ButtonLine& line) {
  MoveToLine(build, button, line.rect);
  // A button's tip carries the dialog's suffix, as at creation.
  build.SetTip(button, line.tip, build.ButtonTipSuffix(button.m_name));
  ApplyButtonCaption(build, button, line);
}

// ---- labels

std::unique_ptr<CSkinLabel> LabelKind::Build(const CSkinControlBuild& build, const core::LabelLine& line, int index) {
  const std::wstring caption = build.Translated(line.text);
  auto label = std::make_unique<CSkinLabel>();
  if (!label->Create(caption.c_str(), kOwnerDrawnButton, build.scale.ScaledRect(line.rect), build.Parent(), 0)) {
    return nullptr;
  }
  label->m_index = index;
  // Kept as the line spells it, whereas the names of buttons and sliders are put in upper case.
  // Code that compares names has to allow for both.
  label->m_name = line.name;
  label->m_skinRect = build.scale.Scaled(line.rect);
  label->SetLayoutDpi(build.scale.Dpi());
  // Before the text: the text is laid out for the marquee as it is set.
  label->SetMarquee(line.marquee);
  ApplyLabelLine(build, *label, line, caption);
  return label;
}

void LabelKind::Refresh(const CSkinControlBuild& build, CSkinLabel& label, const core::LabelLine& line) {
  MoveToLine(build, label, line.rect);
  // The same helper as in Build, with the text translated anew, so background, colours, font and
  // text end up as on a newly made label. The marquee setting is not touched.
  ApplyLabelLine(build, label, line, build.Translated(line.text));
  build.SetTip(label, line.tip);
  label.Invalidate();
}

// ---- sliders

std::unique_ptr<CSkinSlider> SliderKind::Build(const CSkinControlBuild& build, const core::SliderLine& line,
                                               int index) {
  const CSkinDialogPictures& pictures = build.pictures;
  const RECT rect = build.scale.ScaledRect(line.rect);
  auto slider = std::make_unique<CSkinSlider>();
  const DWORD orientation = line.horizontal ? TBS_HORZ : TBS_VERT;
  if (!slider->Create(WS_CHILD | WS_VISIBLE | orientation, rect, build.Parent(), 0)) return nullptr;
  slider->m_skinRect = build.scale.Scaled(line.rect);
  slider->m_index = index;
  // A maximum of 0 counts as no range given, and the slider keeps the one it was created with.
  if (line.maximum != 0) slider->SetRange(line.minimum, line.maximum, FALSE);
  slider->m_name = core::UpperAscii(line.name);
  slider->m_tipText = build.Translated(line.tip);
  build.controls.SetTip(*slider, slider->m_tipText);

  // A slider whose thumb pictures are not all in the image list keeps no
  // pictures, but is listed all the same: its index is its place in the list.
  std::array<CBitmap, 4> thumbs;
  bool allThumbs = true;
  for (std::size_t i = 0; i < thumbs.size(); ++i) {
    // The call stands to the left of &&, so each of the four parts is tried even after a miss, and
    // one miss keeps the result false. With only the second part missing, allThumbs goes true,
    // false, false, false.
    allThumbs = build.AttachImagePart(thumbs[i], line.thumbParts[i]) && allThumbs;
  }
  if (allThumbs) {
    slider->SetSliderImages(pictures.Main(), rect, thumbs[0], thumbs[1], thumbs[2], thumbs[3]);
    if (!line.trackEnum.empty()) {
      std::array<CBitmap, 3> tracks;
      for (int value = 0; value < 3; ++value) {
        // The result is not looked at: a missing track part leaves its bitmap empty, and the
        // remaining parts are still fetched.
        build.AttachImagePart(tracks[value], SkinEnums().GetEnumText(line.trackEnum, value));
      }
      // These pictures belong to the slider alone, so the rectangle starts at 0,0: a slider at
      // (10, 20, 110, 40) gives (0, 0, 100, 20).
      const RECT whole = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
      slider->SetTrackImages(whole, tracks[0], tracks[1], tracks[2]);
    } else {
      // Here the tracks are cut from the dialog's pictures, so the slider's rectangle in the
      // dialog is passed instead.
      slider->SetTrackImages(rect, pictures.Main(), pictures.Down(), pictures.Over());
    }
  }
  // Set after the range, because a trackbar pulls a position outside its range to the nearer end.
  slider->SetPosition(line.position);
  return slider;
}

// Range and position stay untouched, so the user's setting survives a refresh.
void SliderKind::Refresh(const CSkinControlBuild& build, CSkinSlider& slider, const core::SliderLine& line) {
  MoveToLine(build, slider, line.rect);
  build.SetTip(slider, line.tip);
}

// ---- progress bars

std::unique_ptr<CSkinProgress> ProgressKind::Build(const CSkinControlBuild& build, const core::ProgressLine& line,
                                                   int index) {
  const CSkinDialogPictures& pictures = build.pictures;
  const RECT rect = build.scale.ScaledRect(line.rect);
  auto bar = std::make_unique<CSkinProgress>();
  if (!bar->Create(L"", kOwnerDrawnButton, rect, build.Parent(), 0)) return nullptr;
  bar->SetSeekable(line.seekable);
  if (!line.imageEnum.empty()) {
    std::array<RECT, 4> parts = {};
    const HBITMAP picture = build.EnumeratedParts(line.imageEnum, parts);
    // Values 0-3 name the background, fill, limit bar and thumb; the slots
    // hold background, limit bar, fill, thumb.
    bar->SetStateImages(picture, parts[0], parts[2], parts[1], parts[3]);
  } else {
    // Without pictures of its own, the bar is cut from the dialog's at its own rectangle. Down
    // comes before Over here, the reverse of the order the buttons take.
    bar->SetBarBitmaps(rect.left, rect.top, rect.right, rect.bottom, pictures.Main(), pictures.Down(), pictures.Over());
  }
  bar->m_index = index;
  bar->m_name = line.name;
  bar->m_skinRect = build.scale.Scaled(line.rect);
  bar->SetLayoutDpi(build.scale.Dpi());
  bar->m_tipText = build.Translated(line.tip);
  build.controls.SetTip(*bar, bar->m_tipText);
  bar->SetHorizontal(line.horizontal);
  // The notices are only ever switched off here; a line that wants them leaves the bar at its
  // default.
  if (!line.notifyWhileDragging) bar->SetNotifyWhileDragging(FALSE);
  CRgn region = build.RegionFromImagePart(line.regionPart);
  if (!region.IsNull()) bar->SetWindowRegion(std::move(region), TRUE);
  return bar;
}

void ProgressKind::Refresh(const CSkinControlBuild& build, CSkinProgress& bar, const core::ProgressLine& line) {
  build.SetTip(bar, line.tip);
}

}  // namespace nsSkin
