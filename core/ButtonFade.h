// The states of a bitmap button and the cross-fade between their images: which
// image a state change fades from and to, and how the fade counter advances.
#pragma once

#include <optional>

namespace core {

// A button's state, also the index of its image slot.
enum ButtonState { kButtonNormal = 0, kButtonHover = 1, kButtonPressed = 2, kButtonDisabled = 3 };
constexpr int kButtonStateCount = 4;

// The fade runs on a 30 ms timer; each tick draws the frame of the counter and
// adds 60, so the frames are 0, 60, 120, 180, 240 and the sixth tick, above
// 255, ends the fade.
constexpr unsigned kFadeTimerPeriodMs = 30;
constexpr int kFadeCounterStep = 60;
constexpr int kFadeCounterLast = 255;

struct FadeImages {
  int from;  // image slot (and its rectangle) shown at the start
  int to;    // image slot shown at the end
};

// The images a fade shows after a change from previous to state; none for a
// change that has no fade, which stops a running one.
std::optional<FadeImages> FadeImagesFor(int state, int previousState);

// The image slot a button draws: a latched button follows its check mark.
inline int DrawnImageSlot(int state, bool latched, bool checked) {
  return latched ? (checked ? kButtonPressed : kButtonNormal) : state;
}

}  // namespace core
