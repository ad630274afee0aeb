// The text-entry controls on the sheet of skinned controls: combo boxes
// (closed with a selection, with the drop-down list open, editable with the
// auto-complete list open over translucent rows), an edit box and a list box
// with a selection over the sheet's background.
//
// The lists are pop-up windows of their own, and the focus rules let only one
// be open at a time: each is captured while it is open and laid onto the
// sheet's picture where it showed on the screen.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "BitmapComboBox.h"
#include "BitmapEdit.h"
#include "BitmapListBox.h"
#include "GdiObjects.h"

class TextControlSection {
 public:
  // The section's height on the sheet.
  static constexpr int kHeight = 300;

  TextControlSection();
  ~TextControlSection();
  TextControlSection(const TextControlSection&) = delete;
  TextControlSection& operator=(const TextControlSection&) = delete;

  // Makes the controls in sheet from top down; background is the sheet's
  // picture (borrowed), which the list box takes its part of.
  void Create(HWND sheet, HBITMAP background, int top);
  // Selections and texts, and the open lists captured.
  void SetStates();
  // The section's headings and captions.
  void DrawCaptions(HDC dc, int top) const;
  // Lays the captured lists onto picture, a capture of sheet.
  void DrawOpenLists(HBITMAP picture, HWND sheet) const;

 private:
  struct OpenList {
    CBitmap picture;
    RECT screen;
    BYTE opacity;
  };
  void CaptureOpenList(nsSkin::CSkinListPopup* list);

  std::wstring m_historyPath;
  CBitmap m_comboFaces;
  std::array<nsSkin::CBitmapComboBox, 3> m_combos;
  nsSkin::CBitmapEdit m_edit;
  nsSkin::CBitmapListBox m_list;
  std::vector<OpenList> m_openLists;
};
