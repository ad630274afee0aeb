// Decoding any received packet reads nothing past it (the sanitizer sees the
// exact-size copy), and a stamped request always checks out.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzInput.h"
#include "IcmpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<std::uint8_t[]> packet(new std::uint8_t[size == 0 ? 1 : size]);
  if (size != 0) std::memcpy(packet.get(), data, size);
  const std::uint16_t identifier = size >= 2 ? static_cast<std::uint16_t>(data[0] | (data[1] << 8)) : 0;

  const core::EchoReply reply = core::DecodeEchoReply(packet.get(), size, identifier);
  if (reply.kind == core::EchoReplyKind::OwnReply) FUZZ_CHECK(reply.identifier == identifier);
  if (reply.kind == core::EchoReplyKind::OtherProcess) FUZZ_CHECK(reply.identifier != identifier);
  core::InternetChecksum(packet.get(), size);

  std::uint8_t request[core::kEchoRequestSize];
  core::BuildEchoTemplate(request, identifier);
  std::uint32_t sendTime = 0;
  std::uint16_t sequence = 0;
  if (size >= 8) {
    std::memcpy(&sendTime, data + 2, 4);
    std::memcpy(&sequence, data + 6, 2);
  }
  core::StampEchoRequest(request, sendTime, sequence);
  // A message with its checksum in place sums to zero.
  FUZZ_CHECK(core::InternetChecksum(request, sizeof(request)) == 0);
  return 0;
}
