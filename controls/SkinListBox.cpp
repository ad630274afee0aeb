#include "SkinListBox.h"

#include "ControlPainting.h"

namespace nsSkin {

void CSkinListBox::BeforeFrameLayout() {
  // A list box the skin draws as a text field, or one that stretches, shows
  // the whole picture of its skin rectangle.
  if (m_background.IsNull() || m_fieldStyle || m_picturesGrow) return;
  CBitmap part = CopyBitmapInside(m_background, GetClientRect());
  if (!part.IsNull()) m_background = std::move(part);
}

std::vector<std::wstring> CSkinListBox::GetItemTexts() const {
  std::vector<std::wstring> items;
  for (int i = 0, count = GetCount(); i < count; ++i) items.push_back(CListBox::GetText(i));
  return items;
}

bool CSkinListBox::AppendItem(const std::wstring& text) { return AddString(text.c_str()) >= 0; }

bool CSkinListBox::RemoveAllItems() {
  ResetContent();
  return true;
}

int CSkinListBox::GetSelectedItem(std::wstring* text) const {
  const int selected = GetCurSel();
  if (text != nullptr) *text = selected >= 0 ? CListBox::GetText(selected) : std::wstring();
  return selected >= 0 ? selected : -1;
}

bool CSkinListBox::SetSelectedItem(int index) {
  if (index < 0 || index >= GetCount()) return false;
  SetCurSel(index);
  return true;
}

}  // namespace nsSkin
