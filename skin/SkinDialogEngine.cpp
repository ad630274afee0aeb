#include "SkinDialogEngine.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "FrameworkModule.h"
#include "MainWindow.h"
#include "PictureFiles.h"
#include "ScaledPictures.h"
#include "PictureHeader.h"
#include "SkinControlBuild.h"
#include "SkinCursor.h"
#include "SkinIniFile.h"
#include "TextCase.h"
#include "WindowCreationBatch.h"

namespace nsSkin {

namespace {

constexpr COLORREF kMaskWhite = RGB(255, 255, 255);
constexpr COLORREF kMaskTolerance = 0x101010;

struct MenuDeleter {
  void operator()(HMENU menu) const { ::DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

// The cursor of the skin's "CursorFileName", else the hand, else the arrow.
HCURSOR ChooseSkinCursor(const CSkinIniFile& skin) {
  HCURSOR cursor = nullptr;
  const std::wstring file = skin.ReadString(L"SKININFO", core::SkinKey::CursorFileName);
  if (!file.empty()) cursor = LoadSkinCursorFile(SkinFilePath(GetSkinFolder(skin.Path()), file));
  if (cursor == nullptr) cursor = ::LoadCursorW(nullptr, IDC_HAND);
  if (cursor == nullptr) cursor = ::LoadCursorW(nullptr, IDC_ARROW);
  return cursor;
}

}  // namespace

CSkinDialogEngine::CSkinDialogEngine(CSkinDialog& dialog, std::wstring section)
    : m_dialog(dialog),
      m_keyboard(dialog, m_controls),
      m_accessible(dialog, m_controls, m_keyboard),
      m_frame(dialog, m_controls),
      m_background(dialog, m_pictures, m_frame),
      m_section(std::move(section)),
      m_windowType(CSkinDialog::kFramedWindow) {}

void CSkinDialogEngine::SetAdvancedPanel(bool advanced) {
  m_advancedPanel = advanced;
  m_background.Invalidate();
}

// ---- building

void CSkinDialogEngine::Apply() {
  const CPictureDecodeScope decodeOnce;
  const CWindowCreationBatch oneHook;  // for the controls made below
  m_background.Invalidate();
  // A shown dialog stays shown, its old picture on the screen, while it is
  // rebuilt, and changes to the new one in one repaint: no blank between,
  // and the active window stays the one it was.
  const bool wasVisible = m_dialog.IsWindowVisible() != FALSE;
  m_keyboard.NoteFocus();
  // The focused control is told it loses the focus while it still exists
  // (a combo box keeps its typed text then): a destroyed one is not, and
  // once drawing is held back the dialog counts as hidden, so the platform
  // no longer moves the focus out of the controls as they go.
  const HWND focus = ::GetFocus();
  const bool focusInside = wasVisible && focus != nullptr && ::IsChild(m_dialog.m_hWnd, focus) != FALSE;
  if (focusInside) ::SetFocus(nullptr);
  if (wasVisible) m_dialog.SendMessage(WM_SETREDRAW, FALSE);
  DeleteControls();

  const CSkinIniFile skin(CurrentSkinFile());
  m_scale.ChooseFor(m_dialog.m_hWnd);
  m_cursor = ChooseSkinCursor(skin);
  SetSkinCursor(m_cursor);

  std::vector<std::wstring> lines;
  skin.ReadSection(m_section.c_str(), lines);
  m_background.ReadColours(lines);
  m_windowType = core::ParseInteger(CSkinIniFile::FindValue(lines, core::SkinKey::Windowtype));
  m_pictures.Load(lines, GetSkinFolder(skin.Path()), m_scale.Dpi());
  m_frame.Cut(lines, m_pictures.Main(), m_scale);

  CSkinControlBuild build(m_dialog, m_scale, m_pictures, m_controls, *this);
  build.textFields = core::TextFieldStyleOf(lines);
  build.textFields.padding = m_scale.Scaled(build.textFields.padding);
  m_controls.Build(build, skin, m_section);
  m_keyboard.Apply(skin, m_section, m_scale);
  m_accessible.NameControls();
  m_background.BuildTextItems(skin, m_section, m_scale);

  if (m_windowType == CSkinDialog::kFixedShapeWindow) {
    m_dialog.ApplyMaskKey(
        core::SkinKeyName(m_advancedPanel ? core::SkinKey::MaskWithAdvancedPanel : core::SkinKey::MaskNoAdvancedPanel)
            .c_str());
  }
  m_frame.ApplyResizingMask(skin, m_section, m_scale.Dpi());
  if (!lines.empty()) m_appliedSkinFile = CurrentSkinFile();
  if (wasVisible) {
    m_dialog.SendMessage(WM_SETREDRAW, TRUE);
    m_dialog.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  if (focusInside && !m_keyboard.FocusIfActive()) m_dialog.SetFocus();
}

bool CSkinDialogEngine::ApplyMaskKey(const wchar_t* keyName) {
  // Only the two mask keys name a shape; the key is matched as the platform reads it.
  core::SkinKey key = core::SkinKey::MaskNoAdvancedPanel;
  if (keyName == nullptr) return false;
  if (core::EqualsIgnoringCase(keyName, core::SkinKeyName(core::SkinKey::MaskWithAdvancedPanel))) {
    key = core::SkinKey::MaskWithAdvancedPanel;
  } else if (!core::EqualsIgnoringCase(keyName, core::SkinKeyName(key))) {
    return false;
  }
  const CSkinIniFile skin(CurrentSkinFile());
  const std::wstring file = skin.ReadString(m_section.c_str(), key);
  if (file.empty()) return false;
  SIZE size = {};
  const CBitmap mask =
      LoadPictureFileAt(SkinFilePath(GetSkinFolder(skin.Path()), file), m_scale.Dpi(), PictureUse::kShape, &size);
  // A mask that cannot be loaded leaves shape and size as they are.
  if (mask.IsNull()) return true;
  m_advancedPanel = key != core::SkinKey::MaskNoAdvancedPanel;
  m_background.Invalidate();

  POINT offset = {0, 0};
  std::wstring offsetText = skin.ReadString(m_section.c_str(), core::SkinKey::MaskOffsetSize);
  if (!offsetText.empty()) {
    offset.x = m_scale.Scaled(core::NextInteger(offsetText));
    offset.y = m_scale.Scaled(core::NextInteger(offsetText));
  }
  m_dialog.SetWindowMask(mask, offset);
  // The skin's offset may be any number: the size is summed without wrapping
  // and kept to what a window can be.
  const auto extent = [](std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, core::kMaxWindowExtent));
  };
  m_dialog.SetWindowPos(nullptr, 0, 0, extent(static_cast<std::int64_t>(size.cx) + offset.x),
                        extent(static_cast<std::int64_t>(size.cy) + offset.y),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  std::wstring invalid = skin.ReadString(m_section.c_str(), core::SkinKey::InvalidteRect);
  if (!invalid.empty()) {
    const RECT first = m_scale.ScaledRect(core::ParseRect(invalid));
    m_dialog.InvalidateRect(&first, TRUE);
    if (!invalid.empty()) {
      const RECT second = m_scale.ScaledRect(core::ParseRect(invalid));
      m_dialog.InvalidateRect(&second, TRUE);
    }
  }
  return true;
}

void CSkinDialogEngine::SetWindowMask(HBITMAP mask, POINT offset) {
  if (m_dialog.m_hWnd == nullptr) return;
  CRgn region = CreateRegionFromBitmap(mask, kMaskWhite, kMaskTolerance);
  if (region.IsNull()) return;
  if (!m_advancedPanel) ::OffsetRgn(region, offset.x, offset.y);
  m_dialog.SetWindowRgn(std::move(region), TRUE);
}

void CSkinDialogEngine::Refresh(const std::wstring& section) {
  const CSkinIniFile skin(CurrentSkinFile());
  CSkinControlBuild build(m_dialog, m_scale, m_pictures, m_controls, *this);
  m_controls.Refresh(build, skin, section);
  m_accessible.NameControls();
  m_background.RetranslateTextItems();
  m_background.Invalidate();
}

void CSkinDialogEngine::DeleteControls() {
  m_controls.Delete();
  m_background.ClearTextItems();
}

void CSkinDialogEngine::TakeAnnouncedDpi(WPARAM wParam) {
  // Both halves carry the same DPI: pixels are square.
  const int dpi = HIWORD(wParam);
  if (dpi > 0) m_scale.Request(dpi);
}

void CSkinDialogEngine::MoveToSuggestedRect(const RECT* suggested) {
  if (suggested == nullptr) return;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (m_windowType == CSkinDialog::kFixedShapeWindow) flags |= SWP_NOSIZE;
  m_dialog.SetWindowPos(nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                        suggested->bottom - suggested->top, flags);
}

// ---- what the controls report

void CSkinDialogEngine::ButtonClicked(int index) { m_dialog.OnButtonClickedAt(index); }
void CSkinDialogEngine::LabelClicked(int index) { m_dialog.OnLabelClickedAt(index); }
void CSkinDialogEngine::SliderChanged(int index, int code, int position) {
  m_dialog.OnSliderChangedAt(index, code, position);
}
void CSkinDialogEngine::ProgressChanged(int index, int position) { m_dialog.OnProgressChangedAt(index, position); }
void CSkinDialogEngine::ComboSelectionChanged(int index) { m_dialog.OnComboSelChangedAt(index); }
void CSkinDialogEngine::ControlMouseMove(const std::wstring& name, int x, int y) {
  m_dialog.OnControlMouseMove(name, x, y);
}
void CSkinDialogEngine::EditTextChanged(const std::wstring& name, const std::wstring& text) {
  m_dialog.OnEditTextChanged(name, text);
}
void CSkinDialogEngine::EditFocusChanged(bool gained) {
  if (gained) {
    m_dialog.OnEditSetFocus();
  } else {
    m_dialog.OnEditKillFocus();
  }
}

// ---- messages

LRESULT CSkinDialogEngine::OnEraseBackground(UINT, WPARAM wParam, LPARAM, BOOL&) {
  m_background.Erase(reinterpret_cast<HDC>(wParam));
  return 1;
}

LRESULT CSkinDialogEngine::OnPaint(UINT, WPARAM, LPARAM, BOOL&) {
  CPaintDC paint(m_dialog.m_hWnd);  // validates; the background erase did the drawing
  return 0;
}

LRESULT CSkinDialogEngine::OnLButtonDown(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  HWND target = m_dialog.m_hWnd;
  if ((m_dialog.GetStyle() & WS_POPUP) == 0) {
    for (HWND parent = ::GetParent(target); parent != nullptr; parent = ::GetParent(target)) target = parent;
  }
  ::PostMessageW(target, WM_NCLBUTTONDOWN, HTCAPTION, lParam);
  handled = FALSE;
  return 0;
}

LRESULT CSkinDialogEngine::OnRButtonDown(UINT, WPARAM, LPARAM, BOOL& handled) {
  handled = FALSE;
  if (m_contextMenuId == 0) return 0;
  OwnedMenu menu(::LoadMenuW(FrameworkModuleInstance(), MAKEINTRESOURCEW(m_contextMenuId)));
  if (menu == nullptr) return 0;
  handled = TRUE;
  HMENU popup = ::GetSubMenu(menu.get(), 0);
  if (popup == nullptr) return 0;
  POINT cursor = {};
  ::GetCursorPos(&cursor);
  ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, 0, m_dialog.m_hWnd, nullptr);
  return 0;
}

LRESULT CSkinDialogEngine::OnShowWindow(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // A hidden dialog holds no composed pictures: they come back with the next paint.
  if (!wParam) {
    m_background.Drop();
    m_controls.DropComposedPictures();
  }
  handled = FALSE;
  return 0;
}

LRESULT CSkinDialogEngine::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  DeleteControls();
  // A dialog that became the base of skin fonts stops being it: its handle
  // would go stale, and a later window could reuse it.
  if (GetMainWindow() == m_dialog.m_hWnd) SetMainWindow(nullptr);
  handled = FALSE;
  return 0;
}

LRESULT CSkinDialogEngine::OnGetObject(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT object = m_accessible.Answer(wParam, lParam);
  if (object == 0) handled = FALSE;
  return object;
}

LRESULT CSkinDialogEngine::OnDpiChanged(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
  TakeAnnouncedDpi(wParam);
  m_dialog.ApplySkin();
  MoveToSuggestedRect(reinterpret_cast<const RECT*>(lParam));
  return 0;
}

}  // namespace nsSkin
