// A text painted directly on a skinned dialog ("/STRINGSINFO" lines).
#pragma once

#include <windows.h>

#include <string>

#include "GdiObjects.h"

namespace nsSkin {

struct _STRING_INFO {
  std::wstring text;  // as displayed (translated)
  CFont font;
  COLORREF colour = 0;
  RECT rect = {};           // dialog client coordinates
  UINT format = 0;          // DrawText flags
  CBitmap background;       // framed windows: the Main image under rect
  std::wstring sourceText;  // before translation
};

}  // namespace nsSkin
