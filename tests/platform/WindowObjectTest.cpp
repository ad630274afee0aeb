// The window object: attachment before the first message, release, and
// objects or windows that go away inside their own messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "FrameworkModule.h"
#include "MessageMap.h"
#include "PixelCanvas.h"
#include "Window.h"

namespace {

constexpr UINT kAskMessage = WM_APP + 10;
constexpr UINT kDestroyYourselfMessage = WM_APP + 11;
constexpr UINT kDeleteYourselfMessage = WM_APP + 12;
const wchar_t kTestClass[] = L"TorvaPlatformTestWindow";

// The static initialiser runs once per process, since registering the same class name a second
// time would fail. The class uses plain DefWindowProcW, so any other answer to a message comes
// from the attached object.
void RegisterTestClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = FrameworkModuleInstance();
    windowClass.lpszClassName = kTestClass;
    return ::RegisterClassExW(&windowClass) != 0;
  }();
  ASSERT_TRUE(registered);
}

class RecordingWindow : public CWnd {
 public:
  std::vector<UINT> messages;
  bool finished = false;

  BEGIN_MSG_MAP(RecordingWindow)
  MESSAGE_HANDLER(kAskMessage, OnAsk)
  MESSAGE_HANDLER(WM_NCCREATE, Record)
  MESSAGE_HANDLER(WM_CREATE, Record)
  END_MSG_MAP()

  void OnFinalMessage(HWND) override { finished = true; }

 private:
  LRESULT OnAsk(UINT, WPARAM, LPARAM, BOOL&) { return 7; }
  // Clearing handled lets default processing follow. Were the 0 returned here taken as the answer
  // to WM_NCCREATE, Windows would abandon the creation.
  LRESULT Record(UINT message, WPARAM, LPARAM, BOOL& handled) {
    messages.push_back(message);
    handled = FALSE;
    return 0;
  }
};

TEST(WindowObject, CreatedWindowIsAttachedBeforeItsFirstMessageAndGoesWithTheObject) {
  RegisterTestClass();
  HWND window = nullptr;
  {
    RecordingWindow object;
    const RECT rect = {0, 0, 50, 50};
    ASSERT_TRUE(object.CreateEx(0, kTestClass, L"", WS_POPUP, rect, nullptr, 0));
    window = object.m_hWnd;
    // Both messages are sent from within CreateWindowEx, before it returns the handle, so they can
    // be recorded only if the object was attached during creation. The size is asserted first
    // because the next lines index the vector.
    ASSERT_GE(object.messages.size(), 2u);
    EXPECT_EQ(object.messages[0], static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(object.messages[1], static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(object.SendMessage(kAskMessage), 7);
    EXPECT_EQ(CWnd::FromHandlePermanent(window), &object);
    EXPECT_EQ(::GetWindowLongPtrW(window, GWLP_USERDATA), 0) << "the user-data slot stays free";
  }
  EXPECT_FALSE(::IsWindow(window));
}

TEST(WindowObject, SubclassedWindowOutlivesItsObjectAndGetsItsProcedureBack) {
  // The button is created directly through Windows, not by the object, so the object is only a
  // guest and must leave the window alive when it goes. The procedure and the user-data value are
  // noted to show that both survive.
  HWND button = ::CreateWindowExW(0, L"Button", L"before", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  const LONG_PTR originalProc = ::GetWindowLongPtrW(button, GWLP_WNDPROC);
  ::SetWindowLongPtrW(button, GWLP_USERDATA, 1234);
  {
    RecordingWindow object;
    ASSERT_TRUE(object.SubclassWindow(button));
    EXPECT_FALSE(RecordingWindow().SubclassWindow(button)) << "one object per window";
    EXPECT_EQ(::SendMessageW(button, kAskMessage, 0, 0), 7);
  }
  EXPECT_TRUE(::IsWindow(button));
  EXPECT_EQ(::GetWindowLongPtrW(button, GWLP_WNDPROC), originalProc);
  EXPECT_EQ(::GetWindowLongPtrW(button, GWLP_USERDATA), 1234);
  // The answer 7 could come only from the object's handler; 0 shows that the button's own
  // procedure replies again.
  EXPECT_EQ(::SendMessageW(button, kAskMessage, 0, 0), 0);
  ::DestroyWindow(button);
}

// A subclass installed after ours, as other libraries do.
WNDPROC g_nextProc = nullptr;
int g_laterSubclassCalls = 0;
LRESULT CALLBACK LaterSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ++g_laterSubclassCalls;
  return ::CallWindowProcW(g_nextProc, window, message, wParam, lParam);
}

TEST(WindowObject, ReleasedObjectUnderAnotherSubclassKeepsTheChainWorking) {
  HWND button = ::CreateWindowExW(0, L"Button", L"", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  {
    RecordingWindow object;
    ASSERT_TRUE(object.SubclassWindow(button));
    // SetWindowLongPtrW returns the procedure it replaces, and LaterSubclass forwards to that.
    // When the object ends, the window's current procedure is LaterSubclass, so putting the
    // original back would cut it out of the chain. The stored pointer must stay callable without
    // the object.
    g_nextProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LaterSubclass)));
  }
  // The counter is reset after the object has gone, so that only calls made through the remaining
  // chain count.
  g_laterSubclassCalls = 0;
  EXPECT_TRUE(::SetWindowTextW(button, L"still works"));
  wchar_t text[32] = {};
  ::GetWindowTextW(button, text, 32);
  EXPECT_STREQ(text, L"still works") << "the button's own procedure is reached";
  EXPECT_GT(g_laterSubclassCalls, 0);

  RecordingWindow again;
  ASSERT_TRUE(again.SubclassWindow(button)) << "a new object attaches below the later subclass";
  EXPECT_EQ(::SendMessageW(button, kAskMessage, 0, 0), 7);
  ::DestroyWindow(button);
  // Destroying the window from outside ends the attachment as well: the object gets its final
  // message and its handle is cleared, although the object itself lives on.
  EXPECT_TRUE(again.finished);
  EXPECT_EQ(again.m_hWnd, nullptr);
}

// Destroys its window, or deletes itself, inside one of its own messages.
class SelfEndingWindow : public CWnd {
 public:
  // The two results are static because the object has deleted itself by the time the test reads
  // them.
  static bool finalMessageInsideHandler;
  static int finalMessages;
  bool inHandler = false;

  BEGIN_MSG_MAP(SelfEndingWindow)
  MESSAGE_HANDLER(kDestroyYourselfMessage, OnDestroyYourself)
  MESSAGE_HANDLER(kDeleteYourselfMessage, OnDeleteYourself)
  END_MSG_MAP()

  void OnFinalMessage(HWND) override {
    // Everything that needs the object, such as reading inHandler, comes before the delete.
    // Instances must come from new.
    ++finalMessages;
    finalMessageInsideHandler = inHandler;
    delete this;
  }

 private:
  LRESULT OnDestroyYourself(UINT, WPARAM, LPARAM, BOOL&) {
    inHandler = true;
    // DestroyWindow sends the last messages of the window while this handler is still on the
    // stack. The final message has to wait until the outermost message has returned, or the next
    // line would write to a deleted object.
    DestroyWindow();
    inHandler = false;  // the object must still exist here
    return 1;
  }
  // After the delete only a constant is returned and no member is touched. The code that called
  // the handler must likewise do without the object on its way out.
  LRESULT OnDeleteYourself(UINT, WPARAM, LPARAM, BOOL&) {
    delete this;  // destroys the window it created
    return 2;
  }
};
bool SelfEndingWindow::finalMessageInsideHandler = false;
int SelfEndingWindow::finalMessages = 0;

TEST(WindowObject, WindowOrObjectEndingInsideItsOwnMessage) {
  RegisterTestClass();
  const RECT rect = {0, 0, 30, 30};

  auto* destroying = new SelfEndingWindow;
  ASSERT_TRUE(destroying->CreateEx(0, kTestClass, L"", WS_POPUP, rect, nullptr, 0));
  HWND first = destroying->m_hWnd;
  EXPECT_EQ(::SendMessageW(first, kDestroyYourselfMessage, 0, 0), 1);
  EXPECT_FALSE(::IsWindow(first));
  EXPECT_EQ(SelfEndingWindow::finalMessages, 1);
  EXPECT_FALSE(SelfEndingWindow::finalMessageInsideHandler) << "deleted only after the outermost message returned";

  // The first window brought the count to 1. The second object is deleted by its own handler, so a
  // final message would reach an object already gone, and the count must stay at 1.
  auto* deleting = new SelfEndingWindow;
  ASSERT_TRUE(deleting->CreateEx(0, kTestClass, L"", WS_POPUP, rect, nullptr, 0));
  HWND second = deleting->m_hWnd;
  EXPECT_EQ(::SendMessageW(second, kDeleteYourselfMessage, 0, 0), 2);
  EXPECT_FALSE(::IsWindow(second));
  EXPECT_EQ(SelfEndingWindow::finalMessages, 1) << "a deleted object gets no final message";
}

TEST(WindowObject, FailedCreationLeavesTheObjectToItsCreator) {
  class RefusingWindow : public CWnd {
   public:
    BEGIN_MSG_MAP(RefusingWindow)
    MESSAGE_HANDLER(WM_CREATE, OnCreate)
    END_MSG_MAP()
    void OnFinalMessage(HWND) override { ADD_FAILURE() << "final message for a window that was never made"; }

   private:
    LRESULT OnCreate(UINT, WPARAM, LPARAM, BOOL&) { return -1; }
  };
  RegisterTestClass();
  RefusingWindow object;
  const RECT rect = {0, 0, 30, 30};
  EXPECT_FALSE(object.CreateEx(0, kTestClass, L"", WS_POPUP, rect, nullptr, 0));
  EXPECT_EQ(object.m_hWnd, nullptr);
  EXPECT_FALSE(object.CreateEx(0, L"NoSuchClass", L"", WS_POPUP, rect, nullptr, 0));
}

}  // namespace
