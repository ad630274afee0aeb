#include "KeyboardDialogFixture.h"

#include "DialogTemplate.h"
#include "PixelCanvas.h"
#include "SkinDialogAccess.h"
#include "SkinIniFile.h"

const COLORREF kCueColour = RGB(255, 0, 255);

namespace {

const DLGTEMPLATE* PopupTemplate() {
  static const CDialogTemplate layout(WS_POPUP | WS_SYSMENU | DS_SETFONT, 0, 0, 150, 110, L"Keys dialog");
  return layout.Get();
}

// One dialog section and its controls, with the keys of the window given.
std::wstring Dialog(const std::wstring& name, const std::wstring& keys) {
  return L"[" + name + L"]\r\nWindowtype=0\r\nMain=main.bmp\r\nOver=over.bmp\r\nDown=down.bmp\r\n" + keys + L"[" +
         name +
         L"/BUTTONS]\r\n"
         L"1=play, 60, 10, 30, 20, Play\r\n"
         L"2=prev, 20, 12, 30, 20, Previous, F, , , , Prev\r\n"
         L"3=mute, 100, 10, 30, 20, Mute, True\r\n"
         L"4=close, 180, 2, 16, 16, Close, F, , , , x\r\n"
         L"[" +
         name + L"/TEXTINFO]\r\n1=Title, Tahoma, 0, 0, 8, 0x24, 0,0,0, 20, 40, 100, 14, Now playing, Tip\r\n" + L"[" +
         name +
         L"/TRACKBARINFO]\r\n"
         L"1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 20, 60, 100, 10, H, 50, Volume, 0, 100\r\n"
         L"2=balance, THUMBN, THUMBP, THUMBH, THUMBD, 180, 40, 10, 60, V, 20, Balance, 0, 40\r\n"
         L"[" +
         name +
         L"/PROGRESSINFO]\r\n"
         L"1=seek, Position, 20, 80, 100, 6, H, , , 1, 0\r\n"
         L"2=level, Level, 130, 80, 40, 6, H, , , 1, 1\r\n"
         L"[" +
         name +
         L"/EDITS]\r\n"
         L"1=search, 20, 100, 80, 14, 0,0,0, hello\r\n"
         L"2=code, 110, 100, 40, 14, 0,0,0, secret, 0, , , 1\r\n"
         L"3=shown, 160, 100, 30, 14, 0,0,0, fixed, 1\r\n"
         L"[" +
         name + L"/LISTBOXS]\r\n1=songs, 20, 120, 80, 40, 0,0,0, Songs\r\n" + L"[" + name +
         L"/COMBOBOXINFO]\r\n"
         L"1=Genre, 110, 120, 60, 14, Genre, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18, 0, Jazz, Rock, Pop\r\n"
         L"2=Find, 110, 140, 80, 14, groupFind, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18, 0, Looks, 2, 2, "
         L"60, 10, One\r\n";
}

std::wstring SkinText() {
  return L"[SKININFO]\r\nImageList=parts.bmp\r\n"
         L"[IMAGELISTINFO]\r\n1=THUMBN,0,0,10,10\r\n2=THUMBP,10,0,10,10\r\n3=THUMBH,20,0,10,10\r\n4=THUMBD,30,0,10,"
         L"10\r\n"
         L"[ENUMS]\r\n1=Looks,0,3,1,THUMBN,THUMBP,THUMBH,THUMBD\r\n" +
         Dialog(L"Keys", L"KeyboardAccess=1\r\nFocusColor=255,0,255\r\n") +
         Dialog(L"Ordered", L"KeyboardAccess=1\r\nTabOrder=songs, play, Genre\r\n") + Dialog(L"Plain", L"");
}

std::vector<CAccessibleEvents::Event> g_events;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT) g_events.push_back({event, window, child});
}

LPARAM KeyData(WORD key, bool up, bool repeated, bool alt) {
  LPARAM data = 1 | (static_cast<LPARAM>(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16);
  if (alt) data |= 1 << 29;
  if (repeated || up) data |= 1 << 30;
  if (up) data |= static_cast<LPARAM>(1u << 31);
  return data;
}

// The key held for the thread while f runs.
template <class F>
void Holding(WORD key, bool held, F f) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  const BYTE before = keys[key];
  if (held) keys[key] |= 0x80;
  ::SetKeyboardState(keys);
  f();
  keys[key] = before;
  ::SetKeyboardState(keys);
}

}  // namespace

// ---- the dialog

CKeyboardDialog::CKeyboardDialog()
    : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}

bool CKeyboardDialog::Open(const std::wstring& skinFile, const wchar_t* section, bool moduleKeyboard) {
  m_skinFile = skinFile;
  m_section = section;
  m_moduleKeyboard = moduleKeyboard;
  if (!Create(nullptr)) return false;
  SetWindowPos(HWND_TOP, 0, 0, 240, 180, SWP_SHOWWINDOW);
  ::SetForegroundWindow(m_hWnd);
  PumpMessages();
  return true;
}

BOOL CKeyboardDialog::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  if (m_moduleKeyboard) EnableKeyboardAccess(true);
  nsSkin::CurrentSkinFile().clear();  // the shared tables load from this skin
  SetSkinFile(m_skinFile, m_section);
  ApplySkin();
  return TRUE;
}

const nsSkin::CSkinControlInfo* CKeyboardDialog::Focused() const {
  const HWND focus = ::GetFocus();
  for (const nsSkin::CSkinControlInfo* control : nsSkin::CSkinDialogAccess(*this).Controls().All()) {
    const HWND window = control->ControlWindow();
    if (focus != nullptr && (focus == window || ::IsChild(window, focus))) return control;
  }
  return nullptr;
}

std::wstring CKeyboardDialog::FocusedName() const {
  const nsSkin::CSkinControlInfo* control = Focused();
  return control != nullptr ? control->m_name : L"<none>";
}

KeyboardSkin::KeyboardSkin() : skin(SkinText()) {
  skin.Picture(L"main.bmp", 240, 180, [](int x, int y) { return RGB(x, y, 7); });
  skin.Picture(L"over.bmp", 240, 180, [](int x, int y) { return RGB(x, y, 77); });
  skin.Picture(L"down.bmp", 240, 180, [](int x, int y) { return RGB(x, y, 150); });
  skin.Picture(L"parts.bmp", 40, 10, [](int x, int) { return RGB(40 * (x / 10), 200, 0); });
}

// ---- keys

HWND Focus() { return ::GetFocus(); }

void KeyDown(WORD key, bool repeated) {
  ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, KeyData(key, false, repeated, false));
  PumpMessages();
}

void KeyUp(WORD key) {
  ::PostMessageW(::GetFocus(), WM_KEYUP, key, KeyData(key, true, false, false));
  PumpMessages();
}

void PressKey(WORD key, bool shift) {
  Holding(VK_SHIFT, shift, [key] {
    KeyDown(key);
    KeyUp(key);
  });
}

void PressAltKey(WORD key) {
  Holding(VK_MENU, true, [key] {
    ::PostMessageW(::GetFocus(), WM_SYSKEYDOWN, key, KeyData(key, false, false, true));
    PumpMessages();
    ::PostMessageW(::GetFocus(), WM_SYSKEYUP, key, KeyData(key, true, false, true));
    PumpMessages();
  });
}

// ---- screen readers

namespace {

VARIANT Child(long id) {
  VARIANT child = {};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

std::wstring Taken(BSTR text, HRESULT result) {
  std::wstring taken = SUCCEEDED(result) && text != nullptr ? std::wstring(text) : L"<none>";
  ::SysFreeString(text);
  return taken;
}

}  // namespace

CAccessibleClient::CAccessibleClient(HWND window) {
  ::CoInitialize(nullptr);
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&m_object)))) {
    m_object = nullptr;
  }
}

CAccessibleClient::~CAccessibleClient() {
  if (m_object != nullptr) m_object->Release();
  ::CoUninitialize();
}

std::wstring CAccessibleClient::Name(long child) const {
  BSTR text = nullptr;
  const HRESULT result = m_object->get_accName(Child(child), &text);
  return Taken(text, result);
}

long CAccessibleClient::Role(long child) const {
  VARIANT role = {};
  return SUCCEEDED(m_object->get_accRole(Child(child), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

long CAccessibleClient::State(long child) const {
  VARIANT state = {};
  return SUCCEEDED(m_object->get_accState(Child(child), &state)) && state.vt == VT_I4 ? state.lVal : -1;
}

std::wstring CAccessibleClient::Value(long child) const {
  BSTR text = nullptr;
  const HRESULT result = m_object->get_accValue(Child(child), &text);
  return result == S_OK ? Taken(text, result) : Taken(nullptr, E_FAIL);
}

std::wstring CAccessibleClient::DefaultAction(long child) const {
  BSTR text = nullptr;
  const HRESULT result = m_object->get_accDefaultAction(Child(child), &text);
  return Taken(text, result);
}

std::wstring CAccessibleClient::Shortcut(long child) const {
  BSTR text = nullptr;
  const HRESULT result = m_object->get_accKeyboardShortcut(Child(child), &text);
  return Taken(text, result);
}

long CAccessibleClient::ChildCount() const {
  LONG count = -1;
  m_object->get_accChildCount(&count);
  return count;
}

RECT CAccessibleClient::Location(long child) const {
  LONG left = 0, top = 0, width = 0, height = 0;
  m_object->accLocation(&left, &top, &width, &height, Child(child));
  return RECT{left, top, left + width, top + height};
}

long CAccessibleClient::Selection() const {
  VARIANT selection = {};
  if (m_object->get_accSelection(&selection) != S_OK || selection.vt != VT_I4) return -1;
  return selection.lVal;
}

std::wstring CAccessibleClient::ChildObjectName(long child) const {
  IDispatch* dispatch = nullptr;
  if (m_object->get_accChild(Child(child), &dispatch) != S_OK || dispatch == nullptr) return L"<none>";
  IAccessible* object = nullptr;
  dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&object));
  dispatch->Release();
  if (object == nullptr) return L"<none>";
  BSTR text = nullptr;
  const HRESULT result = object->get_accName(Child(CHILDID_SELF), &text);
  object->Release();
  return Taken(text, result);
}

HRESULT CAccessibleClient::DoDefaultAction(long child) const { return m_object->accDoDefaultAction(Child(child)); }

CAccessibleEvents::CAccessibleEvents() {
  g_events.clear();
  m_hook = ::SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, RecordEvent, ::GetCurrentProcessId(),
                             ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
}

CAccessibleEvents::~CAccessibleEvents() {
  if (m_hook != nullptr) ::UnhookWinEvent(m_hook);
  g_events.clear();
}

std::vector<CAccessibleEvents::Event> CAccessibleEvents::Of(HWND window) const {
  PumpMessages();
  std::vector<Event> events;
  for (const Event& event : g_events) {
    if (event.window == window) events.push_back(event);
  }
  return events;
}

bool CAccessibleEvents::Came(DWORD event, HWND window, long child) const {
  for (const Event& seen : Of(window)) {
    if (seen.event == event && seen.child == child) return true;
  }
  return false;
}

void CAccessibleEvents::Clear() {
  PumpMessages();
  g_events.clear();
}
