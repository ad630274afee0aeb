/*
 * Checks the parsers that turn one comma-separated line of text into the settings of a control:
 * button, label, slider, progress bar, edit box, list box, combo box or text item. The tests parse
 * a full line and compare the resulting fields, then most of them use shorter or odd lines to pin
 * defaults and exceptions. Positions are written as x, y, width and height but stored as edges.
 * Colours are written as red, green and blue in decimal and stored with red in the lowest byte.
 * The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "ControlLines.h"

using core::SkinRect;

namespace {

// Takes the numbers in the order the lines use and converts them to edges, so Rect(10, 20, 30, 40)
// is {10, 20, 40, 60}.
SkinRect Rect(int x, int y, int w, int h) { return SkinRect{x, y, x + w, y + h}; }

}  // namespace

TEST(ControlLines, ButtonLine) {
  // The tab and the spaces around the fields must not end up in the values, or the later name
  // comparisons would fail.
  const core::ButtonLine b = core::ParseButtonLine(
      L"play,\t10, 20, 30, 40, groupPlay, True, PLAYMASK, PlayImages, PlayTips, Play, Title, PlayCaps");
  EXPECT_EQ(b.name, L"play");
  EXPECT_EQ(b.rect, Rect(10, 20, 30, 40));
  EXPECT_EQ(b.tip, L"Play");
  // One field carries both the group flag and the tip: "groupPlay" sets the flag, and the prefix
  // is cut off to leave "Play".
  EXPECT_TRUE(b.group);
  EXPECT_TRUE(b.latched);
  EXPECT_EQ(b.regionPart, L"PLAYMASK");
  EXPECT_EQ(b.imageEnum, L"PlayImages");
  EXPECT_EQ(b.tipEnum, L"PlayTips");
  EXPECT_EQ(b.caption, L"Play");
  EXPECT_EQ(b.font, L"Title");
  EXPECT_EQ(b.captionEnum, L"PlayCaps");

  const struct {
    const wchar_t* line;
    const wchar_t* tip;
    bool group, latched;
  } cases[] = {
      {L"b,0,0,1,1,GROUPStop,true", L"Stop", true, false},  // prefix in any case; "true" is not "T"
      {L"b,0,0,1,1,Groups,T", L"s", true, true},
      {L"b,0,0,1,1,grou,F", L"grou", false, false},
      {L"b,0,0,1,1,Play group,", L"Play group", false, false},
      {L"b", L"", false, false},  // too few fields: defaults
  };
  // The prefix counts only at the start and only when complete, so "Play group" and "grou" stay
  // plain tips, while "Groups" leaves the tip "s". For the latch, "True" and "T" switch it on;
  // "true", "F" and an empty field do not.
  for (const auto& c : cases) {
    const core::ButtonLine line = core::ParseButtonLine(c.line);
    EXPECT_EQ(line.tip, c.tip) << c.line;
    EXPECT_EQ(line.group, c.group) << c.line;
    EXPECT_EQ(line.latched, c.latched) << c.line;
  }
}

TEST(ControlLines, LabelLine) {
  const core::LabelLine l =
      core::ParseLabelLine(L"title, Tahoma, 1, 0, 9, 0x25, 255, 128, 0, 5, 6, 100, 20, First\\nSecond, Tip, Backs, 0");
  EXPECT_EQ(l.name, L"title");
  EXPECT_EQ(l.face, L"Tahoma");
  EXPECT_TRUE(l.bold);
  EXPECT_FALSE(l.italic);
  EXPECT_EQ(l.sizePoints, 9);
  // This format is read as hexadecimal when it has the 0x prefix: 0x25 is 37.
  EXPECT_EQ(l.format, 37u);
  // Red 255 is the low byte FF, green 128 the middle 80 and blue 0 the top.
  EXPECT_EQ(l.colour, 0x0080FFu);
  EXPECT_EQ(l.rect, Rect(5, 6, 100, 20));
  // The line holds a backslash followed by the letter n; parsing turns the pair into one line
  // break.
  EXPECT_EQ(l.text, L"First\nSecond");
  EXPECT_EQ(l.tip, L"Tip");
  EXPECT_EQ(l.backgroundEnum, L"Backs");
  EXPECT_FALSE(l.marquee);

  const struct {
    const wchar_t* line;
    bool marquee;
  } marquees[] = {
      {L"l,f,0,0,9,0,0,0,0,0,0,10,10,text,tip,enum,", true},  // empty: on
      {L"l,f,0,0,9,0,0,0,0,0,0,10,10,text,tip,enum,1", true},
      {L"l,f,0,0,9,0,0,0,0,0,0,10,10,text,tip,enum,0", false},
      {L"l", true},
  };
  // The marquee is on unless the field says 0, so lines that lack the field altogether keep it on.
  for (const auto& c : marquees) EXPECT_EQ(core::ParseLabelLine(c.line).marquee, c.marquee) << c.line;
}

TEST(ControlLines, SliderAndProgressLines) {
  const core::SliderLine s =
      core::ParseSliderLine(L"volume, TN, TP, TH, TD, 10, 20, 100, 12, horizontal, 50, Volume, 0, 100, Tracks");
  EXPECT_EQ(s.name, L"volume");
  // The four names after the slider's own fill the array in order, so TN lands at 0 and TD at 3.
  EXPECT_EQ(s.thumbParts[0], L"TN");
  EXPECT_EQ(s.thumbParts[3], L"TD");
  EXPECT_EQ(s.rect, Rect(10, 20, 100, 12));
  EXPECT_TRUE(s.horizontal);
  EXPECT_EQ(s.position, 50);
  EXPECT_EQ(s.tip, L"Volume");
  EXPECT_EQ(s.minimum, 0);
  EXPECT_EQ(s.maximum, 100);
  EXPECT_EQ(s.trackEnum, L"Tracks");
  EXPECT_FALSE(core::ParseSliderLine(L"v,a,b,c,d,0,0,1,1,V").horizontal);

  const core::ProgressLine p = core::ParseProgressLine(L"seek, Position, 0, 50, 200, 10, H, MASK, Bars, 0, 1");
  EXPECT_EQ(p.name, L"seek");
  EXPECT_EQ(p.tip, L"Position");
  EXPECT_EQ(p.rect, Rect(0, 50, 200, 10));
  EXPECT_TRUE(p.horizontal);
  EXPECT_EQ(p.regionPart, L"MASK");
  EXPECT_EQ(p.imageEnum, L"Bars");
  // The last two fields work in opposite senses: 0 turns off notifying while dragging, but 1 turns
  // off seeking. When both are missing, as in the shorter line below, both abilities are on.
  EXPECT_FALSE(p.notifyWhileDragging);
  EXPECT_FALSE(p.seekable);
  const core::ProgressLine lower = core::ParseProgressLine(L"seek, t, 0, 0, 1, 1, h");
  EXPECT_FALSE(lower.horizontal) << "only an upper-case H is horizontal";
  EXPECT_TRUE(lower.notifyWhileDragging);
  EXPECT_TRUE(lower.seekable);
}

TEST(ControlLines, EditAndListBoxLines) {
  const core::EditLine e = core::ParseEditLine(L"search, 1, 2, 30, 14, 0, 0, 255, hello, 1, , 0, 1, 0x40");
  EXPECT_EQ(e.name, L"search");
  EXPECT_EQ(e.rect, Rect(1, 2, 30, 14));
  EXPECT_EQ(e.colour, 0xFF0000u);
  EXPECT_EQ(e.text, L"hello");
  EXPECT_TRUE(e.readOnly);
  // The blank between the two commas still takes up a field, so the 0, 1 and 0x40 after it keep
  // their places.
  EXPECT_EQ(e.extra, 1) << "an empty field is 1";
  EXPECT_FALSE(e.digitsOnly);
  EXPECT_TRUE(e.password);
  // Unlike the label's format, 0x40 is not taken as hexadecimal here: reading stops at the x and
  // leaves 0.
  EXPECT_EQ(e.style, 0u) << "style bits are read with the integer rule";
  EXPECT_EQ(core::ParseEditLine(L"e,0,0,1,1,0,0,0,,0,7").extra, 7);

  const core::ListBoxLine l = core::ParseListBoxLine(L"list, 0, 0, 100, 80, 1, 2, 3, Tip, x, y");
  EXPECT_EQ(l.name, L"list");
  EXPECT_EQ(l.rect, Rect(0, 0, 100, 80));
  EXPECT_EQ(l.colour, 0x030201u);
  EXPECT_EQ(l.tip, L"Tip");
}

// Six colours of three numbers each follow the tip, then a number that decides what comes next.
// With 1 the items follow at once; with 2 an image name and four rectangle numbers come first, so
// the items start five fields later.
TEST(ControlLines, ComboLine) {
  const std::wstring colours = L"1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18";
  const core::ComboLine plain = core::ParseComboLine(L"list, 0, 0, 100, 20, Tip, " + colours + L", 1, A, , B");
  EXPECT_EQ(plain.name, L"list");
  EXPECT_FALSE(plain.group);
  EXPECT_EQ(plain.colours[0], 0x030201u);
  // The sixth colour is 16, 17, 18, in hexadecimal 10, 11, 12, stored with the last on top.
  EXPECT_EQ(plain.colours[5], 0x121110u);
  EXPECT_EQ(plain.extra, 1);
  // B is lost because it stands behind an empty field, so an item list cannot contain a gap.
  EXPECT_EQ(plain.items, std::vector<std::wstring>{L"A"}) << "the items end at the first empty field";

  const core::ComboLine grouped =
      core::ParseComboLine(L"list, 0, 0, 100, 20, groupTip, " + colours + L", 2, Looks, 1, 2, 3, 4, One, Two");
  EXPECT_TRUE(grouped.group);
  EXPECT_EQ(grouped.tip, L"Tip");
  EXPECT_EQ(grouped.imageEnum, L"Looks");
  EXPECT_EQ(grouped.imageRect, Rect(1, 2, 3, 4));
  EXPECT_EQ(grouped.items, (std::vector<std::wstring>{L"One", L"Two"}));

  // A line with only a name must give no items instead of reading beyond its fields.
  EXPECT_TRUE(core::ParseComboLine(L"list").items.empty());
}

TEST(ControlLines, TextItemLineAndLineBreaks) {
  const core::TextItemLine t = core::ParseTextItemLine(L"Torva Player, 16, 40, 200, 20, 10, 700, 36, 30, 60, 110");
  EXPECT_EQ(t.text, L"Torva Player");
  EXPECT_EQ(t.rect, Rect(16, 40, 200, 20));
  EXPECT_EQ(t.sizePoints, 10);
  EXPECT_EQ(t.weight, 700);
  EXPECT_EQ(t.format, 36u);
  // 30, 60 and 110 are 1E, 3C and 6E in hexadecimal, stored in reverse order.
  EXPECT_EQ(t.colour, 0x6E3C1Eu);

  const struct {
    const wchar_t* text;
    const wchar_t* expanded;
  } cases[] = {
      {L"a\\nb", L"a\nb"}, {L"\\n", L"\n"}, {L"a\\", L"a\\"}, {L"a\\\\nb", L"a\\\nb"}, {L"no break", L"no break"},
  };
  // Only a backslash directly followed by n is replaced, and a backslash cannot escape another: of
  // two before an n the first stays and the second makes the break. One at the end of the text has
  // nothing after it and is kept.
  for (const auto& c : cases) EXPECT_EQ(core::ExpandLineBreaks(c.text), c.expanded);
}
