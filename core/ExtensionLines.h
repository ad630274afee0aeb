// The lines of a module dialog's extension sections: "/BUTTONSEX" (text
// settings and an image strip for a control of the button family) and
// "/PROGRESSINFOEX" (an image for a progress bar). Their images lie below the
// program's "Skins\Default\" folder, whatever the current skin.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SkinValueSyntax.h"

namespace core {

// "/BUTTONSEX": control name, image file, image folder, multi-state flag (the
// first four lower-cased), font size, text format, text margins, five text
// colours in hexadecimal.
struct ButtonExtensionLine {
  std::wstring control;
  std::wstring image;
  std::wstring imageFolder;
  bool multiState = false;                                  // the fourth field is "1"
  std::optional<std::int32_t> fontSize;                     // pixels, when given
  std::optional<std::uint32_t> textFormat;                  // DrawText flags, when given
  std::optional<SkinRect> textMargins;                      // only when all four fields are there
  std::optional<std::array<std::uint32_t, 5>> textColours;  // only when all five are there
};
ButtonExtensionLine ParseButtonExtensionLine(std::wstring line, SkinValueFindings* findings = nullptr);

// "/PROGRESSINFOEX": control name, image file, image folder, lower-cased.
struct ProgressExtensionLine {
  std::wstring control;
  std::wstring image;
  std::wstring imageFolder;
};
ProgressExtensionLine ParseProgressExtensionLine(std::wstring line, SkinValueFindings* findings = nullptr);

// folder\image, or image without a folder; empty when either would leave the
// extension images' folder.
std::wstring ExtensionImagePath(const std::wstring& image, const std::wstring& imageFolder);

}  // namespace core
