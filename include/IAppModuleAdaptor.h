// The adaptor face of the module object. It has no IUnknown slots.
#pragma once

#include <windows.h>

struct IAppModuleAdaptor {
  virtual HRESULT STDMETHODCALLTYPE AdaptorReserved1(UINT a, UINT b, UINT c, UINT d, UINT e) = 0;  // slot 0
  virtual HRESULT STDMETHODCALLTYPE AdaptorReserved2(UINT a, UINT b, UINT c, UINT d) = 0;          // slot 1
  // value 0 or a null pointer: E_POINTER; *count below 2: E_INVALIDARG.
  virtual HRESULT STDMETHODCALLTYPE CheckArguments(UINT value, const INT32* count) = 0;  // slot 2
};
