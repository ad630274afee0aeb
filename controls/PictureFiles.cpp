#include "PictureFiles.h"

#include <objbase.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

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

// The image-file loader reads bitmap files as their headers say; a header is
// checked before the file goes to it.
bool BitmapFileHeaderIsSound(const std::wstring& path) {
  CFileHandle file = OpenForReading(path);
  DWORD length = 0;
  if (file.IsNull() || !FileLength(file, &length)) return false;
  std::uint8_t prefix[64] = {};
  DWORD read = 0;
  if (!::ReadFile(file.Handle(), prefix, sizeof(prefix), &read, nullptr)) return false;
  return core::MayDecode(core::InspectPicture(prefix, read, length).verdict);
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
  return cache.Get(path, path, [&path] {
    if (!BitmapFileHeaderIsSound(path)) return CBitmap();
    return CBitmap(static_cast<HBITMAP>(::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  });
}

}  // namespace nsSkin
