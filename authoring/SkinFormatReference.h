// The reference of the skin format for skin authors (docs/skin-format.md),
// written from the table of keys the engine and the linter share, so that it
// describes exactly what the engine reads.
#pragma once

#include <string>
#include <vector>

namespace core {

// The whole reference as Markdown in UTF-8, lines ending in "\n".
std::string SkinFormatReference();

// The small complete skin definition file the reference shows; it lints clean
// with the pictures SkinFormatExamplePictures names.
const std::wstring& SkinFormatExample();

struct ExamplePicture {
  const wchar_t* path;  // relative to the skin folder
  unsigned width;
  unsigned height;
};
// The pictures of the example, with their sizes.
const std::vector<ExamplePicture>& SkinFormatExamplePictures();

}  // namespace core
