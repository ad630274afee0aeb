// CSkinDialog: the public face of a skinned dialog. Its state and its
// message handling are the skin engine's (CSkinDialogEngine); the virtual
// notifications are what a derived dialog overrides.
#include "SkinDialog.h"

#include "PictureFiles.h"
#include "SkinDialogEngine.h"
#include "SkinEnumManager.h"
#include "SkinFontManager.h"
#include "SkinImageListManager.h"
#include "SkinIniFile.h"

namespace nsSkin {

// With no section given, the engine starts with an empty name until SetSkinFile supplies one. It
// receives *this while the dialog is still being constructed, when a virtual call would not yet
// reach a derived class.
CSkinDialog::CSkinDialog(UINT templateId, HINSTANCE resources)
    : CDialog(templateId, resources), m_engine(std::make_unique<CSkinDialogEngine>(*this, std::wstring())) {}

CSkinDialog::CSkinDialog(const DLGTEMPLATE* memoryTemplate)
    : CDialog(memoryTemplate), m_engine(std::make_unique<CSkinDialogEngine>(*this, std::wstring())) {}

CSkinDialog::CSkinDialog(std::wstring section, UINT templateId, HINSTANCE resources)
    : CDialog(templateId, resources), m_engine(std::make_unique<CSkinDialogEngine>(*this, std::move(section))) {}

CSkinDialog::CSkinDialog(std::wstring section, const DLGTEMPLATE* memoryTemplate)
    : CDialog(memoryTemplate), m_engine(std::make_unique<CSkinDialogEngine>(*this, std::move(section))) {}

// The controls go while the engine and the CDialog base are still whole. Overrides in a derived
// dialog no longer run at this point, so a notification sent now ends in the versions here.
CSkinDialog::~CSkinDialog() { m_engine->DeleteControls(); }

// ---- skin

void CSkinDialog::SetSkinFile(const std::wstring& path, const std::wstring& section) {
  // A switch is all or nothing: a skin this dialog cannot use leaves the one
  // it shows whole, shared tables included.
  const std::wstring& applied = m_engine->AppliedSkinFile();
  // The check is skipped for the first skin, when there is nothing to keep, and for the file
  // already applied. With A applied, a request for a B that lacks the section ends here: no table
  // is loaded and the section name stays.
  if (!applied.empty() && path != applied && !CanUseSkin(path, section)) {
    CurrentSkinFile() = applied;
    return;
  }
  // The image list, enumerations and fonts are shared by the dialogs, so they are loaded only when
  // the process moves to another file. A second dialog asking for the same path just gets its
  // section.
  if (path != CurrentSkinFile()) {
    const CPictureDecodeScope decodeOnce;
    SkinImageList().LoadImageList(path);
    SkinEnums().LoadEnums(path);
    SkinFontTable().LoadFonts(path, m_hWnd);
  }
  // Recorded after the comparison above, which needs the old path to notice a change.
  CurrentSkinFile() = path;
  // This only names the section; ApplySkin does the rebuilding.
  m_engine->SetSection(section);
}

// The tests run from cheap to costly: the path must be an existing file, the section must have
// lines, and only then are the pictures it names loaded.
bool CSkinDialog::CanUseSkin(const std::wstring& path, const std::wstring& section) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  const CSkinIniFile skin(path);
  std::vector<std::wstring> lines;
  skin.ReadSection(section.c_str(), lines);
  if (lines.empty()) return false;
  const CPictureDecodeScope decodeOnce;
  return CSkinDialogPictures::AllLoad(lines, GetSkinFolder(skin.Path()));
}

bool CSkinDialog::ApplyMaskKey(const wchar_t* key) { return m_engine->ApplyMaskKey(key); }

void CSkinDialog::SetWindowMask(HBITMAP mask, POINT offset) { m_engine->SetWindowMask(mask, offset); }

void CSkinDialog::ApplySkin() { m_engine->Apply(); }

void CSkinDialog::RefreshSkin(const std::wstring& section) { m_engine->Refresh(section); }

// ---- attributes

int CSkinDialog::WindowType() const { return m_engine->WindowType(); }
const std::wstring& CSkinDialog::SectionName() const { return m_engine->Section(); }
bool CSkinDialog::AdvancedPanel() const { return m_engine->AdvancedPanel(); }
void CSkinDialog::SetAdvancedPanel(bool advanced) { m_engine->SetAdvancedPanel(advanced); }
HCURSOR CSkinDialog::Cursor() const { return m_engine->Cursor(); }
WORD CSkinDialog::ContextMenuId() const { return m_engine->ContextMenuId(); }
void CSkinDialog::SetContextMenuId(WORD id) { m_engine->SetContextMenuId(id); }
int CSkinDialog::SkinDpi() const { return m_engine->Scale().Dpi(); }

void CSkinDialog::EnableKeyboardAccess(bool on) { m_engine->Keyboard().EnableByModule(on); }
bool CSkinDialog::HasKeyboardAccess() const { return m_engine->Keyboard().IsOn(); }
void CSkinDialog::SetControlAccessibleName(const std::wstring& control, const std::wstring& name) {
  m_engine->Accessible().SetControlName(control, name);
}
HBITMAP CSkinDialog::MainImage() const { return m_engine->Pictures().Main(); }
HBITMAP CSkinDialog::OverImage() const { return m_engine->Pictures().Over(); }
HBITMAP CSkinDialog::DownImage() const { return m_engine->Pictures().Down(); }
HBITMAP CSkinDialog::DisabledImage() const { return m_engine->Pictures().Disabled(); }

// A null rect is ignored, and a window of fixed shape gets its whole client area. For a framed
// window of 400 x 300 with strips 8 wide at left, right and bottom and 30 high at the top, the
// result is (8, 30, 392, 292).
void CSkinDialog::GetInnerRect(RECT* rect) const {
  if (rect == nullptr) return;
  *rect = GetClientRect();
  if (WindowType() != kFramedWindow) return;
  const core::FrameMetrics& frame = m_engine->Frame().Metrics();
  rect->left += frame.LeftWidth();
  rect->top += frame.TopHeight();
  rect->right -= frame.RightWidth();
  rect->bottom -= frame.BottomHeight();
}

// ---- the skinned controls

int CSkinDialog::GetControlCount(SkinControlKind kind) const {
  return static_cast<int>(m_engine->Controls().Of(kind).size());
}

// An index outside the list gives null. The control still belongs to the dialog: callers must not
// delete it, nor keep the pointer across an ApplySkin, which rebuilds the controls.
CSkinControl* CSkinDialog::GetControl(SkinControlKind kind, int index) const {
  const std::vector<CSkinControlInfo*> controls = m_engine->Controls().Of(kind);
  if (index < 0 || static_cast<std::size_t>(index) >= controls.size()) return nullptr;
  return controls[index];
}

CSkinControl* CSkinDialog::FindControl(SkinControlKind kind, const std::wstring& name) const {
  return m_engine->Controls().Find(kind, name);
}

// ---- notifications: the base passes an index on as the control's name

namespace {

// Null for an index outside the list or an empty slot, and the callers then send no notification.
// The pointer leads into the control itself, so it is good only as long as that control lives.
template <class Control>
const std::wstring* ControlNameAt(const ControlList<Control>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() || list[index] == nullptr) return nullptr;
  return &list[index]->m_name;
}

}  // namespace

void CSkinDialog::OnProgressChanged(const std::wstring&, int) {}
void CSkinDialog::OnButtonClicked(const std::wstring&) {}
// A derived dialog can override this to work by index or OnButtonClicked to work by name. An
// override of this one that does not call the base also silences the one by name. Sliders, labels
// and combo boxes follow the same pattern.
void CSkinDialog::OnButtonClickedAt(int index) {
  if (const std::wstring* name = ControlNameAt(m_engine->Controls().Buttons(), index)) OnButtonClicked(*name);
}
void CSkinDialog::OnSliderChanged(const std::wstring&, int, int) {}
void CSkinDialog::OnSliderChangedAt(int index, int code, int position) {
  if (const std::wstring* name = ControlNameAt(m_engine->Controls().Sliders(), index)) {
    OnSliderChanged(*name, code, position);
  }
}
void CSkinDialog::OnLabelClicked(const std::wstring&) {}
void CSkinDialog::OnLabelClickedAt(int index) {
  if (const std::wstring* name = ControlNameAt(m_engine->Controls().Labels(), index)) OnLabelClicked(*name);
}
void CSkinDialog::OnComboSelChanged(const std::wstring&, int, const std::wstring&) {}
void CSkinDialog::OnComboSelChangedAt(int index) {
  const ComboBoxList& combos = m_engine->Controls().ComboBoxes();
  // The name serves only as the check that the index leads to a control.
  if (ControlNameAt(combos, index) == nullptr) return;
  std::wstring text;
  // Asked for at the time of the notification; with nothing selected the item is -1.
  const int item = combos[index]->GetSelectedItem(&text);
  OnComboSelChanged(combos[index]->m_name, item, text);
}
void CSkinDialog::OnControlMouseMove(const std::wstring&, int, int) {}
void CSkinDialog::OnEditTextChanged(const std::wstring&, const std::wstring&) {}
void CSkinDialog::OnEditSetFocus() {}
void CSkinDialog::OnEditKillFocus() {}
std::wstring CSkinDialog::GetButtonTipSuffix(const std::wstring&) { return std::wstring(); }
// The default leaves the text as it is, so without an override the skin's own texts are shown.
void CSkinDialog::TranslateText(std::wstring&, UINT) {}
// Not virtual, unlike the other notifications by index: a derived dialog overrides
// OnProgressChanged.
void CSkinDialog::OnProgressChangedAt(int index, int position) {
  if (const std::wstring* name = ControlNameAt(m_engine->Controls().ProgressBars(), index)) {
    OnProgressChanged(*name, position);
  }
}

// ---- window

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (WindowType() == kFramedWindow) {
    // The frame is recomputed at once: otherwise the system caption stays
    // until the window's size next changes.
    ModifyStyle(WS_CAPTION, WS_SYSMENU, SWP_FRAMECHANGED);
    // Laid out after the style change, since the client area grows when the caption goes.
    m_engine->Frame().LayOutControls();
  }
  // Left until now because the tooltip needs the dialog's window.
  m_engine->Controls().CreateToolTip(m_hWnd);
  // TRUE lets the system give the focus to the first control that can take it.
  return TRUE;
}

BOOL CSkinDialog::PreTranslateMessage(MSG* msg) {
  // A message the keyboard handling takes ends here, and neither CDialog nor the tooltip sees it.
  if (m_engine->Keyboard().PreTranslate(*msg)) return TRUE;
  const BOOL result = CDialog::PreTranslateMessage(msg);
  // Relayed even when CDialog has handled the message, so the tooltip can follow the mouse over
  // the controls; the answer is still CDialog's.
  m_engine->Controls().RelayToToolTip(msg);
  return result;
}

BOOL CSkinDialog::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The engine has first say on each message, and CDialog gets only what it leaves unhandled.
  if (m_engine->ProcessWindowMessage(window, message, wParam, lParam, result)) return TRUE;
  return CDialog::ProcessWindowMessage(window, message, wParam, lParam, result);
}

}  // namespace nsSkin
