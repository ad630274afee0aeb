// ICMP echo requests and replies of the reachability probe. Multi-byte fields
// are stored little-endian, as the processor stores them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr std::size_t kEchoRequestSize = 44;
inline constexpr std::size_t kEchoPayloadSize = 32;
inline constexpr std::uint8_t kEchoPayloadByte = 0x45;

// The Internet checksum (RFC 1071) of a message: 16-bit words in memory order,
// an odd trailing byte added unchanged, folded, complemented.
std::uint16_t InternetChecksum(const std::uint8_t* data, std::size_t length);

// Writes the 44-byte template: type 8, code 0, zero checksum, the identifier,
// sequence 0, zero send time, 32 payload bytes of 0x45.
void BuildEchoTemplate(std::uint8_t* packet, std::uint16_t identifier);

// Stamps the send time and the sequence into the template and computes its checksum.
void StampEchoRequest(std::uint8_t* packet, std::uint32_t sendTime, std::uint16_t sequence);

enum class EchoReplyKind {
  TooShort,      // shorter than its IP header plus 8 bytes: nothing more is read
  NotEchoReply,  // an ICMP type other than 0
  OtherProcess,  // an echo reply with another identifier
  OwnReply,      // an echo reply to this process
};

struct EchoReply {
  EchoReplyKind kind = EchoReplyKind::TooShort;
  int type = 0;
  std::uint16_t identifier = 0;
  std::uint16_t sequence = 0;
  std::uint32_t sendTime = 0;  // only read when the ICMP part holds it
};

// Decodes a packet received on a raw socket (IP header first), reading no byte
// at or past length.
EchoReply DecodeEchoReply(const std::uint8_t* packet, std::size_t length, std::uint16_t identifier);

}  // namespace core
