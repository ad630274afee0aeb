// Shared by the review renders: pictures drawn with GDI, and a window shown
// until it has settled on the screen.
#pragma once

#include <windows.h>

#include "DeviceContexts.h"
#include "GdiObjects.h"
#include "MessageLoop.h"

// Shows window without activating it and dispatches its messages for a while,
// so the X server has mapped and painted it before it is captured.
inline void ShowAndSettle(HWND window) {
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::UpdateWindow(window);
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < 300) {
    DispatchPendingMessages();
    ::Sleep(10);
  }
}

// A new bitmap compatible with the screen, drawn by paint(HDC).
template <class Paint>
CBitmap Painted(int width, int height, Paint&& paint) {
  CClientDC screen(nullptr);
  CBitmap bitmap(::CreateCompatibleBitmap(screen, width, height));
  CMemoryDC dc(screen);
  CDCSelection select(dc, bitmap);
  paint(static_cast<HDC>(dc));
  return bitmap;
}

inline void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  CBrush brush(::CreateSolidBrush(colour));
  const RECT rect = {left, top, right, bottom};
  ::FillRect(dc, &rect, brush);
}

inline void Ellipse(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  CBrush brush(::CreateSolidBrush(colour));
  CDCSelection selectBrush(dc, brush), selectPen(dc, ::GetStockObject(NULL_PEN));
  ::Ellipse(dc, left, top, right, bottom);
}

inline void RoundRect(HDC dc, int left, int top, int right, int bottom, int corner, COLORREF colour) {
  CBrush brush(::CreateSolidBrush(colour));
  CDCSelection selectBrush(dc, brush), selectPen(dc, ::GetStockObject(NULL_PEN));
  ::RoundRect(dc, left, top, right, bottom, corner, corner);
}
