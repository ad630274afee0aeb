/*
 * Loads a skin section into a dialog, builds its skinned controls and paints the background behind
 * them. SetSkinFile picks the skin and refills the shared tables; ApplySkin then reads the
 * section, replaces images, frame pieces and controls, and shapes the window, so it has to come
 * second. Painting happens in the background erase, which copies a composed picture and redraws it
 * when the background version, the text items or the window size change. The dialog's own state
 * sits in CSkinDialogParts, while the current skin file and the skin cursor are shared beyond it.
 */
#include "SkinDialogParts.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "DisplayDpi.h"
#include "FrameworkModule.h"
#include "MainWindow.h"
#include "PictureFiles.h"
#include "PictureHeader.h"
#include "ScaledPictures.h"
#include "SkinCursor.h"
#include "SkinEnumManager.h"
#include "SkinFields.h"
#include "SkinFontManager.h"
#include "SkinImageListManager.h"
#include "SkinIniFile.h"
#include "SkinValueSyntax.h"
#include "TextCase.h"
#include "TextFormat.h"
#include "WindowCreationBatch.h"

namespace nsSkin {

namespace {

// SetWindowMask and ApplyResizingMask both cut their regions with this pair, so a skin's masks
// follow one rule.
constexpr COLORREF kMaskWhite = RGB(255, 255, 255);
constexpr COLORREF kMaskTolerance = 0x101010;

// Lets a loaded menu free itself on each return from the right-button handler.
struct MenuDeleter {
  void operator()(HMENU menu) const { ::DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

RECT ToRect(const core::SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The cursor of the skin's "CursorFileName", else the hand, else the arrow.
HCURSOR ChooseSkinCursor(const CSkinIniFile& skin) {
  HCURSOR cursor = nullptr;
  const std::wstring file = skin.ReadString(L"SKININFO", core::SkinKey::CursorFileName);
  // The file name is relative to the skin's folder. A file that fails to load gives null and falls
  // through to the system cursors.
  if (!file.empty()) cursor = LoadSkinCursorFile(GetSkinFolder(skin.Path()) + file);
  if (cursor == nullptr) cursor = ::LoadCursorW(nullptr, IDC_HAND);
  if (cursor == nullptr) cursor = ::LoadCursorW(nullptr, IDC_ARROW);
  return cursor;
}

}  // namespace

CSkinDialog::CSkinDialog(UINT templateId, HINSTANCE resources)
    : CDialog(templateId, resources), m_parts(std::make_unique<CSkinDialogParts>(*this)) {}

CSkinDialog::CSkinDialog(const DLGTEMPLATE* memoryTemplate)
    : CDialog(memoryTemplate), m_parts(std::make_unique<CSkinDialogParts>(*this)) {}

CSkinDialog::CSkinDialog(std::wstring section, UINT templateId, HINSTANCE resources)
    : CDialog(templateId, resources), m_parts(std::make_unique<CSkinDialogParts>(*this, std::move(section))) {}

CSkinDialog::CSkinDialog(std::wstring section, const DLGTEMPLATE* memoryTemplate)
    : CDialog(memoryTemplate), m_parts(std::make_unique<CSkinDialogParts>(*this, std::move(section))) {}

// The controls go while the parts still exist, because DeleteControls also unregisters them from
// the tooltip held there.
CSkinDialog::~CSkinDialog() { DeleteControls(); }

// ---- skin

void CSkinDialog::SetSkinFile(const std::wstring& path, const std::wstring& section) {
  // A switch is all or nothing: a skin this dialog cannot use leaves the one
  // it shows whole, shared tables included.
  if (!m_parts->m_appliedSkinFile.empty() && path != m_parts->m_appliedSkinFile && !CanUseSkin(path, section)) {
    // Puts the shared path back to the skin this dialog still shows. The section name and the
    // tables have not been touched at this point.
    CurrentSkinFile() = m_parts->m_appliedSkinFile;
    return;
  }
  // The tables are refilled when the path changes; another section of the same file reuses them. A
  // dialog that has applied no skin yet gets here without the CanUseSkin check.
  if (path != CurrentSkinFile()) {
    const CPictureDecodeScope decodeOnce;
    SkinImageList().LoadImageList(path);
    SkinEnums().LoadEnums(path);
    SkinFontTable().LoadFonts(path, m_hWnd);
  }
  // Stored after the loads, because the test above compares the new path with the old one.
  CurrentSkinFile() = path;
  m_parts->m_sectionName = section;
}

void CSkinDialog::ApplySkin() {
  CSkinDialogParts& parts = *m_parts;
  const CPictureDecodeScope decodeOnce;
  const CWindowCreationBatch oneHook;  // for the controls made below
  m_parts->InvalidateBackground();
  // The window stays hidden while its controls are torn down and rebuilt, and is shown again at
  // the end if it was visible before.
  const bool wasVisible = IsWindowVisible() != FALSE;
  if (wasVisible) ShowWindow(SW_HIDE);
  DeleteControls();

  const CSkinIniFile skin(CurrentSkinFile());
  const std::wstring folder = GetSkinFolder(skin.Path());
  // The DPI is settled first, since the state images below are loaded at it and ScaledRect depends
  // on it.
  parts.m_dpi = parts.ChooseDpi();
  parts.m_cursor = ChooseSkinCursor(skin);
  SetSkinCursor(parts.m_cursor);

  std::vector<std::wstring> lines;
  skin.ReadSection(parts.m_sectionName.c_str(), lines);
  std::wstring otherColour = CSkinIniFile::FindValue(lines, core::SkinKey::OtherColor);
  if (!otherColour.empty()) parts.m_centreColour = core::ParseColor(otherColour);
  std::wstring backgroundColour = CSkinIniFile::FindValue(lines, core::SkinKey::BKColor);
  if (!backgroundColour.empty()) parts.m_backgroundColour = core::ParseColor(backgroundColour);
  // The type steers much of what follows: a fixed-shape window takes its outline from a mask,
  // while a framed one loses its caption and has the frame's widths taken off its inner rectangle.
  parts.m_windowType = core::ParseInteger(CSkinIniFile::FindValue(lines, core::SkinKey::Windowtype));

  for (const CSkinDialogParts::StateImageKey& key : CSkinDialogParts::StateImageKeys()) {
    parts.LoadStateImage(parts.*key.image, folder, CSkinIniFile::FindValue(lines, key.key));
  }

  // Strips the new skin does not name must not keep the old skin's pieces.
  parts.m_frame = core::FrameMetrics();
  for (CBitmap& piece : parts.m_framePieces) piece = CBitmap();
  parts.CutFrame(lines);

  parts.BuildButtons(skin);
  parts.BuildLabels(skin);
  parts.BuildSliders(skin);
  parts.BuildProgressBars(skin);
  parts.BuildEdits(skin);
  parts.BuildListBoxes(skin);
  parts.BuildComboBoxes(skin);
  parts.BuildTextItems(skin);

  // A fixed-shape window takes its outline and size from the mask that matches its panel state.
  // ApplyMaskKey reads the skin file afresh, so it does not depend on the lines read above.
  if (parts.m_windowType == kFixedShapeWindow) {
    ApplyMaskKey(core::SkinKeyName(parts.m_advancedPanel ? core::SkinKey::MaskWithAdvancedPanel
                                                          : core::SkinKey::MaskNoAdvancedPanel)
                     .c_str());
  }
  parts.ApplyResizingMask(skin);
  // An empty section leaves the applied path as it was, so SetSkinFile still falls back to the
  // last skin that gave this dialog any lines.
  if (!lines.empty()) parts.m_appliedSkinFile = CurrentSkinFile();
  if (wasVisible) ShowWindow(SW_SHOW);
}

// One table pairs each key with its image member for both ApplySkin, which loads the pictures, and
// CanUseSkin, which tests them, so the two agree on what a skin needs. An image added here reaches
// both.
const std::array<CSkinDialogParts::StateImageKey, 5>& CSkinDialogParts::StateImageKeys() {
  static const std::array<StateImageKey, 5> keys = {
      {{core::SkinKey::Main, &CSkinDialogParts::m_mainImage},
       {core::SkinKey::Over, &CSkinDialogParts::m_overImage},
       {core::SkinKey::Down, &CSkinDialogParts::m_downImage},
       {core::SkinKey::Disabled, &CSkinDialogParts::m_disabledImage},
       {core::SkinKey::NormalNoAdvancedPanel, &CSkinDialogParts::m_normalNoAdvancedPanelImage}}};
  return keys;
}

void CSkinDialogParts::LoadStateImage(CBitmap& image, const std::wstring& folder, const std::wstring& name) {
  // An image the skin does not name is dropped, so a skin switch leaves
  // nothing of the old skin behind.
  if (name.empty()) {
    image = CBitmap();
    return;
  }
  CBitmap loaded = LoadPictureFileAt(folder + name, m_dpi, PictureUse::kShown);
  // A named picture that fails to load leaves the image already held. CanUseSkin looks for such
  // pictures before a switch to another file.
  if (!loaded.IsNull()) image = std::move(loaded);
}

RECT CSkinDialogParts::ScaledRect(const core::SkinRect& rect) const { return ToRect(Scaled(rect)); }

// A requested DPI, such as the one TakeAnnouncedDpi stores, wins over the window's own and is
// clamped; zero or less means there is no request.
int CSkinDialogParts::ChooseDpi() const {
  return m_requestedDpi > 0 ? core::ClampDpi(m_requestedDpi) : WindowDpi(m_dialog.m_hWnd);
}

// Accepts a skin when its path is an existing file, its section has lines and each state image it
// names can be loaded. It leaves the dialog's state alone, which is what lets SetSkinFile back
// out. Missing names are accepted, since ApplySkin simply drops those images.
bool CSkinDialog::CanUseSkin(const std::wstring& path, const std::wstring& section) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  const CSkinIniFile skin(path);
  std::vector<std::wstring> lines;
  skin.ReadSection(section.c_str(), lines);
  if (lines.empty()) return false;
  const CPictureDecodeScope decodeOnce;
  const std::wstring folder = GetSkinFolder(skin.Path());
  for (const CSkinDialogParts::StateImageKey& key : CSkinDialogParts::StateImageKeys()) {
    const std::wstring name = CSkinIniFile::FindValue(lines, key.key);
    if (!name.empty() && LoadPictureFile(folder + name).IsNull()) return false;
  }
  return true;
}

// Returns false when the key names no shape or the section gives no file for it, and true
// otherwise, even if the picture could not be loaded.
bool CSkinDialog::ApplyMaskKey(const wchar_t* keyName) {
  // Only the two mask keys name a shape; the key is matched as the platform reads it.
  core::SkinKey key = core::SkinKey::MaskNoAdvancedPanel;
  if (keyName == nullptr) return false;
  if (core::EqualsIgnoringCase(keyName, core::SkinKeyName(core::SkinKey::MaskWithAdvancedPanel))) {
    key = core::SkinKey::MaskWithAdvancedPanel;
  } else if (!core::EqualsIgnoringCase(keyName, core::SkinKeyName(key))) {
    return false;
  }
  const CSkinIniFile skin(CurrentSkinFile());
  const std::wstring file = skin.ReadString(m_parts->m_sectionName.c_str(), key);
  if (file.empty()) return false;
  SIZE size = {};
  const CBitmap mask = LoadPictureFileAt(GetSkinFolder(skin.Path()) + file, m_parts->m_dpi, PictureUse::kShape, &size);
  // A mask that cannot be loaded leaves shape and size as they are.
  if (mask.IsNull()) return true;
  // Set before SetWindowMask runs, which reads the flag to decide whether the offset moves the
  // region.
  m_parts->m_advancedPanel = key != core::SkinKey::MaskNoAdvancedPanel;
  m_parts->InvalidateBackground();

  POINT offset = {0, 0};
  std::wstring offsetText = skin.ReadString(m_parts->m_sectionName.c_str(), core::SkinKey::MaskOffsetSize);
  if (!offsetText.empty()) {
    // NextInteger takes its number off the front of the text, so the order of these two calls is
    // what makes the first number x and the second y.
    offset.x = m_parts->Scaled(core::NextInteger(offsetText));
    offset.y = m_parts->Scaled(core::NextInteger(offsetText));
  }
  SetWindowMask(mask, offset);
  // The skin's offset may be any number: the size is summed without wrapping
  // and kept to what a window can be.
  const auto extent = [](std::int64_t sum) {
    // A width of 300 with an offset of -400 sums to -100 and becomes 0, while a sum past
    // kMaxWindowExtent stops there. The addition is done in 64 bits so that the clamp sees the
    // true value.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, core::kMaxWindowExtent));
  };
  SetWindowPos(nullptr, 0, 0, extent(static_cast<std::int64_t>(size.cx) + offset.x),
               extent(static_cast<std::int64_t>(size.cy) + offset.y), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  std::wstring invalid = skin.ReadString(m_parts->m_sectionName.c_str(), core::SkinKey::InvalidteRect);
  if (!invalid.empty()) {
    const RECT first = m_parts->ScaledRect(core::ParseRect(invalid));
    InvalidateRect(&first, TRUE);
    // The key may hold one rectangle or two: parsing takes the first off the text, and whatever is
    // left gives the second.
    if (!invalid.empty()) {
      const RECT second = m_parts->ScaledRect(core::ParseRect(invalid));
      InvalidateRect(&second, TRUE);
    }
  }
  return true;
}

void CSkinDialog::SetWindowMask(HBITMAP mask, POINT offset) {
  if (m_hWnd == nullptr) return;
  CRgn region = CreateRegionFromBitmap(mask, kMaskWhite, kMaskTolerance);
  if (region.IsNull()) return;
  // Without the advanced panel the outline is shifted by the skin's offset; with it the region
  // stays where the picture puts it.
  if (!m_parts->m_advancedPanel) ::OffsetRgn(region, offset.x, offset.y);
  // The system owns a region once the window has accepted it, so it is moved in and must not be
  // used afterwards.
  SetWindowRgn(std::move(region), TRUE);
}

// Gives the window the outline and size of the skin's resizing mask. m_resizingMask records that
// an outline was set here, which a later skin without the key checks before clearing it. A picture
// that cannot be loaded or turned into a region changes nothing.
void CSkinDialogParts::ApplyResizingMask(const CSkinIniFile& skin) {
  const std::wstring file = skin.ReadString(m_sectionName.c_str(), core::SkinKey::ResizingMask);
  if (file.empty()) {
    // The old skin's outline goes with it.
    if (m_resizingMask) {
      ::SetWindowRgn(m_dialog.m_hWnd, nullptr, FALSE);
      m_resizingMask = false;
    }
    return;
  }
  const CBitmap picture = LoadPictureFileAt(GetSkinFolder(skin.Path()) + file, m_dpi, PictureUse::kShape);
  if (picture.IsNull()) return;
  CRgn region = CreateRegionFromBitmap(picture, kMaskWhite, kMaskTolerance);
  if (region.IsNull()) return;
  RECT box = {};
  ::GetRgnBox(region, &box);
  // The size is that of the region's bounding box, so parts of the picture outside the box add
  // nothing to it.
  m_dialog.SetWindowPos(nullptr, 0, 0, box.right - box.left, box.bottom - box.top,
               SWP_NOMOVE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE);
  // The box has to be read before this call, which gives the region away.
  m_dialog.SetWindowRgn(std::move(region), FALSE);
  m_resizingMask = true;
}

// Takes each control's window out of the tooltip and then clears its list, in that order because
// the handle is read from the control. ApplySkin, OnDestroy and the destructor all call it; a
// repeated call finds the lists empty.
void CSkinDialog::DeleteControls() {
  CSkinDialogParts& parts = *m_parts;
  // Teardown may run with no live tooltip, either before OnInitDialog has created it or after its
  // window is gone.
  const bool hasTip = parts.m_toolTip.m_hWnd != nullptr && parts.m_toolTip.IsWindow();
  parts.ForEachControlList([&parts, hasTip](auto& list) {
    for (const auto& control : list) {
      if (hasTip && control != nullptr && control->ControlWindow() != nullptr) {
        parts.m_toolTip.DelTool(control->ControlWindow(), 1);
      }
    }
    list.clear();
  });
  parts.m_textItems.clear();
}

// ---- attributes

int CSkinDialog::WindowType() const { return m_parts->m_windowType; }
const std::wstring& CSkinDialog::SectionName() const { return m_parts->m_sectionName; }
bool CSkinDialog::AdvancedPanel() const { return m_parts->m_advancedPanel; }
// Sets the flag and invalidates the background but does not reshape the window; that is the work
// of ApplyMaskKey.
void CSkinDialog::SetAdvancedPanel(bool advanced) {
  m_parts->m_advancedPanel = advanced;
  m_parts->InvalidateBackground();
}
HCURSOR CSkinDialog::Cursor() const { return m_parts->m_cursor; }
WORD CSkinDialog::ContextMenuId() const { return m_parts->m_contextMenuId; }
void CSkinDialog::SetContextMenuId(WORD id) { m_parts->m_contextMenuId = id; }
int CSkinDialog::SkinDpi() const { return m_parts->m_dpi; }
HBITMAP CSkinDialog::MainImage() const { return m_parts->MainImage(); }
HBITMAP CSkinDialog::OverImage() const { return m_parts->OverImage(); }
HBITMAP CSkinDialog::DownImage() const { return m_parts->DownImage(); }
HBITMAP CSkinDialog::DisabledImage() const { return m_parts->DisabledImage(); }

std::wstring CSkinDialog::Translated(std::wstring text) { return m_parts->Translated(std::move(text)); }

void CSkinDialog::SetControlTip(HWND control, const std::wstring& text) { m_parts->SetControlTip(control, text); }

// ---- the skinned controls

std::vector<CSkinControlInfo*> CSkinDialogParts::ControlsOf(SkinControlKind kind) const {
  // The pointers are borrowed from the lists and die in DeleteControls, so neither they nor a
  // result of GetControl or FindControl may be kept across ApplySkin.
  std::vector<CSkinControlInfo*> controls;
  const auto take = [&controls](const auto& list) {
    // Null entries are copied too, so a position here matches the position in the typed list.
    for (const auto& control : list) controls.push_back(control.get());
  };
  switch (kind) {
    case SkinControlKind::kButton: take(m_buttons); break;
    case SkinControlKind::kSlider: take(m_sliders); break;
    case SkinControlKind::kLabel: take(m_labels); break;
    case SkinControlKind::kProgressBar: take(m_progressBars); break;
    case SkinControlKind::kEdit: take(m_edits); break;
    case SkinControlKind::kListBox: take(m_listBoxes); break;
    case SkinControlKind::kComboBox: take(m_comboBoxes); break;
  }
  return controls;
}

int CSkinDialog::GetControlCount(SkinControlKind kind) const {
  return static_cast<int>(m_parts->ControlsOf(kind).size());
}

// Null means either an index out of range or an empty slot.
CSkinControl* CSkinDialog::GetControl(SkinControlKind kind, int index) const {
  const std::vector<CSkinControlInfo*> controls = m_parts->ControlsOf(kind);
  if (index < 0 || static_cast<std::size_t>(index) >= controls.size()) return nullptr;
  return controls[index];
}

// Case does not count, and when two controls of a kind share a name the first in list order is
// returned.
CSkinControl* CSkinDialog::FindControl(SkinControlKind kind, const std::wstring& name) const {
  for (CSkinControlInfo* control : m_parts->ControlsOf(kind)) {
    if (control != nullptr && core::EqualsIgnoringCase(control->m_name, name)) return control;
  }
  return nullptr;
}

// ---- notifications

namespace {

// The result is a reference, so a bad index or an empty slot answers with a static empty string
// rather than a temporary.
template <class Control>
const std::wstring& ControlName(const ControlList<Control>& list, int index) {
  static const std::wstring none;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || list[index] == nullptr) return none;
  return list[index]->m_name;
}

}  // namespace

// The versions that take a name do nothing here. Each At version turns a control's list index into
// its name and calls the matching one, dropping an index out of range.
void CSkinDialog::OnProgressChanged(const std::wstring&, int) {}
void CSkinDialog::OnButtonClicked(const std::wstring&) {}
void CSkinDialog::OnButtonClickedAt(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_parts->m_buttons.size()) {
    // An empty slot within the range still makes the call, with an empty name.
    OnButtonClicked(ControlName(m_parts->m_buttons, index));
  }
}
void CSkinDialog::OnSliderChanged(const std::wstring&, int, int) {}
void CSkinDialog::OnSliderChangedAt(int index, int code, int position) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_parts->m_sliders.size()) {
    OnSliderChanged(ControlName(m_parts->m_sliders, index), code, position);
  }
}
void CSkinDialog::OnLabelClicked(const std::wstring&) {}
void CSkinDialog::OnLabelClickedAt(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_parts->m_labels.size()) {
    OnLabelClicked(ControlName(m_parts->m_labels, index));
  }
}
void CSkinDialog::OnComboSelChanged(const std::wstring&, int, const std::wstring&) {}
void CSkinDialog::OnComboSelChangedAt(int index) {
  const ComboBoxList& combos = m_parts->m_comboBoxes;
  // An empty slot is dropped here as well, because the selection has to be read from the control
  // itself.
  if (index < 0 || static_cast<std::size_t>(index) >= combos.size() || combos[index] == nullptr) return;
  std::wstring text;
  const int item = combos[index]->GetSelectedItem(&text);
  OnComboSelChanged(combos[index]->m_name, item, text);
}
void CSkinDialog::OnControlMouseMove(const std::wstring&, int, int) {}
void CSkinDialog::OnEditTextChanged(const std::wstring&, const std::wstring&) {}
void CSkinDialog::OnEditSetFocus() {}
void CSkinDialog::OnEditKillFocus() {}
std::wstring CSkinDialog::GetButtonTipSuffix(const std::wstring&) { return std::wstring(); }
void CSkinDialog::RefreshSkin(const std::wstring& section) { m_parts->RefreshControls(section); }
void CSkinDialog::TranslateText(std::wstring&, UINT) {}
void CSkinDialog::OnProgressChangedAt(int index, int position) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_parts->m_progressBars.size()) {
    OnProgressChanged(ControlName(m_parts->m_progressBars, index), position);
  }
}

// ---- window

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_parts->m_windowType == kFramedWindow) {
    // The frame is recomputed at once: otherwise the system caption stays
    // until the window's size next changes.
    ModifyStyle(WS_CAPTION, WS_SYSMENU, SWP_FRAMECHANGED);
    // Losing the caption changes the client area, so the controls are laid out again.
    LayOutControls();
  }
  // If creation fails the dialog runs without tips; PreTranslateMessage and DeleteControls test
  // for the window before using it.
  if (m_parts->m_toolTip.Create(m_hWnd, TTS_ALWAYSTIP)) {
    m_parts->m_toolTip.Activate(TRUE);
    m_parts->m_toolTip.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0,
                                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    // The automatic setting derives the other delays from this one: 100 ms before a tip appears
    // gives 1000 ms on show and 20 ms between tools.
    m_parts->m_toolTip.SetDelayTime(TTDT_AUTOMATIC, 100);
  }
  return TRUE;
}

BOOL CSkinDialog::PreTranslateMessage(MSG* msg) {
  const BOOL result = CDialog::PreTranslateMessage(msg);
  // The tooltip sees the message even when the base class has handled it, since it times its tips
  // by mouse messages. The base class's result is still the one returned.
  if (m_parts->m_toolTip.m_hWnd != nullptr && m_parts->m_toolTip.IsWindow()) m_parts->m_toolTip.RelayEvent(msg);
  return result;
}

void CSkinDialog::GetInnerRect(RECT* rect) const {
  if (rect == nullptr) return;
  *rect = GetClientRect();
  if (m_parts->m_windowType != kFramedWindow) return;
  // With a client width of 400 and side pieces of 10 and 12, the inner rectangle runs from 10 to
  // 388.
  rect->left += m_parts->m_frame.LeftWidth();
  rect->top += m_parts->m_frame.TopHeight();
  rect->right -= m_parts->m_frame.RightWidth();
  rect->bottom -= m_parts->m_frame.BottomHeight();
}

LRESULT CSkinDialog::OnEraseBackground(UINT, WPARAM wParam, LPARAM, BOOL&) {
  HDC dc = reinterpret_cast<HDC>(wParam);
  CSkinDialogParts& parts = *m_parts;
  const RECT window = GetWindowRect();
  const int width = window.right - window.left, height = window.bottom - window.top;
  // A window larger than any picture is drawn straight on.
  if (!core::WithinPictureLimits(width, height)) {
    DrawBackground(dc, width, height, false);
    return 1;
  }
  const SIZE composed = parts.m_background.Size();
  const std::size_t textItems = parts.TextItemsDigest();
  // The digest catches text items that changed without a new background version; the size test
  // catches a resized window.
  if (parts.m_composedVersion != parts.m_backgroundVersion || parts.m_composedTextItems != textItems ||
      composed.cx != width || composed.cy != height) {
    // The version is spoiled before drawing starts, so a picture left by a failed Recompose cannot
    // pass for current. The real version is stored after success.
    parts.m_composedVersion = ~0u;
    const auto draw = [&](HDC picture) { DrawBackground(picture, width, height, true); };
    if (!parts.m_background.Recompose(width, height, draw)) {
      // Without a composed picture the background goes straight onto the target, and the next
      // erase tries to compose again.
      DrawBackground(dc, width, height, false);
      return 1;
    }
    parts.m_composedVersion = parts.m_backgroundVersion;
    parts.m_composedTextItems = textItems;
  }
  parts.m_background.CopyTo(dc);
  return 1;
}

std::size_t CSkinDialogParts::TextItemsDigest() const {
  std::size_t digest = m_textItems.size();
  // Multiplying before each xor makes the order of values count: from 2, mixing in 5 gives 2000006
  // ^ 5 = 2000003. Fonts and backgrounds enter by handle, not by content.
  const auto mix = [&digest](std::size_t value) { digest = digest * 1000003u ^ value; };
  for (const auto& item : m_textItems) {
    mix(std::hash<std::wstring>()(item->text));
    mix(reinterpret_cast<std::size_t>(item->font.Handle()));
    mix(reinterpret_cast<std::size_t>(item->background.Handle()));
    mix(item->colour), mix(item->format);
    mix(static_cast<std::size_t>(item->rect.left)), mix(static_cast<std::size_t>(item->rect.top));
    mix(static_cast<std::size_t>(item->rect.right)), mix(static_cast<std::size_t>(item->rect.bottom));
  }
  return digest;
}

std::size_t CSkinDialogParts::ComposedPictureBytes() const {
  std::size_t bytes = m_background.IsNull() ? 0 : m_background.Bytes();
  // Buttons, and the controls built on them, keep the pictures of their states.
  const auto add = [&bytes](const auto& list) {
    for (const auto& control : list) bytes += control->ComposedPictureBytes();
  };
  // These are the same four lists that DropComposedPictures goes through; a further kind that
  // keeps composed pictures has to join both.
  add(m_buttons), add(m_labels), add(m_progressBars), add(m_comboBoxes);
  return bytes;
}

void CSkinDialogParts::DropComposedPictures() {
  m_background = CComposedPicture();
  // The spoiled version makes the next erase compose the picture again, so dropping it costs time
  // but loses nothing.
  m_composedVersion = ~0u;
  const auto drop = [](const auto& list) {
    for (const auto& control : list) control->DropComposedPictures();
  };
  drop(m_buttons), drop(m_labels), drop(m_progressBars), drop(m_comboBoxes);
}

LRESULT CSkinDialog::OnShowWindow(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // A hidden dialog holds no composed pictures: they come back with the next paint.
  if (!wParam) m_parts->DropComposedPictures();
  // Left unhandled so that default processing of the show or hide still runs.
  handled = FALSE;
  return 0;
}

// Draws the picture, frame or flat colour first and the text items over it. The target is the
// composed picture when composing is true and the caller's own context when it is false.
void CSkinDialog::DrawBackground(HDC dc, int width, int height, bool composing) {
  if (m_parts->m_windowType == kFixedShapeWindow) {
    const CSkinDialogParts& parts = *m_parts;
    // The picture for the state without the panel is optional; the main image stands in when the
    // skin has none.
    const CBitmap& background = (!parts.m_advancedPanel && !parts.m_normalNoAdvancedPanelImage.IsNull())
                                    ? parts.m_normalNoAdvancedPanelImage
                                    : parts.m_mainImage;
    if (!background.IsNull()) {
      CMemoryDC source(dc);
      CDCSelection selection(source, background);
      const SIZE size = background.GetSize();
      ::BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    }
    DrawTextItemsDirectly(dc);
  } else {
    if (!m_parts->m_mainImage.IsNull()) {
      DrawFrameOnto(dc, composing);
    } else {
      CMemoryDC offscreen(dc);
      CBitmap canvas(::CreateCompatibleBitmap(dc, width, height));
      CDCSelection selection(offscreen, canvas);
      CBrush brush(::CreateSolidBrush(m_parts->m_backgroundColour));
      const RECT all = {0, 0, width, height};
      ::FillRect(offscreen, &all, brush);
      ::BitBlt(dc, 0, 0, width, height, offscreen, 0, 0, SRCCOPY);
    }
    DrawTextItemsOnBackgrounds(dc);
  }
}

void CSkinDialog::DrawTextItemsDirectly(HDC dc) {
  for (const auto& item : m_parts->m_textItems) {
    // Puts the context's font, colour and background mode back after each item, so an item's font
    // does not stay selected in a context that outlives this call.
    CSavedDCState state(dc);
    ::SelectObject(dc, item->font);
    ::SetTextColor(dc, item->colour);
    ::SetBkMode(dc, TRANSPARENT);
    // A copy, because DrawTextW takes a writable rectangle and the item's own must stay as laid
    // out.
    RECT rect = item->rect;
    ::DrawTextW(dc, item->text.c_str(), -1, &rect, core::DrawingTextFormat(item->format));
  }
}

// The text goes onto a scratch copy of its background, so the kept copy stays
// clean and a repaint never draws the text over itself.
void CSkinDialog::DrawTextItemsOnBackgrounds(HDC dc) {
  for (const auto& item : m_parts->m_textItems) {
    const int width = item->rect.right - item->rect.left, height = item->rect.bottom - item->rect.top;
    if (width <= 0 || height <= 0) continue;
    CMemoryDC scratch(dc);
    CBitmap canvas(::CreateCompatibleBitmap(dc, width, height));
    // An item whose scratch surface cannot be made is skipped, and the rest are still drawn.
    if (scratch.IsNull() || canvas.IsNull()) continue;
    // Declared after the canvas so that it is undone first; a bitmap cannot be deleted while it is
    // selected into a context.
    CDCSelection canvasSelection(scratch, canvas);
    // An item without a background of its own starts from the pixels already drawn at its place.
    if (!item->background.IsNull()) {
      CMemoryDC source(dc);
      CDCSelection sourceSelection(source, item->background);
      ::BitBlt(scratch, 0, 0, width, height, source, 0, 0, SRCCOPY);
    } else {
      ::BitBlt(scratch, 0, 0, width, height, dc, item->rect.left, item->rect.top, SRCCOPY);
    }
    {
      CSavedDCState state(scratch);
      ::SelectObject(scratch, item->font);
      ::SetTextColor(scratch, item->colour);
      ::SetBkMode(scratch, TRANSPARENT);
      // The scratch canvas starts at the item's own corner: an item from 40 to 140 is drawn from 0
      // to 100 and copied back to 40.
      RECT rect = {0, 0, width, height};
      ::DrawTextW(scratch, item->text.c_str(), -1, &rect, core::DrawingTextFormat(item->format));
    }
    ::BitBlt(dc, item->rect.left, item->rect.top, width, height, scratch, 0, 0, SRCCOPY);
  }
}

LRESULT CSkinDialog::OnPaint(UINT, WPARAM, LPARAM, BOOL&) {
  CPaintDC paint(m_hWnd);  // validates; the background erase did the drawing
  return 0;
}

LRESULT CSkinDialog::OnLButtonDown(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  HWND target = m_hWnd;
  // A popup moves itself. Another kind of dialog climbs through GetParent until there is none, and
  // that window gets the caption press that starts the drag.
  if ((GetStyle() & WS_POPUP) == 0) {
    for (HWND parent = ::GetParent(target); parent != nullptr; parent = ::GetParent(target)) target = parent;
  }
  ::PostMessageW(target, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
  handled = FALSE;
  return 0;
}

LRESULT CSkinDialog::OnRButtonDown(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The click is left to default processing unless a menu is set and loads. From then on it counts
  // as handled, even if the menu has no popup to show.
  handled = FALSE;
  if (m_parts->m_contextMenuId == 0) return 0;
  OwnedMenu menu(::LoadMenuW(FrameworkModuleInstance(), MAKEINTRESOURCEW(m_parts->m_contextMenuId)));
  if (menu == nullptr) return 0;
  handled = TRUE;
  // LoadMenuW returns a menu bar, while tracking needs a popup, so the bar's first submenu is
  // used. It belongs to the bar and is freed with it.
  HMENU popup = ::GetSubMenu(menu.get(), 0);
  if (popup == nullptr) return 0;
  POINT cursor = {};
  ::GetCursorPos(&cursor);
  ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, 0, m_hWnd, nullptr);
  return 0;
}

void CSkinDialog::TakeAnnouncedDpi(WPARAM wParam) {
  // Both halves carry the same DPI: pixels are square.
  const int dpi = HIWORD(wParam);
  // A wParam of 0x00900090 gives 144. Zero leaves the earlier request in place.
  if (dpi > 0) m_parts->m_requestedDpi = dpi;
}

void CSkinDialog::MoveToSuggestedRect(const RECT* suggested) {
  if (suggested == nullptr) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  // ApplySkin has already sized a fixed-shape window from its mask at the new DPI, so the
  // suggestion gives it a position only.
  if (m_parts->m_windowType == kFixedShapeWindow) flags |= SWP_NOSIZE;
  SetWindowPos(nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, flags);
}

LRESULT CSkinDialog::OnDpiChanged(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
  // The DPI is stored before ApplySkin, whose ChooseDpi reads it. The move comes last because it
  // depends on the window type that ApplySkin reads from the skin.
  TakeAnnouncedDpi(wParam);
  ApplySkin();
  MoveToSuggestedRect(reinterpret_cast<const RECT*>(lParam));
  return 0;
}

LRESULT CSkinDialog::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The controls go while the dialog's window is still there, without waiting for the destructor.
  DeleteControls();
  // A dialog that became the base of skin fonts stops being it: its handle
  // would go stale, and a later window could reuse it.
  if (GetMainWindow() == m_hWnd) SetMainWindow(nullptr);
  handled = FALSE;
  return 0;
}

}  // namespace nsSkin
