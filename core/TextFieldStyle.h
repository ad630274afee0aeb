// How a skin draws the text fields of a dialog (edit boxes, list boxes and
// the typing fields of combo boxes) when its dialog section asks for it with
// "TextFields": on the picture behind them or a colour of the skin, their
// text in their lines' colours, the selection in the skin's colours, and
// the text kept off the fields' edges. Without the key the fields look as
// they always have.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The inset of a field's text from its window's edges, in pixels.
struct TextFieldInsets {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

inline bool operator==(const TextFieldInsets& a, const TextFieldInsets& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct TextFieldStyle {
  // Pixels between a field's edges and its text at 96 DPI when the skin gives none.
  static constexpr std::int32_t kDefaultPadding = 3;

  bool drawn = false;                         // "TextFields": the skin draws its text fields
  std::optional<std::uint32_t> fill;          // "TextFieldColor": instead of the picture behind them
  std::optional<std::uint32_t> selection;     // "SelectionColor"
  std::optional<std::uint32_t> selectedText;  // "SelectionTextColor"
  std::int32_t padding = kDefaultPadding;     // "TextPadding", at 96 DPI
};

// The style the dialog section's lines give.
TextFieldStyle TextFieldStyleOf(const std::vector<std::wstring>& sectionLines);

// A field of one line (an edit box, a combo box's typing field) width x
// height: padding at the sides, the line of lineHeight centred between top
// and bottom; the text keeps at least one pixel.
TextFieldInsets SingleLineInsets(std::int32_t width, std::int32_t height, std::int32_t lineHeight,
                                 std::int32_t padding);
// A field of rows (a list box): padding on every side, the rows keeping at
// least one pixel.
TextFieldInsets BoxInsets(std::int32_t width, std::int32_t height, std::int32_t padding);

// Text that cannot be changed (a disabled or read-only field): its colour
// halfway to the field's.
std::uint32_t MutedTextColour(std::uint32_t text, std::uint32_t field);
// What a caret must hold for the platform, which inverts the field's pixels
// with it, to show it in the text's colour.
std::uint32_t CaretColour(std::uint32_t text, std::uint32_t field);

}  // namespace core
