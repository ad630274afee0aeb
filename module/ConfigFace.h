// The IConfigEx face of a module object. Each slot forwards to the owner's
// non-virtual operation, so the owner's own slot table stays exactly as hosts
// expect it; IUnknown forwards to the owner's primary face.
#pragma once

#include "IConfig.h"

template <class T>
class CConfigFace : public IConfigEx {
 public:
  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    return Owner()->QueryInterface(iid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return Owner()->AddRef(); }
  // With CTorvaConfig as the owner the first Release destroys the whole object, so this face and
  // the others are gone after the call.
  ULONG STDMETHODCALLTYPE Release() override { return Owner()->Release(); }

  // IConfig
  int STDMETHODCALLTYPE GetInt(LPCWSTR name, int selector, int) override {
    return Owner()->GetIntParameter(name, selector);
  }
  void STDMETHODCALLTYPE SetInt(LPCWSTR name, int value, int selector) override {
    Owner()->SetIntParameter(name, value, selector);
  }
  int STDMETHODCALLTYPE GetString(LPCWSTR name, LPWSTR buffer, int size, int selector) override {
    return Owner()->GetStringParameter(name, buffer, size, selector);
  }
  void STDMETHODCALLTYPE SetString(LPCWSTR name, LPCWSTR value, int selector) override {
    Owner()->SetStringParameter(name, value, selector);
  }
  int STDMETHODCALLTYPE ShowDialog(int kind, int) override { return Owner()->ShowConfigDialog(kind); }
  int STDMETHODCALLTYPE Save() override { return Owner()->SaveParameters(); }

  // IConfigEx
  int STDMETHODCALLTYPE ReadIniInt(LPCWSTR section, LPCWSTR key, int, int, LPCWSTR filePath) override {
    return Owner()->ReadProfileInt(section, key, filePath);
  }
  void STDMETHODCALLTYPE WriteIniInt(LPCWSTR section, LPCWSTR key, UINT value, int, int fileSelector) override {
    Owner()->WriteProfileInt(section, key, value, fileSelector);
  }
  int STDMETHODCALLTYPE ReadIniString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, int,
                                      LPCWSTR filePath) override {
    return Owner()->ReadProfileString(section, key, buffer, size, filePath);
  }
  BOOL STDMETHODCALLTYPE WriteIniString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int, int fileSelector) override {
    return Owner()->WriteProfileString(section, key, value, fileSelector);
  }
  void STDMETHODCALLTYPE ShowHelp() override { Owner()->ShowHelpPages(); }
  void STDMETHODCALLTYPE CheckForUpdate() override { Owner()->CheckForUpdateByUser(); }

 protected:
  CConfigFace() = default;
  // Protected, so a face cannot be deleted through its own type; the owner ends the object.
  ~CConfigFace() = default;

 private:
  // The cast moves the pointer from this base to the start of T. In CTorvaConfig the face is not
  // the first base, so a reinterpret_cast would give a wrong address.
  T* Owner() { return static_cast<T*>(this); }
};
