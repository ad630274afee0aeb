#include "SkinComboBox.h"

#include "ComboItems.h"

namespace nsSkin {

int CSkinComboBox::GetSelectedItem(std::wstring* text) const {
  if (text != nullptr) *text = GetItemText(m_currentSelection);
  return m_currentSelection;
}

bool CSkinComboBox::SetSelectedItem(int index) {
  if (SetCurSel(index) < 0) return false;
  ShowInEdit(m_items[static_cast<std::size_t>(index)]);
  return true;
}

std::wstring CSkinComboBox::GetText() const {
  return m_edit != nullptr ? m_edit->GetWindowText() : CSkinControlInfo::GetText();
}

bool CSkinComboBox::SetTypedText(const std::wstring& text) {
  if (m_edit == nullptr) return false;
  const int index = core::FindComboItem(m_items, text);
  if (index >= 0) return SetSelectedItem(index);
  ChooseCustomText(text);
  return true;
}

HRESULT CSkinComboBox::SelectItem(int index) {
  const HRESULT result = CBitmapComboBox::SelectItem(index);
  if (FAILED(result)) return result;
  if (ISkinControlEvents* events = Events()) events->ComboSelectionChanged(m_index);
  return result;
}

LRESULT CSkinComboBox::OnTextChosen(UINT, WPARAM, LPARAM lParam, BOOL&) {
  const wchar_t* text = reinterpret_cast<const wchar_t*>(lParam);
  if (text == nullptr || *text == L'\0') return 0;
  if (ISkinControlEvents* events = Events()) events->EditTextChanged(m_name, text);
  return 0;
}

}  // namespace nsSkin
