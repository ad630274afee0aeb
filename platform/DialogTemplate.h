// A dialog template built in memory (the DLGTEMPLATE layout: header, then one
// DWORD-aligned item per control), for dialogs that have no resource.
// Coordinates are dialog units.
#pragma once

#include <windows.h>

#include <vector>

class CDialogTemplate {
 public:
  // With a face name the template carries DS_SETFONT and that font.
  CDialogTemplate(DWORD style, short x, short y, short cx, short cy, const wchar_t* title,
                  const wchar_t* fontFace = L"MS Shell Dlg", WORD pointSize = 8, DWORD exStyle = 0);

  // className: a registered class name ("Button", "Edit", TRACKBAR_CLASSW, ...).
  CDialogTemplate& AddControl(const wchar_t* className, const wchar_t* text, DWORD style, short x, short y, short cx,
                              short cy, WORD id, DWORD exStyle = 0);

  // Valid until the template changes or goes.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

 private:
  void AppendWord(WORD word) { m_words.push_back(word); }
  void AppendDword(DWORD value);
  void AppendString(const wchar_t* text);
  void AlignToDword();

  std::vector<WORD> m_words;  // WORD elements keep the template WORD-aligned; items are DWORD-aligned by padding
};
