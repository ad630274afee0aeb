// Pictures: whether they load, where their paths lead, and whether frames and
// masks fit the Main picture.
#include "DisplayScale.h"
#include "ExtensionLines.h"
#include "FrameStrips.h"
#include "SkinLinter.h"
#include "SkinPaths.h"

namespace core {

namespace {

std::wstring SizeText(const PictureFacts& facts) {
  return std::to_wstring(facts.width) + L" x " + std::to_wstring(facts.height);
}

std::wstring RectText(const SkinRect& r) {
  return L"(" + std::to_wstring(r.left) + L", " + std::to_wstring(r.top) + L")-(" + std::to_wstring(r.right) + L", " +
         std::to_wstring(r.bottom) + L")";
}

// Right and bottom are exclusive: in a picture 100 wide, a right edge of 100 fits and 101 does
// not. The casts keep a negative edge from turning into a huge unsigned number. Order of the edges
// is not tested, so callers sort out reversed and empty rectangles first.
bool Inside(const SkinRect& r, const PictureFacts& picture) {
  return r.left >= 0 && r.top >= 0 && static_cast<std::int64_t>(r.right) <= picture.width &&
         static_cast<std::int64_t>(r.bottom) <= picture.height;
}

// Indexed like the pieces of a StripCut, so the order must match theirs.
const wchar_t* const kPieceNames[kStripPieceCount] = {L"first piece", L"pattern 1", L"ornament", L"pattern 2",
                                                      L"end piece"};

}  // namespace

// Judges the path before asking the folder for the picture, so a path leading out of the skin
// folder is never opened. The caller chooses how serious a missing file is, while one that cannot
// be decoded is always an error.
PictureFacts SkinLinter::CheckPicture(const KeyValue& value, std::size_t field, const std::wstring& path,
                                      PictureLoader loader, LintSeverity missing) {
  const std::wstring place = KeyPlace(value.key, field, field) + L": ";
  switch (PlaceOfSkinPath(path)) {
    case SkinPathPlace::Rooted:
      Fail(value.line, place + Quoted(path) + L" names a drive: pictures are named relative to the skin folder");
      // Default facts have the state Missing, so checks that compare sizes pass over this picture.
      return PictureFacts{};
    case SkinPathPlace::Outside:
      Fail(value.line, place + Quoted(path) + L" leaves the skin folder, so it is never loaded");
      return PictureFacts{};
    case SkinPathPlace::Inside: break;
  }
  const PictureFacts facts = m_folder.Picture(path, loader);
  const std::wstring what = loader == PictureLoader::Cursor ? L"cursor file " : L"picture ";
  if (facts.state == PictureFacts::State::Missing) {
    Report(value.line, missing, place + what + Quoted(path) + L" does not exist");
  } else if (facts.state == PictureFacts::State::Undecodable) {
    Fail(value.line,
         place + what + Quoted(path) + L" cannot be loaded" + (facts.reason.empty() ? L"" : L": " + facts.reason));
  } else if (loader != PictureLoader::Cursor) {
    CheckVariants(value, place, path, loader, facts);
  }
  return facts;
}

// Variants are optional: one that does not exist is passed over silently. One that does exist must
// decode and have exactly the size ScaledPictureSize computes from the base picture; a difference
// of a single pixel is an error.
void SkinLinter::CheckVariants(const KeyValue& value, const std::wstring& place, const std::wstring& path,
                               PictureLoader loader, const PictureFacts& picture) {
  for (const int dpi : kVariantDpis) {
    const std::wstring variant = VariantFileName(path, dpi);
    const PictureFacts facts = m_folder.Picture(variant, loader);
    const std::wstring name = L"the " + std::to_wstring(dpi * 100 / kDefaultDpi) + L" % variant " + Quoted(variant);
    if (facts.state == PictureFacts::State::Undecodable) {
      Fail(value.line, place + name + L" cannot be loaded" + (facts.reason.empty() ? L"" : L": " + facts.reason));
      continue;
    }
    if (facts.state != PictureFacts::State::Loaded) continue;
    const PictureSize expected =
        ScaledPictureSize({static_cast<std::int32_t>(picture.width), static_cast<std::int32_t>(picture.height)}, dpi);
    // Widened to 64 bits so that unsigned picture sizes and signed expected sizes compare by
    // value.
    if (static_cast<std::int64_t>(facts.width) != expected.width ||
        static_cast<std::int64_t>(facts.height) != expected.height) {
      Fail(value.line, place + name + L" is " + SizeText(facts) + L", not " + std::to_wstring(expected.width) + L" x " +
                           std::to_wstring(expected.height) + L" (" + Quoted(path) + L" is " + SizeText(picture) +
                           L"), so it is never used");
    }
  }
}

// Does not go through CheckPicture, because the Default skin's folder is reached by a path that
// starts with "..", which is just what that method reports. An empty image name means there is
// nothing to check.
void SkinLinter::CheckExtensionImage(const KeyValue& value, const std::wstring& image, const std::wstring& folder) {
  if (image.empty()) return;
  const std::wstring path = ExtensionImagePath(image, folder);
  if (path.empty()) {
    // Either the image or the folder can lead the path astray, so the message covers fields 2 to 3
    // when a folder is given and field 2 alone otherwise.
    Fail(value.line, KeyPlace(value.key, 2, folder.empty() ? 2 : 3) +
                         L": the image would leave the Default skin's folder, so it is never loaded");
    return;
  }
  const PictureFacts facts = m_folder.Picture(kExtensionImageFolder + path, PictureLoader::ImageFile);
  const std::wstring picture = L"picture " + Quoted(path);
  if (facts.state == PictureFacts::State::Missing) {
    Fail(value.line, KeyPlace(value.key, 2, 2) + L": " + picture + L" does not exist in the Default skin's folder");
  } else if (facts.state == PictureFacts::State::Undecodable) {
    Fail(value.line, KeyPlace(value.key, 2, 2) + L": " + picture + L" cannot be loaded" +
                         (facts.reason.empty() ? L"" : L": " + facts.reason));
  } else {
    // The folder prefix has to stay on the path here, since the variants are looked up through the
    // same SkinFolder call as the picture.
    CheckVariants(value, KeyPlace(value.key, 2, 2) + L": ", kExtensionImageFolder + path, PictureLoader::ImageFile,
                  facts);
  }
}

// Compares the other pictures of a dialog with Main, then checks that the frame strips can be cut
// from it. Each key in pictures must also be in values, as the size warning fetches its line with
// at(), which throws for an absent key.
void SkinLinter::LintDialogPictures(const std::map<std::wstring, KeyValue>& values,
                                    const std::map<std::wstring, PictureFacts>& pictures) {
  const auto mainValue = values.find(L"Main");
  const auto mainPicture = pictures.find(L"Main");
  // Kept apart from mainLoaded: a section that names no Main gets a warning about its frame,
  // whereas a Main that is named but did not load only makes the size and bounds checks
  // impossible.
  const bool hasMain = mainValue != values.end() && !mainValue->second.value.empty();
  const bool mainLoaded = mainPicture != pictures.end() && mainPicture->second.state == PictureFacts::State::Loaded;

  // Buttons cut every state from the same rectangle; a fixed-shape window is
  // as large as its mask and shows Main unscaled.
  if (mainLoaded) {
    const PictureFacts& main = mainPicture->second;
    for (const wchar_t* key : {L"Over", L"Down", L"Disabled", L"NormalNoAdvancedPanel", L"MaskNoAdvancedPanel",
                               L"MaskWithAdvancedPanel", L"ResizingMask"}) {
      const auto picture = pictures.find(key);
      // A picture that is absent or did not load has no size to compare.
      if (picture == pictures.end() || picture->second.state != PictureFacts::State::Loaded) continue;
      if (picture->second.width == main.width && picture->second.height == main.height) continue;
      const KeyValue& value = values.at(key);
      Warn(value.line, KeyPlace(key, 0, 0) + L": picture " + Quoted(value.value) + L" is " + SizeText(picture->second) +
                           L", the Main picture is " + SizeText(main));
    }
  }

  // The frame strips, cut in the engine's order, each from the ones before.
  FrameMetrics metrics;
  const struct {
    const wchar_t* key;
    const wchar_t* strip;
    FrameStrip FrameMetrics::*member;
  } strips[] = {{L"TopParam", L"top", &FrameMetrics::top},
                {L"LeftParam", L"left", &FrameMetrics::left},
                {L"BottomParam", L"bottom", &FrameMetrics::bottom},
                {L"RightParam", L"right", &FrameMetrics::right}};
  for (const auto& strip : strips) {
    const auto given = values.find(strip.key);
    if (given == values.end() || given->second.value.empty()) continue;
    const KeyValue& value = given->second;
    if (!hasMain) {
      Warn(value.line,
           KeyPlace(strip.key, 0, 0) + L": the frame is cut from the Main picture, and the section has none");
      // Leaves after the first strip, since the same warning would otherwise repeat for each strip
      // given.
      return;
    }
    const FrameValues frame = ParseFrameValues(value.value);
    const StripCut cut = strip.member == &FrameMetrics::top      ? CutTopStrip(frame)
                         : strip.member == &FrameMetrics::left   ? CutLeftStrip(frame, metrics)
                         : strip.member == &FrameMetrics::bottom ? CutBottomStrip(frame, metrics)
                                                                 : CutRightStrip(frame, metrics);
    // Stored before the Main test and whatever the pieces turn out to be, because the cuts that
    // follow start from these metrics.
    metrics.*strip.member = cut.strip;
    if (!mainLoaded) continue;
    const PictureFacts& main = mainPicture->second;
    for (int piece = 0; piece < kStripPieceCount; ++piece) {
      // A piece the cut left unset has no rectangle to check.
      if (!cut.pieces[piece]) continue;
      const SkinRect& r = *cut.pieces[piece];
      const std::wstring name =
          std::wstring(L"the ") + strip.strip + L" strip's " + kPieceNames[piece] + L" " + RectText(r);
      // Tested ahead of the bounds, which have no meaning for reversed edges. Either error ends
      // the loop, so a strip is reported at most once, by its first bad piece.
      if (r.right < r.left || r.bottom < r.top) {
        Fail(value.line, KeyPlace(strip.key, 0, 0) + L": " + name + L" is reversed");
        break;
      }
      // Pieces without width or height cover no pixels and may lie anywhere. With a Main of 200 x
      // 100, a piece (190, 0)-(201, 20) is reported, while (201, 0)-(201, 20) is not.
      if (r.right > r.left && r.bottom > r.top && !Inside(r, main)) {
        Fail(value.line,
             KeyPlace(strip.key, 0, 0) + L": " + name + L" lies outside the Main picture (" + SizeText(main) + L")");
        break;
      }
    }
  }
}

// A reversed part counts as empty and gets just that warning. The bounds need the image-list
// picture, so m_imageListPicture must be set before; if it did not load, only emptiness is
// checked. In a picture of 64 x 16 the part (48, 0)-(64, 16) fits, and (49, 0)-(65, 16) is an
// error.
void SkinLinter::CheckImagePartBounds(const KeyValue& value, const SkinRect& part) {
  if (part.right <= part.left || part.bottom <= part.top) {
    Warn(value.line, KeyPlace(value.key, 0, 0) + L": the part " + RectText(part) + L" is empty");
  } else if (m_imageListPicture.state == PictureFacts::State::Loaded && !Inside(part, m_imageListPicture)) {
    Fail(value.line, KeyPlace(value.key, 0, 0) + L": the part " + RectText(part) +
                         L" lies outside the image-list picture " + Quoted(m_imageListFile) + L" (" +
                         SizeText(m_imageListPicture) + L")");
  }
}

}  // namespace core
