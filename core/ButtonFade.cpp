/*
 * Looks a state change up in a small table and gives the two image slots to fade between. Pairs
 * not listed, such as those with kButtonDisabled, have no fade.
 */
#include "ButtonFade.h"

namespace core {

std::optional<FadeImages> FadeImagesFor(int state, int previousState) {
  struct Row {
    int state, previous;
    FadeImages images;
  };
  // A row reads new state, previous state, then the images from and to.
  static const Row kRows[] = {
      {kButtonHover, kButtonNormal, {kButtonNormal, kButtonHover}},
      {kButtonPressed, kButtonHover, {kButtonHover, kButtonPressed}},
      {kButtonNormal, kButtonHover, {kButtonHover, kButtonNormal}},
      {kButtonNormal, kButtonPressed, {kButtonPressed, kButtonNormal}},
      {kButtonHover, kButtonPressed, {kButtonPressed, kButtonHover}},
      // A press released outside the button leaves previous = state = normal.
      {kButtonNormal, kButtonNormal, {kButtonPressed, kButtonNormal}},
  };
  for (const Row& row : kRows)
    if (row.state == state && row.previous == previousState) return row.images;
  return std::nullopt;
}

}  // namespace core
