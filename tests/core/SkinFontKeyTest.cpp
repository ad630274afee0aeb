/*
 * Checks a font key that packs size, weight and style flags into one number and keeps the face
 * name and DPI beside it. The tests cover packing and reading back, the order that decides when
 * two keys count as the same font, and the change of size and face on an existing key.
 */
#include <gtest/gtest.h>

#include "SkinFontKey.h"

using core::MakeSkinFontKey;
using core::SkinFontKey;

TEST(SkinFontKey, PacksWeightFlagsAndSize) {
  // The size sits in the second byte, the weight in hundreds in the upper half of the first,
  // underline is 2 and italic 1. So 12, 700 and both flags give 0x0C73, and 650 is stored as 6.
  struct Case {
    const char* what;
    int weight;
    bool underline, italic;
    int size;
    std::uint32_t attributes;
  } cases[] = {
      {"9 pt normal", 400, false, false, 9, 0x0940},
      {"12 pt bold italic underlined", 700, true, true, 12, 0x0C73},
      {"weight rounds down to hundreds", 650, false, true, 10, 0x0A61},
      {"size 0", 400, false, false, 0, 0x0040},
      {"weight 1000 keeps the low byte", 1000, false, false, 8, 0x08A0},
  };
  for (const Case& c : cases) {
    const SkinFontKey key = MakeSkinFontKey(c.weight, c.underline, c.italic, c.size, L"Tahoma");
    EXPECT_EQ(key.attributes, c.attributes) << c.what;
    EXPECT_EQ(key.faceName, L"Tahoma") << c.what;
  }
  const SkinFontKey key = MakeSkinFontKey(700, true, false, 11, L"");
  EXPECT_EQ(key.SizePoints(), 11);
  EXPECT_EQ(key.Weight(), 700);
  EXPECT_TRUE(key.Underline());
  EXPECT_FALSE(key.Italic());
}

TEST(SkinFontKey, OrdersByAttributesThenFaceWithoutCase) {
  auto key = [](std::uint32_t attributes, const wchar_t* face) {
    SkinFontKey k;
    k.attributes = attributes;
    k.faceName = face;
    return k;
  };
  // Keys match when neither sorts before the other, as in an ordered map.
  auto equivalent = [](const SkinFontKey& a, const SkinFontKey& b) { return !(a < b) && !(b < a); };

  EXPECT_TRUE(key(0x0940, L"Zebra") < key(0x0A40, L"Arial")) << "attributes decide first";
  EXPECT_TRUE(key(0x0940, L"arial") < key(0x0940, L"Tahoma")) << "then the face";
  EXPECT_TRUE(key(0x0940, L"") < key(0x0940, L"A")) << "empty face first";
  EXPECT_TRUE(equivalent(key(0x0940, L"Tahoma"), key(0x0940, L"TAHOMA"))) << "face case does not count";
  EXPECT_TRUE(equivalent(key(0x10940, L"Tahoma"), key(0x0940, L"tahoma"))) << "bits above 16 do not count";
  EXPECT_TRUE(key(0x8000, L"") < key(0xFFFF, L"")) << "compared unsigned";
  EXPECT_FALSE(equivalent(key(0x0940, L"Tahoma"), key(0x0940, L"Tahoma2")));

  // One style at two DPIs is two fonts; the DPI decides before the face.
  SkinFontKey large = key(0x0940, L"Arial"), small = key(0x0940, L"Tahoma");
  // Arial sorts before Tahoma, so small can only come first if the DPI is compared before the
  // face.
  large.dpi = 192, small.dpi = 96;
  EXPECT_TRUE(small < large);
  EXPECT_FALSE(equivalent(large, key(0x0940, L"Arial")));
}

TEST(SkinFontKey, AResizedKeyKeepsItsStyleAndDpi) {
  SkinFontKey key = MakeSkinFontKey(700, true, false, 9, L"Tahoma");
  key.dpi = 144;
  const SkinFontKey resized = core::ResizedSkinFontKey(key, 14, L"Arial");
  // Only size and face may change, so a key built afresh at 14 points must have equal attributes.
  EXPECT_EQ(resized.attributes, MakeSkinFontKey(700, true, false, 14, L"").attributes);
  EXPECT_EQ(resized.faceName, L"Arial");
  EXPECT_EQ(resized.dpi, 144);
}
