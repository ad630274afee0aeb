// The IAppModuleAdaptor face of a module object.
#pragma once

#include "IAppModuleAdaptor.h"

class CAdaptorFace : public IAppModuleAdaptor {
 public:
  HRESULT STDMETHODCALLTYPE AdaptorReserved1(UINT, UINT, UINT, UINT, UINT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AdaptorReserved2(UINT, UINT, UINT, UINT) override { return E_NOTIMPL; }
  // The null test comes first because count is read next. The count is signed: 1 or -3 gives
  // E_INVALIDARG, 2 and above S_OK; value only has to be non-zero.
  HRESULT STDMETHODCALLTYPE CheckArguments(UINT value, const INT32* count) override {
    if (value == 0 || count == nullptr) return E_POINTER;
    return *count < 2 ? E_INVALIDARG : S_OK;
  }

 protected:
  CAdaptorFace() = default;
  ~CAdaptorFace() = default;
};
