#include "ControlLines.h"

#include <algorithm>

#include "SkinFields.h"
#include "TextCase.h"

namespace core {

namespace {

std::int32_t NextInt(std::wstring& line, SkinValueFindings* findings) { return NextInteger(line, findings); }
bool NextIntFlag(std::wstring& line, SkinValueFindings* findings) { return NextInt(line, findings) != 0; }

}  // namespace

bool TakeGroupPrefix(std::wstring& text) {
  static const std::wstring kPrefix = L"group";
  if (text.size() < kPrefix.size() || !EqualsIgnoringCase(text.substr(0, kPrefix.size()), kPrefix)) return false;
  text.erase(0, kPrefix.size());
  return true;
}

std::wstring ExpandLineBreaks(const std::wstring& text) {
  std::wstring expanded;
  expanded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
      expanded += L'\n';
      ++i;
    } else {
      expanded += text[i];
    }
  }
  return expanded;
}

ButtonLine ParseButtonLine(std::wstring line, SkinValueFindings* findings) {
  std::replace(line.begin(), line.end(), L'\t', L' ');
  ButtonLine b;
  b.name = NextField(line, findings);
  b.rect = ParseRect(line, findings);
  b.tip = NextField(line, findings);
  b.group = TakeGroupPrefix(b.tip);
  b.latched = ParseFlag(NextField(line, findings));
  b.regionPart = NextField(line, findings);
  b.imageEnum = NextField(line, findings);
  b.tipEnum = NextField(line, findings);
  b.caption = NextField(line, findings);
  b.font = NextField(line, findings);
  b.captionEnum = NextField(line, findings);
  return b;
}

LabelLine ParseLabelLine(std::wstring line, SkinValueFindings* findings) {
  LabelLine l;
  l.name = NextField(line, findings);
  l.face = NextField(line, findings);
  l.bold = NextIntFlag(line, findings);
  l.italic = NextIntFlag(line, findings);
  l.sizePoints = NextInt(line, findings);
  l.format = static_cast<std::uint32_t>(ParseNumber(NextField(line, findings), findings));
  l.colour = ParseColor(line, findings);
  l.rect = ParseRect(line, findings);
  l.text = ExpandLineBreaks(NextField(line, findings));
  l.tip = NextField(line, findings);
  l.backgroundEnum = NextField(line, findings);
  const std::wstring marquee = NextField(line, findings);
  l.marquee = marquee.empty() || ParseInteger(marquee, findings) != 0;
  return l;
}

SliderLine ParseSliderLine(std::wstring line, SkinValueFindings* findings) {
  SliderLine s;
  s.name = NextField(line, findings);
  for (std::wstring& part : s.thumbParts) part = NextField(line, findings);
  s.rect = ParseRect(line, findings);
  const std::wstring orientation = NextField(line, findings);
  s.horizontal = !orientation.empty() && FoldAscii(orientation[0]) == L'h';
  s.position = NextInt(line, findings);
  s.tip = NextField(line, findings);
  s.minimum = NextInt(line, findings);
  s.maximum = NextInt(line, findings);
  s.trackEnum = NextField(line, findings);
  return s;
}

ProgressLine ParseProgressLine(std::wstring line, SkinValueFindings* findings) {
  ProgressLine p;
  p.name = NextField(line, findings);
  p.tip = NextField(line, findings);
  p.rect = ParseRect(line, findings);
  const std::wstring orientation = NextField(line, findings);
  p.horizontal = !orientation.empty() && orientation[0] == L'H';
  p.regionPart = NextField(line, findings);
  p.imageEnum = NextField(line, findings);
  const std::wstring notify = NextField(line, findings);
  p.notifyWhileDragging = notify.empty() || notify[0] != L'0';
  p.seekable = NextInt(line, findings) == 0;
  return p;
}

EditLine ParseEditLine(std::wstring line, SkinValueFindings* findings) {
  EditLine e;
  e.name = NextField(line, findings);
  e.rect = ParseRect(line, findings);
  e.colour = ParseColor(line, findings);
  e.text = NextField(line, findings);
  e.readOnly = NextIntFlag(line, findings);
  const std::wstring extra = NextField(line, findings);
  e.extra = extra.empty() ? 1 : ParseInteger(extra, findings);
  e.digitsOnly = NextIntFlag(line, findings);
  e.password = NextIntFlag(line, findings);
  e.style = static_cast<std::uint32_t>(NextInt(line, findings));
  return e;
}

ListBoxLine ParseListBoxLine(std::wstring line, SkinValueFindings* findings) {
  ListBoxLine l;
  l.name = NextField(line, findings);
  l.rect = ParseRect(line, findings);
  l.colour = ParseColor(line, findings);
  l.tip = NextField(line, findings);
  return l;
}

ComboLine ParseComboLine(std::wstring line, SkinValueFindings* findings) {
  ComboLine c;
  c.name = NextField(line, findings);
  c.rect = ParseRect(line, findings);
  c.tip = NextField(line, findings);
  c.group = TakeGroupPrefix(c.tip);
  for (std::uint32_t& colour : c.colours) colour = ParseColor(line, findings);
  c.extra = NextInt(line, findings);
  if (c.group) {
    c.imageEnum = NextField(line, findings);
    c.imageRect = ParseRect(line, findings);
  }
  while (!line.empty()) {
    std::wstring item = NextField(line, findings);
    if (item.empty()) break;
    c.items.push_back(std::move(item));
  }
  return c;
}

TextItemLine ParseTextItemLine(std::wstring line, SkinValueFindings* findings) {
  TextItemLine t;
  t.text = NextField(line, findings);
  t.rect = ParseRect(line, findings);
  t.sizePoints = NextInt(line, findings);
  t.weight = NextInt(line, findings);
  t.format = static_cast<std::uint32_t>(NextInt(line, findings));
  t.colour = ParseColor(line, findings);
  return t;
}

}  // namespace core
