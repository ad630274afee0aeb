// Owners of a socket, of this process's use of Winsock, of heap blocks and of
// BSTRs: moved-from owners hold nothing, the last owner lets go.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <utility>

#include "ScopedHandles.h"
#include "SocketHandles.h"

namespace {

bool IsSocket(SOCKET socket) {
  int type = 0;
  int length = sizeof(type);
  return getsockopt(socket, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &length) == 0;
}

}  // namespace

TEST(SystemOwners, SocketIsClosedOnceByItsLastOwner) {
  CWinsockSession winsock;
  ASSERT_TRUE(winsock.Start());
  const SOCKET raw = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  ASSERT_NE(raw, INVALID_SOCKET);
  CSocketHandle outer;
  {
    CSocketHandle first(raw);
    CSocketHandle second(std::move(first));
    EXPECT_TRUE(first.IsNull());
    outer = std::move(second);
  }
  EXPECT_TRUE(IsSocket(raw)) << "moved-from owners close nothing";
  outer = CSocketHandle();
  EXPECT_FALSE(IsSocket(raw)) << "the last owner closes it";
  EXPECT_TRUE(outer.IsNull());
}

TEST(SystemOwners, WinsockEndsWithItsLastSession) {
  CWinsockSession first;
  ASSERT_TRUE(first.Start());
  CWinsockSession second(std::move(first));
  first.End();  // holds nothing any more
  CSocketHandle socketWhileStarted(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
  EXPECT_FALSE(socketWhileStarted.IsNull());
  socketWhileStarted.Close();
  second.End();
  WSASetLastError(0);
  CSocketHandle socketAfterEnd(socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
  EXPECT_TRUE(socketAfterEnd.IsNull());
  EXPECT_EQ(WSAGetLastError(), WSANOTINITIALISED);
}

TEST(SystemOwners, HeapBlockIsZeroFilledAndMoves) {
  CHeapBlock block(64);
  ASSERT_FALSE(block.IsNull());
  const unsigned char* bytes = block.As<unsigned char>();
  for (int i = 0; i < 64; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  EXPECT_GE(HeapSize(GetProcessHeap(), 0, block.As<void>()), static_cast<SIZE_T>(64));
  CHeapBlock moved(std::move(block));
  EXPECT_TRUE(block.IsNull());
  EXPECT_EQ(moved.As<const unsigned char>(), bytes);
  moved.Free();
  EXPECT_TRUE(moved.IsNull());
}

TEST(SystemOwners, BstrKeepsItsLengthAndMoves) {
  CBstr text(L"Torva");
  EXPECT_EQ(text.Length(), 5u);
  CBstr moved(std::move(text));
  EXPECT_EQ(text.Get(), nullptr);
  EXPECT_EQ(text.Length(), 0u);
  EXPECT_STREQ(moved.Get(), L"Torva");
  // An out parameter starts empty, whatever the owner held.
  BSTR* slot = moved.Receive();
  EXPECT_EQ(*slot, nullptr);
  *slot = SysAllocStringLen(L"a\0b", 3);
  EXPECT_EQ(moved.Length(), 3u);
}
