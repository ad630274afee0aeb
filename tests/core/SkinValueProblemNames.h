// How the tests print what the value readers noted.
#pragma once

#include <string>

#include "SkinValueFindings.h"

// The finding tests compare these phrases literally, so rewording one means changing the expected
// strings as well.
inline std::string ProblemName(core::SkinValueProblem problem) {
  using P = core::SkinValueProblem;
  switch (problem) {
    case P::NotANumber: return "not a number";
    case P::TextAfterNumber: return "text after number";
    case P::NumberOutOfRange: return "out of range";
    case P::NotADigit: return "not a digit";
    case P::IncompleteRect: return "incomplete rectangle";
    case P::IncompleteColour: return "incomplete colour";
    case P::ColourOutOfRange: return "colour out of range";
    case P::NotAHexColour: return "not a hex colour";
    case P::RectLargerThanAnyWindow: return "larger than any window";
  }
  // Reached only by a value without a case; leaving out a default label lets compilers warn when a
  // new problem has no name.
  return "?";
}
