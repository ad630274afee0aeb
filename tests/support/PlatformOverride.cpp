/*
 * Swaps the message box and shell opener for recorders that append to process-wide lists, and puts
 * the saved services back at the end.
 */
#include "PlatformOverride.h"

namespace {

int WINAPI RecordMessage(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  PlatformOverride::Messages().push_back({owner, text ? text : L"", caption ? caption : L"", type});
  return IDOK;
}

void RecordOpen(LPCWSTR target) { PlatformOverride::Opened().push_back(target ? target : L""); }

}  // namespace

std::vector<PlatformOverride::ShownMessage>& PlatformOverride::Messages() {
  static std::vector<ShownMessage> messages;
  return messages;
}

std::vector<std::wstring>& PlatformOverride::Opened() {
  static std::vector<std::wstring> opened;
  return opened;
}

// Starting an override empties the shared lists. Nested overrides must end in reverse order, since
// each restores the services it found.
PlatformOverride::PlatformOverride() : m_saved(Platform()) {
  Messages().clear();
  Opened().clear();
  // Nothing a test does may show a message box or start a viewer.
  Platform().messageBox = RecordMessage;
  Platform().shellOpen = RecordOpen;
}

PlatformOverride::~PlatformOverride() { Platform() = m_saved; }
