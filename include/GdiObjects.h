// Owners of GDI objects. A raw handle is always borrowed; an owned handle has
// exactly one of these owners, which deletes it. Owners move, never copy, so a
// handle cannot be deleted twice.
#pragma once

#include <windows.h>

#include "TorvaApi.h"

template <class THandle>
class CGdiObjectT {
 public:
  CGdiObjectT() = default;
  explicit CGdiObjectT(THandle handle) : m_handle(handle) {}
  ~CGdiObjectT() { DeleteObject(); }
  CGdiObjectT(const CGdiObjectT&) = delete;
  CGdiObjectT& operator=(const CGdiObjectT&) = delete;
  CGdiObjectT(CGdiObjectT&& other) noexcept : m_handle(other.Detach()) {}
  CGdiObjectT& operator=(CGdiObjectT&& other) noexcept {
    if (this != &other) Attach(other.Detach());
    return *this;
  }

  // ---- attributes
  THandle Handle() const { return m_handle; }
  operator THandle() const { return m_handle; }
  bool IsNull() const { return m_handle == nullptr; }

  // ---- operations
  // Takes ownership of handle; the object held so far is deleted.
  void Attach(THandle handle) {
    if (handle == m_handle) return;
    DeleteObject();
    m_handle = handle;
  }
  // Gives up ownership: the caller (or the system) deletes the handle.
  THandle Detach() {
    THandle handle = m_handle;
    m_handle = nullptr;
    return handle;
  }
  void DeleteObject() {
    if (m_handle != nullptr) ::DeleteObject(m_handle);
    m_handle = nullptr;
  }

 protected:
  THandle m_handle = nullptr;
};

// Width and height of a bitmap; 0 x 0 for none.
TORVA_API SIZE BitmapSize(HBITMAP bitmap);

class CBitmap : public CGdiObjectT<HBITMAP> {
 public:
  using CGdiObjectT::CGdiObjectT;
  SIZE GetSize() const { return BitmapSize(m_handle); }
};

// A 32-bit top-down DIB section; *bits receives its pixels (BGRX, row 0 first).
TORVA_API CBitmap CreateTopDownDib(int width, int height, void** bits);

// The description of uncompressed pixels of width x height: rows bottom-up
// as bitmap files keep them, or top-down (row 0 first).
inline BITMAPINFO DibInfo(int width, int height, WORD bitsPerPixel, bool topDown) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = topDown ? -height : height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The description of such a section, for the calls that read or write its pixels.
inline BITMAPINFO TopDownDibInfo(int width, int height) { return DibInfo(width, height, 32, true); }

class CRgn : public CGdiObjectT<HRGN> {
 public:
  using CGdiObjectT::CGdiObjectT;
};

class CFont : public CGdiObjectT<HFONT> {
 public:
  using CGdiObjectT::CGdiObjectT;
};

class CBrush : public CGdiObjectT<HBRUSH> {
 public:
  using CGdiObjectT::CGdiObjectT;
};
