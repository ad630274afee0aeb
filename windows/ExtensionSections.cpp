/*
 * Applies the "/BUTTONSEX" and "/PROGRESSINFOEX" sections that accompany a dialog's section to
 * controls that already exist. Each line is parsed, its control is looked up by name, and its
 * fields and picture are set on that control. A button line with a usable picture path also leaves
 * a record, which the caller's vector owns and the control's window user data points to. Vector
 * and user data have to stay in step, so records are dropped only once no control points at them
 * or after the pointers have been cleared.
 */
#include "ExtensionSections.h"

#include <algorithm>

#include "ExtensionLines.h"
#include "SkinDialogAccess.h"
#include "SkinIniFile.h"
#include "SkinPaths.h"
#include "TextCase.h"

namespace {

// The values of an extension section's keys 1 to N (N lines), empty ones skipped.
std::vector<std::wstring> ExtensionLines(const std::wstring& section) {
  // The section is read once just to count its lines, then each key is read by number. A section
  // with the keys 1, 2 and 5 has three lines, so key 5 is not reached.
  const nsSkin::CSkinIniFile skin(nsSkin::CurrentSkinFile());
  std::vector<std::wstring> lines;
  skin.ReadSection(section.c_str(), lines);
  std::vector<std::wstring> values;
  for (std::size_t key = 1; key <= lines.size(); ++key) {
    std::wstring value = skin.ReadListEntry(section.c_str(), key);
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

// The image of an extension line below the extension pictures' folder; empty
// when its fields would leave that folder. Without an image the entry names
// the folder itself: its control gets a record and, the folder being no
// picture, keeps the images it has.
std::wstring ExtensionImageFile(const std::wstring& base, const std::wstring& image, const std::wstring& imageFolder) {
  // With the base "P\" and no image, the folder "Round" gives "P\Round\", and no folder gives "P\"
  // itself.
  if (image.empty()) {
    if (imageFolder.empty()) return base;
    return core::IsPlainRelativePath(imageFolder) ? base + imageFolder + L"\\" : std::wstring();
  }
  const std::wstring relative = core::ExtensionImagePath(image, imageFolder);
  // An empty result has to stay empty: joined to the base it would name the pictures' folder,
  // which callers take as a valid path.
  return relative.empty() ? relative : base + relative;
}

// The button-family control that found is, or null (an edit box or slider).
nsSkin::CBitmapBtn* AsBitmapButton(const nsSkin::CSkinDialogControls& controls, const nsSkin::CSkinControl* found) {
  // Looks for the same object in the typed lists, which yields a button pointer without a cast
  // from the base class.
  if (found == nullptr) return nullptr;
  nsSkin::CBitmapBtn* button = nullptr;
  const auto take = [found, &button](const auto& list) {
    for (const auto& control : list) {
      if (control.get() == found) button = control.get();
    }
  };
  take(controls.Buttons()), take(controls.Labels()), take(controls.ProgressBars()), take(controls.ComboBoxes());
  return button;
}

}  // namespace

// The order of the kinds decides when names repeat: a button is found before a slider of the same
// name.
nsSkin::CSkinControl* FindModuleControl(const nsSkin::CSkinDialog& dialog, const std::wstring& name) {
  using nsSkin::SkinControlKind;
  for (const SkinControlKind kind :
       {SkinControlKind::kButton, SkinControlKind::kLabel, SkinControlKind::kEdit, SkinControlKind::kProgressBar,
        SkinControlKind::kSlider, SkinControlKind::kComboBox}) {
    if (nsSkin::CSkinControl* found = dialog.FindControl(kind, name)) return found;
  }
  return nullptr;
}

// Call it before adding records for a newly applied skin, as ApplyButtonsExtension does; records
// that controls still use stay.
void DropOrphanedExtensions(const nsSkin::CSkinDialog& dialog, ButtonExtensionRecords& records) {
  // A record lives while a control's user data points at it; the controls of
  // an earlier skin took theirs with them.
  std::vector<const CSkinDialogEx::ButtonExtension*> inUse;
  nsSkin::CSkinDialogAccess(dialog).Controls().ForEachList([&inUse](const auto& list) {
    for (const auto& control : list) {
      const HWND window = control != nullptr ? control->ControlWindow() : nullptr;
      if (window == nullptr) continue;
      // User data is only compared with the records' addresses and never followed, so a value that
      // isn't a record does no harm here.
      inUse.push_back(
          reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(::GetWindowLongPtrW(window, GWLP_USERDATA)));
    }
  });
  records.erase(std::remove_if(records.begin(), records.end(),
                               [&inUse](const std::unique_ptr<CSkinDialogEx::ButtonExtension>& record) {
                                 // Erasing frees the record, as the vector is its only owner.
                                 return std::find(inUse.begin(), inUse.end(), record.get()) == inUse.end();
                               }),
                records.end());
}

// Detaches every record from its control, then frees them all. Clearing the vector first would
// leave the windows with pointers to freed memory, which UpdateButton reads.
void ReleaseExtensions(const nsSkin::CSkinDialog& dialog, ButtonExtensionRecords& records) {
  nsSkin::CSkinDialogAccess(dialog).Controls().ForEachList([&records](const auto& list) {
    for (const auto& control : list) {
      const HWND window = control != nullptr ? control->ControlWindow() : nullptr;
      if (window == nullptr) continue;
      const auto* data =
          reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
      for (const auto& record : records) {
        // Only user data that matches one of these records is reset; any other value stays.
        if (record.get() == data) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      }
    }
  });
  records.clear();
}

// Fields that a line leaves out keep the control's present setting. Sizes and margins go through
// the dialog's scale, while format and colours are taken as they are.
void ApplyButtonsExtension(const nsSkin::CSkinDialog& dialog, const std::wstring& imageFolder,
                           ButtonExtensionRecords& records) {
  const nsSkin::CSkinDialogAccess access(dialog);
  const nsSkin::CSkinScale& scale = access.Scale();
  DropOrphanedExtensions(dialog, records);
  for (const std::wstring& line : ExtensionLines(dialog.SectionName() + L"/BUTTONSEX")) {
    const core::ButtonExtensionLine extension = core::ParseButtonExtensionLine(line);
    nsSkin::CBitmapBtn* control = AsBitmapButton(access.Controls(), FindModuleControl(dialog, extension.control));
    if (control == nullptr) continue;
    if (extension.fontSize) control->SetFontSize(scale.Scaled(*extension.fontSize));
    if (extension.textFormat) control->SetTextFormat(*extension.textFormat);
    if (const auto& m = extension.textMargins) control->SetTextMargins(scale.ScaledRect(*m));
    if (const auto& c = extension.textColours) control->SetTextColors((*c)[0], (*c)[1], (*c)[2], (*c)[3], (*c)[4]);
    const std::wstring path = ExtensionImageFile(imageFolder, extension.image, extension.imageFolder);
    // The text settings above have been applied by now, so a second line for the same control can
    // still change them, though not its picture.
    if (path.empty() || ::GetWindowLongPtrW(*control, GWLP_USERDATA) != 0) continue;  // keeps its first record
    auto record = std::make_unique<CSkinDialogEx::ButtonExtension>();
    record->multiState = extension.multiState;
    record->imagePath = path;
    ::SetWindowLongPtrW(*control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record.get()));
    control->LoadImageStrip(record->imagePath);
    // Moving the owner leaves the record at its address, so the pointer in the user data holds,
    // even when the vector grows.
    records.push_back(std::move(record));
  }
}

// Keeps no records: the picture goes straight to the bar, and of two lines for one bar the later
// is loaded last.
void ApplyProgressExtension(const nsSkin::CSkinDialog& dialog, const std::wstring& imageFolder) {
  const nsSkin::CSkinDialogControls& controls = nsSkin::CSkinDialogAccess(dialog).Controls();
  for (const std::wstring& line : ExtensionLines(dialog.SectionName() + L"/PROGRESSINFOEX")) {
    const core::ProgressExtensionLine extension = core::ParseProgressExtensionLine(line);
    // Skips lines that name no control, or whose name finds an edit or slider first.
    if (AsBitmapButton(controls, FindModuleControl(dialog, extension.control)) == nullptr) continue;
    const std::wstring path = ExtensionImageFile(imageFolder, extension.image, extension.imageFolder);
    if (path.empty()) continue;
    // Searches the bars by name again, since the control found above may be a button or label that
    // shares the name.
    for (const auto& bar : controls.ProgressBars()) {
      if (core::EqualsIgnoringCase(bar->m_name, extension.control)) {
        bar->LoadProgressImage(path);
        break;
      }
    }
  }
}
