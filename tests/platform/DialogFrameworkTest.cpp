// The dialog class: templates from resources and from memory, reflection of
// control notifications to the control's own object, and the modal loop.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Button.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "Edit.h"
#include "ListBox.h"
#include "MessageMap.h"
#include "PixelCanvas.h"
#include "SliderCtrl.h"
#include "TestDialogIds.h"
#include "ToolTipCtrl.h"
#include "WindowCapture.h"

namespace {

// Messages from WM_APP up to 0xBFFF are left to applications, so neither the dialog manager nor
// the standard controls give these two numbers a meaning of their own.
constexpr COLORREF kDrawnColour = RGB(0, 160, 80);
constexpr UINT kProbeMessage = WM_APP + 1;
constexpr UINT kEndWith42Message = WM_APP + 2;

bool Contains(const std::vector<UINT>& messages, UINT message) {
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// An owner-drawn button that fills itself with one colour.
class FilledButton : public CButton {
 public:
  // The count shows that the button was asked to draw, and the stored handle shows that the
  // request concerned this button and not another control.
  int draws = 0;
  HWND drawnItem = nullptr;

  void DrawItem(LPDRAWITEMSTRUCT item) override {
    ++draws;
    drawnItem = item->hwndItem;
    CBrush brush(::CreateSolidBrush(kDrawnColour));
    ::FillRect(item->hDC, &item->rcItem, brush);
  }
};

// Records the notifications reflected to it and the messages it pre-translates.
class RecordingEdit : public CEdit {
 public:
  std::vector<UINT> reflected;
  std::vector<UINT> pretranslated;
  BOOL passOn = FALSE;
  // The handle is returned to whoever asked for the colour, which goes on using it after the
  // handler returns. The brush is therefore a member that lives as long as the edit, not a local
  // of the handler.
  CBrush brush{::CreateSolidBrush(RGB(1, 2, 3))};

  // Returning FALSE leaves the message unconsumed, so after being recorded it goes on to the usual
  // translation and dispatch. Returning TRUE here would keep Escape and Enter from ever becoming
  // dialog commands.
  BOOL PreTranslateMessage(MSG* msg) override {
    pretranslated.push_back(msg->message);
    return FALSE;
  }

  BEGIN_MSG_MAP(RecordingEdit)
  MESSAGE_RANGE_HANDLER(OCM__BASE, OCM__BASE + WM_USER - 1, OnReflected)
  CHAIN_MSG_MAP(CEdit)
  END_MSG_MAP()

 private:
  // Subtracting OCM__BASE gives back the number the parent received, for example OCM_COMMAND
  // becomes WM_COMMAND, so tests can compare with the plain constants. With passOn set, handled
  // becomes FALSE and the search for a handler goes on, in the end to the dialog's own map. The
  // colour query is answered with the brush, the other messages with 0.
  LRESULT OnReflected(UINT message, WPARAM, LPARAM, BOOL& handled) {
    reflected.push_back(message - OCM__BASE);
    handled = !passOn;
    return message == OCM_CTLCOLOREDIT ? reinterpret_cast<LRESULT>(brush.Handle()) : 0;
  }
};

// The dialog of the resource script, with objects for three of its controls.
class ResourceForm : public CDialog {
 public:
  ResourceForm() : CDialog(IDD_TEST_FORM) {}

  FilledButton drawn;
  RecordingEdit edit;
  CListBox list;
  int inits = 0;
  std::vector<UINT> seen;  // notifications that reached the dialog's own map

  // The dialog manager creates the controls of the template before it sends WM_INITDIALOG, so the
  // three ids can already be resolved here. Once the objects are attached, reflected notifications
  // have somewhere to go.
  BOOL OnInitDialog() override {
    ++inits;
    drawn.SubclassDlgItem(IDC_TEST_DRAWN, m_hWnd);
    edit.SubclassDlgItem(IDC_TEST_EDIT, m_hWnd);
    list.SubclassDlgItem(IDC_TEST_LIST, m_hWnd);
    return CDialog::OnInitDialog();
  }

  BEGIN_MSG_MAP(ResourceForm)
  MESSAGE_HANDLER(WM_COMMAND, Record)
  MESSAGE_HANDLER(WM_NOTIFY, Record)
  MESSAGE_HANDLER(WM_DRAWITEM, Record)
  MESSAGE_RANGE_HANDLER(WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, Record)
  CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 private:
  // Clearing handled makes this an observer: the message is noted, then continues to CDialog as if
  // this entry did not exist. A message consumed by a control's object never gets this far.
  LRESULT Record(UINT message, WPARAM, LPARAM, BOOL& handled) {
    seen.push_back(message);
    handled = FALSE;
    return 0;
  }
};

TEST(DialogFramework, ResourceTemplateDialogReflectsDrawItemToTheButton) {
  ResourceForm form;
  ASSERT_TRUE(form.Create(nullptr));
  EXPECT_EQ(form.inits, 1);
  for (int id : {IDC_TEST_DRAWN, IDC_TEST_EDIT, IDC_TEST_LIST, IDOK, IDCANCEL})
    EXPECT_NE(form.GetDlgItem(id), nullptr) << "control " << id;
  EXPECT_EQ(form.GetWindowText(), L"Form");

  // SWP_NOSIZE makes the two zero extents irrelevant, so only the position changes while the
  // window is shown. UpdateWindow and the pump then let the paint messages through, without which
  // the button would not have been asked to draw yet.
  form.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  form.UpdateWindow();
  PumpMessages();
  EXPECT_GE(form.drawn.draws, 1);
  EXPECT_EQ(form.drawn.drawnItem, form.drawn.m_hWnd);
  EXPECT_FALSE(Contains(form.seen, WM_DRAWITEM)) << "the button consumed its reflected WM_DRAWITEM";
  // The probe is posted, not sent: a sent message goes straight to the window procedure and never
  // passes through the message loop, where pre-translation happens.
  form.edit.PostMessage(kProbeMessage);
  PumpMessages();
  EXPECT_TRUE(Contains(form.edit.pretranslated, kProbeMessage)) << "our loop pre-translates for modeless dialogs too";

  // Both ways of taking a picture show the button's drawing.
  const RECT formRect = form.GetWindowRect(), buttonRect = form.drawn.GetWindowRect();
  // Both rectangles are in screen coordinates, while the picture starts at the form's own top left
  // corner. With a form at 40 and a button from 100 to 200, the centre is 150 on the screen and
  // 110 in the picture.
  const int x = (buttonRect.left + buttonRect.right) / 2 - formRect.left;
  const int y = (buttonRect.top + buttonRect.bottom) / 2 - formRect.top;
  const CBitmap shown = CaptureWindow(form);
  EXPECT_EQ(DescribeColour(BitmapPixel(shown, x, y)), DescribeColour(kDrawnColour)) << "visible window";
  // The same point is read again once the window is hidden. Its pixels can then no longer come
  // from the screen, so the capture has to get the button to draw in another way.
  form.ShowWindow(SW_HIDE);
  const CBitmap printed = CaptureWindow(form);
  EXPECT_EQ(DescribeColour(BitmapPixel(printed, x, y)), DescribeColour(kDrawnColour)) << "hidden window";
  // The list box has no fixed colour to compare with, since its interior follows the system
  // settings, so the two pictures are compared with each other. Five pixels in from the corner
  // lies inside the border.
  const RECT listRect = form.list.GetWindowRect();
  const int listX = listRect.left + 5 - formRect.left, listY = listRect.top + 5 - formRect.top;
  EXPECT_EQ(DescribeColour(BitmapPixel(printed, listX, listY)), DescribeColour(BitmapPixel(shown, listX, listY)))
      << "list box interior";
}

TEST(DialogFramework, NotificationsGoToTheControlObjectFirst) {
  ResourceForm form;
  ASSERT_TRUE(form.Create(nullptr));
  HWND edit = form.edit.m_hWnd, list = form.list.m_hWnd, cancel = form.GetDlgItem(IDCANCEL);
  CClientDC dc(edit);
  NMHDR header = {edit, IDC_TEST_EDIT, static_cast<UINT>(NM_CLICK)};

  // Each row names one message and who should see it. The last row has the edit's id in the low
  // word but no window handle in lParam, as a menu command does, and must go to the dialog: the
  // control is found by its handle, not by its id.
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    BOOL childPassesOn;
    bool childSees, parentSees;
  } cases[] = {
      {"edit notification", WM_COMMAND, MAKEWPARAM(IDC_TEST_EDIT, EN_CHANGE), reinterpret_cast<LPARAM>(edit), FALSE,
       true, false},
      {"edit notification passed on", WM_COMMAND, MAKEWPARAM(IDC_TEST_EDIT, EN_SETFOCUS),
       reinterpret_cast<LPARAM>(edit), TRUE, true, true},
      {"edit colour query", WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)),
       reinterpret_cast<LPARAM>(edit), FALSE, true, false},
      {"WM_NOTIFY from the edit", WM_NOTIFY, IDC_TEST_EDIT, reinterpret_cast<LPARAM>(&header), FALSE, true, false},
      {"list box object without handlers", WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)),
       reinterpret_cast<LPARAM>(list), FALSE, false, true},
      {"control without an object", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_SETFOCUS), reinterpret_cast<LPARAM>(cancel),
       FALSE, false, true},
      {"menu command", WM_COMMAND, MAKEWPARAM(IDC_TEST_EDIT, 0), 0, FALSE, false, true},
  };
  for (const Case& c : cases) {
    // Both records are emptied for each row, as several rows use WM_COMMAND and an earlier one
    // would satisfy a later check. SendMessage returns only after the routing is complete, so the
    // records can be read at once.
    form.edit.reflected.clear();
    form.edit.passOn = c.childPassesOn;
    form.seen.clear();
    const LRESULT result = form.SendMessage(c.message, c.wParam, c.lParam);
    EXPECT_EQ(Contains(form.edit.reflected, c.message), c.childSees) << c.what;
    EXPECT_EQ(Contains(form.seen, c.message), c.parentSees) << c.what;
    if (c.message == WM_CTLCOLOREDIT) {
      EXPECT_EQ(result, reinterpret_cast<LRESULT>(form.edit.brush.Handle())) << c.what;
    }
  }
  // One row carries IDCANCEL with BN_SETFOCUS. Only a click, code 0, may cancel the dialog; a
  // handler that looked at the id alone would have closed it.
  EXPECT_TRUE(form.IsWindow()) << "no notification ended the dialog";
}

TEST(DialogFramework, MemoryTemplateCreatesItsControls) {
  // The layout is declared before the dialog and so is destroyed after it, which keeps the
  // template memory valid for the dialog's whole life. Positions and sizes are in dialog units,
  // not pixels.
  CDialogTemplate layout(WS_POPUP | WS_CAPTION, 0, 0, 160, 100, L"Memory");
  layout.AddControl(L"Button", L"Push", WS_VISIBLE | BS_PUSHBUTTON, 5, 5, 50, 14, 11)
      .AddControl(L"Edit", L"typed", WS_VISIBLE | WS_BORDER, 5, 25, 80, 12, 12)
      .AddControl(TRACKBAR_CLASSW, L"", WS_VISIBLE, 5, 45, 100, 20, 13);
  CDialog dialog(layout.Get());
  ASSERT_TRUE(dialog.Create(nullptr));
  EXPECT_EQ(dialog.GetWindowText(), L"Memory");
  struct Case {
    int id;
    const wchar_t* className;
    const wchar_t* text;
  } cases[] = {{11, L"Button", L"Push"}, {12, L"Edit", L"typed"}, {13, TRACKBAR_CLASSW, L""}};
  for (const Case& c : cases) {
    HWND control = dialog.GetDlgItem(c.id);
    ASSERT_NE(control, nullptr) << "control " << c.id;
    wchar_t name[64] = {};
    ::GetClassNameW(control, name, 64);
    // Window class names are not case-sensitive, so the reported name may differ in case from the
    // one in the template.
    EXPECT_EQ(_wcsicmp(name, c.className), 0) << "control " << c.id;
    wchar_t text[64] = {};
    ::GetWindowTextW(control, text, 64);
    EXPECT_STREQ(text, c.text) << "control " << c.id;
  }
  dialog.EndDialog(IDOK);
  EXPECT_EQ(dialog.m_hWnd, nullptr) << "a modeless dialog is destroyed by EndDialog";
}

// ---- the modal loop

constexpr WORD kModalEditId = 21;

class ModalForm : public CDialog {
 public:
  explicit ModalForm(const DLGTEMPLATE* layout, HWND owner) : CDialog(layout), m_owner(owner) {}

  RecordingEdit edit;
  std::vector<UINT> pretranslated;
  std::function<void(ModalForm&)> onInit;
  bool ownerEnabledInLoop = true;

  // The edit is subclassed before onInit runs because the callbacks post messages to its handle.
  // They run while DoModal is still creating the window, so what they post waits in the queue for
  // the loop.
  BOOL OnInitDialog() override {
    edit.SubclassDlgItem(kModalEditId, m_hWnd);
    edit.SetFocus();
    if (onInit) onInit(*this);
    return FALSE;  // the focus is set
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    // The list is empty only for the first message, so the owner's state is sampled once, when the
    // loop is already running. The field starts as true, so a loop that never ran would fail the
    // check.
    if (pretranslated.empty()) ownerEnabledInLoop = ::IsWindowEnabled(m_owner) != FALSE;
    pretranslated.push_back(msg->message);
    return CDialog::PreTranslateMessage(msg);
  }

  BEGIN_MSG_MAP(ModalForm)
  MESSAGE_HANDLER(kEndWith42Message, OnEndWith42)
  CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 private:
  LRESULT OnEndWith42(UINT, WPARAM, LPARAM, BOOL&) {
    EndDialog(42);
    return 0;
  }
  HWND m_owner;
};

// Ends a modal loop that the test failed to end, so no test can hang.
ModalForm* g_runningForm = nullptr;
// A timer procedure receives no pointer of the caller's, hence the global. The timer has no
// window, so the call comes from the dispatching of WM_TIMER and works only while the loop pumps
// messages. The result -2 differs from every result the tests expect: 1, 2, 42 and -1.
void CALLBACK EndStuckDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (g_runningForm != nullptr) g_runningForm->EndDialog(-2);
}

// The owner must start out enabled, or the checks that the loop disables it and enables it again
// would show nothing.
class TopLevelWindow : public CWnd {
 public:
  TopLevelWindow() {
    const RECT rect = {0, 0, 200, 100};
    CreateEx(0, L"Static", L"owner", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
  }
};

// BS_DEFPUSHBUTTON with IDOK is what Enter resolves to, and the button with IDCANCEL matches the
// command that Escape produces.
CDialogTemplate ModalLayout() {
  CDialogTemplate layout(WS_POPUP | WS_CAPTION, 10, 10, 160, 80, L"Modal");
  layout.AddControl(L"Edit", L"", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 5, 5, 80, 12, kModalEditId)
      .AddControl(L"Button", L"OK", WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 40, 40, 14, IDOK)
      .AddControl(L"Button", L"Cancel", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 50, 40, 40, 14, IDCANCEL);
  return layout;
}

TEST(DialogFramework, ModalLoopPreTranslatesAndEndsWithEndDialog) {
  const CDialogTemplate layout = ModalLayout();
  struct Case {
    const char* what;
    bool toDialog;
    UINT message;
    WPARAM wParam;
    INT_PTR result;
  } cases[] = {
      {"Escape in the edit", false, WM_KEYDOWN, VK_ESCAPE, IDCANCEL},
      {"Enter in the edit presses the default button", false, WM_KEYDOWN, VK_RETURN, IDOK},
      {"a handler calling EndDialog", true, kEndWith42Message, 0, 42},
  };
  for (const Case& c : cases) {
    TopLevelWindow owner;
    ModalForm form(layout.Get(), owner);
    // DoModal blocks, so the input has to be queued from inside it. The probe is posted first and
    // is therefore taken from the queue before the message that ends the dialog. Keys go to the
    // edit, as real input would, and must be turned into commands by the dialog.
    form.onInit = [&c](ModalForm& f) {
      ::PostMessageW(f.edit, kProbeMessage, 0, 0);
      ::PostMessageW(c.toDialog ? f.m_hWnd : f.edit.m_hWnd, c.message, c.wParam, 0);
    };
    // The pointer is set before the timer can fire and cleared after the timer is killed, so the
    // callback finds either a running form or null. SetTimer without a window chooses its own id,
    // which KillTimer needs.
    g_runningForm = &form;
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, &EndStuckDialog);
    const INT_PTR result = form.DoModal(owner);
    ::KillTimer(nullptr, guard);
    g_runningForm = nullptr;

    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_TRUE(Contains(form.edit.pretranslated, kProbeMessage)) << c.what << ": the edit pre-translates its messages";
    EXPECT_TRUE(Contains(form.pretranslated, c.message)) << c.what << ": the dialog pre-translates";
    EXPECT_FALSE(form.ownerEnabledInLoop) << c.what;
    EXPECT_TRUE(::IsWindowEnabled(owner)) << c.what;
    EXPECT_EQ(form.m_hWnd, nullptr) << c.what << ": the window is gone";
  }
}

TEST(DialogFramework, ModalLoopLeavesWmQuitToTheOuterLoop) {
  const CDialogTemplate layout = ModalLayout();
  ModalForm form(layout.Get(), nullptr);
  // The quit request is raised before the loop starts, so the loop meets WM_QUIT with no dialog
  // result set. It ends with -1 and has to put the request back for the outer loop.
  form.onInit = [](ModalForm&) { ::PostQuitMessage(5); };
  g_runningForm = &form;
  const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, &EndStuckDialog);
  EXPECT_EQ(form.DoModal(), -1);
  ::KillTimer(nullptr, guard);
  g_runningForm = nullptr;
  MSG msg;
  // PM_REMOVE also takes the quit message out of the queue; left there, it would end the message
  // loop of the next test.
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
}

TEST(DialogFramework, StandardControlsCreateThroughTheirClasses) {
  CDialogTemplate layout(WS_POPUP, 0, 0, 200, 120, L"Controls");
  CDialog parent(layout.Get());
  ASSERT_TRUE(parent.Create(nullptr));
  const RECT rect = {5, 5, 105, 30};
  CButton button;
  CEdit edit;
  CListBox list;
  CSliderCtrl slider;
  CToolTipCtrl tooltip;
  ASSERT_TRUE(button.Create(L"b", BS_PUSHBUTTON, rect, parent, 31));
  ASSERT_TRUE(edit.Create(0, rect, parent, 32));
  ASSERT_TRUE(list.Create(0, rect, parent, 33));
  ASSERT_TRUE(slider.Create(TBS_HORZ, rect, parent, 34));
  ASSERT_TRUE(tooltip.Create(parent));
  EXPECT_EQ(CWnd::FromHandlePermanent(parent.GetDlgItem(34)), &slider);

  list.AddString(L"first");
  list.AddString(L"second");
  EXPECT_EQ(list.GetText(1), L"second");
  // The list holds indexes 0 and 1, so 7 is out of range and yields an empty string.
  EXPECT_EQ(list.GetText(7), L"");
  slider.SetRange(0, 50);
  // The position is beyond the range of 0 to 50 and is cut to its end, so 50 is read back.
  slider.SetPos(70);
  EXPECT_EQ(slider.GetPos(), 50);

  EXPECT_TRUE(tooltip.AddTool(edit, L"tip", nullptr, 1));
  EXPECT_TRUE(tooltip.AddWindowTool(button, L"button tip"));
  EXPECT_EQ(tooltip.GetToolCount(), 2);
  // Changing the text finds the existing tool by window and id, so the count stays at 2. Deleting
  // that tool leaves only the one for the button.
  tooltip.UpdateTipText(L"other", edit, 1);
  tooltip.DelTool(edit, 1);
  EXPECT_EQ(tooltip.GetToolCount(), 1);
}

}  // namespace
