#include "SkinSyntaxText.h"

namespace core {

namespace {

using V = SkinValueKind;
using F = SkinFieldKind;

}  // namespace

SkinSyntaxText SkinValueKindText(SkinValueKind kind) {
  switch (kind) {
    case V::Text: return {L"text", L"the value as written"};
    case V::Integer:
      return {L"integer", L"decimal digits with an optional sign; reading stops at the first other character"};
    case V::IntegerPair: return {L"two integers", L"two integer fields"};
    case V::Colour: return {L"colour", L"three integer fields red, green, blue; each counts by its low 8 bits"};
    case V::Rect: return {L"rectangle", L"four integer fields x, y, width, height"};
    case V::OneOrTwoRects:
      return {L"one or two rectangles", L"a rectangle, optionally followed by the four fields of a second"};
    case V::FrameValues: return {L"frame strip", L"six integer fields"};
    case V::Picture: return {L"picture", L"a BMP, JPEG or GIF file, named relative to the skin folder"};
    case V::BitmapFile: return {L"bitmap file", L"a BMP file, named relative to the skin folder"};
    case V::CursorFile: return {L"cursor file", L"a .cur or .ani file, named relative to the skin folder"};
    case V::ControlNames:
      return {L"control names", L"names of controls of the dialog's control sections, separated by commas"};
  }
  return {};
}

SkinSyntaxText SkinFieldKindText(SkinFieldKind kind) {
  switch (kind) {
    case F::Name: return {L"name", L"text that names the thing for others"};
    case F::Text: return {L"text", L"the field as written"};
    case F::TranslatedText: return {L"translated text", L"text that module windows pass through their translator"};
    case F::Integer: return {L"integer", L"decimal digits with an optional sign"};
    case F::IntegerFlag: return {L"0 or 1", L"an integer: any value but 0 is on"};
    case F::LetterFlag: return {L"T or F", L"on when the field begins with \"T\" (upper case)"};
    case F::PrefixedNumber: return {L"number", L"hexadecimal after \"0x\", octal after a leading \"0\", else decimal"};
    case F::Orientation: return {L"orientation", L"\"H\" for horizontal, anything else for vertical"};
    case F::Rect: return {L"rectangle", L"four integer fields x, y, width, height"};
    case F::EdgeRect: return {L"edges", L"four integer fields left, top, right, bottom"};
    case F::Colour: return {L"colour", L"three integer fields red, green, blue"};
    case F::HexColour:
      return {L"hexadecimal colour", L"up to four pairs of hexadecimal digits, the first pair red (\"FF8000\")"};
    case F::ImagePart: return {L"image part", L"the name of an [IMAGELISTINFO] part, in any case"};
    case F::Enumeration: return {L"enumeration", L"the name of an [ENUMS] line, in any case"};
    case F::FontName: return {L"font", L"the name of a [FONTSINFO] line, in its exact case"};
    case F::ExtensionImage:
      return {L"Default skin bitmap", L"a BMP file in the Default skin's folder (or the folder of the next field)"};
    case F::ExtensionFolder: return {L"Default skin folder", L"a folder inside the Default skin's folder"};
    case F::Edge: return {L"edge", L"\"left\", \"top\", \"right\" or \"bottom\", in any case"};
  }
  return {};
}

}  // namespace core
