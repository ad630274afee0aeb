// The background of a skinned dialog: the frame or the shape picture, the
// fill colours and the texts painted on it. It is composed once per size and
// painted by one copy; after a change of what it is made of (pictures,
// colours, the advanced panel) it is composed anew.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ComposedPicture.h"
#include "SkinDialog.h"
#include "SkinStringInfo.h"

namespace nsSkin {

class CSkinDialogPictures;
class CSkinFrame;
class CSkinIniFile;
class CSkinScale;

using TextItemList = std::vector<std::unique_ptr<_STRING_INFO>>;

class CSkinDialogBackground {
 public:
  // Borrowed: the dialog and the parts the background is drawn from.
  CSkinDialogBackground(CSkinDialog& dialog, const CSkinDialogPictures& pictures, const CSkinFrame& frame)
      : m_dialog(dialog), m_pictures(pictures), m_frame(frame) {}
  CSkinDialogBackground(const CSkinDialogBackground&) = delete;
  CSkinDialogBackground& operator=(const CSkinDialogBackground&) = delete;

  // "OtherColor" and "BKColor" of the section's lines, where they are given.
  void ReadColours(const std::vector<std::wstring>& sectionLines);

  // ---- the text items ("/STRINGSINFO")
  TextItemList& TextItems() { return m_textItems; }
  void BuildTextItems(const CSkinIniFile& skin, const std::wstring& section, const CSkinScale& scale);
  // Each text as the dialog translates it now.
  void RetranslateTextItems();
  void ClearTextItems() { m_textItems.clear(); }

  // Paints the background onto dc (WM_ERASEBKGND's), composing it first when
  // what it is made of or the window's size changed.
  void Erase(HDC dc);
  void Invalidate() { ++m_version; }
  // Memory held by the composed picture.
  std::size_t Bytes() const { return m_composed.IsNull() ? 0 : m_composed.Bytes(); }
  // Lets go of it (a hidden window needs none); the next paint makes it again.
  void Drop();

 private:
  // The background drawn straight onto dc, for a window of width x height;
  // composing: dc holds a picture that drawing may read back.
  void Draw(HDC dc, int width, int height, bool composing);
  void DrawTextItemsDirectly(HDC dc);
  void DrawTextItemsOnBackgrounds(HDC dc);
  // A digest of the text items as they are drawn: their texts may change at any time.
  std::size_t TextItemsDigest() const;

  CSkinDialog& m_dialog;
  const CSkinDialogPictures& m_pictures;
  const CSkinFrame& m_frame;
  COLORREF m_centreColour = CSkinDialog::kNoColour;  // "OtherColor"
  COLORREF m_backgroundColour = RGB(0, 0, 0);        // "BKColor"
  TextItemList m_textItems;
  CComposedPicture m_composed;
  unsigned m_version = 0;               // what the background is made of
  unsigned m_composedVersion = ~0u;     // what m_composed was made of
  std::size_t m_composedTextItems = 0;  // and its text items, as TextItemsDigest gives them
};

}  // namespace nsSkin
