// CBitmapComboBox: the skin engine's combo box. It is not a system combo box
// but a bitmap button that keeps its own list of strings and, when clicked,
// opens a pop-up list (CSkinListPopup) drawn in its list colours. An editable
// combo box carries a search edit in which the user types: items that begin
// with the typed text are offered in an auto-complete list, Enter commits the
// text, and the items are kept in the history file, read again whenever the
// edit takes the focus and written when the combo box goes.
//
// Creators make it with CreateCombo and then fill in images, colours, fonts
// and items; the window is destroyed with the object.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BitmapBtn.h"
#include "MessageMap.h"
#include "SearchEdit.h"
#include "SkinComboMessages.h"
#include "SkinListPopup.h"
#include "TextFieldStyle.h"

namespace nsSkin {

class CBitmapComboBox : public CBitmapBtn {
 public:
  // Style bit that asks CreateCombo for an editable combo box.
  static constexpr DWORD kEditableStyle = 0x10;
  static constexpr UINT kEditId = 10000;
  static constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL;
  // Checks that an open auto-complete list still sits at the edit.
  static constexpr UINT kListCheckTimer = 1;
  static constexpr UINT kListCheckPeriodMs = 50;
  // Selections that are no index into the items.
  static constexpr int kNoSelection = -1;
  static constexpr int kCustomText = -10;

  CBitmapComboBox();
  ~CBitmapComboBox() override;

  // ---- attributes
  CSearchEdit* GetEdit() const { return m_edit.get(); }
  const std::vector<std::wstring>& GetItems() const { return m_items; }
  const std::vector<std::wstring>& GetMatches() const { return m_matches; }
  bool ListShowsMatches() const { return m_listShowsMatches; }
  const std::wstring& GetCustomText() const { return m_customText; }
  const CSkinListPopup::Colours& GetListColours() const { return m_listColours; }
  bool IsListTranslucent() const { return m_translucentList; }
  // The drop-down list while it is open, else null.
  CSkinListPopup* GetDropDownList() const { return CSkinListPopup::FromWindow(m_dropDownList); }
  const std::wstring& GetHistoryFilePath() const { return m_historyPath; }
  // Another history file (before CreateCombo, which reads it).
  void SetHistoryFilePath(const std::wstring& path) { m_historyPath = path; }

  // ---- operations
  // The button window without the editable bit and with an empty caption;
  // with the bit, the search edit too, the list check timer and the history.
  BOOL CreateCombo(DWORD style, const RECT& rect, HWND parent, UINT id);
  // Appends text; the new number of items.
  int AddItem(const std::wstring& text);
  int GetCurSel() const { return m_currentSelection; }
  // Selects an item (a plain combo box shows it); -1 and no change for an
  // index outside the items.
  int SetCurSel(int index);
  // kCustomText: the custom text; an index outside the items: empty.
  std::wstring GetItemText(int index) const;
  // Caption colour for the normal, hover and pressed states, then the list's.
  void SetListColors(COLORREF caption, COLORREF text, COLORREF background, COLORREF highlightText,
                     COLORREF highlightBackground, COLORREF border);
  void SetTranslucentList(BOOL translucent) { m_translucentList = translucent != FALSE; }
  void SetEditRect(int left, int top, int right, int bottom);
  void SetEditFont(HFONT font);
  // The skin draws the typing field as its text fields (style.drawn; the
  // padding at the combo box's DPI): on the box's normal (disabled) picture
  // behind it, its text in the caption colour, the selection in the list's
  // highlight colours. Give it once pictures, edit place and colours are set.
  void SetTextFieldStyle(const core::TextFieldStyle& style);
  // The typing field's background grows with the box's pictures.
  void SetPicturesGrowAtMiddle(bool on) override;
  // Items from the history file at path; FALSE (and no items) when it cannot be read.
  BOOL LoadHistory(const std::wstring& path);
  // The first ten items to the history file at path; FALSE when it cannot be
  // written, the items staying as they are.
  BOOL SaveHistory(const std::wstring& path);

  // ---- overridables
  // 0 when done, 1 when index is selected already, E_INVALIDARG for an index
  // outside the items (or the auto-complete matches while they show).
  virtual HRESULT SelectItem(int index);
  // Opens the list of all items under the combo box; nothing without items.
  virtual void ShowDropDown();
  // A key message of the edit before it is translated: true when the combo
  // box took it (the keys that open its list).
  virtual bool HandleEditKey(const MSG&) { return false; }

  BEGIN_MSG_MAP(CBitmapComboBox)
  MESSAGE_HANDLER(WM_SKIN_SELECTITEM, OnSelectItemMessage)
  MESSAGE_HANDLER(WM_SKIN_COMMITTEXT, OnCommitText)
  COMMAND_HANDLER(kEditId, EN_KILLFOCUS, OnEditKillFocus)
  COMMAND_HANDLER(kEditId, EN_SETFOCUS, OnEditSetFocus)
  COMMAND_HANDLER(kEditId, EN_CHANGE, OnEditChange)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnComboLButtonUp)
  MESSAGE_HANDLER(WM_SETCURSOR, OnComboSetCursor)
  MESSAGE_HANDLER(WM_TIMER, OnComboTimer)
  MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
  MESSAGE_HANDLER(WM_SIZE, OnComboSize)
  CHAIN_MSG_MAP(CBitmapBtn)
  END_MSG_MAP()

 protected:
  // Closes the open auto-complete list without a word to anyone, and forgets it.
  void CloseAutoComplete();
  // Forgets the auto-complete list, however it closed: the one place where
  // "the list shows matches" ends.
  void ForgetAutoComplete();
  // The edit's text after a choice, the caret after its last character.
  void ShowInEdit(const std::wstring& text);
  // Selects a text that is not among the items.
  HRESULT ChooseCustomText(const std::wstring& text);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnSelectItemMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnCommitText(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnComboLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnComboSetCursor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnComboTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // A box stretched with its window takes its typing field along.
  LRESULT OnComboSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
  LRESULT OnEditKillFocus(WORD notifyCode, WORD id, HWND control, BOOL& handled);
  LRESULT OnEditSetFocus(WORD notifyCode, WORD id, HWND control, BOOL& handled);
  LRESULT OnEditChange(WORD notifyCode, WORD id, HWND control, BOOL& handled);

  // ---- members, in the order the skin engine describes them
  std::unique_ptr<CSearchEdit> m_edit;  // none for a plain list
  std::vector<std::wstring> m_items;
  int m_currentSelection = kNoSelection;
  CSkinListPopup::Colours m_listColours;
  bool m_translucentList = false;
  std::vector<std::wstring> m_matches;
  std::wstring m_historyPath;
  bool m_listShowsMatches = false;
  std::wstring m_lastTypedText;
  std::wstring m_customText;
  HWND m_dropDownList = nullptr;                     // the list's window: the list deletes itself
  bool m_showingChoice = false;                      // the edit's text changes by a choice, not by typing
  RECT m_editRect = {};                              // the typing field's place in the box as the skin gives it
  std::optional<core::TextFieldStyle> m_fieldStyle;  // the skin's look of its text fields, when it draws them
};

}  // namespace nsSkin
