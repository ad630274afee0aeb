#include "ShellOpenCommand.h"

#include "TextCase.h"

namespace core {

namespace {

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& suffix) {
  return text.size() >= suffix.size() && EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

}  // namespace

std::wstring ProgramOfOpenCommand(const std::wstring& command) {
  if (command.size() < 2 || command[0] != L'"') return std::wstring();
  const std::size_t closing = command.find(L'"', 1);
  if (closing == std::wstring::npos) return std::wstring();
  const std::wstring argument = command.substr(closing + 1);
  if (argument != L" \"%1\"" && argument != L" %1") return std::wstring();
  const std::wstring program = command.substr(1, closing - 1);
  const bool absolute = program.size() > 3 && IsDriveLetter(program[0]) && program[1] == L':' && program[2] == L'\\';
  if (!absolute || !EndsWithIgnoringCase(program, L".exe")) return std::wstring();
  // A second colon names a stream of a file, not a program.
  return program.find(L':', 2) == std::wstring::npos ? program : std::wstring();
}

}  // namespace core
