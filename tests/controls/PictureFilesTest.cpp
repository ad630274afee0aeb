/*
 * Exercises the picture loaders on files written byte by byte or saved from small bitmaps: good,
 * damaged, changed between calls, and swapped while a loader works. Helpers build the file bytes,
 * write them to a scratch folder and turn results back into pixels; expected pixels come from a
 * position formula, from the system picture decoder or from LoadImageW. LoadPictureFile gives each
 * caller a bitmap of its own, while GetCachedBitmap shares one per path through a shared_ptr. The
 * swap test reroutes CreateFileW and CloseHandle through static state that must be set up before a
 * loader runs.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DeviceContexts.h"
#include "ImportHook.h"
#include "PictureFiles.h"
#include "PixelCanvas.h"
#include "ScaledPictures.h"
#include "TestPaths.h"
#include "WindowCapture.h"

using nsSkin::GetCachedBitmap;
using nsSkin::LoadPictureFile;

namespace {

using Bytes = std::vector<std::uint8_t>;

// 16 x 8 pixels: the left half (200,30,30), the right half (30,30,200).
const Bytes kSmallJpeg = {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
    0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF, 0xDB, 0x00, 0x43, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x10, 0x03, 0x01, 0x11, 0x00,
    0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xC4, 0x00, 0x15, 0x01, 0x01, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x08, 0xFF, 0xC4, 0x00,
    0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0x21, 0xD0, 0xB9, 0x54, 0x0F,
    0xF3, 0x90, 0x0E, 0x77, 0xFF, 0xD9,
};

// A failed ASSERT in a helper leaves only the helper, not the test that called it, and needs a
// void function. CREATE_ALWAYS empties an existing file, so a test may write to one path again and
// again.
void WriteBytes(const std::wstring& path, const Bytes& bytes) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

Bytes ReadBytes(const std::wstring& path) {
  Bytes bytes;
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(::GetFileSize(file, nullptr));
  DWORD read = 0;
  ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  ::CloseHandle(file);
  return bytes;
}

// True when nothing holds the file open any more.
bool FileIsClosed(const std::wstring& path) {
  // Sharing mode 0 asks for sole use, so the open fails with a sharing violation while another
  // handle is open. A file that does not exist gives false as well.
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

COLORREF Numbered(int x, int y) { return RGB(x * 20, y * 30, 150); }

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Overwrites four bytes, lowest first, and never grows the vector, so at + 4 must not exceed its
// size. 60000 is 0xEA60 and goes in as 60 EA 00 00.
void PutLe32(Bytes& bytes, size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A plain bitmap file of width x height: 24 bits, or 8 bits with a colour
// table of tableSize entries; rows bottom-up unless topDown.
Bytes PlainBitmapFile(int width, int height, int bitCount, int tableSize, bool topDown) {
  const size_t entries = bitCount == 8 ? static_cast<size_t>(tableSize) : 0;
  // Bitmap rows are padded to whole 32-bit units: 7 pixels of 24 bits are 168 bits, (168 + 31) /
  // 32 = 6 units, so 24 bytes of which 21 are used.
  const size_t stride = (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
  const size_t offset = 14 + 40 + 4 * entries;
  Bytes b(offset + stride * static_cast<size_t>(height), 0x5A);
  b[0] = 'B';
  b[1] = 'M';
  PutLe32(b, 2, static_cast<std::uint32_t>(b.size()));
  PutLe32(b, 6, 0);
  PutLe32(b, 10, static_cast<std::uint32_t>(offset));
  PutLe32(b, 14, 40);
  PutLe32(b, 18, static_cast<std::uint32_t>(width));
  PutLe32(b, 22, static_cast<std::uint32_t>(topDown ? -height : height));
  b[26] = 1, b[27] = 0, b[28] = static_cast<std::uint8_t>(bitCount), b[29] = 0;
  PutLe32(b, 30, 0);
  for (size_t at = 34; at < 54; at += 4) PutLe32(b, at, 0);
  // This comes after the loop, which zeroes this field too. It holds the number of table entries,
  // without which a reader would take an 8-bit table to have 256 of them.
  PutLe32(b, 46, static_cast<std::uint32_t>(entries));
  for (size_t i = 0; i < entries; ++i) {
    b[54 + 4 * i] = static_cast<std::uint8_t>(i * 7);
    b[54 + 4 * i + 1] = static_cast<std::uint8_t>(255 - i);
    b[54 + 4 * i + 2] = static_cast<std::uint8_t>(i * 13);
    // The fourth byte of a table entry is reserved; a value other than zero shows up if a loader
    // lets it into the pixels.
    b[54 + 4 * i + 3] = 0xA5;
  }
  // The remainder keeps every 8-bit index inside the table: with 16 entries no byte exceeds 15.
  // The loop also fills the row padding, so a loader that mistook padding for pixels would give
  // wrong colours.
  for (size_t i = offset; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>((i * 37) % tableSize);
  return b;
}

// What the system picture decoder makes of a file, as a 32-bit top-down DIB's pixels.
std::vector<std::uint32_t> SystemDecoderPixels(const Bytes& file, SIZE* size) {
  // Stays empty when a step fails before the copy, so callers must test for an empty result before
  // they use the size or compare pixels.
  std::vector<std::uint32_t> pixels;
  // CreateStreamOnHGlobal needs movable memory. Passing TRUE below hands the block to the stream,
  // which frees it on its last Release, so there is no GlobalFree here.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, file.size());
  std::memcpy(::GlobalLock(memory), file.data(), file.size());
  ::GlobalUnlock(memory);
  IStream* stream = nullptr;
  IPicture* picture = nullptr;
  OLE_HANDLE handle = 0;
  if (SUCCEEDED(::CreateStreamOnHGlobal(memory, TRUE, &stream)) &&
      SUCCEEDED(::OleLoadPicture(stream, static_cast<LONG>(file.size()), FALSE, IID_IPicture,
                                 reinterpret_cast<void**>(&picture))) &&
      SUCCEEDED(picture->get_Handle(&handle))) {
    // OLE_HANDLE has 32 bits; going through LONG extends its sign to the full width of a handle in
    // a 64-bit program.
    const HBITMAP decoded = reinterpret_cast<HBITMAP>(static_cast<LONG_PTR>(static_cast<LONG>(handle)));
    *size = BitmapSize(decoded);
    void* bits = nullptr;
    // Blitting into a 32-bit DIB gives the same layout whatever depth the decoder chose, with rows
    // from the top and no padding.
    const CBitmap copy = CreateTopDownDib(size->cx, size->cy, &bits);
    CMemoryDC source, target;
    const HGDIOBJ oldSource = ::SelectObject(source, decoded), oldTarget = ::SelectObject(target, copy);
    ::BitBlt(target, 0, 0, size->cx, size->cy, source, 0, 0, SRCCOPY);
    ::SelectObject(source, oldSource), ::SelectObject(target, oldTarget);
    ::GdiFlush();
    // GDI may queue its drawing; the flush above finishes it before the pixels are read straight
    // from memory.
    const auto* words = static_cast<const std::uint32_t*>(bits);
    pixels.assign(words, words + static_cast<size_t>(size->cx) * static_cast<size_t>(size->cy));
  }
  // The decoded bitmap belongs to the picture, so the picture is released only after its pixels
  // are copied.
  if (picture != nullptr) picture->Release();
  if (stream != nullptr) stream->Release();
  return pixels;
}

std::vector<std::uint32_t> DibPixels(HBITMAP bitmap) {
  DIBSECTION section = {};
  // GetObjectW fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns a
  // smaller size and the result is empty. At 32 bits a row needs no padding, so width * height
  // words are one solid block.
  if (::GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBitsPixel != 32) return {};
  ::GdiFlush();
  const auto* words = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  return std::vector<std::uint32_t>(words, words + static_cast<size_t>(section.dsBm.bmWidth) * section.dsBm.bmHeight);
}

}  // namespace

TEST(LoadPictureFile, DecodesBitmapAndJpegFiles) {
  ScratchFolder folder;
  const std::wstring bmpPath = folder.Path() + L"numbered.bmp", jpegPath = folder.Path() + L"halves.jpg";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(7, 5, Numbered), bmpPath));
  WriteBytes(jpegPath, kSmallJpeg);

  SIZE size = {};
  const CBitmap bmp = LoadPictureFile(bmpPath, &size);
  ASSERT_FALSE(bmp.IsNull());
  EXPECT_EQ(size.cx, 7);
  EXPECT_EQ(size.cy, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(BitmapPixel(bmp, x, y), Numbered(x, y)) << "pixel " << x << "," << y;

  const CBitmap jpeg = LoadPictureFile(jpegPath);
  ASSERT_FALSE(jpeg.IsNull());
  EXPECT_EQ(jpeg.GetSize().cx, 16);
  EXPECT_EQ(jpeg.GetSize().cy, 8);
  // Both probes lie well away from the colour edge at x = 8, where compression may blend the
  // halves; 12 per channel allows for its losses.
  EXPECT_TRUE(Near(BitmapPixel(jpeg, 2, 4), RGB(200, 30, 30), 12)) << DescribeColour(BitmapPixel(jpeg, 2, 4));
  EXPECT_TRUE(Near(BitmapPixel(jpeg, 13, 4), RGB(30, 30, 200), 12)) << DescribeColour(BitmapPixel(jpeg, 13, 4));
  EXPECT_TRUE(FileIsClosed(bmpPath));
  EXPECT_TRUE(FileIsClosed(jpegPath));
}

TEST(LoadPictureFile, BadFilesGiveNoneAndStayClosed) {
  ScratchFolder folder;
  const std::wstring goodBmp = folder.Path() + L"good.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(40, 30, Numbered), goodBmp));
  const Bytes bmp = ReadBytes(goodBmp);

  Bytes truncatedBmp(bmp.begin(), bmp.end() - 100);
  Bytes hugeBmp(bmp.begin(), bmp.begin() + 200);  // claims 60000 x 60000
  // The width lies at byte 18 and the height at 22. 60000 * 60000 is 3.6 billion pixels, more than
  // a signed 32-bit number holds.
  PutLe32(hugeBmp, 18, 60000);
  PutLe32(hugeBmp, 22, 60000);
  Bytes truncatedJpeg(kSmallJpeg.begin(), kSmallJpeg.end() - 40);
  Bytes hugeJpeg = kSmallJpeg;
  for (size_t i = 0; i + 9 < hugeJpeg.size(); ++i) {
    if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {  // frame header: height, then width
      // JPEG numbers have their high byte first, so PutLe32 will not do: 0xFD then 0xE8 is 253 *
      // 256 + 232 = 65000. The height lies 5 bytes past the start of the marker and the width 7,
      // and the loop bound keeps both inside.
      hugeJpeg[i + 5] = hugeJpeg[i + 7] = 0xFD;
      hugeJpeg[i + 6] = hugeJpeg[i + 8] = 0xE8;
      break;
    }
  }
  const std::string text = "not a picture at all, just some words\r\n";
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty file", {}},
      {"text file", Bytes(text.begin(), text.end())},
      {"bitmap cut short", truncatedBmp},
      {"bitmap claiming 60000 x 60000", hugeBmp},
      {"JPEG cut short", truncatedJpeg},
      {"JPEG claiming 65000 x 65000", hugeJpeg},
  };
  for (const Case& c : cases) {
    // One path serves all cases: WriteBytes opens it without sharing, so a handle left open by the
    // case before would make the next write fail.
    const std::wstring path = folder.Path() + L"bad.pic";
    WriteBytes(path, c.bytes);
    SIZE size = {-1, -1};
    EXPECT_TRUE(LoadPictureFile(path, &size).IsNull()) << c.what;
    EXPECT_EQ(size.cx, -1) << c.what << ": the size is stored only for a bitmap";
    EXPECT_TRUE(FileIsClosed(path)) << c.what;
    EXPECT_TRUE(GetCachedBitmap(path) == nullptr) << c.what << " (cache)";
    EXPECT_TRUE(FileIsClosed(path)) << c.what << " (cache)";
  }
  EXPECT_TRUE(LoadPictureFile(folder.Path() + L"missing.bmp").IsNull());
}

// Plain bitmaps are read without the system decoder: every byte of every
// pixel is what the system decoder gives, padding and reserved bytes ignored.
TEST(LoadPictureFile, PlainBitmapsGiveTheSystemDecodersPixels) {
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"24 bits, an odd width", PlainBitmapFile(7, 5, 24, 256, false)},
      {"24 bits, top-down", PlainBitmapFile(6, 4, 24, 256, true)},
      {"8 bits, a whole table", PlainBitmapFile(9, 3, 8, 256, false)},
      {"8 bits, a table of 16, top-down", PlainBitmapFile(5, 6, 8, 16, true)},
  };
  ScratchFolder folder;
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  for (const auto& c : cases) {
    const std::wstring path = folder.Path() + L"plain.bmp";
    WriteBytes(path, c.file);
    SIZE expectedSize = {}, size = {};
    const std::vector<std::uint32_t> expected = SystemDecoderPixels(c.file, &expectedSize);
    ASSERT_FALSE(expected.empty()) << c.what;
    const CBitmap loaded = LoadPictureFile(path, &size);
    ASSERT_FALSE(loaded.IsNull()) << c.what;
    EXPECT_EQ(size.cx, expectedSize.cx) << c.what;
    EXPECT_EQ(size.cy, expectedSize.cy) << c.what;
    const std::vector<std::uint32_t> pixels = DibPixels(loaded);
    ASSERT_EQ(pixels.size(), expected.size()) << c.what;
    for (size_t i = 0; i < pixels.size(); ++i) {
      ASSERT_EQ(pixels[i], expected[i]) << c.what << ": pixel " << i % size.cx << "," << i / size.cx;
    }
  }
  // CoInitializeEx also succeeds when COM was already set up on the thread in the same mode, and
  // each success needs one CoUninitialize; a failure needs none.
  if (SUCCEEDED(com)) ::CoUninitialize();
}

TEST(LoadPictureFile, DecodeScopeDecodesEachFileOnce) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"once.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(4, 3, Numbered), path));
  const Bytes bytes = ReadBytes(path);
  {
    const nsSkin::CPictureDecodeScope decodeOnce;
    const CBitmap first = LoadPictureFile(path);
    ASSERT_FALSE(first.IsNull());
    // The file changes: inside the scope the first decoding still answers,
    // each time with a bitmap of its own.
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(2, 2, Numbered), path));
    SIZE size = {};
    const CBitmap second = LoadPictureFile(path, &size);
    ASSERT_FALSE(second.IsNull());
    // Remembering the decoding must not mean sharing its handle: each CBitmap owns the one it
    // holds, and two owners of one handle would both delete it.
    EXPECT_NE(second.Handle(), first.Handle());
    EXPECT_EQ(size.cx, 4);
    EXPECT_EQ(BitmapPixel(second, 3, 2), Numbered(3, 2));
    // A failure is remembered as well.
    WriteBytes(folder.Path() + L"bad.bmp", Bytes{'B', 'M'});
    EXPECT_TRUE(LoadPictureFile(folder.Path() + L"bad.bmp").IsNull());
    // The file is good now, so only a remembered failure explains the null result that follows.
    WriteBytes(folder.Path() + L"bad.bmp", bytes);
    EXPECT_TRUE(LoadPictureFile(folder.Path() + L"bad.bmp").IsNull());
  }
  // Once the scope ends, files are read afresh.
  EXPECT_EQ(LoadPictureFile(path).GetSize().cx, 2);
  EXPECT_FALSE(LoadPictureFile(folder.Path() + L"bad.bmp").IsNull());
}

namespace {

// A bitmap file: its info header (40 bytes, or 12 for the old core form),
// colour table and pixel rows as given.
Bytes BitmapFile(std::int32_t width, std::int32_t height, std::uint16_t bitCount, std::uint32_t compression,
                 const Bytes& table, const Bytes& pixels, bool coreHeader = false) {
  const std::uint32_t info = coreHeader ? 12 : 40;
  Bytes file(14 + info, 0);
  file[0] = 'B', file[1] = 'M';
  PutLe32(file, 2, static_cast<std::uint32_t>(14 + info + table.size() + pixels.size()));
  PutLe32(file, 10, static_cast<std::uint32_t>(14 + info + table.size()));
  PutLe32(file, 14, info);
  if (coreHeader) {
    // The core header has 16-bit sizes, and only their low bytes are written here, so width and
    // height must stay below 256.
    file[18] = static_cast<std::uint8_t>(width), file[20] = static_cast<std::uint8_t>(height);
    file[22] = 1, file[24] = static_cast<std::uint8_t>(bitCount);
  } else {
    PutLe32(file, 18, static_cast<std::uint32_t>(width));
    // A negative height, for top-down files, survives the cast bit for bit: -3 is stored as FD FF
    // FF FF.
    PutLe32(file, 22, static_cast<std::uint32_t>(height));
    file[26] = 1, file[28] = static_cast<std::uint8_t>(bitCount);
    PutLe32(file, 30, compression);
    PutLe32(file, 34, static_cast<std::uint32_t>(pixels.size()));
    // With BI_BITFIELDS the table bytes are three channel masks, not colours; counting them would
    // declare 12 / 4 = 3 colours that do not exist.
    const std::uint32_t colours = compression == BI_BITFIELDS ? 0 : static_cast<std::uint32_t>(table.size() / 4);
    PutLe32(file, 46, colours);
  }
  file.insert(file.end(), table.begin(), table.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

// Rows of rowBytes bytes (padded to 4) counting up from start.
Bytes CountingRows(int rows, int rowBytes, int start) {
  Bytes pixels;
  // A row of 15 bytes takes 16, the last one zero. Values wrap at 256; from start 1, byte 2 of row
  // 1 is 1 + 7 + 26 = 34.
  const int stride = (rowBytes + 3) / 4 * 4;
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < stride; ++i)
      pixels.push_back(static_cast<std::uint8_t>(i < rowBytes ? start + row * 7 + i * 13 : 0));
  return pixels;
}

}  // namespace

// The cache makes its bitmap from the bytes whose header it checked; what it
// makes is what the platform's image-file loader makes of the same file.
TEST(GetCachedBitmap, BitmapsAsTheImageLoaderMakesThem) {
  const Bytes blackWhite = {0, 0, 0, 0, 255, 255, 255, 0};
  const Bytes redBlue = {0, 0, 255, 0, 255, 0, 0, 0};
  const Bytes sixteen = [] {
    Bytes table;
    for (int i = 0; i < 16; ++i)
      table.insert(table.end(), {static_cast<std::uint8_t>(i * 16), 40, static_cast<std::uint8_t>(255 - i * 16), 0});
    return table;
  }();
  const Bytes masks565 = {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
  // Rows of a top-down file in the order of a bottom-up one.
  const auto reversed = [](const Bytes& rows, int count) {
    // The stride includes the padding, as the rows come already padded: 48 bytes for 3 rows give
    // 16 each. The total must divide evenly by count.
    const std::size_t stride = rows.size() / static_cast<std::size_t>(count);
    Bytes turned;
    for (int row = count - 1; row >= 0; --row)
      turned.insert(turned.end(), rows.begin() + row * stride, rows.begin() + (row + 1) * stride);
    return turned;
  };
  const struct {
    const char* what;
    Bytes file;
    Bytes twin = Bytes();  // when given, what the loader is asked for instead: Wine's misdraws top-down files
  } cases[] = {
      {"24 bits, odd width", BitmapFile(5, 3, 24, BI_RGB, {}, CountingRows(3, 15, 1))},
      {"24 bits, top-down", BitmapFile(5, -3, 24, BI_RGB, {}, CountingRows(3, 15, 2)),
       BitmapFile(5, 3, 24, BI_RGB, {}, reversed(CountingRows(3, 15, 2), 3))},
      {"32 bits", BitmapFile(4, 3, 32, BI_RGB, {}, CountingRows(3, 16, 3))},
      {"16 bits, 5-6-5 masks", BitmapFile(4, 2, 16, BI_BITFIELDS, masks565, CountingRows(2, 8, 4))},
      {"8 bits, three colours",
       BitmapFile(4, 2, 8, BI_RGB, {10, 20, 30, 0, 200, 100, 50, 0, 0, 255, 0, 0}, Bytes{0, 1, 2, 1, 2, 1, 0, 0})},
      {"4 bits", BitmapFile(6, 2, 4, BI_RGB, sixteen, CountingRows(2, 3, 5))},
      {"1 bit, black then white", BitmapFile(9, 3, 1, BI_RGB, blackWhite, CountingRows(3, 2, 6))},
      {"1 bit, red and blue", BitmapFile(9, 3, 1, BI_RGB, redBlue, CountingRows(3, 2, 7))},
      {"8 bits, run-length coded",
       BitmapFile(4, 2, 8, BI_RLE8, {10, 20, 30, 0, 200, 100, 50, 0}, Bytes{4, 1, 0, 0, 2, 0, 2, 1, 0, 0, 0, 1})},
      {"core header, 24 bits", BitmapFile(3, 2, 24, BI_RGB, {}, CountingRows(2, 9, 8), true)},
  };
  ScratchFolder folder;
  int row = 0;
  for (const auto& c : cases) {
    const std::wstring path = folder.Path() + L"format" + std::to_wstring(++row) + L".bmp";
    WriteBytes(path, c.file);
    const std::wstring twin = path + L".twin.bmp";
    WriteBytes(twin, c.twin.empty() ? c.file : c.twin);
    // LoadImageW without LR_CREATEDIBSECTION makes a bitmap to suit the display, not a DIB section
    // in the file's own format, so comparing bmBitsPixel below also checks the depth the cache
    // chooses.
    const CBitmap loaded(static_cast<HBITMAP>(LoadImageW(nullptr, twin.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    ASSERT_FALSE(loaded.IsNull()) << c.what;
    const auto cached = GetCachedBitmap(path);
    ASSERT_NE(cached, nullptr) << c.what;
    BITMAP expected = {}, made = {};
    GetObjectW(loaded, sizeof(expected), &expected);
    GetObjectW(cached->Handle(), sizeof(made), &made);
    EXPECT_EQ(made.bmWidth, expected.bmWidth) << c.what;
    EXPECT_EQ(made.bmHeight, expected.bmHeight) << c.what;
    EXPECT_EQ(made.bmBitsPixel, expected.bmBitsPixel) << c.what;
    for (int y = 0; y < expected.bmHeight; ++y)
      for (int x = 0; x < expected.bmWidth; ++x)
        ASSERT_EQ(BitmapPixel(*cached, x, y), BitmapPixel(loaded, x, y)) << c.what << ", pixel " << x << "," << y;
    EXPECT_TRUE(FileIsClosed(path)) << c.what;
  }
}

namespace {

// Puts another file in the place of the watched one as soon as the code
// under test has closed the first handle it opened on it: a loader that
// opens the file again then reads what it never checked.
struct FileSwap {
  // The hooks stand in for API functions and get no context argument, so what they share is
  // static. A path in watched arms the swap and is cleared when it happens; opened is the first
  // handle seen on that path.
  static std::wstring watched;
  static std::wstring replacement;
  static HANDLE opened;
  static ImportHook* open;
  static ImportHook* close;

  static HANDLE WINAPI CreateFile(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD flags, HANDLE templateFile) {
    const HANDLE file =
        open->Original<decltype(&CreateFileW)>()(path, access, share, security, disposition, flags, templateFile);
    // The comparison is exact, case included, so the loader must open the path as the test spelt
    // it. Later opens are not recorded, since opened is no longer null.
    if (opened == nullptr && !watched.empty() && path == watched) opened = file;
    return file;
  }
  static BOOL WINAPI CloseFile(HANDLE handle) {
    // The handle is really closed first: the copy could not overwrite a file that is still open
    // without sharing.
    const BOOL closed = close->Original<decltype(&CloseHandle)>()(handle);
    if (handle == opened && !watched.empty()) {
      const std::wstring target = watched;
      // Cleared before the copy, so that a close made during CopyFileW cannot start the swap
      // again.
      watched.clear();
      ::CopyFileW(replacement.c_str(), target.c_str(), FALSE);
    }
    return closed;
  }
};
std::wstring FileSwap::watched;
std::wstring FileSwap::replacement;
HANDLE FileSwap::opened = nullptr;
ImportHook* FileSwap::open = nullptr;
ImportHook* FileSwap::close = nullptr;

}  // namespace

// A picture is made from the bytes whose header was checked: the file may be
// another one by the time it would be opened again.
TEST(PictureFiles, ThePictureIsMadeFromTheCheckedBytes) {
  ScratchFolder folder;
  const std::wstring replacement = folder.Path() + L"replacement.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(6, 4, [](int, int) { return RGB(0, 0, 255); }), replacement));
  ImportHook open("kernel32.dll", "CreateFileW", reinterpret_cast<void*>(&FileSwap::CreateFile));
  ImportHook close("kernel32.dll", "CloseHandle", reinterpret_cast<void*>(&FileSwap::CloseFile));
  ASSERT_TRUE(open.Active());
  ASSERT_TRUE(close.Active());
  // Both hook functions call the real API through these pointers, so they must be set before a
  // file is opened or closed. The hooks are locals, and the pointers are good only until the test
  // ends.
  FileSwap::open = &open;
  FileSwap::close = &close;
  const struct {
    const char* what;
    // The raw handle returned stays valid only while its owner lives, so the loader leaves the
    // owner in kept or in owned, both of which outlast the pixel check.
    HBITMAP (*load)(const std::wstring& path, std::shared_ptr<const CBitmap>* kept, CBitmap* owned);
  } loaders[] = {
      {"the shared bitmaps",
       [](const std::wstring& path, std::shared_ptr<const CBitmap>* kept, CBitmap*) {
         *kept = GetCachedBitmap(path);
         return *kept != nullptr ? (*kept)->Handle() : nullptr;
       }},
      {"the picture decoder",
       [](const std::wstring& path, std::shared_ptr<const CBitmap>*, CBitmap* owned) {
         *owned = LoadPictureFile(path);
         return owned->Handle();
       }},
  };
  int row = 0;
  for (const auto& loader : loaders) {
    const std::wstring path = folder.Path() + L"checked" + std::to_wstring(++row) + L".bmp";
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(6, 4, [](int, int) { return RGB(255, 0, 0); }), path));
    FileSwap::replacement = replacement;
    FileSwap::opened = nullptr;
    // Set last, as this arms the swap: saving the red picture above must not count as the first
    // open.
    FileSwap::watched = path;
    std::shared_ptr<const CBitmap> kept;
    CBitmap owned;
    const HBITMAP loaded = loader.load(path, &kept, &owned);
    // An empty watched means the swap was set off; without it the colour check below would prove
    // nothing.
    EXPECT_TRUE(FileSwap::watched.empty()) << loader.what << ": the file was never closed";
    FileSwap::watched.clear();
    ASSERT_NE(loaded, nullptr) << loader.what;
    EXPECT_EQ(BitmapPixel(loaded, 3, 2), RGB(255, 0, 0)) << loader.what;
  }
}

TEST(GetCachedBitmap, OnePathOneSharedBitmap) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"Shared.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(3, 2, Numbered), path));

  const auto first = GetCachedBitmap(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetCachedBitmap(path), first) << "same path, same object";
  EXPECT_EQ(BitmapPixel(*first, 2, 1), Numbered(2, 1));
  // Windows file names normally ignore case, so the file opens, but the cache compares paths
  // exactly and makes a second bitmap.
  const auto otherCase = GetCachedBitmap(folder.Path() + L"SHARED.bmp");
  ASSERT_NE(otherCase, nullptr) << "the file system finds the file";
  EXPECT_NE(otherCase, first) << "the path in another case is another entry";
}

// A skin edited while shown: the next use takes the new picture, and what
// was given out before stays drawable.
TEST(GetCachedBitmap, AChangedFileIsLoadedAgain) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"strip.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(3, 2, Numbered), path));
  const auto first = GetCachedBitmap(path);
  ASSERT_NE(first, nullptr);

  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(4, 2, [](int, int) { return RGB(0, 0, 255); }), path));
  const auto second = GetCachedBitmap(path);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetSize().cx, 4);
  EXPECT_EQ(BitmapPixel(*second, 3, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetCachedBitmap(path), second) << "unchanged since, the same object";
  EXPECT_EQ(BitmapPixel(*first, 2, 1), Numbered(2, 1)) << "the earlier bitmap is still there";
}

// Live reload rewrites a skin's pictures again and again: a replaced bitmap
// lives while a caller holds it, and goes with its last holder.
TEST(GetCachedBitmap, AReplacedBitmapGoesWithItsLastHolder) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"edited.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(3, 2, Numbered), path));
  auto first = GetCachedBitmap(path);
  ASSERT_NE(first, nullptr);
  // A raw copy of the handle, which does not keep the bitmap alive, lets the test ask about it
  // after the last owner is gone.
  const HBITMAP firstHandle = first->Handle();
  for (int edit = 1; edit <= 3; ++edit) {
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(3 + edit, 2, Numbered), path));
    ASSERT_NE(GetCachedBitmap(path), nullptr) << "edit " << edit;
  }
  EXPECT_EQ(::GetObjectType(firstHandle), static_cast<DWORD>(OBJ_BITMAP)) << "held by its caller";
  first.reset();
  // GetObjectType returns 0 for a handle that names no object. This holds only if the cache gave
  // up its own reference when the file changed.
  EXPECT_EQ(::GetObjectType(firstHandle), 0u) << "deleted with its last holder";
}

TEST(GetCachedBitmap, FailureIsNotCached) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"later.bmp";
  // A null result must leave no entry behind; a remembered failure would hide the file saved next.
  EXPECT_EQ(GetCachedBitmap(path), nullptr);
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(2, 2, Numbered), path));
  EXPECT_NE(GetCachedBitmap(path), nullptr) << "a later call loads the file";
}

// A picture drawn for a display scale has exactly the picture's size times its
// factor; one of any other size is a mistake of the skin and never used,
// neither as it is nor resampled for another scale.
TEST(LoadPictureFileAt, TakesOnlyVariantsOfTheirFactorsSize) {
  // 144 DPI is 1.5 times 96, so 40 x 20 is shown as 60 x 30. A 2x variant must be exactly 80 x 40;
  // at 80 x 39 it is passed over and the base picture is enlarged.
  constexpr COLORREF kBase = RGB(200, 0, 0), kVariant = RGB(0, 200, 0);
  struct Case {
    const char* what;
    const wchar_t* variant;  // the file beside pic.bmp (40 x 20)
    int width, height;
    COLORREF shown;  // at 144 DPI, where the picture is 60 x 30
  } cases[] = {
      {"the variant for the scale", L"pic@1.5x.bmp", 60, 30, kVariant},
      {"the variant for the scale, a pixel too wide", L"pic@1.5x.bmp", 61, 30, kBase},
      {"a larger variant, resampled", L"pic@2x.bmp", 80, 40, kVariant},
      {"a larger variant a pixel too short", L"pic@2x.bmp", 80, 39, kBase},
  };
  for (const Case& c : cases) {
    // A folder for each case keeps one case's variant from being found by the next.
    ScratchFolder folder;
    const std::wstring path = folder.Path() + L"pic.bmp";
    ASSERT_TRUE(SaveBitmapFile(MakeBitmap(40, 20, [=](int, int) { return kBase; }), path));
    ASSERT_TRUE(
        SaveBitmapFile(MakeBitmap(c.width, c.height, [=](int, int) { return kVariant; }), folder.Path() + c.variant));
    SIZE size = {};
    const CBitmap picture = nsSkin::LoadPictureFileAt(path, 144, nsSkin::PictureUse::kShown, &size);
    ASSERT_FALSE(picture.IsNull()) << c.what;
    EXPECT_EQ(size.cx, 60) << c.what;
    EXPECT_EQ(size.cy, 30) << c.what;
    // Resampling a picture of one colour leaves that colour, so the centre pixel shows which file
    // was used.
    EXPECT_EQ(DescribeColour(BitmapPixel(picture, 30, 15)), DescribeColour(c.shown)) << c.what;
  }
}
