// A label whose text does not fit scrolls sideways one character at a time (a
// marquee); these are its rules: how many characters it shows, how the scroll
// position steps, and the text and DrawText flags of each frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

constexpr unsigned kMarqueeStepMs = 150;

struct MarqueeLayout {
  int visibleCount;  // characters the label shows
  bool runs;         // the text is wider than the label
};

// Twice the label's width over the width of "W" is the visible count; the
// marquee runs when the text is wider than the label. A "W" of no width gives
// no measure: the whole text counts as visible and nothing runs.
MarqueeLayout LayoutMarquee(int clientWidth, int widthOfW, int textWidth, std::size_t textLength);

struct MarqueeStep {
  std::size_t scroll;  // characters cut off the front for the next frame
  unsigned periodMs;   // until the next step: 150 ms per UTF-16 unit stepped over
};

// The step after scroll: past the first character left (two units for a
// surrogate pair), one step beyond the end showing nothing, then the start.
MarqueeStep NextMarqueeStep(const std::wstring& text, std::size_t scroll);

// DrawText flags of the label formats.
namespace label_format {
constexpr std::uint32_t kCentre = 0x1;
constexpr std::uint32_t kRight = 0x2;
constexpr std::uint32_t kVerticalCentre = 0x4;
constexpr std::uint32_t kWordBreak = 0x10;
constexpr std::uint32_t kSingleLine = 0x20;
constexpr std::uint32_t kCalcRect = 0x400;
constexpr std::uint32_t kPathEllipsis = 0x4000;
constexpr std::uint32_t kEndEllipsis = 0x8000;
constexpr std::uint32_t kKeepLeft = 0x800000;  // with word break: stay left-aligned
}  // namespace label_format

struct LabelFrame {
  std::wstring text;
  std::uint32_t format;
};

// What a label draws: its text without the first scroll characters, repeated
// to the visible count while the marquee shows, and the flags that go with it.
LabelFrame LabelFrameText(const std::wstring& text, std::size_t scroll, int visibleCount, std::uint32_t labelFormat);

}  // namespace core
