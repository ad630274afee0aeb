/*
 * Turns the text line of a control into a struct by taking fields off the front of the line one
 * after the other. The order of the statements is therefore the order of the fields, and moving
 * one shifts the meaning of the rest. Each parser works on its own copy of the line, so the
 * caller's text stays whole.
 */
#include "ControlLines.h"

#include <algorithm>

#include "SkinFields.h"
#include "TextCase.h"

namespace core {

namespace {

std::int32_t NextInt(std::wstring& line) { return ParseInteger(NextField(line)); }
bool NextIntFlag(std::wstring& line) { return NextInt(line) != 0; }

}  // namespace

bool TakeGroupPrefix(std::wstring& text) {
  static const std::wstring kPrefix = L"group";
  // "groupPlay" becomes "Play" and gives true; "gro" is too short and stays as it is.
  if (text.size() < kPrefix.size() || !EqualsIgnoringCase(text.substr(0, kPrefix.size()), kPrefix)) return false;
  text.erase(0, kPrefix.size());
  return true;
}

std::wstring ExpandLineBreaks(const std::wstring& text) {
  std::wstring expanded;
  expanded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has no partner and is copied as it stands.
    if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
      expanded += L'\n';
      ++i;
    } else {
      expanded += text[i];
    }
  }
  return expanded;
}

ButtonLine ParseButtonLine(std::wstring line) {
  // Done before the split, so tabs inside the tip and caption become spaces too.
  std::replace(line.begin(), line.end(), L'\t', L' ');
  ButtonLine b;
  b.name = NextField(line);
  b.rect = ParseRect(line);
  b.tip = NextField(line);
  b.group = TakeGroupPrefix(b.tip);
  b.latched = ParseFlag(NextField(line));
  b.regionPart = NextField(line);
  b.imageEnum = NextField(line);
  b.tipEnum = NextField(line);
  b.caption = NextField(line);
  b.font = NextField(line);
  b.captionEnum = NextField(line);
  return b;
}

LabelLine ParseLabelLine(std::wstring line) {
  LabelLine l;
  l.name = NextField(line);
  l.face = NextField(line);
  l.bold = NextIntFlag(line);
  l.italic = NextIntFlag(line);
  l.sizePoints = NextInt(line);
  l.format = static_cast<std::uint32_t>(ParseNumber(NextField(line)));
  l.colour = ParseColor(line);
  l.rect = ParseRect(line);
  l.text = ExpandLineBreaks(NextField(line));
  l.tip = NextField(line);
  l.backgroundEnum = NextField(line);
  const std::wstring marquee = NextField(line);
  // A missing field means on; a field that parses to 0 turns the marquee off.
  l.marquee = marquee.empty() || ParseInteger(marquee) != 0;
  return l;
}

SliderLine ParseSliderLine(std::wstring line) {
  SliderLine s;
  s.name = NextField(line);
  for (std::wstring& part : s.thumbParts) part = NextField(line);
  s.rect = ParseRect(line);
  const std::wstring orientation = NextField(line);
  // Anything but a leading h or H, an empty field included, makes the slider vertical.
  s.horizontal = !orientation.empty() && FoldAscii(orientation[0]) == L'h';
  s.position = NextInt(line);
  s.tip = NextField(line);
  s.minimum = NextInt(line);
  s.maximum = NextInt(line);
  s.trackEnum = NextField(line);
  return s;
}

ProgressLine ParseProgressLine(std::wstring line) {
  ProgressLine p;
  p.name = NextField(line);
  p.tip = NextField(line);
  p.rect = ParseRect(line);
  const std::wstring orientation = NextField(line);
  // Only a capital H counts here.
  p.horizontal = !orientation.empty() && orientation[0] == L'H';
  p.regionPart = NextField(line);
  p.imageEnum = NextField(line);
  const std::wstring notify = NextField(line);
  // Only the first character is looked at: "01" switches the reports off, while an empty field
  // leaves them on.
  p.notifyWhileDragging = notify.empty() || notify[0] != L'0';
  // The field is inverted: 0 makes the bar seekable, other numbers lock it.
  p.seekable = NextInt(line) == 0;
  return p;
}

EditLine ParseEditLine(std::wstring line) {
  EditLine e;
  e.name = NextField(line);
  e.rect = ParseRect(line);
  e.colour = ParseColor(line);
  e.text = NextField(line);
  e.readOnly = NextIntFlag(line);
  const std::wstring extra = NextField(line);
  // A missing field counts as 1, unlike a written 0.
  e.extra = extra.empty() ? 1 : ParseInteger(extra);
  e.digitsOnly = NextIntFlag(line);
  e.password = NextIntFlag(line);
  e.style = static_cast<std::uint32_t>(NextInt(line));
  return e;
}

ListBoxLine ParseListBoxLine(std::wstring line) {
  ListBoxLine l;
  l.name = NextField(line);
  l.rect = ParseRect(line);
  l.colour = ParseColor(line);
  l.tip = NextField(line);
  return l;
}

ComboLine ParseComboLine(std::wstring line) {
  ComboLine c;
  c.name = NextField(line);
  c.rect = ParseRect(line);
  c.tip = NextField(line);
  c.group = TakeGroupPrefix(c.tip);
  for (std::uint32_t& colour : c.colours) colour = ParseColor(line);
  c.extra = NextInt(line);
  // Lines outside a group lack these two fields; reading them there would swallow the first items.
  if (c.group) {
    c.imageEnum = NextField(line);
    c.imageRect = ParseRect(line);
  }
  while (!line.empty()) {
    std::wstring item = NextField(line);
    // An empty field ends the list, so items behind it are dropped.
    if (item.empty()) break;
    c.items.push_back(std::move(item));
  }
  return c;
}

TextItemLine ParseTextItemLine(std::wstring line) {
  TextItemLine t;
  t.text = NextField(line);
  t.rect = ParseRect(line);
  t.sizePoints = NextInt(line);
  t.weight = NextInt(line);
  t.format = static_cast<std::uint32_t>(NextInt(line));
  t.colour = ParseColor(line);
  return t;
}

}  // namespace core
