/*
 * Builds, stamps and decodes the echo messages of a ping. BuildEchoTemplate fills a buffer once,
 * StampEchoRequest then renews its time, sequence and checksum for a send, and DecodeEchoReply
 * matches a received packet by the same identifier.
 */
#include "IcmpPacket.h"

#include <cstring>

#include "ByteOrder.h"

namespace core {

std::uint16_t InternetChecksum(const std::uint8_t* data, std::size_t length) {
  std::uint32_t sum = 0;
  std::size_t i = 0;
  for (; i + 1 < length; i += 2) sum += ReadLittle16(data + i);
  if (i < length) sum += data[i];
  sum = (sum >> 16) + (sum & 0xFFFFu);
  // The first fold can itself carry: 0x1FFFF becomes 0x10000, and this second fold brings the
  // carry back, leaving 1 in the low word.
  sum += sum >> 16;
  return static_cast<std::uint16_t>(~sum);
}

void BuildEchoTemplate(std::uint8_t* packet, std::uint16_t identifier) {
  std::memset(packet, 0, kEchoRequestSize);
  packet[0] = 8;
  packet[1] = 0;
  WriteLittle16(packet + 4, identifier);
  std::memset(packet + 12, kEchoPayloadByte, kEchoPayloadSize);
}

void StampEchoRequest(std::uint8_t* packet, std::uint32_t sendTime, std::uint16_t sequence) {
  // The checksum field must be 0 while the sum is taken, or the previous stamp's checksum would be
  // counted in.
  WriteLittle16(packet + 2, 0);
  WriteLittle32(packet + 8, sendTime);
  WriteLittle16(packet + 6, sequence);
  WriteLittle16(packet + 2, InternetChecksum(packet, kEchoRequestSize));
}

EchoReply DecodeEchoReply(const std::uint8_t* packet, std::size_t length, std::uint16_t identifier) {
  EchoReply reply;
  if (length == 0) return reply;
  // The low four bits give the IP header length in 32-bit words: 5 means 20 bytes, so at least 28
  // are needed in total.
  const std::size_t headerLength = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
  if (length < headerLength + 8) return reply;
  const std::uint8_t* icmp = packet + headerLength;
  reply.type = icmp[0];
  reply.identifier = ReadLittle16(icmp + 4);
  reply.sequence = ReadLittle16(icmp + 6);
  if (length >= headerLength + 12) reply.sendTime = ReadLittle32(icmp + 8);
  if (reply.type != 0) {
    reply.kind = EchoReplyKind::NotEchoReply;
  } else if (reply.identifier != identifier) {
    reply.kind = EchoReplyKind::OtherProcess;
  } else {
    reply.kind = EchoReplyKind::OwnReply;
  }
  return reply;
}

}  // namespace core
