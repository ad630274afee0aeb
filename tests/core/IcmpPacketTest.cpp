/*
 * Covers both ends of a ping exchange: building the echo request and classifying what comes back.
 * BuildEchoTemplate goes first with the identifier, then StampEchoRequest adds the time and
 * sequence number, after which the checksum must hold. DecodeEchoReply reads the same fields
 * behind an IP header and compares the identifier with the caller's.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IcmpPacket.h"

TEST(IcmpPacket, RequestLayoutAndChecksum) {
  // Left uninitialised on purpose of the check: every byte asserted below must have been written
  // by the template or the stamp.
  std::uint8_t packet[core::kEchoRequestSize];
  core::BuildEchoTemplate(packet, 0x1234);
  core::StampEchoRequest(packet, 0xA1B2C3D4u, 7);
  EXPECT_EQ(packet[0], 8);
  EXPECT_EQ(packet[1], 0);
  // Multi-byte fields lie low byte first, so time 0xA1B2C3D4 puts 0xD4 at offset 8 and 0xA1 at
  // offset 11.
  EXPECT_EQ(packet[4] | (packet[5] << 8), 0x1234);
  EXPECT_EQ(packet[6] | (packet[7] << 8), 7);
  EXPECT_EQ(packet[8], 0xD4);
  EXPECT_EQ(packet[11], 0xA1);
  for (std::size_t i = 12; i < core::kEchoRequestSize; ++i) EXPECT_EQ(packet[i], 0x45) << "payload byte " << i;
  // A message with its checksum in place sums to zero.
  EXPECT_EQ(core::InternetChecksum(packet, core::kEchoRequestSize), 0);
}

// Words are read low byte first, summed, folded to 16 bits and inverted. In the carry row 0xFFFF +
// 0x0001 = 0x10000 folds to 0x0001, whose complement is 0xFFFE. An odd last byte counts as the low
// half of a word: 0x0005 gives 0xFFFA.
TEST(IcmpPacket, ChecksumOfKnownMessages) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::uint16_t checksum;
  } cases[] = {
      {"empty", {}, 0xFFFF},
      {"one word", {0x01, 0x00}, 0xFFFE},
      {"odd trailing byte added unchanged", {0x00, 0x00, 0x05}, 0xFFFA},
      {"carry folded", {0xFF, 0xFF, 0x01, 0x00}, 0xFFFE},
      // RFC 1071's example words 0001 f203 f4f5 f6f7, in memory order.
      {"RFC 1071 example", {0x01, 0x00, 0x03, 0xF2, 0xF5, 0xF4, 0xF7, 0xF6}, static_cast<std::uint16_t>(~0xDDF2u)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::InternetChecksum(c.bytes.data(), c.bytes.size()), c.checksum) << c.what;
  }
}

namespace {
// A reply as a raw socket delivers it: a 20-byte IP header, then ICMP.
std::vector<std::uint8_t> Reply(std::uint8_t type, std::uint16_t identifier, std::uint16_t sequence) {
  std::vector<std::uint8_t> packet(20 + core::kEchoRequestSize, 0);
  // Version 4 and a header of 5 words of 4 bytes, so the ICMP part starts at offset 20.
  // Identifier, sequence and send time follow at 24, 26 and 28.
  packet[0] = 0x45;
  packet[20] = type;
  packet[24] = static_cast<std::uint8_t>(identifier);
  packet[25] = static_cast<std::uint8_t>(identifier >> 8);
  packet[26] = static_cast<std::uint8_t>(sequence);
  packet[27] = static_cast<std::uint8_t>(sequence >> 8);
  packet[28] = 0x10;
  return packet;
}
}  // namespace

TEST(IcmpPacket, DecodesRepliesWithinTheBytesReceived) {
  const auto own = Reply(0, 77, 3);
  const struct {
    const char* what;
    std::vector<std::uint8_t> packet;
    // Cuts the packet independently of its contents. At 28 bytes the eight-byte ICMP header is
    // complete but the send time is absent, and the reply still counts as the caller's own. In the
    // last row 0x4F claims 15 * 4 = 60 header bytes where only 4 arrived.
    std::size_t length;
    core::EchoReplyKind kind;
  } cases[] = {
      {"own reply", own, own.size(), core::EchoReplyKind::OwnReply},
      {"other process", Reply(0, 78, 3), own.size(), core::EchoReplyKind::OtherProcess},
      {"not an echo reply", Reply(3, 77, 3), own.size(), core::EchoReplyKind::NotEchoReply},
      {"header plus 7 bytes", own, 27, core::EchoReplyKind::TooShort},
      {"header plus 8 bytes", own, 28, core::EchoReplyKind::OwnReply},
      {"nothing", own, 0, core::EchoReplyKind::TooShort},
      {"header length beyond the packet", {0x4F, 0, 0, 0}, 4, core::EchoReplyKind::TooShort},
  };
  for (const auto& c : cases) {
    // Exactly the received bytes on the heap, so a read past them is caught.
    std::vector<std::uint8_t> received(c.packet.begin(), c.packet.begin() + static_cast<long>(c.length));
    const core::EchoReply reply = core::DecodeEchoReply(received.data(), received.size(), 77);
    EXPECT_EQ(reply.kind, c.kind) << c.what;
  }
  const core::EchoReply reply = core::DecodeEchoReply(own.data(), own.size(), 77);
  EXPECT_EQ(reply.sequence, 3);
  EXPECT_EQ(reply.sendTime, 0x10u);
}
