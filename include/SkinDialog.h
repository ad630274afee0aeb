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

class CSkinDialogParts;

class TORVA_API CSkinDialog : public CDialog {
 public:
  static constexpr COLORREF kNoColour = 0xFFFFFFFF;
  static constexpr LONG kNoCursorPosition = 0xFFFFFF;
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

  // ---- frame
  // Draws the frame pieces for the window's current size on dc (null: the
  // window's own DC).
  void DrawFrame(HDC dc);
  // The frame's hit code (0 or 10-17) of a screen point.
  int FrameHitTest(POINT screenPoint) const;
  // Moves the skinned controls for the window's current size.
  void LayOutControls();

  BEGIN_MSG_MAP(CSkinDialog)
    MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
    MESSAGE_HANDLER(WM_PAINT, OnPaint)
    MESSAGE_HANDLER(WM_NCPAINT, OnNcPaint)
    MESSAGE_HANDLER(WM_NCACTIVATE, OnNcActivate)
    MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
    MESSAGE_HANDLER(WM_RBUTTONDOWN, OnRButtonDown)
    MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
    MESSAGE_HANDLER(WM_LBUTTONUP, OnButtonUp)
    MESSAGE_HANDLER(WM_NCLBUTTONUP, OnButtonUp)
    MESSAGE_HANDLER(WM_NCHITTEST, OnNcHitTest)
    MESSAGE_HANDLER(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    MESSAGE_HANDLER(WM_SETCURSOR, OnSetCursor)
    MESSAGE_HANDLER(WM_SIZE, OnSize)
    MESSAGE_HANDLER(WM_SHOWWINDOW, OnShowWindow)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    MESSAGE_HANDLER(kDpiChangedMessage, OnDpiChanged)
    CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 protected:
  // The skin engine's own parts of the dialog: pictures, frame, controls,
  // tooltip. Defined inside the library only.
  CSkinDialogParts& Parts() const { return *m_parts; }
  // The skinned controls and texts are deleted, with their windows and tooltip tools.
  void DeleteControls();
  // The text as TranslateText gives it.
  std::wstring Translated(std::wstring text);
  // The tooltip's tool for the control's client area, replacing an older one.
  void SetControlTip(HWND control, const std::wstring& text);
  // Takes the DPI of a WM_DPICHANGED's wParam: the skin is laid out for it
  // from the next ApplySkin on.
  void TakeAnnouncedDpi(WPARAM wParam);
  // After a DPI change: a framed window takes the rectangle the platform
  // suggests, a shaped one (sized by its mask) only its place.
  void MoveToSuggestedRect(const RECT* suggested);

 private:
  // The background drawn straight onto dc, for a window of width x height;
  // composing: dc holds a picture that drawing may read back.
  void DrawBackground(HDC dc, int width, int height, bool composing);
  // The frame pieces for the window's size; readBack as for DrawBackground.
  void DrawFrameOnto(HDC dc, bool readBack);
  void DrawTextItemsDirectly(HDC dc);
  void DrawTextItemsOnBackgrounds(HDC dc);
  void StretchResizingRegion();
  MINMAXINFO AskTrackingSizes();

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnPaint(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcPaint(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  LRESULT OnNcActivate(UINT, WPARAM, LPARAM, BOOL&) { return TRUE; }
  LRESULT OnLButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnRButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnMouseMove(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnButtonUp(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcHitTest(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcLButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnSetCursor(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnSize(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnShowWindow(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnDpiChanged(UINT, WPARAM, LPARAM, BOOL&);

  std::unique_ptr<CSkinDialogParts> m_parts;
};

}  // namespace nsSkin
