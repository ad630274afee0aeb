// Stands in for the platform services a test replaces, and puts the real ones
// back when the object goes. Recorders for the message box and the shell are
// included, since most tests want to see what would have been shown.
#pragma once

#include <string>
#include <vector>

#include "PlatformServices.h"

class PlatformOverride {
 public:
  PlatformOverride();
  ~PlatformOverride();
  PlatformOverride(const PlatformOverride&) = delete;
  PlatformOverride& operator=(const PlatformOverride&) = delete;

  PlatformServices& Services() { return Platform(); }

  struct ShownMessage {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
  };
  // Message boxes and shell openings that would have happened.
  static std::vector<ShownMessage>& Messages();
  static std::vector<std::wstring>& Opened();

 private:
  PlatformServices m_saved;
};
