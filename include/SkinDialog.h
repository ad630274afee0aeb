// CSkinDialog: a dialog whose whole appearance comes from the current skin.
// The skin file's section named after the dialog gives its background
// pictures, its shape (a fixed shape cut from a mask picture, or a frame of
// picture pieces that can be resized), its cursor, texts and controls. The
// window moves when dragged anywhere; skinned controls report user actions
// through the virtual notifications below.
//
// Modules build their windows on CSkinDialogEx (SkinDialogEx.h), which
// derives from this and decides when the skin is loaded.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "Dialog.h"
#include "MessageMap.h"
#include "SkinControl.h"
#include "TorvaApi.h"

namespace nsSkin {

class CSkinDialogAccess;
class CSkinDialogEngine;

class TORVA_API CSkinDialog : public CDialog {
 public:
  static constexpr COLORREF kNoColour = 0xFFFFFFFF;
  // "Windowtype" values.
  static constexpr int kFramedWindow = 0;
  static constexpr int kFixedShapeWindow = 1;
  // WM_DPICHANGED, as a number: the header asks no WINVER of its users.
  static constexpr UINT kDpiChangedMessage = 0x02E0;

  // Templates as CDialog's; the section is named by SetSkinFile.
  explicit CSkinDialog(UINT templateId, HINSTANCE resources = TorvaCallingModule());
  explicit CSkinDialog(const DLGTEMPLATE* memoryTemplate);
  // With the dialog's skin section named from the start.
  CSkinDialog(std::wstring section, UINT templateId, HINSTANCE resources);
  CSkinDialog(std::wstring section, const DLGTEMPLATE* memoryTemplate);
  ~CSkinDialog() override;

  // ---- skin
  // Switches the process to the definition file (reloading the shared tables
  // when it is another file) and names the dialog's section. A file this
  // dialog cannot use (missing, without the section, or naming a picture
  // that does not load) is refused while another skin is applied: the
  // current skin file stays the one applied.
  void SetSkinFile(const std::wstring& path, const std::wstring& section);
  // Whether a dialog can use the section of the definition file: the file
  // exists, holds the section, and every state picture the section names loads.
  static bool CanUseSkin(const std::wstring& path, const std::wstring& section);
  // Reads the key's mask picture and makes it the window's shape and size;
  // false when the key has no value.
  bool ApplyMaskKey(const wchar_t* key);

  // ---- attributes
  int WindowType() const;
  const std::wstring& SectionName() const;
  bool AdvancedPanel() const;
  void SetAdvancedPanel(bool advanced);
  HCURSOR Cursor() const;
  // The right-click menu: a menu resource of the library; 0 for none.
  WORD ContextMenuId() const;
  void SetContextMenuId(WORD id);
  // The state images: Over, Down and Disabled answer Main when they were not
  // loaded. Borrowed.
  HBITMAP MainImage() const;
  HBITMAP OverImage() const;
  HBITMAP DownImage() const;
  HBITMAP DisabledImage() const;
  // The client rectangle minus the frame strips for a framed window.
  void GetInnerRect(RECT* rect) const;
  // The DPI the skin is laid out for: the window's when ApplySkin last ran
  // (96 in a host that did not declare itself DPI-aware), or the one the
  // last WM_DPICHANGED gave. Every length of the skin is scaled by it / 96.
  int SkinDpi() const;

  // ---- the keyboard and screen readers
  // Keyboard access, which the skin's "KeyboardAccess=1" also turns on: the
  // buttons, sliders, seekable progress bars, edit boxes, list boxes and
  // combo boxes take tab stops (in the skin's "TabOrder", else reading
  // order), Tab and Shift+Tab move between them, Space and Enter press a
  // button, the arrows, Page Up, Page Down, Home and End move a slider or
  // seek a progress bar, Alt+Down opens a combo box's list, and a focus cue
  // shows once the keyboard is used. On gives it whatever the skin says, off
  // leaves it to the skin. Takes effect at once; call it before the window
  // exists to have the first control take the focus.
  void EnableKeyboardAccess(bool on);
  bool HasKeyboardAccess() const;
  // The name screen readers read for the controls named control (any kind,
  // ignoring case), instead of a caption, tooltip or skin text: give it
  // untranslated, the dialog translates it as the skin's texts whenever it
  // builds or refreshes its controls. An empty name takes it back.
  void SetControlAccessibleName(const std::wstring& control, const std::wstring& name);

  // ---- the skinned controls (borrowed; they live until the skin is applied
  // again or the window is destroyed)
  int GetControlCount(SkinControlKind kind) const;
  // The control at index of the list of that kind; null outside the list.
  CSkinControl* GetControl(SkinControlKind kind, int index) const;
  // The first control of that kind named name (ignoring case), or null.
  CSkinControl* FindControl(SkinControlKind kind, const std::wstring& name) const;

  // ---- notifications of the skinned controls, in their slot order
  virtual void OnProgressChanged(const std::wstring& name, int position);
  virtual void OnButtonClicked(const std::wstring& name);
  virtual void OnButtonClickedAt(int index);
  virtual void OnSliderChanged(const std::wstring& name, int code, int position);
  virtual void OnSliderChangedAt(int index, int code, int position);
  virtual void OnLabelClicked(const std::wstring& name);
  virtual void OnLabelClickedAt(int index);
  virtual void OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text);
  virtual void OnComboSelChangedAt(int index);
  virtual void OnControlMouseMove(const std::wstring& name, int x, int y);
  virtual void OnEditTextChanged(const std::wstring& name, const std::wstring& text);
  virtual void OnEditSetFocus();
  virtual void OnEditKillFocus();
  virtual std::wstring GetButtonTipSuffix(const std::wstring& name);
  virtual void RefreshSkin(const std::wstring& section);
  // Makes the non-white part of mask the window's shape, moved by offset
  // unless the advanced panel shows. The window owns the region.
  virtual void SetWindowMask(HBITMAP mask, POINT offset);
  // Rebuilds the dialog from its skin section (the window must exist).
  virtual void ApplySkin();
  virtual void TranslateText(std::wstring& text, UINT flags);
  void OnProgressChangedAt(int index, int position);

  // ---- overridables of the dialog
  BOOL OnInitDialog() override;
  // The dialog's pre-translation, then every message goes to the tooltip.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The skin engine's message handling, then the dialog's.
  BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // The skin engine's own state of the dialog: pictures, frame, controls,
  // background, tooltip. Defined inside the library only.
  std::unique_ptr<CSkinDialogEngine> m_engine;
  friend class CSkinDialogAccess;  // the library's own windows and tools
};

}  // namespace nsSkin
