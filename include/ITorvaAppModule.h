// The module object's primary face: how a host drives a module's life.
#pragma once

#include <windows.h>
#include <unknwn.h>

struct IModuleHost;

struct ITorvaAppModule : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetModuleHost(IModuleHost* host) = 0;   // slot 3
  virtual HRESULT STDMETHODCALLTYPE SetModuleId(const GUID* moduleId) = 0;  // slot 4
  virtual HRESULT STDMETHODCALLTYPE Initialize() = 0;                       // slot 5
  virtual HRESULT STDMETHODCALLTYPE Uninitialize() = 0;                     // slot 6
  virtual HRESULT STDMETHODCALLTYPE Reserved(UINT value) = 0;               // slot 7
};

// The single export of the configuration module. The object it returns counts
// no references: Release destroys it, from whichever face it is called.
extern "C" ITorvaAppModule* DllCreateObject();
typedef ITorvaAppModule*(__cdecl* PFN_DllCreateObject)();
