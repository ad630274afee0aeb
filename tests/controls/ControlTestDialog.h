// A visible skinned dialog that holds the controls under test and records
// what they report, and real mouse input for them: the cursor is moved with
// SetCursorPos (Wine turns that into a mouse move for the window under it or
// holding the capture) and the buttons go through SendInput.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "SkinDialogPartNames.h"

class ControlTestDialog : public nsSkin::CSkinDialog, public SkinDialogPartNames {
 public:
  // Screen position: the tests of the other suites, which may run at the same
  // time on the same display, keep to the top-left of the screen, so the
  // cursor moved here never crosses their windows.
  static constexpr POINT kOrigin = {760, 600};
  static constexpr SIZE kSize = {420, 300};

  ControlTestDialog();
  ~ControlTestDialog() override;

  // Shows the dialog active at kOrigin (black, no skin) and parks the cursor.
  bool Open();

  // Creates control as a child and puts it in the dialog's list of its kind,
  // named name at the next index. The list owns it; the pointer is borrowed.
  template <class List, class Control>
  Control* Adopt(List& list, std::unique_ptr<Control> control, const std::wstring& name) {
    control->m_index = static_cast<int>(list.size());
    control->m_name = name;
    control->SetEvents(&m_events);
    Control* borrowed = control.get();
    list.push_back(std::move(control));
    return borrowed;
  }

  // What the controls reported, one line each: "button Play", "label Title",
  // "progress Seek 50", "slider Volume 4 45", "move Play 3,4", "combo Genre 2
  // movie", "text Search music", "edit focus", "edit focus lost".
  std::vector<std::wstring> events;
  // Scroll messages that reached the dialog: (message, wParam).
  std::vector<std::pair<UINT, WPARAM>> scrolls;
  // Commands that reached the dialog's own handling (controls took none of
  // them): wParam.
  std::vector<WPARAM> commands;

  void OnButtonClicked(const std::wstring& name) override;
  void OnLabelClicked(const std::wstring& name) override;
  void OnProgressChanged(const std::wstring& name, int position) override;
  void OnSliderChanged(const std::wstring& name, int code, int position) override;
  void OnControlMouseMove(const std::wstring& name, int x, int y) override;
  void OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text) override;
  void OnEditTextChanged(const std::wstring& name, const std::wstring& text) override;
  void OnEditSetFocus() override;
  void OnEditKillFocus() override;
  // The reports that begin with prefix.
  std::vector<std::wstring> EventsStartingWith(const std::wstring& prefix) const;

  BEGIN_MSG_MAP(ControlTestDialog)
  MESSAGE_HANDLER(WM_HSCROLL, OnScroll)
  MESSAGE_HANDLER(WM_VSCROLL, OnScroll)
  MESSAGE_HANDLER(WM_NCLBUTTONDOWN, OnNcLButtonDown)
  MESSAGE_HANDLER(WM_COMMAND, OnCommand)
  CHAIN_MSG_MAP(CSkinDialog)
  END_MSG_MAP()

 private:
  LRESULT OnScroll(UINT message, WPARAM wParam, LPARAM, BOOL& handled) {
    scrolls.emplace_back(message, wParam);
    handled = FALSE;
    return 0;
  }
  LRESULT OnCommand(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    commands.push_back(wParam);
    handled = FALSE;
    return 0;
  }
  // Clicks on the dialog itself would start the platform's moving loop.
  LRESULT OnNcLButtonDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
    handled = wParam == HTCAPTION;
    return 0;
  }
};

// ---- real mouse input

// The cursor to a point in window's client area; the moves it makes are dispatched.
void MoveMouseTo(HWND window, POINT client);
// The move a platform sends to window when windows change under a still
// cursor (Wine 10 and Windows do): the cursor where it is; it is dispatched.
void MoveMouseInPlace(HWND window);
// The cursor far from every window of the test.
void ParkMouse();
// The left and right buttons, at the cursor; the messages they make are dispatched.
void PressLeftButton();
void ReleaseLeftButton();
void PressRightButton();
void ReleaseRightButton();

// ---- real keyboard input, to the window with the focus
// Each character as typed; the messages they make are dispatched.
void TypeText(const std::wstring& text);
// A key pressed and released.
void PressKey(WORD virtualKey);

// A pixel of what window shows on the screen, in client coordinates.
COLORREF ScreenPixel(HWND window, int x, int y);

// A rectangle from its position and size.
inline RECT RectAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
