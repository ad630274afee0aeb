/*
 * Computes the layout, timing and drawn text of a scrolling label without keeping state. The
 * caller holds the scroll position, passing it to NextMarqueeStep for the next one and to
 * LabelFrameText, with the visible count from LayoutMarquee, for the frame to draw.
 */
#include "LabelMarquee.h"

#include <algorithm>

namespace core {

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 units of the first character of text; 0 for none.
std::size_t FirstCharacterUnits(const std::wstring& text) {
  if (text.empty()) return 0;
  return text.size() >= 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1;
}

std::wstring WithoutFront(const std::wstring& text, std::size_t count) {
  return count < text.size() ? text.substr(count) : std::wstring();
}

}  // namespace

MarqueeLayout LayoutMarquee(int clientWidth, int widthOfW, int textWidth, std::size_t textLength) {
  if (widthOfW <= 0) return {static_cast<int>(textLength), false};
  return {clientWidth * 2 / widthOfW, textWidth > clientWidth};
}

MarqueeStep NextMarqueeStep(const std::wstring& text, std::size_t scroll) {
  std::wstring rest;
  if (scroll < text.size()) {
    rest = text.substr(scroll);
  } else {
    // Stepping past the end makes the check below reset to 0: "AB" goes 0, 1, 2, 0.
    ++scroll;
  }
  const std::size_t units = FirstCharacterUnits(rest);
  scroll += units;
  if (scroll > text.size()) scroll = 0;
  // The minimum of one unit keeps the period at 150 ms, not 0, when no character is left.
  return {scroll, static_cast<unsigned>(std::max<std::size_t>(units, 1)) * kMarqueeStepMs};
}

LabelFrame LabelFrameText(const std::wstring& text, std::size_t scroll, int visibleCount, std::uint32_t labelFormat) {
  using namespace label_format;
  LabelFrame frame{WithoutFront(text, scroll), labelFormat};
  // Negative counts become 0 first, as the unsigned conversion would make them huge.
  const std::size_t visible = static_cast<std::size_t>(std::max(visibleCount, 0));
  // A text longer than the count is not empty, so the loop ends. "ABCDE" at scroll 3 with count 4
  // becomes "DEABCDE".
  if (visible < text.size()) {
    while (frame.text.size() < visible) frame.text += text;
    frame.format = kVerticalCentre;
  }
  if (labelFormat & kWordBreak) {
    if (labelFormat & kRight)
      frame.format = kWordBreak | kRight;
    else if (labelFormat & kKeepLeft)
      frame.format = kWordBreak;
    else
      frame.format = kWordBreak | kCentre;
  }
  // DrawText ignores line breaks in single-line mode, so that flag has to go.
  if (frame.text.find(L'\n') != std::wstring::npos) frame.format = (frame.format & ~kSingleLine) | kWordBreak;
  if ((labelFormat & kPathEllipsis) && text.size() >= visible) {
    frame.format |= kPathEllipsis | kSingleLine;
  } else if ((labelFormat & kEndEllipsis) && text.size() >= visible) {
    frame.format |= kEndEllipsis | kSingleLine;
  } else if ((labelFormat & kCalcRect) && text.size() <= visible) {
    // With this flag DrawText measures instead of drawing, so it is removed for a text that fits.
    frame.format &= ~kCalcRect;
  }
  return frame;
}

}  // namespace core
