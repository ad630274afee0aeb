// A skinned dialog built from one section of a skin for its pictures: the
// dialog itself and each of its buttons in its four states, as a module
// window shows them. Its pictures are printed, not copied from the screen, so
// a dialog larger than the screen shows whole.
#pragma once

#include <windows.h>

#include <string>

#include "ExtensionSections.h"
#include "GdiObjects.h"
#include "SkinDialog.h"

class CSkinViewDialog : public nsSkin::CSkinDialog {
 public:
  CSkinViewDialog();

  // Whether the engine would build the section: the file holds it and every
  // state picture it names loads.
  static bool CanBuild(const std::wstring& skinFile, const std::wstring& section) {
    return CanUseSkin(skinFile, section);
  }

  // Creates the window hidden and applies the section as a module window
  // does, with its extension sections, laid out for dpi (0: the window's);
  // false when the window fails.
  bool Build(const std::wstring& skinFile, const std::wstring& section, int dpi = 0);
  // Applies the skin file again, shared tables and extension sections
  // included, keeping the window's size.
  void Reapply(const std::wstring& skinFile, const std::wstring& section);
  bool IsFramed() const { return WindowType() == kFramedWindow; }
  bool HasButtons() const { return GetControlCount(nsSkin::SkinControlKind::kButton) > 0; }

  // A sheet with a row per button: its name, then normal, hover, pressed and
  // disabled. The window is shown and activated on the way: a button takes the
  // hover state only in an active window.
  CBitmap RenderButtonSheet();

 private:
  void ApplyExtensions();

  ButtonExtensionRecords m_extensions;
};
