#include "LineLayout.h"

#include "HexColor.h"
#include "SkinFields.h"

namespace core {

SkinFieldValue ReadFieldValue(SkinFieldKind kind, std::wstring& text, SkinValueFindings* findings) {
  SkinFieldValue value;
  switch (kind) {
    case SkinFieldKind::Rect: value.rect = ParseRect(text, findings); break;
    case SkinFieldKind::EdgeRect: value.rect = ParseEdgeRect(text, findings); break;
    case SkinFieldKind::Colour: value.colour = ParseColor(text, findings); break;
    case SkinFieldKind::Integer:
    case SkinFieldKind::IntegerFlag:
      value.text = NextField(text, findings);
      value.integer = ParseInteger(value.text, findings);
      break;
    case SkinFieldKind::PrefixedNumber:
      value.text = NextField(text, findings);
      value.integer = ParseNumber(value.text, findings);
      break;
    case SkinFieldKind::HexColour:
      value.text = NextField(text, findings);
      value.colour = ParseHexColor(value.text, findings);
      break;
    default:  // a syntax of one field, taken as it is written
      value.text = NextField(text, findings);
      break;
  }
  return value;
}

std::size_t FieldWidth(SkinFieldKind kind) {
  switch (kind) {
    case SkinFieldKind::Rect:
    case SkinFieldKind::EdgeRect: return 4;
    case SkinFieldKind::Colour: return 3;
    default: return 1;
  }
}

}  // namespace core
