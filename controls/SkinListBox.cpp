/*
 * Gives a skinned list box its item operations and its answers to screen readers. Item indexes
 * start at 0 and child numbers at 1, so the accessible methods convert between them. Selection
 * changes made by the user and those made through SetSelectedItem both end in NoteSelection, which
 * raises the events.
 */
#include "SkinListBox.h"

#include "AccessibleObject.h"
#include "ControlPainting.h"

namespace nsSkin {

void CSkinListBox::BeforeFrameLayout() {
  // A list box the skin draws as a text field, or one that stretches, shows
  // the whole picture of its skin rectangle.
  if (m_background.IsNull() || m_fieldStyle || m_picturesGrow) return;
  // If the copy fails, the uncut picture stays in use.
  CBitmap part = CopyBitmapInside(m_background, GetClientRect());
  if (!part.IsNull()) m_background = std::move(part);
}

std::vector<std::wstring> CSkinListBox::GetItemTexts() const {
  std::vector<std::wstring> items;
  for (int i = 0, count = GetCount(); i < count; ++i) items.push_back(CListBox::GetText(i));
  return items;
}

// LB_ERR and LB_ERRSPACE are both negative, so either counts as failure.
bool CSkinListBox::AppendItem(const std::wstring& text) { return AddString(text.c_str()) >= 0; }

bool CSkinListBox::RemoveAllItems() {
  ResetContent();
  return true;
}

int CSkinListBox::GetSelectedItem(std::wstring* text) const {
  const int selected = GetCurSel();
  // With nothing selected the caller's string is emptied, so it never keeps an old text.
  if (text != nullptr) *text = selected >= 0 ? CListBox::GetText(selected) : std::wstring();
  return selected >= 0 ? selected : -1;
}

bool CSkinListBox::SetSelectedItem(int index) {
  if (index < 0 || index >= GetCount()) return false;
  SetCurSel(index);
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the reflected handler does not run and the events must
  // be raised here.
  NoteSelection();
  return true;
}

void CSkinListBox::NoteSelection() {
  const int selected = GetCurSel();
  if (selected < 0) return;
  NotifyAccessibleEvent(EVENT_OBJECT_SELECTION, m_hWnd, selected + 1);
  if (::GetFocus() == m_hWnd) NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, m_hWnd, selected + 1);
}

LRESULT CSkinListBox::OnReflectedSelectionChange(WORD, WORD, HWND, BOOL& handled) {
  NoteSelection();
  handled = FALSE;  // the list box repaints
  return 0;
}

// ---- screen readers

std::wstring CSkinListBox::Name(long child) const {
  return child == CHILDID_SELF ? SpokenName() : CListBox::GetText(static_cast<int>(child - 1));
}

long CSkinListBox::State(long child) const {
  if (child == CHILDID_SELF) return CSkinControlInfo::State(child);
  const int item = static_cast<int>(child - 1);
  long state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  // An index out of range answers LB_ERR (-1), which a plain non-zero test would take for
  // selected.
  if (SendMessage(LB_GETSEL, static_cast<WPARAM>(item)) > 0) state |= STATE_SYSTEM_SELECTED;
  if (FocusedChild() == child) state |= STATE_SYSTEM_FOCUSED;
  RECT row = {};
  SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row));
  const RECT client = GetClientRect();
  RECT shown = {};
  // IntersectRect answers zero when the row and the client area share nothing, as for a row
  // scrolled out of view.
  if (!::IntersectRect(&shown, &row, &client)) state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
  return state;
}

RECT CSkinListBox::Location(long child) const {
  if (child == CHILDID_SELF) return CSkinControlInfo::Location(child);
  // LB_GETITEMRECT answers in client coordinates, while screen readers expect screen ones.
  RECT row = {};
  SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(child - 1), reinterpret_cast<LPARAM>(&row));
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&row), 2);
  return row;
}

long CSkinListBox::FocusedChild() const {
  if (::GetFocus() != m_hWnd) return -1;
  const int caret = static_cast<int>(SendMessage(LB_GETCARETINDEX));
  // A caret on item 2 is child 3; without a valid caret item the focus is on the list itself.
  return caret >= 0 && caret < GetCount() ? caret + 1 : CHILDID_SELF;
}

long CSkinListBox::SelectedChild() const {
  const int selected = GetCurSel();
  return selected >= 0 ? selected + 1 : -1;
}

bool CSkinListBox::Select(long child, long flags) {
  if (child == CHILDID_SELF || (flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS)) == 0) return false;
  if ((flags & SELFLAG_TAKEFOCUS) != 0) SetFocus();
  SetSelectedItem(static_cast<int>(child - 1));
  Invalidate();
  return true;
}

}  // namespace nsSkin
