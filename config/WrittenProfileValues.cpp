#include "WrittenProfileValues.h"

#include <functional>
#include <optional>
#include <string_view>

#include "TextCase.h"

namespace {

// Profile files compare section and key names without regard to case and
// without the blanks around them. Only names of printable ASCII without
// blanks at their ends are remembered: for those, folding A-Z is exactly the
// platform's comparison.
bool AppendFoldedName(const wchar_t* name, std::wstring& key) {
  const std::wstring_view text(name);
  if (text.empty() || text.front() == L' ' || text.back() == L' ') return false;
  for (const wchar_t c : text) {
    if (c < 0x20 || c > 0x7E) return false;
    key.push_back(core::FoldAscii(c));
  }
  return true;
}

// Section, a line break (never part of a remembered name), key.
std::optional<std::wstring> ValueKey(LPCWSTR section, LPCWSTR key) {
  if (section == nullptr || key == nullptr) return std::nullopt;
  std::wstring folded;
  if (!AppendFoldedName(section, folded)) return std::nullopt;
  folded.push_back(L'\n');
  if (!AppendFoldedName(key, folded)) return std::nullopt;
  return folded;
}

}  // namespace

bool CWrittenProfileValues::ReadState(const std::wstring& file, FileState* state) {
  if (!ReadFileStamp(file, &state->stamp)) return false;
  const std::optional<std::string> bytes = ReadFileBytes(file, static_cast<std::size_t>(state->stamp.size));
  if (!bytes || bytes->size() != state->stamp.size) return false;
  state->contentHash = std::hash<std::string_view>()(*bytes);
  return true;
}

void CWrittenProfileValues::Forget() {
  m_known = false;
  m_values.clear();
}

bool CWrittenProfileValues::Holds(const std::wstring& file, LPCWSTR section, LPCWSTR key, LPCWSTR value) {
  if (!m_known || file != m_file) return false;
  // Whatever the value, a file changed since is forgotten before it is
  // written: the write would carry the change into the file. The stamp
  // tells at once; the bytes are looked at only when they decide.
  FileStamp stamp;
  if (!ReadFileStamp(file, &stamp) || stamp != m_state.stamp) {
    Forget();
    return false;
  }
  const std::optional<std::wstring> valueKey = ValueKey(section, key);
  if (!valueKey || value == nullptr) return false;
  const auto found = m_values.find(*valueKey);
  if (found == m_values.end() || found->second != value) return false;
  FileState now;
  if (!ReadState(file, &now) || !(now == m_state)) {
    Forget();
    return false;
  }
  return true;
}

void CWrittenProfileValues::Wrote(const std::wstring& file, LPCWSTR section, LPCWSTR key, LPCWSTR value, BOOL written) {
  // A write that failed, deleted something or named what cannot be
  // remembered may have changed any value.
  const std::optional<std::wstring> valueKey = ValueKey(section, key);
  if (!written || value == nullptr || !valueKey || !ReadState(file, &m_state)) {
    Forget();
    return;
  }
  if (file != m_file || !m_known) {
    m_values.clear();
    m_file = file;
  }
  m_values[*valueKey] = value;
  m_known = true;
}
