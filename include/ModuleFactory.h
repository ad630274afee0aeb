// The factory that sibling libraries (translation module, version-information
// module) export by ordinal 1.
#pragma once

#include <windows.h>

typedef HRESULT(STDAPICALLTYPE* PFN_ModuleFactory)(REFIID interfaceId, void** object);

#include <new>

// The body of a factory: makes a T (which starts with one reference), asks it
// for the interface, and drops the maker's own reference.
template <class T>
HRESULT CreateModuleObject(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  T* created = new (std::nothrow) T();
  if (created == nullptr) return E_OUTOFMEMORY;
  const HRESULT status = created->QueryInterface(interfaceId, object);
  created->Release();
  return status;
}
