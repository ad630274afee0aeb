// Building a skinned dialog's controls from its control sections, and
// refreshing existing controls from the same lines.
#include <algorithm>

#include <oleacc.h>

#include "BitmapDrawing.h"
#include "ControlLines.h"
#include "DeviceContexts.h"
#include "SkinDialogParts.h"
#include "SkinEnumManager.h"
#include "SkinFontManager.h"
#include "SkinFonts.h"
#include "SkinImageListManager.h"
#include "SkinIniFile.h"
#include "TextCase.h"

namespace nsSkin {

namespace {

constexpr COLORREF kRegionKey = RGB(255, 0, 0);
// 16 in each of the three colour bytes.
constexpr COLORREF kRegionTolerance = 0x101010;
// Labels, progress bars and combo boxes are all created as buttons with this style. Unlike the
// skinned buttons they get no WS_TABSTOP here.
constexpr DWORD kOwnerDrawnButton = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;


// Changes a to z only, whatever the locale; other characters stay as they are. Buttons, sliders,
// edits and list boxes store their names this way, while labels, progress bars and combo boxes
// keep the skin's spelling, so a search by name has to allow for both.
std::wstring UpperCase(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return text;
}

// Moves and sizes a control to rect (dialog client coordinates) when it is elsewhere.
bool MoveControl(HWND control, const RECT& rect) {
  // The window rectangle comes in screen coordinates. Mapping it as two points gives both corners
  // in the parent's client area, where rect can be compared with it.
  RECT now = {};
  ::GetWindowRect(control, &now);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&now), 2);
  if (::EqualRect(&now, &rect)) return false;
  ::MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  return true;
}

}  // namespace

// ---- shared pieces

bool CSkinDialogParts::AttachImagePart(CBitmap& bitmap, const std::wstring& name) const {
  // The old bitmap is replaced even when the part is missing, so after false the caller holds an
  // empty one.
  bitmap = SkinImageList().CopyImagePart(name, m_dpi);
  return !bitmap.IsNull();
}

CRgn CSkinDialogParts::RegionFromImagePart(const std::wstring& name) const {
  // An empty result stands for no shape: the builders then set no window region and the control
  // stays rectangular.
  if (name.empty()) return CRgn();
  const CBitmap part = SkinImageList().CopyImagePart(name, m_dpi, PictureUse::kShape);
  if (part.IsNull()) return CRgn();
  return CreateRegionFromBitmap(part, kRegionKey, kRegionTolerance);
}

HBITMAP CSkinDialogParts::ImagePart(const std::wstring& name, RECT* part) const {
  return SkinImageList().GetImagePart(name, part, m_dpi);
}

std::vector<std::wstring> CSkinDialogParts::ControlSectionLines(const CSkinIniFile& skin, const wchar_t* suffix,
                                                           bool untilGap) const {
  std::vector<std::wstring> sectionLines;
  skin.ReadSection((m_sectionName + suffix).c_str(), sectionLines);
  std::vector<std::wstring> lines;
  // Lines are looked up by number, so they come out in key order however the section lists them.
  // With untilGap the first missing number ends the list: keys 1, 2 and 4 give two lines. Without
  // it, numbers from 1 up to the count of section lines are tried and missing ones skipped.
  for (std::size_t key = 1; untilGap || key <= sectionLines.size(); ++key) {
    std::wstring line = CSkinIniFile::FindListEntry(sectionLines, key);
    if (line.empty()) {
      if (untilGap) break;
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Takes its own copy, because TranslateText changes the string in place; the caller's text stays
// untranslated.
std::wstring CSkinDialogParts::Translated(std::wstring text) {
  m_dialog.TranslateText(text, 0);
  return text;
}

void CSkinDialogParts::SetControlTip(HWND control, const std::wstring& text) {
  // The tooltip is optional: without a live tooltip window, controls simply get no tips.
  if (m_toolTip.m_hWnd == nullptr || !m_toolTip.IsWindow() || control == nullptr) return;
  // Removing the tool first lets the same call serve for a new control and for a changed text.
  // Tool id 1 has to be the same in both calls, or the old tool would stay beside the new one.
  m_toolTip.DelTool(control, 1);
  RECT client = {};
  ::GetClientRect(control, &client);
  // The tool covers the client area as it is now. A control that is also moved or resized must be
  // moved before this call, as RefreshControls does.
  m_toolTip.AddTool(control, text.c_str(), &client, 1);
}

void CSkinDialogParts::NameForScreenReaders(const CSkinControlInfo& control, LONG role) {
  CWnd* window = CWnd::FromHandlePermanent(control.ControlWindow());
  // The tip is preferred and the control's name is the fallback, so both must be set before this
  // is called. CWnd uses the result only while the window's own text is empty.
  if (window != nullptr) window->SetAccessibleName(control.m_tipText.empty() ? control.m_name : control.m_tipText, role);
}

void CSkinDialogParts::ApplyFontEntry(CBitmapBtn& button, const SkinFontEntry& entry) const {
  const core::SkinFontLine& style = entry.style;
  button.SetTextColors(style.textColors[0], style.textColors[1], style.textColors[2], style.textColors[3],
                       style.shadowColor);
  // Colours and format go in as the skin gives them; the font key, margins and offsets are lengths
  // and are first converted to the dialog's DPI.
  button.SetFontKey(ForDpi(entry.key));
  button.SetShadow(style.shadow != 0);
  button.SetTextFormat(style.format);
  button.SetTextMargins(ScaledRect(style.margins));
  button.SetStateTextOffsets(ScaledRect(style.hoverOffsets), ScaledRect(style.pressedOffsets));
  button.SetShadowOffset(POINT{Scaled(style.shadowX), Scaled(style.shadowY)});
}

void CSkinDialogParts::ApplyButtonCaption(CSkinButton& button, const core::ButtonLine& line) {
  // Without a caption nothing is touched, not even the font. On a refresh such a button keeps the
  // text it already has.
  if (line.caption.empty()) return;
  button.SetWindowText(Translated(line.caption).c_str());
  // A font name missing from the table leaves the button's present font and colours; the caption
  // is still set.
  if (const SkinFontEntry* entry = SkinFontTable().FindFont(line.font)) ApplyFontEntry(button, *entry);
  button.Invalidate();
}

// ---- the builders, in the order ApplySkin runs them

void CSkinDialogParts::BuildButtons(const CSkinIniFile& skin) {
  const bool fade = core::ParseInteger(skin.ReadString(m_sectionName.c_str(), core::SkinKey::ButtonAlpha, L"0")) != 0;
  // Buttons are the one kind read with untilGap: a missing number ends the list, while the other
  // kinds skip over it.
  for (const std::wstring& text : ControlSectionLines(skin, L"/BUTTONS", true)) {
    const core::ButtonLine line = core::ParseButtonLine(text);
    const RECT rect = ScaledRect(line.rect);
    auto button = std::make_unique<CSkinButton>();
    // A control that can't be created is dropped, and the next one takes its index, so m_index
    // stays the control's place in the list. The other window builders do the same.
    if (!button->Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect, m_dialog.m_hWnd, 0)) continue;
    button->SetStateBitmaps(rect.left, rect.top, rect.right, rect.bottom, MainImage(), OverImage(), DownImage(),
                            DisabledImage());
    button->m_index = static_cast<int>(m_buttons.size());
    button->m_skinRect = Scaled(line.rect);
    button->SetLayoutDpi(m_dpi);
    button->m_name = UpperCase(line.name);
    button->m_imageEnumName = line.imageEnum;
    button->m_tipEnumName = line.tipEnum;
    button->m_captionEnumName = line.captionEnum;
    button->m_group = line.group;
    // The suffix is asked for with the upper-case name, so m_name has to be set before this.
    button->m_tipText = Translated(line.tip) + m_dialog.GetButtonTipSuffix(button->m_name);
    SetControlTip(*button, button->m_tipText);
    button->SetFadeEnabled(fade);
    button->SetLatched(line.latched);
    // A latched button starts out checked.
    button->SetChecked(line.latched);
    CRgn region = RegionFromImagePart(line.regionPart);
    // The region is moved because the button takes it over; used again here, it would be empty.
    if (!region.IsNull()) button->SetWindowRegion(std::move(region), TRUE);
    ApplyButtonCaption(*button, line);
    // Last of the settings, since it reads the tip and the name stored above.
    NameForScreenReaders(*button, ROLE_SYSTEM_PUSHBUTTON);
    m_buttons.push_back(std::move(button));
  }
}

// Shared by BuildLabels and RefreshControls, so it sets only what may change on an existing label.
// The caller passes the text already translated.
void CSkinDialogParts::ApplyLabelLine(CSkinLabel& label, const core::LabelLine& line, const std::wstring& text) {
  const RECT rect = ScaledRect(line.rect);
  if (!line.backgroundEnum.empty()) {
    RECT part = {};
    // ImagePart fills part with the place of the picture inside a larger bitmap. The handle is
    // used as it comes and not freed here.
    const HBITMAP picture = ImagePart(SkinEnums().GetEnumText(line.backgroundEnum, 0), &part);
    label.SetBackground(part, picture);
  } else {
    // Without a picture of its own the label takes its background from the dialog's main image, at
    // the rectangle it covers in the dialog.
    label.SetBackground(rect, MainImage());
  }
  label.SetTextColors(line.colour, line.colour, line.colour, line.colour, line.colour);
  // The font and format first: the text is measured for the marquee with them.
  label.SetLabelFont(
      ForDpi(MakeSkinFontKey(line.bold ? FW_BOLD : FW_NORMAL, false, line.italic, line.sizePoints, line.face)));
  label.SetTextFormat(line.format);
  label.SetText(text);
}

void CSkinDialogParts::BuildLabels(const CSkinIniFile& skin) {
  for (const std::wstring& text : ControlSectionLines(skin, L"/TEXTINFO", false)) {
    const core::LabelLine line = core::ParseLabelLine(text);
    const std::wstring caption = Translated(line.text);
    auto label = std::make_unique<CSkinLabel>();
    if (!label->Create(caption.c_str(), kOwnerDrawnButton, ScaledRect(line.rect), m_dialog.m_hWnd, 0)) continue;
    label->m_index = static_cast<int>(m_labels.size());
    label->m_name = line.name;
    label->m_skinRect = Scaled(line.rect);
    label->SetLayoutDpi(m_dpi);
    // Before the text: the text is laid out for the marquee as it is set.
    label->SetMarquee(line.marquee);
    ApplyLabelLine(*label, line, caption);
    NameForScreenReaders(*label, ROLE_SYSTEM_STATICTEXT);
    m_labels.push_back(std::move(label));
  }
}

void CSkinDialogParts::BuildSliders(const CSkinIniFile& skin) {
  for (const std::wstring& text : ControlSectionLines(skin, L"/TRACKBARINFO", false)) {
    const core::SliderLine line = core::ParseSliderLine(text);
    const RECT rect = ScaledRect(line.rect);
    auto slider = std::make_unique<CSkinSlider>();
    const DWORD orientation = line.horizontal ? TBS_HORZ : TBS_VERT;
    if (!slider->Create(WS_CHILD | WS_VISIBLE | orientation, rect, m_dialog.m_hWnd, 0)) continue;
    slider->m_skinRect = Scaled(line.rect);
    slider->m_index = static_cast<int>(m_sliders.size());
    // A maximum of 0 means that the line gives no range; the slider keeps the one it was created
    // with.
    if (line.maximum != 0) slider->SetRange(line.minimum, line.maximum, FALSE);
    slider->m_name = UpperCase(line.name);
    slider->m_tipText = Translated(line.tip);
    SetControlTip(*slider, slider->m_tipText);

    // A slider whose thumb pictures are not all in the image list keeps no
    // pictures, but is listed all the same: its index is its place in the list.
    std::array<CBitmap, 4> thumbs;
    bool allThumbs = true;
    // AttachImagePart stands before the &&, so all four pictures are fetched even after one is
    // missing. The other way round, the first miss would skip the rest.
    for (std::size_t i = 0; i < thumbs.size(); ++i) allThumbs = AttachImagePart(thumbs[i], line.thumbParts[i]) && allThumbs;
    if (allThumbs) {
      // The main image goes with the slider's rectangle in the dialog, whereas each thumb is a
      // separate bitmap.
      slider->SetSliderImages(MainImage(), rect, thumbs[0], thumbs[1], thumbs[2], thumbs[3]);
      if (!line.trackEnum.empty()) {
        std::array<CBitmap, 3> tracks;
        for (int value = 0; value < 3; ++value) {
          AttachImagePart(tracks[value], SkinEnums().GetEnumText(line.trackEnum, value));
        }
        // The track pictures are bitmaps of their own, so their rectangle starts at 0, 0. The
        // dialog's images in the other branch use the slider's place in the dialog: a slider at
        // (40, 20) of size 100 by 16 gives (0, 0, 100, 16) here and (40, 20, 140, 36) there.
        const RECT whole = {0, 0, rect.right - rect.left, rect.bottom - rect.top};
        slider->SetTrackImages(whole, tracks[0], tracks[1], tracks[2]);
      } else {
        slider->SetTrackImages(rect, MainImage(), DownImage(), OverImage());
      }
    }
    // Comes after the range, because a track bar pulls a position outside its range back to the
    // nearest end: 150 set while the range is still 0 to 100 would become 100.
    slider->SetPosition(line.position);
    NameForScreenReaders(*slider, ROLE_SYSTEM_SLIDER);
    m_sliders.push_back(std::move(slider));
  }
}

void CSkinDialogParts::BuildProgressBars(const CSkinIniFile& skin) {
  for (const std::wstring& text : ControlSectionLines(skin, L"/PROGRESSINFO", false)) {
    const core::ProgressLine line = core::ParseProgressLine(text);
    const RECT rect = ScaledRect(line.rect);
    auto bar = std::make_unique<CSkinProgress>();
    if (!bar->Create(L"", kOwnerDrawnButton, rect, m_dialog.m_hWnd, 0)) continue;
    bar->SetSeekable(line.seekable);
    if (!line.imageEnum.empty()) {
      std::array<RECT, 4> parts = {};
      HBITMAP picture = nullptr;
      for (int value = 0; value < 4; ++value) {
        // Each round overwrites picture, and the handle from value 3 is used for all four
        // rectangles. The parts named by one enum therefore have to lie in the same bitmap.
        picture = ImagePart(SkinEnums().GetEnumText(line.imageEnum, value), &parts[value]);
      }
      // Values 0-3 name the background, fill, limit bar and thumb; the slots
      // hold background, limit bar, fill, thumb.
      bar->SetStateImages(picture, parts[0], parts[2], parts[1], parts[3]);
    } else {
      // Without an enum the bar uses the dialog's own images at its place in the dialog.
      bar->SetBarBitmaps(rect.left, rect.top, rect.right, rect.bottom, MainImage(), DownImage(), OverImage());
    }
    bar->m_index = static_cast<int>(m_progressBars.size());
    bar->m_name = line.name;
    bar->m_skinRect = Scaled(line.rect);
    bar->SetLayoutDpi(m_dpi);
    bar->m_tipText = Translated(line.tip);
    SetControlTip(*bar, bar->m_tipText);
    bar->SetHorizontal(line.horizontal);
    // Only the switch to off is passed on; otherwise the bar keeps its own setting.
    if (!line.notifyWhileDragging) bar->SetNotifyWhileDragging(FALSE);
    CRgn region = RegionFromImagePart(line.regionPart);
    if (!region.IsNull()) bar->SetWindowRegion(std::move(region), TRUE);
    NameForScreenReaders(*bar, ROLE_SYSTEM_PROGRESSBAR);
    m_progressBars.push_back(std::move(bar));
  }
}

void CSkinDialogParts::BuildEdits(const CSkinIniFile& skin) {
  for (const std::wstring& text : ControlSectionLines(skin, L"/EDITS", false)) {
    const core::EditLine line = core::ParseEditLine(text);
    const RECT rect = ScaledRect(line.rect);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | line.style;
    // These flags add to the styles the line carries, so a style bit already set there stays set
    // when the flag is off.
    if (line.readOnly) style |= ES_READONLY;
    if (line.digitsOnly) style |= ES_NUMBER;
    if (line.password) style |= ES_PASSWORD;
    // Its skin background takes border and tab stop off again: made without
    // them, the edit box is spared a change of frame.
    style &= ~(WS_BORDER | WS_TABSTOP);
    auto edit = std::make_unique<CSkinEdit>();
    if (!edit->Create(style, rect, m_dialog.m_hWnd, 0)) continue;
    edit->m_name = UpperCase(line.name);
    edit->m_index = static_cast<int>(m_edits.size());
    edit->SetEditBackground(rect, MainImage());
    edit->SetEditTextColor(line.colour);
    edit->m_skinRect = Scaled(line.rect);
    // The initial text goes in as written in the skin, without translation.
    edit->SetWindowText(line.text.c_str());
    edit->SetFont(m_dialog.GetFont());
    edit->m_skinOption = line.extra;
    NameForScreenReaders(*edit, ROLE_SYSTEM_TEXT);
    m_edits.push_back(std::move(edit));
  }
}

void CSkinDialogParts::BuildListBoxes(const CSkinIniFile& skin) {
  // A window does not own the font set on it, so the font is a member and outlives this method. At
  // the default DPI it stays empty and the list boxes keep the font they have.
  m_listFont = m_dpi != core::kDefaultDpi ? SystemFontAt(m_dpi) : CFont();
  for (const std::wstring& text : ControlSectionLines(skin, L"/LISTBOXS", false)) {
    const core::ListBoxLine line = core::ParseListBoxLine(text);
    const RECT rect = ScaledRect(line.rect);
    auto list = std::make_unique<CSkinListBox>();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_SORT;
    if (!list->Create(style, rect, m_dialog.m_hWnd, 0)) continue;
    list->m_name = UpperCase(line.name);
    list->m_index = static_cast<int>(m_listBoxes.size());
    list->SetListBackground(rect, MainImage());
    list->SetListTextColor(line.colour);
    // No redraw is asked for here, as the whole list is invalidated once it is set up.
    if (!m_listFont.IsNull()) list->SetFont(m_listFont, FALSE);
    list->m_skinRect = Scaled(line.rect);
    NameForScreenReaders(*list, ROLE_SYSTEM_LIST);
    list->Invalidate(TRUE);
    m_listBoxes.push_back(std::move(list));
  }
}

void CSkinDialogParts::BuildComboBoxes(const CSkinIniFile& skin) {
  // Read once for all combo boxes. A dialog without a font falls back to the stock GUI font, so
  // the key made from it below still describes a real font.
  LOGFONTW font = {};
  const HFONT dialogFont = m_dialog.GetFont();
  ::GetObjectW(dialogFont != nullptr ? static_cast<HGDIOBJ>(dialogFont) : ::GetStockObject(DEFAULT_GUI_FONT),
               sizeof(font), &font);
  for (const std::wstring& text : ControlSectionLines(skin, L"/COMBOBOXINFO", false)) {
    const core::ComboLine line = core::ParseComboLine(text);
    const RECT rect = ScaledRect(line.rect);
    auto combo = std::make_unique<CSkinComboBox>();
    // In a combo line the group value decides two things together: the editable style here, and
    // below whether the pictures come from an enum with a separate edit rectangle or from the
    // dialog's images.
    const DWORD editable = line.group ? CBitmapComboBox::kEditableStyle : 0;
    if (!combo->CreateCombo(kOwnerDrawnButton | editable, rect, m_dialog.m_hWnd, 0)) continue;
    if (line.group) {
      std::array<RECT, 4> parts = {};
      HBITMAP picture = nullptr;
      for (int value = 0; value < 4; ++value) {
        picture = ImagePart(SkinEnums().GetEnumText(line.imageEnum, value), &parts[value]);
      }
      // Enum values 0 to 3 go to the slots in the same order, unlike those of a progress bar. Here
      // too the last handle serves all four parts.
      combo->SetStateImages(picture, parts[0], parts[1], parts[2], parts[3]);
      const RECT edit = ScaledRect(line.imageRect);
      combo->SetEditRect(edit.left, edit.top, edit.right, edit.bottom);
    } else {
      combo->SetStateBitmaps(rect.left, rect.top, rect.right, rect.bottom, MainImage(), OverImage(), DownImage(),
                             DisabledImage());
    }
    combo->m_index = static_cast<int>(m_comboBoxes.size());
    combo->m_name = line.name;
    combo->m_skinRect = Scaled(line.rect);
    combo->SetLayoutDpi(m_dpi);
    combo->m_tipText = Translated(line.tip);
    SetControlTip(*combo, combo->m_tipText);
    const auto& c = line.colours;
    combo->SetListColors(c[0], c[1], c[2], c[3], c[4], c[5]);
    combo->SetTranslucentList(line.extra != 0);
    // The dialog's font is the platform's, in pixels of the screen.
    combo->SetFontKey(ForDpi(SkinFontKeyFromLogFont(font)));
    combo->SetEditFont(dialogFont);
    combo->SetFont(dialogFont);
    // Items are translated as they are added. RefreshControls renews a combo box's tip but not its
    // list, so the items keep the language they were added in.
    for (const std::wstring& item : line.items) combo->AddItem(Translated(item));
    NameForScreenReaders(*combo, ROLE_SYSTEM_COMBOBOX);
    m_comboBoxes.push_back(std::move(combo));
  }
}

// These texts are not windows: each entry holds the string, rectangle, font, colour and perhaps a
// piece of background for the dialog to draw.
void CSkinDialogParts::BuildTextItems(const CSkinIniFile& skin) {
  LOGFONTW baseFont = {};
  HFONT dialogFont = m_dialog.GetFont();
  ::GetObjectW(dialogFont != nullptr ? static_cast<HGDIOBJ>(dialogFont) : ::GetStockObject(DEFAULT_GUI_FONT),
               sizeof(baseFont), &baseFont);
  CClientDC dc(m_dialog.m_hWnd);
  for (const std::wstring& text : ControlSectionLines(skin, L"/STRINGSINFO", false)) {
    const core::TextItemLine line = core::ParseTextItemLine(text);
    auto item = std::make_unique<_STRING_INFO>();
    // The untranslated text is kept so that RefreshControls can translate it afresh; translating
    // the shown text again would start from the wrong language.
    item->sourceText = line.text;
    item->text = Translated(line.text);
    item->rect = ScaledRect(line.rect);
    // Each item starts from a fresh copy, so the weight and size of one line do not carry over to
    // the next.
    LOGFONTW font = baseFont;
    font.lfWeight = line.weight;
    // A size of 0 or less keeps the height of the dialog's font.
    if (line.sizePoints > 0) font.lfHeight = PointsToFontHeight(line.sizePoints, m_dpi);
    item->font.Attach(::CreateFontIndirectW(&font));
    item->format = line.format;
    item->colour = line.colour;
    if (m_windowType == CSkinDialog::kFramedWindow && !m_mainImage.IsNull()) {
      CBitmap background;
      // The piece of the main image under the text is kept with the item. If it can't be copied,
      // the item is still listed, with no background.
      if (CopyBitmapPart(dc, &background, m_mainImage, &item->rect)) item->background = std::move(background);
    }
    m_textItems.push_back(std::move(item));
  }
}

// ---- refreshing existing controls

void CSkinDialogParts::RefreshControls(const std::wstring& section) {
  // The skin file is opened anew, so changed lines are picked up. Controls are neither added nor
  // removed here, and a control whose line is not found stays as it is.
  const CSkinIniFile skin(CurrentSkinFile());
  // The line of a control: key index + 1 of the kind's section, read singly.
  const auto lineOf = [&skin, &section](const wchar_t* suffix, const CSkinControlInfo& control) {
    return skin.ReadListEntry((section + suffix).c_str(), static_cast<std::size_t>(control.m_index) + 1);
  };
  // The translated tip; a button's carries the dialog's suffix, as at creation.
  const auto retip = [this](CSkinControlInfo& control, const std::wstring& tip, LONG role,
                            const std::wstring& suffix = std::wstring()) {
    // The tip is stored first, as both calls below work from it: the tooltip gets the new text and
    // the screen reader name is derived from it.
    control.m_tipText = Translated(tip) + suffix;
    SetControlTip(control.ControlWindow(), control.m_tipText);
    NameForScreenReaders(control, role);
  };

  for (const auto& button : m_buttons) {
    const std::wstring text = lineOf(L"/BUTTONS", *button);
    if (text.empty()) continue;
    const core::ButtonLine line = core::ParseButtonLine(text);
    button->m_skinRect = Scaled(line.rect);
    // Moved before retip, which measures the control's client area for its tooltip.
    MoveControl(*button, ScaledRect(line.rect));
    retip(*button, line.tip, ROLE_SYSTEM_PUSHBUTTON, m_dialog.GetButtonTipSuffix(button->m_name));
    ApplyButtonCaption(*button, line);
  }
  for (const auto& slider : m_sliders) {
    const std::wstring text = lineOf(L"/TRACKBARINFO", *slider);
    if (text.empty()) continue;
    const core::SliderLine line = core::ParseSliderLine(text);
    // A slider's range, position and pictures are left alone, so a refresh does not undo what the
    // user has set.
    slider->m_skinRect = Scaled(line.rect);
    MoveControl(*slider, ScaledRect(line.rect));
    retip(*slider, line.tip, ROLE_SYSTEM_SLIDER);
  }
  for (const auto& label : m_labels) {
    const std::wstring text = lineOf(L"/TEXTINFO", *label);
    if (text.empty()) continue;
    const core::LabelLine line = core::ParseLabelLine(text);
    label->m_skinRect = Scaled(line.rect);
    MoveControl(*label, ScaledRect(line.rect));
    // The whole look of a label is applied again, since its background depends on the rectangle,
    // which may have changed.
    ApplyLabelLine(*label, line, Translated(line.text));
    retip(*label, line.tip, ROLE_SYSTEM_STATICTEXT);
    label->Invalidate();
  }
  for (const auto& bar : m_progressBars) {
    const std::wstring text = lineOf(L"/PROGRESSINFO", *bar);
    // From here on the controls keep their place and pictures; only the tip and the name for
    // screen readers are renewed.
    if (!text.empty()) retip(*bar, core::ParseProgressLine(text).tip, ROLE_SYSTEM_PROGRESSBAR);
  }
  for (const auto& edit : m_edits) {
    const std::wstring text = lineOf(L"/EDITS", *edit);
    if (!text.empty()) retip(*edit, core::ParseEditLine(text).text, ROLE_SYSTEM_TEXT);
  }
  for (const auto& list : m_listBoxes) {
    const std::wstring text = lineOf(L"/LISTBOXS", *list);
    if (!text.empty()) retip(*list, core::ParseListBoxLine(text).tip, ROLE_SYSTEM_LIST);
  }
  for (const auto& combo : m_comboBoxes) {
    const std::wstring text = lineOf(L"/COMBOBOXINFO", *combo);
    if (!text.empty()) retip(*combo, core::ParseComboLine(text).tip, ROLE_SYSTEM_COMBOBOX);
  }
  // Text items have no window to repaint themselves, so the new strings show only once the
  // dialog's background is drawn again.
  for (const auto& item : m_textItems) item->text = Translated(item->sourceText);
  InvalidateBackground();
}

}  // namespace nsSkin
