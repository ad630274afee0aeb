#include "DebugOutput.h"

#include <cstdarg>
#include <cwchar>

void DebugMessage(const wchar_t* text) { OutputDebugStringW(text); }

void DebugMessageFormat(const wchar_t* format, ...) {
  wchar_t text[1024];
  va_list args;
  va_start(args, format);
  vswprintf(text, sizeof(text) / sizeof(text[0]), format, args);
  va_end(args);
  text[1023] = L'\0';
  OutputDebugStringW(text);
}
