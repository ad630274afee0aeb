// A sheet of the skinned controls in each of their states, for review: bitmap
// buttons (normal, hover, pressed, disabled, a fade midway, latched), labels
// (a running marquee, a fitting text, a line feed), progress bars at 0, 50 and
// 100% with a limit, sliders with and without A-B marks, and combo boxes with
// their lists, an edit box and a list box.
#pragma once

#include <string>

// Writes the sheet as a BMP file; 0 on success.
int RenderControlSheet(const std::wstring& out);
