// The look at a picture file before decoding, on any bytes and any claimed
// file size: no read past the prefix, and an acceptable verdict only for
// dimensions within the limits. Plain bitmaps are decoded from the same
// bytes: no read past the file, no pixel written past the picture.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "PictureHeader.h"
#include "PlainBitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size == 0 ? 1 : size]);
  if (size != 0) std::memcpy(bytes.get(), data, size);
  const std::uint64_t claimedSizes[] = {size, size / 2, static_cast<std::uint64_t>(size) + 1000, UINT64_MAX};
  for (std::uint64_t fileSize : claimedSizes) {
    for (std::size_t prefix : {size, size < 64 ? size : std::size_t{64}}) {
      const core::PictureInspection result = core::InspectPicture(bytes.get(), prefix, fileSize);
      if (result.verdict == core::PictureVerdict::Acceptable) {
        FUZZ_CHECK(core::PictureDimensionsAcceptable(result.width, result.height));
        FUZZ_CHECK(result.format != core::PictureFormat::Unknown);
      }
    }
  }
  core::InspectPicture(nullptr, size, size);

  core::PlainBitmapLayout layout;
  if (core::ReadPlainBitmapLayout(bytes.get(), size, &layout)) {
    FUZZ_CHECK(core::WithinPictureLimits(layout.width, layout.height));
    FUZZ_CHECK(layout.pixelOffset + layout.stride * layout.height <= size);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layout.width) * layout.height);
    core::DecodePlainBitmap(bytes.get(), layout, pixels.data());
  }
  return 0;
}
