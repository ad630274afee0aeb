#include "PictureFiles.h"

#include <objbase.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ByteOrder.h"
#include "DeviceContexts.h"
#include "PictureHeader.h"
#include "PlainBitmapFile.h"
#include "ScopedHandles.h"
#include "SharedBitmaps.h"

namespace nsSkin {

namespace {

// COM for the calls of one function; the decoder may create COM objects.
class CComScope {
 public:
  CComScope() : m_initialized(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~CComScope() {
    if (m_initialized) ::CoUninitialize();
  }
  CComScope(const CComScope&) = delete;
  CComScope& operator=(const CComScope&) = delete;

 private:
  bool m_initialized;
};

bool FileLength(const CFileHandle& file, DWORD* length) {
  LARGE_INTEGER size = {};
  if (!::GetFileSizeEx(file.Handle(), &size) || size.QuadPart <= 0 ||
      static_cast<std::uint64_t>(size.QuadPart) > core::kMaxPictureFileBytes)
    return false;
  *length = static_cast<DWORD>(size.QuadPart);
  return true;
}

CFileHandle OpenForReading(const std::wstring& path) {
  return CFileHandle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Whether a one-bit bitmap's colours are black, then white: the image-file
// loader makes such a file a monochrome bitmap.
bool IsBlackThenWhite(const BITMAPINFO* info, bool coreHeader) {
  if (coreHeader) {
    const RGBTRIPLE* colours = reinterpret_cast<const BITMAPCOREINFO*>(info)->bmciColors;
    return colours[0].rgbtRed == 0 && colours[0].rgbtGreen == 0 && colours[0].rgbtBlue == 0 &&
           colours[1].rgbtRed == 0xFF && colours[1].rgbtGreen == 0xFF && colours[1].rgbtBlue == 0xFF;
  }
  const RGBQUAD* colours = info->bmiColors;
  return colours[0].rgbRed == 0 && colours[0].rgbGreen == 0 && colours[0].rgbBlue == 0 && colours[0].rgbReserved == 0 &&
         colours[1].rgbRed == 0xFF && colours[1].rgbGreen == 0xFF && colours[1].rgbBlue == 0xFF &&
         colours[1].rgbReserved == 0;
}

// A bitmap file made into a bitmap compatible with the screen, as the
// image-file loader makes it, from the very bytes whose header was checked:
// a file opened a second time could be another file by then.
CBitmap DeviceBitmapFromFile(const std::wstring& path) {
  CFileHandle file = OpenForReading(path);
  DWORD length = 0;
  if (file.IsNull() || !FileLength(file, &length)) return CBitmap();
  // Two bytes ahead of the file put its info header (at 14) on a 4-byte boundary.
  constexpr std::size_t kLead = 2;
  std::vector<DWORD> storage((kLead + length) / sizeof(DWORD) + 1);
  std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(storage.data()) + kLead;
  DWORD read = 0;
  if (!::ReadFile(file.Handle(), bytes, length, &read, nullptr) || read != length) return CBitmap();
  const core::PictureInspection inspection = core::InspectPicture(bytes, length, length);
  if (inspection.format != core::PictureFormat::Bmp || inspection.verdict != core::PictureVerdict::Acceptable) {
    return CBitmap();
  }
  // The inspection saw the headers, the colour table and the pixels inside the file.
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes + sizeof(BITMAPFILEHEADER));
  const std::uint8_t* bits = bytes + core::ReadLittle32(bytes + 10);
  const bool coreHeader = info->bmiHeader.biSize == sizeof(BITMAPCOREHEADER);
  const int bitCount =
      coreHeader ? reinterpret_cast<const BITMAPCOREHEADER*>(info)->bcBitCount : info->bmiHeader.biBitCount;
  const int width = static_cast<int>(inspection.width);
  const int height = static_cast<int>(inspection.height);

  CMemoryDC memory;
  CBitmap bitmap;
  if (bitCount == 1 && IsBlackThenWhite(info, coreHeader)) {
    bitmap = CBitmap(::CreateBitmap(width, height, 1, 1, nullptr));
  } else {
    CClientDC screen(nullptr);
    bitmap = CBitmap(::CreateCompatibleBitmap(screen, width, height));
  }
  const CDCSelection selected(memory, bitmap);
  if (bitmap.IsNull() || !selected.Succeeded()) return CBitmap();
  if (::StretchDIBits(memory, 0, 0, width, height, 0, 0, width, height, bits, info, DIB_RGB_COLORS, SRCCOPY) == 0) {
    return CBitmap();
  }
  return bitmap;
}

}  // namespace

namespace {

// A decoded picture and what its file was then: a file that changed is
// decoded again.
struct DecodedPicture {
  FileStamp stamp;
  CBitmap bitmap;  // none: the file could not be decoded (kept only inside a scope)
  std::uint64_t pixels = 0;
  std::uint64_t lastUse = 0;
};

// Decoding is by far the dearest step of building a dialog, and dialogs of one
// skin load the same files: decoded pictures are kept, as long as their files
// stay as they were, up to this many pixels in all (the least recently used
// go first). Half a 4K screen: a whole skin's pictures, without pinning much.
constexpr std::uint64_t kKeptDecodedPixels = 4ull * 1024 * 1024;

// Open decode scopes, and the pictures decoded.
int g_decodeScopes = 0;
std::uint64_t g_useClock = 0;
std::unordered_map<std::wstring, DecodedPicture>& DecodedPictures() {
  static std::unordered_map<std::wstring, DecodedPicture> decoded;
  return decoded;
}

// Failures go, and the least recently used pictures until the rest fits.
void PruneDecodedPictures() {
  auto& decoded = DecodedPictures();
  std::uint64_t total = 0;
  for (auto entry = decoded.begin(); entry != decoded.end();) {
    if (entry->second.bitmap.IsNull()) {
      entry = decoded.erase(entry);
    } else {
      total += entry->second.pixels;
      ++entry;
    }
  }
  while (total > kKeptDecodedPixels && !decoded.empty()) {
    auto oldest = decoded.begin();
    for (auto entry = decoded.begin(); entry != decoded.end(); ++entry) {
      if (entry->second.lastUse < oldest->second.lastUse) oldest = entry;
    }
    total -= oldest->second.pixels;
    decoded.erase(oldest);
  }
}

// A copy as a 32-bit DIB section, made with one block transfer (far cheaper
// than the platform's image copy for large pictures), or for a picture that is
// such a section already with one copy of its pixels. DIB sections are what
// pictures are kept as: selecting a screen bitmap into a DC, which every
// drawing does, costs far more on some systems.
CBitmap CopyOf(HBITMAP bitmap, SIZE* size) {
  if (bitmap == nullptr) return CBitmap();
  const SIZE extent = BitmapSize(bitmap);
  void* bits = nullptr;
  CBitmap copy = CreateTopDownDib(extent.cx, extent.cy, &bits);
  if (copy.IsNull()) return CBitmap();
  DIBSECTION section = {};
  if (::GetObjectW(bitmap, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBits != nullptr &&
      section.dsBm.bmBitsPixel == 32 && section.dsBmih.biHeight < 0 && section.dsBmih.biCompression == BI_RGB) {
    ::GdiFlush();  // what GDI still has to draw into the source
    std::memcpy(bits, section.dsBm.bmBits,
                static_cast<std::size_t>(extent.cx) * static_cast<std::size_t>(extent.cy) * 4);
  } else {
    CClientDC screen(nullptr);
    CMemoryDC source(screen), target(screen);
    CDCSelection from(source, bitmap), to(target, copy);
    if (!::BitBlt(target, 0, 0, extent.cx, extent.cy, source, 0, 0, SRCCOPY)) return CBitmap();
  }
  if (size != nullptr) *size = extent;
  return copy;
}

// A plain bitmap file decoded here; none when the system decoder must do it.
CBitmap DecodePlainBitmapFile(const std::uint8_t* file, std::size_t length) {
  core::PlainBitmapLayout layout;
  if (!core::ReadPlainBitmapLayout(file, length, &layout)) return CBitmap();
  void* bits = nullptr;
  CBitmap bitmap = CreateTopDownDib(static_cast<int>(layout.width), static_cast<int>(layout.height), &bits);
  if (bitmap.IsNull() || !core::DecodePlainBitmap(file, layout, static_cast<std::uint32_t*>(bits))) return CBitmap();
  return bitmap;
}

CBitmap DecodePictureFile(const std::wstring& path, SIZE* size);

}  // namespace

CPictureDecodeScope::CPictureDecodeScope() { ++g_decodeScopes; }

CPictureDecodeScope::~CPictureDecodeScope() {
  if (--g_decodeScopes == 0) PruneDecodedPictures();
}

CBitmap LoadPictureFile(const std::wstring& path, SIZE* size) {
  auto& decoded = DecodedPictures();
  FileStamp stamp;
  const bool stamped = ReadFileStamp(path, &stamp);
  const auto found = decoded.find(path);
  // Inside a scope the first result answers, whatever the file does meanwhile.
  if (found != decoded.end() && (g_decodeScopes > 0 || (stamped && found->second.stamp == stamp))) {
    found->second.lastUse = ++g_useClock;
    return CopyOf(found->second.bitmap, size);
  }
  CBitmap picture = DecodePictureFile(path, nullptr);
  CBitmap copy = CopyOf(picture, size);
  if (!stamped || (picture.IsNull() && g_decodeScopes == 0)) {
    if (found != decoded.end()) decoded.erase(found);
    return copy;
  }
  const SIZE extent = BitmapSize(picture);
  DecodedPicture& entry = decoded[path];
  entry.stamp = stamp;
  entry.bitmap = std::move(picture);
  entry.pixels = static_cast<std::uint64_t>(extent.cx) * static_cast<std::uint64_t>(extent.cy);
  entry.lastUse = ++g_useClock;
  if (g_decodeScopes == 0) PruneDecodedPictures();
  return copy;
}

namespace {

// The whole file in a movable block, as the system decoder's stream takes it.
CGlobalMemory ReadWholeFile(const std::wstring& path, DWORD* length) {
  CFileHandle file = OpenForReading(path);
  if (file.IsNull() || !FileLength(file, length)) return CGlobalMemory();
  CGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, *length));
  if (memory.IsNull()) return CGlobalMemory();
  CGlobalLock lock(memory.Handle());
  DWORD read = 0;
  if (lock.Pointer() == nullptr || !::ReadFile(file.Handle(), lock.Pointer(), *length, &read, nullptr) ||
      read != *length)
    return CGlobalMemory();
  return memory;
}

CBitmap DecodeWithSystemDecoder(CGlobalMemory memory, DWORD length, SIZE* size) {
  CComScope com;  // declared first: released last, after the picture and the stream
  CComPtr<IStream> stream;
  if (FAILED(::CreateStreamOnHGlobal(memory.Handle(), TRUE, stream.Receive()))) return CBitmap();
  memory.Detach();  // the stream frees the block
  CComPtr<IPicture> picture;
  if (FAILED(::OleLoadPicture(stream.Get(), static_cast<LONG>(length), FALSE, IID_IPicture,
                              reinterpret_cast<void**>(picture.Receive()))))
    return CBitmap();
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle)) || handle == 0)
    return CBitmap();
  // GDI handles carry 32 significant bits, sign-extended on 64-bit Windows.
  const HBITMAP decoded = reinterpret_cast<HBITMAP>(static_cast<LONG_PTR>(static_cast<LONG>(handle)));
  const SIZE decodedSize = BitmapSize(decoded);
  if (!core::PictureDimensionsAcceptable(decodedSize.cx, decodedSize.cy)) return CBitmap();

  // The picture deletes its own bitmap; ours is an independent copy.
  return CopyOf(decoded, size);
}

CBitmap DecodePictureFile(const std::wstring& path, SIZE* size) {
  DWORD length = 0;
  CGlobalMemory memory = ReadWholeFile(path, &length);
  if (memory.IsNull()) return CBitmap();
  {
    CGlobalLock lock(memory.Handle());
    const auto* bytes = static_cast<const std::uint8_t*>(lock.Pointer());
    if (bytes == nullptr || !core::MayDecode(core::InspectPicture(bytes, length, length).verdict)) return CBitmap();
    CBitmap plain = DecodePlainBitmapFile(bytes, length);
    if (!plain.IsNull()) {
      if (size != nullptr) *size = plain.GetSize();
      return plain;
    }
  }
  return DecodeWithSystemDecoder(std::move(memory), length, size);
}

}  // namespace

std::shared_ptr<const CBitmap> GetCachedBitmap(const std::wstring& path) {
  static CSharedBitmaps<std::wstring> cache;
  return cache.Get(path, path, [&path] { return DeviceBitmapFromFile(path); });
}

}  // namespace nsSkin
