// The builders and refreshers of the kinds that hold text: edit boxes, list
// boxes and combo boxes.
#include <array>

#include "SkinControlBuild.h"
#include "SkinControlKinds.h"
#include "SkinDialogPictures.h"
#include "SkinFonts.h"
#include "SkinScale.h"
#include "TextCase.h"

namespace nsSkin {

// ---- edit boxes

std::unique_ptr<CSkinEdit> EditKind::Build(const CSkinControlBuild& build, const core::EditLine& line, int index) {
  const RECT rect = build.scale.ScaledRect(line.rect);
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | line.style;
  if (line.readOnly) style |= ES_READONLY;
  if (line.digitsOnly) style |= ES_NUMBER;
  if (line.password) style |= ES_PASSWORD;
  // Its skin background takes border and tab stop off again: made without
  // them, the edit box is spared a change of frame.
  style &= ~(WS_BORDER | WS_TABSTOP);
  auto edit = std::make_unique<CSkinEdit>();
  if (!edit->Create(style, rect, build.Parent(), 0)) return nullptr;
  edit->m_name = core::UpperAscii(line.name);
  edit->m_index = index;
  edit->SetEditBackground(rect, build.pictures.Main());
  edit->SetEditTextColor(line.colour);
  edit->m_skinRect = build.scale.Scaled(line.rect);
  edit->SetWindowText(line.text.c_str());
  edit->SetFont(build.DialogFont());
  edit->SetTextFieldStyle(build.textFields, rect, build.pictures.Disabled());
  edit->m_skinOption = line.extra;
  return edit;
}

void EditKind::Refresh(const CSkinControlBuild& build, CSkinEdit& edit, const core::EditLine& line) {
  build.SetTip(edit, line.text);
}

// ---- list boxes

std::unique_ptr<CSkinListBox> ListBoxKind::Build(const CSkinControlBuild& build, const core::ListBoxLine& line,
                                                 int index) {
  const RECT rect = build.scale.ScaledRect(line.rect);
  auto list = std::make_unique<CSkinListBox>();
  DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_SORT;
  // A list box the skin draws keeps the height its line gives: its picture
  // shows whole, with part of a last row.
  if (build.textFields.drawn) style |= LBS_NOINTEGRALHEIGHT;
  if (!list->Create(style, rect, build.Parent(), 0)) return nullptr;
  list->m_name = core::UpperAscii(line.name);
  list->m_index = index;
  list->SetListBackground(rect, build.pictures.Main());
  list->SetListTextColor(line.colour);
  if (const HFONT font = build.controls.ListFont()) list->SetFont(font, FALSE);
  list->SetTextFieldStyle(build.textFields);
  list->m_skinRect = build.scale.Scaled(line.rect);
  // The line's text names the list for screen readers; it is its tooltip
  // only once the skin is refreshed.
  list->m_labelText = build.Translated(line.tip);
  list->Invalidate(TRUE);
  return list;
}

void ListBoxKind::Refresh(const CSkinControlBuild& build, CSkinListBox& list, const core::ListBoxLine& line) {
  list.m_labelText = build.Translated(line.tip);
  build.SetTip(list, line.tip);
}

// ---- combo boxes

std::unique_ptr<CSkinComboBox> ComboKind::Build(const CSkinControlBuild& build, const core::ComboLine& line,
                                                int index) {
  const CSkinDialogPictures& pictures = build.pictures;
  LOGFONTW font = {};
  const HFONT dialogFont = build.DialogFont();
  ::GetObjectW(dialogFont != nullptr ? static_cast<HGDIOBJ>(dialogFont) : ::GetStockObject(DEFAULT_GUI_FONT),
               sizeof(font), &font);
  const RECT rect = build.scale.ScaledRect(line.rect);
  auto combo = std::make_unique<CSkinComboBox>();
  const DWORD editable = line.group ? CBitmapComboBox::kEditableStyle : 0;
  if (!combo->CreateCombo(kOwnerDrawnButton | editable, rect, build.Parent(), 0)) return nullptr;
  // A box to type in takes its pictures from its enumeration; without one,
  // as a plain box, from the dialog's.
  if (line.group && !line.imageEnum.empty()) {
    std::array<RECT, 4> parts = {};
    const HBITMAP picture = build.EnumeratedParts(line.imageEnum, parts);
    combo->SetStateImages(picture, parts[0], parts[1], parts[2], parts[3]);
  } else {
    combo->SetStateBitmaps(rect.left, rect.top, rect.right, rect.bottom, pictures.Main(), pictures.Over(),
                           pictures.Down(), pictures.Disabled());
  }
  if (line.group) {
    const RECT edit = build.scale.ScaledRect(line.imageRect);
    combo->SetEditRect(edit.left, edit.top, edit.right, edit.bottom);
  }
  combo->m_index = index;
  combo->m_name = line.name;
  combo->m_skinRect = build.scale.Scaled(line.rect);
  combo->SetLayoutDpi(build.scale.Dpi());
  combo->m_tipText = build.Translated(line.tip);
  build.controls.SetTip(*combo, combo->m_tipText);
  const auto& c = line.colours;
  combo->SetListColors(c[0], c[1], c[2], c[3], c[4], c[5]);
  combo->SetTranslucentList(line.extra != 0);
  // The dialog's font is the platform's, in pixels of the screen.
  combo->SetFontKey(build.scale.ForDpi(SkinFontKeyFromLogFont(font)));
  combo->SetEditFont(dialogFont);
  combo->SetFont(dialogFont);
  for (const std::wstring& item : line.items) combo->AddItem(build.Translated(item));
  combo->SetTextFieldStyle(build.textFields);
  return combo;
}

void ComboKind::Refresh(const CSkinControlBuild& build, CSkinComboBox& combo, const core::ComboLine& line) {
  build.SetTip(combo, line.tip);
}

}  // namespace nsSkin
