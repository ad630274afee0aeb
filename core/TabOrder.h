// The order in which the keyboard walks a window's controls: the order the
// skin gives by name, then reading order (rows top to bottom, each row left
// to right), so Tab never jumps back against the eye.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "SkinValueSyntax.h"

namespace core {

// The positions of rects in reading order. A row is opened by its topmost
// rectangle; a rectangle whose top lies above that one's vertical middle
// belongs to its row.
std::vector<std::size_t> ReadingOrder(const std::vector<SkinRect>& rects);

// The names that a comma-separated list of control names holds, in order.
std::vector<std::wstring> ControlNameList(std::wstring list);

// The positions of the controls (names[i] at rects[i]) in the order of
// first: the named ones (names compared without regard to ASCII case) in
// the order it names them, then the others in reading order.
std::vector<std::size_t> TabOrder(const std::vector<SkinRect>& rects, const std::vector<std::wstring>& names,
                                  const std::vector<std::wstring>& first);

}  // namespace core
