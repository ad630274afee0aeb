/*
 * Turns rows of RGB pixels into the bytes of a PNG file. EncodePng checks the sizes, puts a filter
 * byte before each row and passes the rows to Stored, which wraps them as a zlib stream with its
 * checksum. PutChunk then frames the header, the data and the end mark, in that order, each with
 * its length and CRC. PutBigEndian and PutChunk append to the string they are given, so the order
 * of calls is the order of bytes.
 */
#include "PngEncoding.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = CrcTable()[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the CRC covers the four type letters too.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  PutBigEndian(out, Crc(typed));
}

// A zlib stream of stored blocks.
std::string Stored(const std::string& raw) {
  constexpr std::size_t kBlock = 65535;
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // Runs at least once, so empty input still gives a final block; 70000 bytes give blocks of 65535
  // and 4465, the second marked last.
  do {
    const std::size_t length = std::min(kBlock, raw.size() - at);
    const bool last = at + length == raw.size();
    out.push_back(static_cast<char>(last ? 1 : 0));
    out.push_back(static_cast<char>(length & 0xFF));
    out.push_back(static_cast<char>(length >> 8));
    // The length again with its bits inverted: 4465 (0x1171) is written 71 11 8E EE.
    out.push_back(static_cast<char>(~length & 0xFF));
    out.push_back(static_cast<char>((~length >> 8) & 0xFF));
    out.append(raw, at, length);
    at += length;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

std::string EncodePng(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& rgb) {
  const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * 3;
  if (width == 0 || height == 0 || rowBytes * height != rgb.size()) return std::string();
  std::string raw;
  raw.reserve(static_cast<std::size_t>((rowBytes + 1) * height));
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back('\0');  // no filter
    raw.append(reinterpret_cast<const char*>(rgb.data()) + y * rowBytes, static_cast<std::size_t>(rowBytes));
  }
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  // The length 5 is given because the first zero would otherwise end the string.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, truecolour, deflate, no filter, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Stored(raw));
  PutChunk(png, "IEND", std::string());
  return png;
}

}  // namespace core
