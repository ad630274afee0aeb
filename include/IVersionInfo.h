// The version-information module's interface (a sibling module the host gives).
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

struct IVersionInfo : public IUnknown {
  // Opens the version file; key is the scrambling multiplier of scrambled values.
  virtual HRESULT STDMETHODCALLTYPE Open(BSTR versionFilePath, ULONG key) = 0;  // slot 3
  virtual HRESULT STDMETHODCALLTYPE GetVersionFlags(LONG* flags) = 0;           // slot 4
  // The returned text belongs to the caller, who frees it with SysFreeString.
  virtual HRESULT STDMETHODCALLTYPE GetInfoString(BSTR name, BSTR* text, LONG reserved) = 0;  // slot 5
};
