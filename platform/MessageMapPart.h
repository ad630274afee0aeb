// A part of a window's message handling kept in an object of its own: a
// mixin with its own message map (BEGIN_MSG_MAP ... END_MSG_MAP), which the
// window's map chains with CHAIN_MSG_MAP_MEMBER.
#pragma once

#include <windows.h>

class CMessageMapPart {
 public:
  virtual BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

 protected:
  CMessageMapPart() = default;
  ~CMessageMapPart() = default;
  CMessageMapPart(const CMessageMapPart&) = delete;
  CMessageMapPart& operator=(const CMessageMapPart&) = delete;
};
