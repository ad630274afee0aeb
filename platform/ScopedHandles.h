// Owners of kernel, memory, library and COM objects used next to the window
// code. Each owned handle or interface has exactly one owner; owners move,
// never copy.
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

#include <utility>

// A file or other kernel handle (CloseHandle). INVALID_HANDLE_VALUE is none.
class CFileHandle {
 public:
  CFileHandle() = default;
  explicit CFileHandle(HANDLE handle) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~CFileHandle() { Close(); }
  CFileHandle(const CFileHandle&) = delete;
  CFileHandle& operator=(const CFileHandle&) = delete;
  CFileHandle(CFileHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  CFileHandle& operator=(CFileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
  }

  HANDLE Handle() const { return m_handle; }
  bool IsNull() const { return m_handle == nullptr; }
  void Close() {
    if (m_handle != nullptr) ::CloseHandle(m_handle);
    m_handle = nullptr;
  }

 private:
  HANDLE m_handle = nullptr;
};

// A global memory block (GlobalFree), until something else takes it (Detach).
class CGlobalMemory {
 public:
  CGlobalMemory() = default;
  explicit CGlobalMemory(HGLOBAL memory) : m_memory(memory) {}
  ~CGlobalMemory() {
    if (m_memory != nullptr) ::GlobalFree(m_memory);
  }
  CGlobalMemory(const CGlobalMemory&) = delete;
  CGlobalMemory& operator=(const CGlobalMemory&) = delete;
  CGlobalMemory(CGlobalMemory&& other) noexcept : m_memory(std::exchange(other.m_memory, nullptr)) {}
  CGlobalMemory& operator=(CGlobalMemory&& other) noexcept {
    if (this != &other) {
      if (m_memory != nullptr) ::GlobalFree(m_memory);
      m_memory = std::exchange(other.m_memory, nullptr);
    }
    return *this;
  }

  HGLOBAL Handle() const { return m_memory; }
  bool IsNull() const { return m_memory == nullptr; }
  HGLOBAL Detach() { return std::exchange(m_memory, nullptr); }

 private:
  HGLOBAL m_memory = nullptr;
};

// Locks a movable global block for the scope.
class CGlobalLock {
 public:
  explicit CGlobalLock(HGLOBAL memory) : m_memory(memory), m_pointer(::GlobalLock(memory)) {}
  ~CGlobalLock() {
    if (m_pointer != nullptr) ::GlobalUnlock(m_memory);
  }
  CGlobalLock(const CGlobalLock&) = delete;
  CGlobalLock& operator=(const CGlobalLock&) = delete;

  void* Pointer() const { return m_pointer; }

 private:
  HGLOBAL m_memory;
  void* m_pointer;
};

// One reference to a library loaded by name (LoadLibrary / FreeLibrary).
class CLibraryHandle {
 public:
  CLibraryHandle() = default;
  explicit CLibraryHandle(const wchar_t* name) : m_module(::LoadLibraryW(name)) {}
  ~CLibraryHandle() { Free(); }
  CLibraryHandle(const CLibraryHandle&) = delete;
  CLibraryHandle& operator=(const CLibraryHandle&) = delete;
  CLibraryHandle(CLibraryHandle&& other) noexcept : m_module(std::exchange(other.m_module, nullptr)) {}
  CLibraryHandle& operator=(CLibraryHandle&& other) noexcept {
    if (this != &other) {
      Free();
      m_module = std::exchange(other.m_module, nullptr);
    }
    return *this;
  }

  HMODULE Handle() const { return m_module; }
  bool IsNull() const { return m_module == nullptr; }
  // An export of the library; null when there is no library or no such export.
  FARPROC Export(const char* name) const { return m_module != nullptr ? ::GetProcAddress(m_module, name) : nullptr; }
  void Free() {
    if (m_module != nullptr) ::FreeLibrary(m_module);
    m_module = nullptr;
  }

 private:
  HMODULE m_module = nullptr;
};

// A BSTR (SysFreeString): one made from a text, or one a call hands out
// through an out parameter (Receive).
class CBstr {
 public:
  CBstr() = default;
  explicit CBstr(const wchar_t* text) : m_text(::SysAllocString(text)) {}
  ~CBstr() { Free(); }
  CBstr(const CBstr&) = delete;
  CBstr& operator=(const CBstr&) = delete;
  CBstr(CBstr&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
  CBstr& operator=(CBstr&& other) noexcept {
    if (this != &other) {
      Free();
      m_text = std::exchange(other.m_text, nullptr);
    }
    return *this;
  }

  BSTR Get() const { return m_text; }
  // Characters, NULs inside included; 0 for none.
  UINT Length() const { return ::SysStringLen(m_text); }
  BSTR* Receive() {
    Free();
    return &m_text;
  }
  void Free() {
    ::SysFreeString(m_text);
    m_text = nullptr;
  }

 private:
  BSTR m_text = nullptr;
};

// A block of the process heap (HeapAlloc / HeapFree).
class CHeapBlock {
 public:
  CHeapBlock() = default;
  // Zero-filled; null when the heap refuses.
  explicit CHeapBlock(SIZE_T bytes) : m_block(::HeapAlloc(::GetProcessHeap(), HEAP_ZERO_MEMORY, bytes)) {}
  ~CHeapBlock() { Free(); }
  CHeapBlock(const CHeapBlock&) = delete;
  CHeapBlock& operator=(const CHeapBlock&) = delete;
  CHeapBlock(CHeapBlock&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
  CHeapBlock& operator=(CHeapBlock&& other) noexcept {
    if (this != &other) {
      Free();
      m_block = std::exchange(other.m_block, nullptr);
    }
    return *this;
  }

  template <class T>
  T* As() const {
    return static_cast<T*>(m_block);
  }
  bool IsNull() const { return m_block == nullptr; }
  void Free() {
    if (m_block != nullptr) ::HeapFree(::GetProcessHeap(), 0, m_block);
    m_block = nullptr;
  }

 private:
  void* m_block = nullptr;
};

// One reference to a COM interface, released with the owner.
template <class T>
class CComPtr {
 public:
  CComPtr() = default;
  ~CComPtr() { Release(); }
  CComPtr(const CComPtr&) = delete;
  CComPtr& operator=(const CComPtr&) = delete;
  CComPtr(CComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
  CComPtr& operator=(CComPtr&& other) noexcept {
    if (this != &other) {
      Release();
      m_pointer = std::exchange(other.m_pointer, nullptr);
    }
    return *this;
  }

  T* operator->() const { return m_pointer; }
  T* Get() const { return m_pointer; }
  bool IsNull() const { return m_pointer == nullptr; }
  // For functions that return a new reference through an out parameter.
  T** Receive() {
    Release();
    return &m_pointer;
  }
  void Release() {
    if (m_pointer != nullptr) m_pointer->Release();
    m_pointer = nullptr;
  }

 private:
  T* m_pointer = nullptr;
};
