// The separated lists that come from the registry and the installation: the
// persisted name chunks, the translation module's variable and section lists
// and the names a version file gives the product.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "InstallationNames.h"
#include "NameList.h"
#include "VersionText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring text = FuzzText(data, size);

  // Names split from any text: the persistable ones come back through chunks.
  std::vector<std::wstring> names;
  for (const std::wstring& piece : core::SplitNonEmpty(text, L'\n')) {
    if (core::IsPersistableName(piece)) names.push_back(piece);
  }
  std::wstring joined;
  for (const std::wstring& chunk : core::BuildNameChunks(names)) joined += chunk;
  FUZZ_CHECK(core::SplitNonEmpty(joined, L';') == names);
  FUZZ_CHECK(core::BuildNameChunks(names).size() == core::NameChunkCount(names.size()));

  // Variable names and values pair by position; substitution ends.
  const std::vector<std::wstring> kept = core::SplitKeepingEmpty(text, L';');
  std::size_t total = 0;
  for (const std::wstring& piece : kept) total += piece.size() + 1;
  FUZZ_CHECK(total == text.size() + 1);
  const std::wstring substituted = core::ReplaceAll(text, kept.front(), L"<%APPNAME%>");
  if (kept.front().empty()) FUZZ_CHECK(substituted == text);
  for (const std::wstring& section : core::SplitNonEmpty(text, L'|')) FUZZ_CHECK(!section.empty());

  core::IsUsableNameComponent(text);
  core::IsUsableRegistryPath(text);
  // A usable data folder stays below its base folder.
  if (core::IsUsableRelativeFolder(text)) {
    FUZZ_CHECK(text.front() != L'\\' && text.find(L':') == std::wstring::npos);
    for (const std::wstring& component : core::SplitNonEmpty(text, L'\\')) FUZZ_CHECK(component != L"..");
  }
  return 0;
}
