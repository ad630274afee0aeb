// A skin folder written by a test: its skin.ini and BMP pictures, removed with
// the object.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "TestPaths.h"

struct SkinFixture {
  ScratchFolder scratch;
  std::wstring folder = scratch.Path() + L"Skin";
  std::wstring file = folder + L"\\skin.ini";

  explicit SkinFixture(const std::wstring& ini);
  // A BMP picture in the folder, each pixel coloured by the function.
  void Picture(const wchar_t* name, int width, int height, const std::function<COLORREF(int, int)>& colour) const;
};
