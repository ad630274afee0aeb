// Which edges of a control follow which edges of its window as the window is
// resized: a control keeps its distance to the left and top edges unless its
// skin says it follows the right or bottom edge; following both edges of an
// axis, it stretches with the window on that axis.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SkinValueSyntax.h"

namespace core {

enum class AnchorEdge { Left, Top, Right, Bottom };

// The edge a skin's word names ("left", "Right", ...: any case); none for
// another word.
std::optional<AnchorEdge> AnchorEdgeNamed(const std::wstring& word);

struct ControlAnchors {
  bool left = false, top = false, right = false, bottom = false;

  void Add(AnchorEdge edge);
  bool StretchesWidth() const { return left && right; }
  bool StretchesHeight() const { return top && bottom; }
  bool Stretches() const { return StretchesWidth() || StretchesHeight(); }
};

inline bool operator==(const ControlAnchors& a, const ControlAnchors& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct WindowExtent {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The rectangle of a control whose skin rectangle is `control` (laid out for
// a window of `skin` size) in a window of `window` size. An axis on which the
// control names neither edge, or only the near one, keeps its place; only the
// far one, it moves with that edge; both, it stretches, never below nothing.
SkinRect AnchoredControlRect(const SkinRect& control, const ControlAnchors& anchors, WindowExtent skin,
                             WindowExtent window);

}  // namespace core
