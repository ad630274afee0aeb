#include "ControlAnchors.h"

#include <algorithm>
#include <limits>

#include "TextCase.h"

namespace core {

namespace {

struct Span {
  std::int64_t from, to;
};

// One axis: near and far edge of the control, and how far the window's far
// edge moved.
Span Follow(std::int64_t from, std::int64_t to, bool nearFollows, bool farFollows, std::int64_t moved) {
  if (farFollows && nearFollows) return {from, std::max(from, to + moved)};
  if (farFollows) return {from + moved, to + moved};
  return {from, to};
}

std::int32_t Narrow(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::optional<AnchorEdge> AnchorEdgeNamed(const std::wstring& word) {
  if (EqualsIgnoringCase(word, L"left")) return AnchorEdge::Left;
  if (EqualsIgnoringCase(word, L"top")) return AnchorEdge::Top;
  if (EqualsIgnoringCase(word, L"right")) return AnchorEdge::Right;
  if (EqualsIgnoringCase(word, L"bottom")) return AnchorEdge::Bottom;
  return std::nullopt;
}

void ControlAnchors::Add(AnchorEdge edge) {
  switch (edge) {
    case AnchorEdge::Left: left = true; break;
    case AnchorEdge::Top: top = true; break;
    case AnchorEdge::Right: right = true; break;
    case AnchorEdge::Bottom: bottom = true; break;
  }
}

SkinRect AnchoredControlRect(const SkinRect& control, const ControlAnchors& anchors, WindowExtent skin,
                             WindowExtent window) {
  const Span x =
      Follow(control.left, control.right, anchors.left, anchors.right, std::int64_t{window.width} - skin.width);
  const Span y =
      Follow(control.top, control.bottom, anchors.top, anchors.bottom, std::int64_t{window.height} - skin.height);
  return {Narrow(x.from), Narrow(y.from), Narrow(x.to), Narrow(y.to)};
}

}  // namespace core
