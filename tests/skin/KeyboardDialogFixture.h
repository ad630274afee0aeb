// A skinned dialog with every kind of control, for the tests that use it as
// a keyboard-only user and as a screen reader do: its section "Keys" turns
// keyboard access on (with a magenta focus cue), "Ordered" gives a tab order
// as well, "Plain" asks for nothing. Texts come back bracketed, so a
// translated text shows. Keys are real key messages posted to the window
// with the focus and handled by the message loop (pre-translation
// included); what the dialog hears is written down.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "SkinDialog.h"
#include "SkinDialogPartNames.h"
#include "SkinFixture.h"

extern const COLORREF kCueColour;

class CKeyboardDialog : public nsSkin::CSkinDialog, public SkinDialogPartNames {
 public:
  CKeyboardDialog();
  // Shown at (0, 0), the skin applied while the dialog initialises, as a module dialog does.
  bool Open(const std::wstring& skinFile, const wchar_t* section, bool moduleKeyboard = false);

  BOOL OnInitDialog() override;
  // The "language": what a translated text begins with.
  std::wstring language = L"[";
  void TranslateText(std::wstring& text, UINT) override {
    if (!text.empty()) text = language + text + L"]";
  }
  void OnButtonClicked(const std::wstring& name) override { heard.push_back(L"button " + name); }
  void OnSliderChanged(const std::wstring& name, int code, int position) override {
    heard.push_back(L"slider " + name + L" " + std::to_wstring(code) + L" " + std::to_wstring(position));
  }
  void OnProgressChanged(const std::wstring& name, int position) override {
    heard.push_back(L"progress " + name + L" " + std::to_wstring(position));
  }
  void OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text) override {
    heard.push_back(L"combo " + name + L" " + std::to_wstring(item) + L" " + text);
  }

  std::vector<std::wstring> heard;

  // The control whose window (or a window of which) has the focus, or null.
  const nsSkin::CSkinControlInfo* Focused() const;
  // Its name, "<none>" without one.
  std::wstring FocusedName() const;

 private:
  std::wstring m_skinFile;
  std::wstring m_section;
  bool m_moduleKeyboard = false;
};

// The skin, its pictures, and the dialog of one of its sections.
struct KeyboardSkin {
  KeyboardSkin();
  SkinFixture skin;
};

// ---- keys
// A key pressed and let go (or only pressed) on the window with the focus,
// the modifiers held as given; the messages handled before it returns.
void PressKey(WORD key, bool shift = false);
void KeyDown(WORD key, bool repeated = false);
void KeyUp(WORD key);
void PressAltKey(WORD key);
HWND Focus();

// ---- what screen readers get
// The client object of window, as assistive technology asks for it.
class CAccessibleClient {
 public:
  explicit CAccessibleClient(HWND window);
  ~CAccessibleClient();
  CAccessibleClient(const CAccessibleClient&) = delete;
  CAccessibleClient& operator=(const CAccessibleClient&) = delete;

  bool Exists() const { return m_object != nullptr; }
  IAccessible* Object() const { return m_object; }
  std::wstring Name(long child = CHILDID_SELF) const;
  long Role(long child = CHILDID_SELF) const;
  long State(long child = CHILDID_SELF) const;
  // "<none>" when there is no value.
  std::wstring Value(long child = CHILDID_SELF) const;
  std::wstring DefaultAction(long child = CHILDID_SELF) const;
  std::wstring Shortcut(long child = CHILDID_SELF) const;
  long ChildCount() const;
  RECT Location(long child = CHILDID_SELF) const;
  // The child id (or -1) of the selection and of the focus within.
  long Selection() const;
  // The name of child's own object (a child window's), "<none>" for none.
  std::wstring ChildObjectName(long child) const;
  HRESULT DoDefaultAction(long child = CHILDID_SELF) const;

 private:
  IAccessible* m_object = nullptr;
};

// Events that the platform hands screen readers, while it lives.
class CAccessibleEvents {
 public:
  struct Event {
    DWORD event;
    HWND window;
    long child;
  };
  CAccessibleEvents();
  ~CAccessibleEvents();
  // The events of window so far, and whether one of kind came for child.
  std::vector<Event> Of(HWND window) const;
  bool Came(DWORD event, HWND window, long child = CHILDID_SELF) const;
  void Clear();

 private:
  HWINEVENTHOOK m_hook = nullptr;
};
