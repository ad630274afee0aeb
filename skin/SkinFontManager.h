// The named text styles of the current skin ("FONTSINFO"), shared by every
// skinned dialog of the process.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "GdiObjects.h"
#include "SkinFontKey.h"
#include "SkinTableLines.h"

namespace nsSkin {

struct SkinFontEntry {
  core::SkinFontLine style;  // the line's fields
  core::SkinFontKey key;     // weight, underline, italic, size and face of the line
  CFont* font = nullptr;     // borrowed from the font cache; set by FindFont
};

class CSkinFontManager {
 public:
  // Replaces the entries by the file's "FONTSINFO" list; false (entries kept)
  // when the file does not exist. A dialog window given here becomes the base
  // of skin fonts when the application has named no main window.
  bool LoadFonts(const std::wstring& path, HWND window);
  // The first entry named exactly so (case-sensitive), its font made; none otherwise.
  SkinFontEntry* FindFont(const std::wstring& name);
  std::size_t Count() const { return m_entries.size(); }

 private:
  std::vector<std::unique_ptr<SkinFontEntry>> m_entries;
};

CSkinFontManager& SkinFontTable();

}  // namespace nsSkin
