/*
 * Turns the font lines of a skin file into named entries at load time, and fetches the font itself
 * only when an entry is looked up by name.
 */
#include "SkinFontManager.h"

#include "MainWindow.h"
#include "SkinFonts.h"
#include "SkinIniFile.h"

namespace nsSkin {

bool CSkinFontManager::LoadFonts(const std::wstring& path, HWND window) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  if (window != nullptr && GetMainWindow() == nullptr) SetMainWindow(window);
  // Destroys the old entries, so a pointer from FindFont must not be kept across a load.
  m_entries.clear();
  for (const std::wstring& line : CSkinIniFile(path).ReadNumberedList(L"FONTSINFO")) {
    auto entry = std::make_unique<SkinFontEntry>();
    entry->style = core::ParseFontLine(line);
    entry->key = MakeSkinFontKey(entry->style.weight, entry->style.underline != 0, entry->style.italic != 0,
                                 entry->style.sizePoints, entry->style.face);
    m_entries.push_back(std::move(entry));
  }
  return true;
}

SkinFontEntry* CSkinFontManager::FindFont(const std::wstring& name) {
  for (auto& entry : m_entries) {
    if (entry->style.name == name) {
      // Fetched anew at each lookup; an entry that was never looked up still has a null font.
      entry->font = GetSkinFont(entry->key);
      return entry.get();
    }
  }
  return nullptr;
}

CSkinFontManager& SkinFontTable() {
  static CSkinFontManager table;
  return table;
}

}  // namespace nsSkin
