#include "ForeignSenders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <thread>

#include "PixelCanvas.h"
#include "ProgramRun.h"

namespace {

const wchar_t kChildVariable[] = L"TORVA_FOREIGN_SENDER";

// Runs work on a new thread while this one dispatches what comes meanwhile.
template <class Work>
void WhileDispatching(Work work) {
  std::atomic<bool> done{false};
  std::thread other([&] {
    work();
    done = true;
  });
  while (!done) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    PumpMessages();
  }
  other.join();
  PumpMessages();
}

std::wstring OwnPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

}  // namespace

const char* ForeignSenderName(ForeignSender sender) {
  switch (sender) {
    case ForeignSender::kThisThreadPosting: return "posted on this thread";
    case ForeignSender::kOtherThreadSending: return "sent from another thread";
    case ForeignSender::kOtherThreadPosting: return "posted from another thread";
    case ForeignSender::kOtherProcessSending: return "sent from another process";
    case ForeignSender::kOtherProcessPosting: return "posted from another process";
  }
  return "?";
}

void SendAsForeigner(ForeignSender sender, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (sender) {
    case ForeignSender::kThisThreadPosting:
      PostMessageW(window, message, wParam, lParam);
      PumpMessages();
      break;
    case ForeignSender::kOtherThreadSending:
      WhileDispatching([=] { SendMessageW(window, message, wParam, lParam); });
      break;
    case ForeignSender::kOtherThreadPosting:
      WhileDispatching([=] { PostMessageW(window, message, wParam, lParam); });
      break;
    case ForeignSender::kOtherProcessSending:
    case ForeignSender::kOtherProcessPosting: {
      wchar_t order[128] = {};
      swprintf(order, 128, L"%d %llx %x %llx %llx", sender == ForeignSender::kOtherProcessPosting ? 1 : 0,
               static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), message,
               static_cast<unsigned long long>(wParam), static_cast<unsigned long long>(lParam));
      SetEnvironmentVariableW(kChildVariable, order);
      ProgramResult run;
      WhileDispatching([&] { run = RunProgram(OwnPath(), L"--gtest_filter=ForeignSender.SendsWhatItIsGiven", L""); });
      SetEnvironmentVariableW(kChildVariable, nullptr);
      EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
      break;
    }
  }
}

// The second process: sends or posts the message its parent names.
TEST(ForeignSender, SendsWhatItIsGiven) {
  wchar_t order[128] = {};
  if (GetEnvironmentVariableW(kChildVariable, order, 128) == 0) GTEST_SKIP() << "runs in a second process only";
  int posting = 0;
  unsigned long long window = 0, wParam = 0, lParam = 0;
  unsigned message = 0;
  ASSERT_EQ(swscanf(order, L"%d %llx %x %llx %llx", &posting, &window, &message, &wParam, &lParam), 5);
  const HWND target = reinterpret_cast<HWND>(static_cast<UINT_PTR>(window));
  ASSERT_TRUE(IsWindow(target));
  if (posting) {
    ASSERT_TRUE(PostMessageW(target, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
  } else {
    DWORD_PTR result = 0;
    ASSERT_TRUE(SendMessageTimeoutW(target, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam),
                                    SMTO_NORMAL, 10000, &result));
  }
}
