/*
 * Writes the template as a run of 16-bit words: the constructor lays down the header, and each
 * AddControl appends one item and raises the count in the header. The order of the appends is the
 * binary format itself and must not change.
 */
#include "DialogTemplate.h"

namespace {
// Offset of the item count in the header: style and extended style come first.
constexpr size_t kCountWord = 4;
}  // namespace

CDialogTemplate::CDialogTemplate(DWORD style, short x, short y, short cx, short cy, const wchar_t* title,
                                 const wchar_t* fontFace, WORD pointSize, DWORD exStyle) {
  // The flag tells the reader whether font fields follow the title, so it must agree with what is
  // appended below, whatever the caller passed.
  if (fontFace != nullptr)
    style |= DS_SETFONT;
  else
    style &= ~static_cast<DWORD>(DS_SETFONT);
  AppendDword(style);
  AppendDword(exStyle);
  AppendWord(0);  // item count
  AppendWord(static_cast<WORD>(x));
  AppendWord(static_cast<WORD>(y));
  AppendWord(static_cast<WORD>(cx));
  AppendWord(static_cast<WORD>(cy));
  AppendWord(0);  // no menu
  AppendWord(0);  // the standard dialog class
  AppendString(title);
  if (fontFace != nullptr) {
    AppendWord(pointSize);
    AppendString(fontFace);
  }
}

CDialogTemplate& CDialogTemplate::AddControl(const wchar_t* className, const wchar_t* text, DWORD style, short x,
                                             short y, short cx, short cy, WORD id, DWORD exStyle) {
  // The item must start on a 4-byte boundary: after 27 words one zero word is added, and it starts
  // at word 28, byte 56.
  AlignToDword();
  AppendDword(style | WS_CHILD);
  AppendDword(exStyle);
  AppendWord(static_cast<WORD>(x));
  AppendWord(static_cast<WORD>(y));
  AppendWord(static_cast<WORD>(cx));
  AppendWord(static_cast<WORD>(cy));
  AppendWord(id);
  AppendString(className);
  AppendString(text);
  AppendWord(0);  // no creation data
  ++m_words[kCountWord];
  return *this;
}

// Low word first, as a DWORD lies in memory: 0x00010002 is stored as 0x0002, 0x0001.
void CDialogTemplate::AppendDword(DWORD value) {
  AppendWord(LOWORD(value));
  AppendWord(HIWORD(value));
}

// Null is written like an empty string, as the terminator alone.
void CDialogTemplate::AppendString(const wchar_t* text) {
  if (text != nullptr)
    for (; *text != L'\0'; ++text) AppendWord(static_cast<WORD>(*text));
  AppendWord(0);
}

void CDialogTemplate::AlignToDword() {
  if (m_words.size() % 2 != 0) AppendWord(0);
}
