// A picture made for one size shown at another without scaling what it
// shows: the column and the row at its middle are repeated for the extra
// length (or the middle is left out for less), everything else is copied as
// it is, as the frame's strips repeat their patterns. Controls that stretch
// with their window draw the pictures of their skin rectangle so: a plate
// with a border stays a plate with the same border.
#pragma once

#include <vector>

#include "BlitClip.h"

namespace core {

// The copies that show whole.source over whole.dest, grown or shrunk at the
// middle, limited to clip. Each copy is one to one, or one column (row) of
// the source stretched along its length; none for an empty source or dest.
std::vector<BlitRects> GrowAtMiddle(const BlitRects& whole, const SkinRect& clip);

}  // namespace core
