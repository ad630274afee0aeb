/*
 * Picks a skin folder's definition file through a chain of steps, any of which falls back to
 * skin.ini when it yields nothing.
 */
#include "SkinFileChoice.h"

#include "AnsiText.h"
#include "FileSystem.h"
#include "LanguageSkinFiles.h"
#include "SkinIniFile.h"

namespace nsSkin {

std::wstring ChooseDefinitionFile(const std::wstring& folder,
                                  const std::function<std::optional<unsigned long>()>& language) {
  const std::wstring listFile = folder + L"LanguangeAssociatedFiles.ini";
  const std::optional<unsigned long> chosen = PathExists(listFile) ? language() : std::nullopt;
  // Tests that a language was given, not its value, so 0 counts too.
  if (chosen) {
    // A small text file: its first megabyte is all a list may hold.
    const std::optional<std::string> text = ReadFileBytes(listFile, 1 << 20);
    const std::string name = text ? core::FindLanguageSkinFile(*text, *chosen) : std::string();
    if (!name.empty()) {
      const std::wstring file = SkinFilePath(folder, AnsiToWide(name));
      // The list may name a file that is not there.
      if (!file.empty() && PathExists(file)) return file;
    }
  }
  return folder + L"skin.ini";
}

}  // namespace nsSkin
