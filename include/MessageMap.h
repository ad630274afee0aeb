// Message maps: BEGIN_MSG_MAP(class) ... END_MSG_MAP() inside a class derived
// from CWnd defines its ProcessWindowMessage. Entries are tried in order; the
// first whose handler leaves `handled` TRUE ends the search. A handler sets
// handled = FALSE to pass the message on; end a derived class's map with
// CHAIN_MSG_MAP(Base) so the base's entries run too.
//
// Reflected messages (OCM_xxx = OCM__BASE + the original message, from
// <olectl.h>) are the notifications a control's parent hands back to the
// control's own object; see CWnd.
#pragma once

#include <windows.h>
#include <olectl.h>

#define BEGIN_MSG_MAP(theClass)                                                                              \
 public:                                                                                                     \
  BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult) override { \
    BOOL bHandled = TRUE;                                                                                    \
    static_cast<void>(hWnd);                                                                                 \
    static_cast<void>(uMsg);                                                                                 \
    static_cast<void>(wParam);                                                                               \
    static_cast<void>(lParam);                                                                               \
    static_cast<void>(lResult);                                                                              \
    static_cast<void>(bHandled);

// LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
#define MESSAGE_HANDLER(msg, func)                  \
  if (uMsg == (msg)) {                              \
    bHandled = TRUE;                                \
    lResult = func(uMsg, wParam, lParam, bHandled); \
    if (bHandled) return TRUE;                      \
  }

// LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
#define MESSAGE_RANGE_HANDLER(msgFirst, msgLast, func) \
  if (uMsg >= (msgFirst) && uMsg <= (msgLast)) {       \
    bHandled = TRUE;                                   \
    lResult = func(uMsg, wParam, lParam, bHandled);    \
    if (bHandled) return TRUE;                         \
  }

// LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
#define COMMAND_HANDLER(id, code, func)                                                       \
  if (uMsg == WM_COMMAND && LOWORD(wParam) == (id) && HIWORD(wParam) == (code)) {             \
    bHandled = TRUE;                                                                          \
    lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled); \
    if (bHandled) return TRUE;                                                                \
  }

// LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
#define COMMAND_ID_HANDLER(id, func)                                                          \
  if (uMsg == WM_COMMAND && LOWORD(wParam) == (id)) {                                         \
    bHandled = TRUE;                                                                          \
    lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled); \
    if (bHandled) return TRUE;                                                                \
  }

// LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
#define COMMAND_CODE_HANDLER(code, func)                                                      \
  if (uMsg == WM_COMMAND && HIWORD(wParam) == (code)) {                                       \
    bHandled = TRUE;                                                                          \
    lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled); \
    if (bHandled) return TRUE;                                                                \
  }

// LRESULT OnNotify(int id, LPNMHDR header, BOOL& handled)
#define NOTIFY_CODE_HANDLER(code, func)                                                          \
  if (uMsg == WM_NOTIFY && reinterpret_cast<LPNMHDR>(lParam)->code == static_cast<UINT>(code)) { \
    bHandled = TRUE;                                                                             \
    lResult = func(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam), bHandled);       \
    if (bHandled) return TRUE;                                                                   \
  }

// In a control's map: a notification code of WM_COMMAND that its parent reflected.
// LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
#define REFLECTED_COMMAND_CODE_HANDLER(code, func)                                            \
  if (uMsg == OCM_COMMAND && HIWORD(wParam) == (code)) {                                      \
    bHandled = TRUE;                                                                          \
    lResult = func(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam), bHandled); \
    if (bHandled) return TRUE;                                                                \
  }

// In a control's map: a WM_NOTIFY code that its parent reflected.
// LRESULT OnNotify(int id, LPNMHDR header, BOOL& handled)
#define REFLECTED_NOTIFY_CODE_HANDLER(code, func)                                                 \
  if (uMsg == OCM_NOTIFY && reinterpret_cast<LPNMHDR>(lParam)->code == static_cast<UINT>(code)) { \
    bHandled = TRUE;                                                                              \
    lResult = func(static_cast<int>(wParam), reinterpret_cast<LPNMHDR>(lParam), bHandled);        \
    if (bHandled) return TRUE;                                                                    \
  }

#define CHAIN_MSG_MAP(theBase)                                              \
  if (theBase::ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult)) { \
    return TRUE;                                                            \
  }

// A member's map (a CMessageMapPart) tried at this place of the map.
#define CHAIN_MSG_MAP_MEMBER(theMember)                                        \
  if ((theMember).ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult)) { \
    return TRUE;                                                               \
  }

#define END_MSG_MAP() \
  return FALSE;       \
  }
