// The translation module's interfaces ("mlutil.dll"). Slots named Reserved keep
// the numbering of the operations this product calls.
#pragma once

#include <windows.h>
#include <unknwn.h>

inline constexpr GUID IID_IHelpDisplay = {0x08A2883E, 0xF719, 0x41CD, {0x86, 0xD2, 0xCC, 0x63, 0x74, 0xA6, 0x29, 0x11}};

struct ILanguageTranslater : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  // Slot 7: the window's text and its child controls' texts from that section.
  virtual HRESULT STDMETHODCALLTYPE TranslateWindow(HWND window, LPCWSTR section) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  // Slot 9: translates in place. The call carries no capacity: callers pass at
  // least 128 characters, so a translation never writes more than 128 with its NUL.
  virtual HRESULT STDMETHODCALLTYPE TranslateString(LPWSTR text, LPCWSTR section) = 0;
  virtual HRESULT STDMETHODCALLTYPE InitializeTranslation(HMODULE translationModule) = 0;  // slot 10
  // Slot 11: section names, each followed by "|".
  virtual HRESULT STDMETHODCALLTYPE SetInternalSections(LPCWSTR sections) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
  // Slot 15: the Windows language identifier in use; the second argument is always 0.
  virtual HRESULT STDMETHODCALLTYPE GetCurrentLanguage(ULONG* language, LONG reserved) = 0;
  // Slot 16: ";"-separated names and values.
  virtual HRESULT STDMETHODCALLTYPE SetVarList(LPCWSTR names, LPCWSTR values) = 0;
  virtual HRESULT STDMETHODCALLTYPE FinishSetup() = 0;  // slot 17
};

struct IHelpDisplay : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
  virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
  // Slot 10: opens the compiled help at that topic.
  virtual HRESULT STDMETHODCALLTYPE ShowHelpTopic(LONG reserved, LPCWSTR topic) = 0;
};
