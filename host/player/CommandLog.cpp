/*
 * Formats each received command as one text line and joins the kept lines into UTF-8 on request.
 */
#include "CommandLog.h"

void CCommandLog::Add(const wchar_t* dialog, LPCWSTR name, LONG type, const CommandContext* context) {
  // Counted before the early return, so Count() also covers commands whose lines are not kept.
  ++m_count;
  if (!m_keepLines) return;
  std::wstring line = std::wstring(dialog) + L" " + (name != nullptr ? name : L"") + L" " + std::to_wstring(type);
  if (context != nullptr) {
    // A text change carries a wide-string pointer in value, quoted here; a zero one prints as the
    // number 0.
    if (context->marker == kTextChangeMarker && context->value != 0) {
      line += L" \"" + std::wstring(reinterpret_cast<const wchar_t*>(context->value)) + L"\"";
    } else {
      line += L" " + std::to_wstring(static_cast<long long>(context->value));
    }
    if (context->x != 0 || context->y != 0)
      line += L" at " + std::to_wstring(context->x) + L"," + std::to_wstring(context->y);
    if (context->extra != 0 && context->marker != kTextChangeMarker) {
      line += L" \"" + std::wstring(reinterpret_cast<const wchar_t*>(context->extra)) + L"\"";
    }
  }
  m_lines.push_back(line);
}

std::string CCommandLog::Text() const {
  std::string text;
  for (const std::wstring& line : m_lines) {
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    // Passing the line's length keeps a terminator out of bytes, so the buffer fits exactly.
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), &utf8[0], bytes, nullptr, nullptr);
    text += utf8 + "\n";
  }
  return text;
}
