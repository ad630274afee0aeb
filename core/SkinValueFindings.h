// What the value readers met on the way. The skin readers never fail (a
// malformed number reads as what its digits give); given a findings record,
// they note in it every field they took and every value they had to bend, so
// a tool can tell a skin's author. The engine gives none, and nothing is noted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace core {

enum class SkinValueProblem {
  NotANumber,               // an integer without digits ("x", "-")
  TextAfterNumber,          // digits followed by other characters ("12px", "1.5")
  NumberOutOfRange,         // beyond 32 bits
  NotADigit,                // a prefixed number with a character that is no digit of its base ("09", "0x1G")
  IncompleteRect,           // some but not all of a rectangle's four fields given
  IncompleteColour,         // some but not all of a colour's three fields given
  ColourOutOfRange,         // a colour component outside 0-255
  NotAHexColour,            // a hexadecimal colour with other characters or more than four bytes
  RectLargerThanAnyWindow,  // a width or height beyond kMaxWindowExtent
};

struct SkinValueFinding {
  SkinValueProblem problem;
  std::size_t firstField;  // 1-based; 0 when the value was read whole, not as fields
  std::size_t lastField;   // the same as firstField unless a rectangle or colour
  std::wstring text;       // the field read, or the value; a group's fields joined by ", "
  std::size_t given = 0;   // of a rectangle or colour: how many of its fields are given
};

// One value or line's findings: a tool gives a fresh record to each reader
// call (or to the calls that read one value field by field).
class SkinValueFindings {
 public:
  const std::vector<SkinValueFinding>& Findings() const { return m_findings; }
  // Fields taken off the value so far.
  std::size_t FieldsTaken() const { return m_fieldsTaken; }

  // ---- for the readers
  void NoteFieldTaken() { ++m_fieldsTaken; }
  // Readers that split a value into all its fields first say which one they convert.
  void SetField(std::size_t field) { m_fieldsTaken = field; }
  void Report(SkinValueProblem problem, std::size_t firstField, std::size_t lastField, const std::wstring& text,
              std::size_t given = 0) {
    m_findings.push_back(SkinValueFinding{problem, firstField, lastField, text, given});
  }

 private:
  std::size_t m_fieldsTaken = 0;
  std::vector<SkinValueFinding> m_findings;
};

}  // namespace core
