/*
 * Splits and joins separated name lists and decides which names can be stored in one. Chunks are
 * joined without escaping, so a name containing ";" would come apart when split again; the
 * persistability test rejects such names.
 */
#include "NameList.h"

#include <algorithm>

#include "TextCase.h"

namespace core {

std::vector<std::wstring> SplitKeepingEmpty(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> pieces;
  std::size_t start = 0;
  // Each piece is stored before the end test, so the result has at least one: an empty text gives
  // one empty piece, and "a;" gives "a" and "".
  for (;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) return pieces;
    start = end + 1;
  }
}

std::vector<std::wstring> SplitNonEmpty(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> pieces = SplitKeepingEmpty(text, separator);
  pieces.erase(std::remove(pieces.begin(), pieces.end(), std::wstring()), pieces.end());
  return pieces;
}

std::size_t NameChunkCount(std::size_t names) { return (names + kNamesPerChunk - 1) / kNamesPerChunk; }

std::vector<std::wstring> BuildNameChunks(const std::vector<std::wstring>& names) {
  std::vector<std::wstring> chunks(NameChunkCount(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names 0 to 19 go into chunk 0 and name 20 into chunk 1; the chunk count rounds up, so this
    // index stays in range.
    std::wstring& chunk = chunks[i / kNamesPerChunk];
    chunk += names[i];
    chunk += L';';
  }
  return chunks;
}

namespace {

bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsListValueName(const std::wstring& name) {
  if (EqualsIgnoringCase(name, L"ItemIntCount") || EqualsIgnoringCase(name, L"ItemStrCount")) return true;
  for (const wchar_t* prefix : {L"ItemIntIndex", L"ItemStrIndex"}) {
    const std::wstring start = prefix;
    // The bare prefix is skipped because all_of is true for an empty range and would reserve it
    // too.
    if (!StartsWithIgnoringCase(name, start) || name.size() == start.size()) continue;
    if (std::all_of(name.begin() + start.size(), name.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsPersistableName(const std::wstring& name) {
  return !name.empty() && name.size() <= kMaxValueName && name.find(L';') == std::wstring::npos &&
         !IsListValueName(name);
}

}  // namespace core
