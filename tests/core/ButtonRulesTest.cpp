// Rules of the bitmap button: the images a state change fades between, the
// frames of the fade, the frames of an image strip and the font resizing.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "ButtonFade.h"
#include "ControlGeometryPrinting.h"
#include "FadeStep.h"
#include "ImageStrip.h"
#include "SkinFontKey.h"

using namespace core;

// Images are looked up by the new state and the state before it. The pair {0, 0} is the one listed
// pair without a change of state; it fades from image 2 back to image 0.
TEST(ButtonFade, EveryStateChangeFadesBetweenItsTwoImagesOrNotAtAll) {
  // (state, previous) -> (from, to); every pair not listed stops the fade.
  const std::map<std::pair<int, int>, std::pair<int, int>> fades = {
      {{1, 0}, {0, 1}}, {{2, 1}, {1, 2}}, {{0, 1}, {1, 0}},
      {{0, 2}, {2, 0}}, {{1, 2}, {2, 1}}, {{0, 0}, {2, 0}},  // a press released outside
  };
  // Walking the full square of states catches a fade that is missing as well as one that should
  // not exist, since pairs absent from the map must return no value.
  for (int state = 0; state < kButtonStateCount; ++state) {
    for (int previous = 0; previous < kButtonStateCount; ++previous) {
      const std::optional<FadeImages> images = FadeImagesFor(state, previous);
      const auto expected = fades.find({state, previous});
      if (expected == fades.end()) {
        EXPECT_FALSE(images.has_value()) << "state " << state << " from " << previous;
        continue;
      }
      // An assertion that stops the test is needed here, because the next lines dereference the
      // optional.
      ASSERT_TRUE(images.has_value()) << "state " << state << " from " << previous;
      EXPECT_EQ(images->from, expected->second.first) << "state " << state << " from " << previous;
      EXPECT_EQ(images->to, expected->second.second) << "state " << state << " from " << previous;
    }
  }
}

// The counter passes 0, 60, 120, 180 and 240. The old image loses twice the counter, so 60 gives
// 255 - 120 = 135, and the new image takes over at 180 with 106.
TEST(ButtonFade, FiveFramesThenTheSixthTickEnds) {
  std::vector<std::pair<bool, int>> frames;  // (new image, opacity)
  int ticks = 0;
  // The counter is an int because its sixth value, 300, does not fit in the eight bits that
  // FadeFrameForStep takes.
  for (int counter = 0;; counter += kFadeCounterStep) {
    ++ticks;
    // The tick is counted before this test, so the tick that ends the fade is included although it
    // draws no frame.
    if (counter > kFadeCounterLast) break;
    const FadeFrame frame = FadeFrameForStep(static_cast<std::uint8_t>(counter));
    frames.emplace_back(frame.drawsNewImage, frame.opacity);
  }
  const std::vector<std::pair<bool, int>> expected = {
      {false, 255}, {false, 135}, {false, 15}, {true, 106}, {true, 226}};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(ticks, 6);
}

// Without latching the slot is the state itself, even when checked is set. With latching the state
// no longer matters: slot 2 is drawn when checked and slot 0 when not.
TEST(ButtonFade, LatchedButtonDrawsItsCheckMark) {
  struct Case {
    int state;
    bool latched, checked;
    int slot;
  } cases[] = {
      {1, false, false, 1}, {3, false, true, 3}, {1, true, false, 0}, {0, true, true, 2}, {3, true, true, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawnImageSlot(c.state, c.latched, c.checked), c.slot)
        << "state " << c.state << " latched " << c.latched << " checked " << c.checked;
}

// A picture as wide as the window holds its four frames one above the other; otherwise they lie
// side by side. Frame 3 of a 40 x 160 strip starts at 3 * 40 = 120. Division by four truncates, so
// a width of 163 still gives frames of 40.
TEST(ImageStrip, FramesStackWhenThePictureIsAsWideAsTheWindow) {
  struct Case {
    const char* what;
    int bitmapWidth, bitmapHeight, windowWidth, windowHeight, frame;
    SkinRect expected;
  } cases[] = {
      {"40 x 160 on a 40-pixel button, frame 0", 40, 160, 40, 40, 0, {0, 0, 40, 40}},
      {"40 x 160 on a 40-pixel button, frame 3", 40, 160, 40, 40, 3, {0, 120, 40, 160}},
      {"160 x 40 side by side, frame 0", 160, 40, 40, 40, 0, {0, 0, 40, 40}},
      {"160 x 40 side by side, frame 2", 160, 40, 40, 40, 2, {80, 0, 120, 40}},
      {"side by side frames are as high as the window", 160, 40, 40, 30, 1, {40, 0, 80, 30}},
      {"a quarter truncates", 163, 40, 40, 40, 3, {120, 0, 160, 40}},
      {"stacked frames are as wide as the window", 40, 163, 40, 40, 3, {0, 120, 40, 160}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ImageStripFrame(c.bitmapWidth, c.bitmapHeight, c.windowWidth, c.windowHeight, c.frame), c.expected)
        << c.what;
}

// The low nibble of the attributes holds the style flags, the next one the weight, and the size
// stands above them. 0x0903 has weight 0, so resizing to 10 writes the normal weight 4 and keeps
// the flags 3: 0x0A43.
TEST(SkinFontKey, ResizingKeepsWeightAndStyleAndDefaultsTheWeight) {
  struct Case {
    const char* what;
    std::uint32_t attributes;
    int size;
    std::uint32_t expected;
  } cases[] = {
      {"bold italic 9 pt to 12 pt", 0x0971, 12, 0x0C71},
      {"no weight becomes normal, flags kept", 0x0903, 10, 0x0A43},
      {"size 0 key", 0x0060, 8, 0x0860},
  };
  for (const Case& c : cases) {
    SkinFontKey key;
    key.faceName = L"Old";
    key.attributes = c.attributes;
    const SkinFontKey resized = ResizedSkinFontKey(key, c.size, L"Arial");
    EXPECT_EQ(resized.attributes, c.expected) << c.what;
    EXPECT_EQ(resized.faceName, L"Arial") << c.what;
  }
}
