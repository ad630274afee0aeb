// The reachability probe against 127.0.0.1 only: raw ICMP echo under Wine.
#include <gtest/gtest.h>

#include <atomic>

#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "Ping.h"
#include "PlatformOverride.h"
#include "ReachabilityProbe.h"

namespace {

// Receives that time out for the first n calls, then the real receive.
std::atomic<int> g_timeoutsLeft{0};
int TimingOutReceive(SOCKET socket, char* buffer, int length, int flags, sockaddr* from, int* fromLength) {
  if (g_timeoutsLeft > 0) {
    --g_timeoutsLeft;
    WSASetLastError(WSAETIMEDOUT);
    return SOCKET_ERROR;
  }
  return recvfrom(socket, buffer, length, flags, from, fromLength);
}

int FailingReceive(SOCKET, char*, int, int, sockaddr*, int*) {
  WSASetLastError(WSAECONNRESET);
  return SOCKET_ERROR;
}

// Waits like a receive that gets no answer, until its socket is closed (at
// most 20 seconds, so a fault cannot hang the tests).
std::atomic<bool> g_waiting{false};
int WaitingReceive(SOCKET socket, char*, int, int, sockaddr*, int*) {
  g_waiting = true;
  for (int i = 0; i < 2000; ++i) {
    int type = 0;
    int size = sizeof(type);
    if (getsockopt(socket, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &size) == SOCKET_ERROR) {
      WSASetLastError(WSAENOTSOCK);
      return SOCKET_ERROR;
    }
    Sleep(10);
  }
  WSASetLastError(WSAETIMEDOUT);
  return SOCKET_ERROR;
}

DWORD g_now = 1000;
DWORD FakeTicks() { return g_now; }
BOOL Online() { return TRUE; }
BOOL Offline() { return FALSE; }

int WaitForStatus(IConfigEx* config) {
  int status = -1;
  for (int i = 0; i < 300 && status == -1; ++i) {
    Sleep(50);
    status = config->GetInt(L"InternetStatus", 0, 0);
  }
  return status;
}

std::vector<std::wstring> WithProbeHost(const wchar_t* host) {
  std::vector<std::wstring> lines = ConfigInstallation::DefaultVersionInfo();
  lines.push_back(std::wstring(L"NetStatAddress={{scramble:") + host + L"}}");
  return lines;
}

}  // namespace

TEST(Ping, EchoOfLoopbackIsAnswered) {
  CPing ping;
  EXPECT_EQ(ping.Ping(), -1);
  ASSERT_EQ(ping.Open("127.0.0.1", 2, 3), 0);
  EXPECT_TRUE(ping.IsReady());
  EXPECT_EQ(ping.Ping(), 0);
  // A second Open fails and keeps the first setup.
  EXPECT_EQ(ping.Open("127.0.0.1", 2, 3), -1);
  EXPECT_EQ(ping.Ping(), 0);
}

TEST(Ping, OpenRefusesBadArguments) {
  const struct {
    const char* what;
    const char* host;
    int send, receive;
  } cases[] = {{"null host", nullptr, 2, 3},
               {"empty host", "", 2, 3},
               {"zero send timeout", "127.0.0.1", 0, 3},
               {"negative receive timeout", "127.0.0.1", 2, -1}};
  for (const auto& c : cases) {
    CPing ping;
    EXPECT_EQ(ping.Open(c.host, c.send, c.receive), -1) << c.what;
    EXPECT_FALSE(ping.IsReady()) << c.what;
    EXPECT_EQ(ping.Ping(), -1) << c.what;
  }
}

TEST(Ping, UnansweredAttemptsAndReceiveErrors) {
  PlatformOverride platform;
  const struct {
    const char* what;
    decltype(PlatformServices::receiveFrom) receive;
    int timeouts;
    int expected;
  } cases[] = {{"one attempt unanswered", TimingOutReceive, 1, 1},
               {"both unanswered", TimingOutReceive, 2, 2},
               {"receive error", FailingReceive, 0, -3}};
  for (const auto& c : cases) {
    platform.Services().receiveFrom = c.receive;
    g_timeoutsLeft = c.timeouts;
    CPing ping;
    ASSERT_EQ(ping.Open("127.0.0.1", 2, 3), 0) << c.what;
    EXPECT_EQ(ping.Ping(), c.expected) << c.what;
  }
}

// An initialised module whose version file names 127.0.0.1 as the probed host,
// with the connection state and other services in the test's hands.
struct ProbeFixture : ::testing::Test {
  ConfigInstallation installation{WithProbeHost(L"127.0.0.1")};
  ModuleUnderTest module;
  PlatformOverride platform;
  IConfigEx* config = module.Config();
  void SetUp() override {
    platform.Services().isConnected = Online;
    config->SetInt(L"AutoUpdate", 0, 0);
    ASSERT_EQ(module.Initialize(), S_OK);
  }
  int Status() { return config->GetInt(L"InternetStatus", 0, 0); }
};

TEST_F(ProbeFixture, FirstQuestionStartsTheProbeThenAnswers) {
  EXPECT_EQ(Status(), -1);
  EXPECT_TRUE(module.Object()->HasProbeThread());
  EXPECT_EQ(WaitForStatus(config), 1);
  // Cached: no new probe while the period lasts.
  EXPECT_EQ(Status(), 1);
}

TEST_F(ProbeFixture, BothAttemptsUnansweredGivesZero) {
  platform.Services().receiveFrom = TimingOutReceive;
  g_timeoutsLeft = 2;
  EXPECT_EQ(Status(), -1);
  EXPECT_EQ(WaitForStatus(config), 0);
}

TEST_F(ProbeFixture, OfflineAnswersZeroAndStartsNothing) {
  platform.Services().isConnected = Offline;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Status(), 0);
  EXPECT_FALSE(module.Object()->HasProbeThread());
}

TEST_F(ProbeFixture, CacheLastsExactly60000000Milliseconds) {
  platform.Services().tickCount = FakeTicks;
  g_now = 5000;
  EXPECT_EQ(Status(), -1);
  ASSERT_EQ(WaitForStatus(config), 1);
  g_now = 5000 + 60000000;
  EXPECT_EQ(Status(), 1);
  g_now = 5000 + 60000001;
  // Still the cached answer, but the next question starts a new probe.
  EXPECT_EQ(Status(), 1);
  EXPECT_EQ(Status(), -1);
  EXPECT_EQ(WaitForStatus(config), 1);
}

TEST_F(ProbeFixture, UninitializeStopsAWaitingProbe) {
  platform.Services().receiveFrom = WaitingReceive;
  g_waiting = false;
  EXPECT_EQ(Status(), -1);
  for (int i = 0; i < 500 && !g_waiting; ++i) Sleep(10);
  ASSERT_TRUE(g_waiting);
  EXPECT_EQ(module.Module()->Uninitialize(), S_OK);
  EXPECT_FALSE(module.Object()->HasProbeThread());
  // The interrupted probe failed: not reachable.
  EXPECT_EQ(Status(), 0);
}

TEST(InternetStatus, NoHostSetMakesNoProbe) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  PlatformOverride platform;
  platform.Services().isConnected = Online;
  ASSERT_EQ(module.Initialize(), S_OK);
  EXPECT_EQ(module.Config()->GetInt(L"InternetStatus", 0, 0), 0);
  EXPECT_FALSE(module.Object()->HasProbeThread());
}

TEST(InternetStatus, AskedBeforeInitializeProbesOnceTheHostIsKnown) {
  ConfigInstallation installation{WithProbeHost(L"127.0.0.1")};
  ModuleUnderTest module;
  PlatformOverride platform;
  platform.Services().isConnected = Online;
  IConfigEx* config = module.Config();
  config->SetInt(L"AutoUpdate", 0, 0);
  // No version file read yet: no host, nothing to probe, nothing cached.
  EXPECT_EQ(config->GetInt(L"InternetStatus", 0, 0), 0);
  ASSERT_EQ(module.Initialize(), S_OK);
  EXPECT_EQ(config->GetInt(L"InternetStatus", 0, 0), -1);
  EXPECT_EQ(WaitForStatus(config), 1);
}

TEST_F(ProbeFixture, NewProbeReplacesARunningOneAndFollowsAnInterruptedOne) {
  // A later probe keeps the previous answer until it ends: wait for the value.
  const auto becomes = [this](int value) {
    for (int i = 0; i < 300; ++i, Sleep(50)) {
      if (Status() == value) return true;
    }
    return false;
  };
  const auto startProbe = [this] {
    g_now += 60000001;
    Status();  // the cached answer, once more
    return Status();
  };
  const auto waitUntilReceiving = [] {
    for (int i = 0; i < 500 && !g_waiting; ++i) Sleep(10);
    return g_waiting.load();
  };
  platform.Services().tickCount = FakeTicks;
  platform.Services().receiveFrom = WaitingReceive;
  g_now = 7000;
  g_waiting = false;
  EXPECT_EQ(Status(), -1);
  ASSERT_TRUE(waitUntilReceiving());
  // The period ends while the worker still waits: the next question stops it
  // and starts a probe of its own, which is answered.
  platform.Services().receiveFrom = RealPlatform().receiveFrom;
  EXPECT_EQ(startProbe(), -1);
  EXPECT_TRUE(becomes(1));

  // A probe interrupted by Uninitialize is followed by one that opens afresh.
  platform.Services().receiveFrom = WaitingReceive;
  g_waiting = false;
  EXPECT_EQ(startProbe(), -1);
  ASSERT_TRUE(waitUntilReceiving());
  module.Module()->Uninitialize();
  EXPECT_EQ(Status(), 0);
  platform.Services().receiveFrom = RealPlatform().receiveFrom;
  EXPECT_EQ(startProbe(), -1);
  EXPECT_TRUE(becomes(1));
}
