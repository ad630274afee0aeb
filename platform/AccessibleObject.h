// What our windows tell screen readers. A window answers WM_GETOBJECT for its
// client object with an accessible object (IAccessible) made from its
// answers: the window itself is child 0, a list's items are the simple
// children 1 to N, and a window made of other windows (a dialog) names them
// as its children, whose own objects answer for them. Bitmap-drawn controls
// have nothing the platform could read, and the platform of the tests gives
// no objects of its own for standard controls either.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <memory>
#include <string>

// The answers of one window, asked on its thread each time a screen reader
// asks. Child 0 is the window itself.
class IAccessibleAnswers {
 public:
  virtual HWND AnswerWindow() const = 0;
  // Simple children (items) and child windows, numbered from 1.
  virtual long ChildCount() const { return 0; }
  // The window whose object stands for child; null for a simple child.
  virtual HWND ChildWindow(long) const { return nullptr; }
  virtual std::wstring Name(long child) const = 0;
  virtual long Role(long child) const = 0;
  // STATE_SYSTEM_* flags.
  virtual long State(long child) const;
  // False when the child has no value.
  virtual bool Value(long, std::wstring*) const { return false; }
  // What the default action is called ("Press"); empty for none.
  virtual std::wstring DefaultAction(long) const { return std::wstring(); }
  // Starts the default action and returns at once (see PostDefaultAction);
  // false when the child has none.
  virtual bool DoDefaultAction(long) { return false; }
  // The key that reaches or works the child ("Alt+Down"); empty for none.
  virtual std::wstring KeyboardShortcut(long) const { return std::wstring(); }
  // Screen coordinates; the window's rectangle for child 0.
  virtual RECT Location(long child) const;
  // The child that has the keyboard focus: 0 the window itself, -1 none.
  virtual long FocusedChild() const;
  // The selected child, -1 for none.
  virtual long SelectedChild() const { return -1; }
  // SELFLAG_* on a child; false when it cannot be selected.
  virtual bool Select(long, long) { return false; }

 protected:
  ~IAccessibleAnswers() = default;
};

// The state flags every window has: invisible, unavailable, focused.
long WindowAccessibleState(HWND window);

// Gives a window's answers to screen readers. Objects handed out may outlive
// the window; once the anchor goes, they answer that their window is gone.
class CAccessibleAnchor {
 public:
  // Borrowed: the answers outlive the anchor (usually both are one object).
  explicit CAccessibleAnchor(IAccessibleAnswers& answers);
  ~CAccessibleAnchor();
  CAccessibleAnchor(const CAccessibleAnchor&) = delete;
  CAccessibleAnchor& operator=(const CAccessibleAnchor&) = delete;

  // The answer to WM_GETOBJECT: the client object for OBJID_CLIENT; 0 (the
  // default processing's turn) for any other object or when none can be made.
  LRESULT Answer(WPARAM wParam, LPARAM lParam) const;

  struct Link;

 private:
  std::shared_ptr<Link> m_link;
};

// Tells screen readers that something of the window's client object changed
// (EVENT_OBJECT_*); child 0 is the window itself.
void NotifyAccessibleEvent(DWORD event, HWND window, long child = CHILDID_SELF);

// The message a window posts itself to run a default action asked for by a
// screen reader: accDoDefaultAction must return before the action runs (it
// may open a modal window). wParam: the child.
UINT AccessibleActionMessage();
void PostDefaultAction(HWND window, long child);
