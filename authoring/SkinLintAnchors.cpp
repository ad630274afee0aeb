// Anchor sections: the controls their lines name, lines that name a control
// again, and stretched controls that the window's smallest size would make
// smaller than the pictures they show whole.
#include <algorithm>
#include <map>

#include "ControlLines.h"
#include "FrameLayout.h"
#include "FrameSizing.h"
#include "FrameStrips.h"
#include "SkinLinter.h"
#include "SkinSectionLines.h"
#include "TextCase.h"

namespace core {

namespace {

// Lists the set edges in the fixed order left, top, right, bottom, so anchors to right and left
// give "left, right". With none set it gives "no edge", which keeps the sentence built around it
// readable.
std::wstring EdgeList(const ControlAnchors& anchors) {
  std::wstring list;
  const auto add = [&list](bool on, const wchar_t* edge) {
    if (!on) return;
    if (!list.empty()) list += L", ";
    list += edge;
  };
  add(anchors.left, L"left"), add(anchors.top, L"top"), add(anchors.right, L"right"), add(anchors.bottom, L"bottom");
  return list.empty() ? L"no edge" : list;
}

// The frame the engine cuts from the dialog section's strips.
FrameMetrics FrameOf(const std::vector<std::wstring>& lines) {
  // Strips whose key is absent or empty keep the default-constructed value. The order top, left,
  // bottom, right matters: each later cut is handed the frame holding the strips cut before it, so
  // swapping two calls would feed a cut with defaults.
  FrameMetrics frame;
  const auto strip = [&lines](const wchar_t* key) { return FindValue(lines, key); };
  if (!strip(L"TopParam").empty()) frame.top = CutTopStrip(ParseFrameValues(strip(L"TopParam"))).strip;
  if (!strip(L"LeftParam").empty()) frame.left = CutLeftStrip(ParseFrameValues(strip(L"LeftParam")), frame).strip;
  if (!strip(L"BottomParam").empty()) {
    frame.bottom = CutBottomStrip(ParseFrameValues(strip(L"BottomParam")), frame).strip;
  }
  if (!strip(L"RightParam").empty()) frame.right = CutRightStrip(ParseFrameValues(strip(L"RightParam")), frame).strip;
  return frame;
}

}  // namespace

// Works on the values ListValues read, which arrive in the order of their key numbers and not of
// their lines in the file. The first line naming a control claims it; later ones are reported
// against it and not checked further.
void SkinLinter::LintAnchors(const SectionView& view, const std::vector<KeyValue>& lines) {
  const std::wstring dialog = L"[" + view.dialog + L"]";
  if (const ProfileSection* section = m_text.FindSection(view.dialog)) {
    if (ParseInteger(FindValue(ViewOf(*section).lines, L"Windowtype")) == 1) {
      Warn(view.section->line, L"section [" + view.section->name + L"] does nothing: " + dialog +
                                   L" is a window of fixed shape, which is never resized");
      return;
    }
  }
  // Looked up by upper-case name, so the case in which the sections spell the dialog does not
  // matter. A dialog with no recorded controls gets the empty list, and then each distinct name is
  // reported as unknown.
  const auto found = m_controls.find(UpperAscii(view.dialog));
  const std::vector<ControlName> none;
  const std::vector<ControlName>& controls = found != m_controls.end() ? found->second : none;
  // Points into lines, which must stay unchanged while this map lives.
  std::map<std::wstring, std::pair<const KeyValue*, ControlAnchors>> anchored;  // by upper-case name
  for (const KeyValue& line : lines) {
    const AnchorLine anchor = ParseAnchorLine(line.value);
    const std::wstring place = KeyPlace(line.key, 1, 1) + L": ";
    const auto earlier = anchored.find(UpperAscii(anchor.name));
    if (earlier != anchored.end()) {
      const KeyValue& first = *earlier->second.first;
      const ControlAnchors& counted = earlier->second.second;
      Warn(line.line, place + (counted == anchor.anchors ? L"" : L"conflicting anchors: ") + Quoted(anchor.name) +
                          L" follows " + EdgeList(counted) + L" by key " + Quoted(first.key) + L" on line " +
                          std::to_wstring(first.line) + L", which counts: this line is never used");
      continue;
    }
    // Recorded before the name is looked up, so an unknown name given twice is reported once as
    // unknown and once as a repetition.
    anchored.emplace(UpperAscii(anchor.name), std::make_pair(&line, anchor.anchors));
    bool named = false;
    // There is no break on a match: when several controls share the name, each is checked for its
    // smallest size.
    for (const ControlName& control : controls) {
      if (!EqualsIgnoringCase(control.name, anchor.name)) continue;
      named = true;
      if (anchor.anchors.Stretches()) CheckStretchedControl(line, control, anchor.anchors, view.dialog);
    }
    if (!named) Warn(line.line, place + L"the dialog " + dialog + L" has no control named " + Quoted(anchor.name));
  }
}

// Lays the control out at the smallest window size and compares the resulting rectangle with the
// least size it needs. Call it only for anchors that stretch the control in some direction.
void SkinLinter::CheckStretchedControl(const KeyValue& line, const ControlName& control, const ControlAnchors& anchors,
                                       const std::wstring& dialog) {
  const ProfileSection* section = m_text.FindSection(dialog);
  if (section == nullptr) return;
  const FrameMetrics frame = FrameOf(ViewOf(*section).lines);
  // The smallest the window gets: the frame's minimum, or a smaller size it opens at.
  const FrameSize minimum = MinimumFrameTrackSize(frame);
  WindowExtent smallest = {minimum.cx, minimum.cy};
  std::wstring why = L"its frame's minimum";
  std::wstring initText = m_text.ReadString(dialog, L"InitSize", L"", kValueReadChars);
  if (!initText.empty()) {
    const SkinRect init = ParseRect(initText);
    const std::int32_t width = init.right - init.left, height = init.bottom - init.top;
    // Each direction is lowered on its own, and an extent of zero or less is ignored. With a
    // minimum of 200 x 150 and an InitSize of 180 x 300, the smallest size becomes 180 x 150, and
    // the message names InitSize as the reason although only the width came from it.
    if ((width > 0 && width < smallest.width) || (height > 0 && height < smallest.height)) {
      if (width > 0) smallest.width = std::min(smallest.width, width);
      if (height > 0) smallest.height = std::min(smallest.height, height);
      why = L"InitSize";
    }
  }
  const SkinRect rect = AnchoredControlRect(control.rect, anchors, FrameSkinExtent(frame), smallest);
  // What the control shows at its own size: a slider's thumb (one column and
  // one row less than its picture); any control, at least a pixel.
  std::int32_t needWidth = 1, needHeight = 1;
  // A thumb name that matches no image part leaves the need at one pixel.
  const auto part = m_imageParts.find(UpperAscii(control.thumb));
  if (!control.thumb.empty() && part != m_imageParts.end()) {
    // A part from 0 to 11 is 11 wide and needs 10; the lower bound of 1 covers tiny, empty or
    // reversed parts.
    needWidth = std::max(1, part->second.right - part->second.left - 1);
    needHeight = std::max(1, part->second.bottom - part->second.top - 1);
  }
  const auto report = [&](const wchar_t* extent, std::int32_t size, std::int32_t need) {
    // A need of 1 is only missed by a size of zero or less, hence the wording "vanish" in that
    // case.
    Warn(line.line, KeyPlace(line.key, 1, 1) + L": " + Quoted(control.name) +
                        L" stretches with the window, and at its smallest size, " + std::to_wstring(smallest.width) +
                        L" x " + std::to_wstring(smallest.height) + L" (" + why + L"), it would be " +
                        std::to_wstring(size) + L" pixels " + extent +
                        (need > 1 ? L", smaller than its thumb (" + std::to_wstring(need) + L" pixels)"
                                  : std::wstring(L" and vanish")));
  };
  const std::int32_t width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Only stretched directions are judged, and each by itself, so one control can get two warnings.
  if (anchors.StretchesWidth() && width < needWidth) report(L"wide", width, needWidth);
  if (anchors.StretchesHeight() && height < needHeight) report(L"high", height, needHeight);
}

}  // namespace core
