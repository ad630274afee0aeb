// The extension sections of a module window's skin: "/BUTTONSEX" (text
// settings and a picture strip for a control of the button family) and
// "/PROGRESSINFOEX" (a picture for a progress bar), applied to a dialog that
// is already built. Module windows apply them after their skin; previews of a
// skin apply them the same way, so they show the window as a module does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SkinDialogEx.h"

using ButtonExtensionRecords = std::vector<std::unique_ptr<CSkinDialogEx::ButtonExtension>>;

// A control by name as module windows find one: the buttons, labels, edit
// boxes, progress bars, sliders and combo boxes, in that order. Borrowed.
nsSkin::CSkinControl* FindModuleControl(const nsSkin::CSkinDialog& dialog, const std::wstring& name);

// imageFolder: the folder of the extension pictures (the program's
// "Skins\Default\"), ending in a backslash. A control keeps the record (its
// user data) of an earlier pass; records no control points at go first.
void ApplyButtonsExtension(const nsSkin::CSkinDialog& dialog, const std::wstring& imageFolder,
                           ButtonExtensionRecords& records);
void ApplyProgressExtension(const nsSkin::CSkinDialog& dialog, const std::wstring& imageFolder);

// Deletes the records no control points at any more.
void DropOrphanedExtensions(const nsSkin::CSkinDialog& dialog, ButtonExtensionRecords& records);
// Deletes every record, clearing the user data of the controls that point at one.
void ReleaseExtensions(const nsSkin::CSkinDialog& dialog, ButtonExtensionRecords& records);
