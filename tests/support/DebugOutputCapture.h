// Collects what the code under test writes with OutputDebugStringW, by catching
// the debug-print exception in a vectored handler while the capture lives.
#pragma once

#include <string>
#include <vector>

class DebugOutputCapture {
 public:
  DebugOutputCapture();
  ~DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture&) = delete;
  DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

  const std::vector<std::wstring>& Messages() const;
  bool Contains(const std::wstring& message) const;

 private:
  void* m_handler;
};
