/*
 * Pins down which strings are accepted as a single name, a registry path or a relative folder. The
 * two path checks apply similar limits to the parts between backslashes, but differ in how they
 * treat a backslash at the end.
 */
#include <gtest/gtest.h>

#include "InstallationNames.h"

namespace {

// Makes a wide string printable in a failure message: at most 40 characters, with "?" for anything
// outside printable ASCII, so long names and embedded NULs stay readable.
std::string Show(const std::wstring& text) {
  std::string shown;
  for (wchar_t c : text.substr(0, 40)) shown += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  return shown;
}

}  // namespace

// Accepted lengths run from 1 to 255. A dot or space may stand inside a name but not at its end.
// The NUL row gives its length of 10 explicitly, or the string would end at "nul" and pass.
TEST(InstallationNames, NameComponents) {
  const struct {
    std::wstring name;
    bool usable;
  } cases[] = {
      {L"Torva Player", true},
      {L"Player 2.0", true},
      {L"\u00c9diteur", true},
      {std::wstring(255, L'a'), true},
      {L"", false},
      {std::wstring(256, L'a'), false},  // a 1 MB line arrives cut to 1,023 characters
      {L"a\\b", false},
      {L"a/b", false},
      {L"C:", false},
      {L"what?", false},
      {L".", false},
      {L"..", false},
      {L"trailing.", false},
      {L"trailing ", false},
      {std::wstring(L"nul\0inside", 10), false},
      {L"tab\there", false},
  };
  for (const auto& c : cases) EXPECT_EQ(core::IsUsableNameComponent(c.name), c.usable) << Show(c.name);
}

// A leading, trailing or doubled backslash leaves an empty part, which is refused.
TEST(InstallationNames, RegistryPaths) {
  const struct {
    std::wstring path;
    bool usable;
  } cases[] = {
      {L"Software\\Torva Soft\\Torva Player", true},
      {L"Software\\Product.v2", true},
      {L"Software", true},
      {L"", false},
      {L"\\Software\\X", false},
      {L"Software\\", false},
      {L"Software\\\\X", false},
      {L"Software\\" + std::wstring(256, L'x'), false},
      {L"Software\\line\nbreak", false},
  };
  for (const auto& c : cases) EXPECT_EQ(core::IsUsableRegistryPath(c.path), c.usable) << Show(c.path);
}

// Unlike a registry path, a folder may end in one backslash; a second one leaves an empty part.
// Any ".." part is refused, even after a normal folder, so the path cannot climb out of its base.
TEST(InstallationNames, RelativeFolders) {
  const struct {
    std::wstring path;
    bool usable;
  } cases[] = {
      {L"Torva Soft\\Torva Player", true},
      {L"Torva Soft\\Torva Player\\", true},
      {L"Torva", true},
      {L"", false},
      {L"\\", false},
      {L"\\Torva", false},
      {L"C:\\Torva", false},
      {L"..\\..\\Windows", false},
      {L"Torva\\..\\..", false},
      {L"Torva\\\\Player", false},
      {L"Torva\\Player\\\\", false},
      {L"Torva/Player", false},
      {std::wstring(4000, L'x'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(core::IsUsableRelativeFolder(c.path), c.usable) << Show(c.path);
}
