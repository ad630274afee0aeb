/*
 * Records the debug messages this process prints. The constructor empties the list and installs a
 * handler, which appends each message until the destructor removes it. The list is global because
 * a vectored handler receives no context of its own, so captures share it.
 */
#include "DebugOutputCapture.h"

#include <windows.h>

#include <algorithm>

namespace {

#ifndef DBG_PRINTEXCEPTION_WIDE_C
#define DBG_PRINTEXCEPTION_WIDE_C 0x4001000AL
#endif

std::vector<std::wstring> g_messages;

LONG CALLBACK CatchDebugPrint(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* record = info->ExceptionRecord;
  // The first parameter is the length with the terminating null, the second the text; hence length
  // - 1 below.
  if (record->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_WIDE_C) && record->NumberParameters >= 2) {
    const auto* text = reinterpret_cast<const wchar_t*>(record->ExceptionInformation[1]);
    const auto length = static_cast<size_t>(record->ExceptionInformation[0]);
    if (text != nullptr && length > 0) g_messages.emplace_back(text, length - 1);
    // Reports the exception as handled, so the 8-bit form does not follow and record the message
    // twice.
    return EXCEPTION_CONTINUE_EXECUTION;
  }
  // Some systems raise only the 8-bit form for OutputDebugStringW.
  if (record->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C) && record->NumberParameters >= 2) {
    const auto* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
    const auto length = static_cast<int>(record->ExceptionInformation[0]);
    if (text != nullptr && length > 1) {
      // Wide characters never outnumber the bytes they come from, so length is enough; the excess
      // is cut afterwards.
      std::wstring wide(static_cast<size_t>(length), L'\0');
      const int converted = MultiByteToWideChar(CP_ACP, 0, text, length - 1, wide.data(), length);
      wide.resize(static_cast<size_t>(converted > 0 ? converted : 0));
      g_messages.push_back(wide);
    }
    return EXCEPTION_CONTINUE_EXECUTION;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

DebugOutputCapture::DebugOutputCapture() {
  g_messages.clear();
  m_handler = AddVectoredExceptionHandler(1, CatchDebugPrint);
}

DebugOutputCapture::~DebugOutputCapture() { RemoveVectoredExceptionHandler(m_handler); }

const std::vector<std::wstring>& DebugOutputCapture::Messages() const { return g_messages; }

bool DebugOutputCapture::Contains(const std::wstring& message) const {
  return std::find(g_messages.begin(), g_messages.end(), message) != g_messages.end();
}
