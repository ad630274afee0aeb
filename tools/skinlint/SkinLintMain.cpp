// skinlint FOLDER...: checks skin folders and prints one line per mistake,
// "FOLDER\skin.ini:12: error: text". Exit status 1 when any folder has an
// error, 0 otherwise, 2 for a wrong command line.
#include <windows.h>

#include <string>

#include "SkinLint.h"
#include "SkinPaths.h"
#include "WindowsSkinFolder.h"

namespace {

void WriteUtf8(HANDLE out, const std::wstring& text) {
  const int count =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(count), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), count, nullptr, nullptr);
  DWORD written = 0;
  ::WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (argc < 2) {
    WriteUtf8(::GetStdHandle(STD_ERROR_HANDLE), L"usage: skinlint SKIN-FOLDER...\n");
    return 2;
  }
  // Nothing the loaders meet may stop the run with a dialog box.
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  bool errors = false;
  for (int i = 1; i < argc; ++i) {
    const std::wstring prefix = core::WithTrailingSeparator(argv[i]);
    CWindowsSkinFolder folder(prefix);
    for (const core::LintMessage& message : core::LintSkin(folder)) {
      errors = errors || message.severity == core::LintSeverity::Error;
      WriteUtf8(out, core::FormatLintMessage(message, prefix) + L"\n");
    }
  }
  return errors ? 1 : 0;
}
