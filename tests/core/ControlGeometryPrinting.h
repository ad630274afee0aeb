// How failures print the geometry of the skinned controls.
#pragma once

#include <ostream>

#include "BlitClip.h"
#include "SliderGeometry.h"

namespace core {

inline void PrintTo(const SkinRect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

inline void PrintTo(const BlitRects& b, std::ostream* out) {
  *out << "source ";
  PrintTo(b.source, out);
  *out << " onto ";
  PrintTo(b.dest, out);
}

inline void PrintTo(const SliderPoint& p, std::ostream* out) { *out << "(" << p.x << "," << p.y << ")"; }

}  // namespace core
