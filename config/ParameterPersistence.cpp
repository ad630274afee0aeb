// Persistence of the parameter maps below the product's registry key: one value
// per parameter, and for each map a count and chunks of 20 names.
//
// A save writes the values first and the lists last, and writes the new lists
// whole below a side key before it replaces the real ones. A save cut short
// (the process killed) therefore leaves either the previous lists or a complete
// side copy of the new ones, and every listed name has a value: a load prefers
// a complete side copy. Once a save completes the side key is gone and the key
// reads exactly as the plain layout says.
#include "ParameterPersistence.h"

#include <cwchar>
#include <vector>

#include "NameList.h"
#include "RegistryKey.h"
#include "TextCase.h"

namespace {

constexpr wchar_t kPendingListsKey[] = L"PendingParameterLists";

struct ListValueNames {
  const wchar_t* count;
  const wchar_t* chunkFormat;
};
const ListValueNames kStringList = {L"ItemStrCount", L"ItemStrIndex%d"};
const ListValueNames kIntList = {L"ItemIntCount", L"ItemIntIndex%d"};

std::wstring ChunkName(const ListValueNames& list, std::size_t index) {
  wchar_t name[32];
  swprintf(name, 32, list.chunkFormat, static_cast<int>(index));
  return name;
}

bool IsUnloadedIntName(const std::wstring& name) {
  return core::EqualsIgnoringCase(name, L"IsSuperNode") || core::EqualsIgnoringCase(name, L"ShowSuperNode") ||
         core::EqualsIgnoringCase(name, L"DisableLANTransfer");
}

// The names of one list. A damaged list loses what cannot be read and nothing
// else: a count of another type reads as no list, the count is bounded by the
// values the key holds, reading stops at the first missing chunk, and a chunk
// of another type is skipped. The chunks are read whole: twenty long names may
// pass the 1,024-character limit of single values.
std::vector<std::wstring> ReadNameList(const CRegistryKey& key, const ListValueNames& list) {
  DWORD type = REG_NONE;
  if (!key.QueryType(list.count, &type) || type != REG_DWORD) return {};
  const DWORD claimed = key.QueryDword(list.count);
  if (static_cast<int>(claimed) < 1) return {};
  const DWORD count = claimed < key.ValueCount() ? claimed : key.ValueCount();
  std::wstring joined;
  for (DWORD k = 0; k < count; ++k) {
    const std::wstring chunkName = ChunkName(list, k);
    bool exists = false;
    const std::wstring chunk = key.QueryString(chunkName.c_str(), SIZE_MAX / 4, &exists);
    if (!exists) break;
    joined += chunk;
    joined += L';';
  }
  return core::SplitNonEmpty(joined, L';');
}

// The count is written after its chunks, the integer list after the string list.
void WriteNameList(CRegistryKey& key, const ListValueNames& list, const std::vector<std::wstring>& names) {
  const std::vector<std::wstring> chunks = core::BuildNameChunks(names);
  for (std::size_t k = 0; k < chunks.size(); ++k) key.SetString(ChunkName(list, k).c_str(), chunks[k]);
  key.SetDword(list.count, static_cast<DWORD>(chunks.size()));
}

bool HasCompleteLists(const CRegistryKey& key) {
  return key.IsOpen() && key.QueryType(kStringList.count, nullptr) && key.QueryType(kIntList.count, nullptr);
}

}  // namespace

void LoadPersistedParameters(const std::wstring& registryPath, core::ParameterMaps& parameters) {
  CRegistryKey key;
  if (key.Open(HKEY_CURRENT_USER, registryPath, KEY_READ) != ERROR_SUCCESS) return;
  CRegistryKey pending;
  pending.Open(key.Handle(), kPendingListsKey, KEY_READ);
  const CRegistryKey& lists = HasCompleteLists(pending) ? pending : key;

  for (const std::wstring& name : ReadNameList(lists, kStringList)) {
    parameters.SetString(name, key.QueryString(name.c_str(), kRegistryTextLimit), 0);
  }
  for (const std::wstring& name : ReadNameList(lists, kIntList)) {
    if (IsUnloadedIntName(name)) continue;
    parameters.SetInt(name, static_cast<std::int32_t>(key.QueryDword(name.c_str())), 0);
  }
}

void SavePersistedParameters(const std::wstring& registryPath, const core::ParameterMaps& parameters, int selector) {
  CRegistryKey key;
  if (key.OpenOrCreate(HKEY_CURRENT_USER, registryPath, KEY_ALL_ACCESS) != ERROR_SUCCESS) return;

  // Names that cannot come back through the lists, or would overwrite them,
  // are not saved.
  std::vector<std::wstring> stringNames, intNames;
  for (const auto& [view, parameter] : parameters.Strings()) {
    const std::wstring name(view);
    if (!core::IsPersistableName(name)) continue;
    key.SetString(name.c_str(),
                  std::wstring(core::SelectedValue(*parameter, selector).View().substr(0, kRegistryTextLimit)));
    stringNames.push_back(name);
  }
  for (const auto& [view, parameter] : parameters.Ints()) {
    const std::wstring name(view);
    if (!core::IsPersistableName(name)) continue;
    key.SetDword(name.c_str(), static_cast<DWORD>(core::SelectedValue(*parameter, selector)));
    intNames.push_back(name);
  }

  key.DeleteSubKey(kPendingListsKey);
  CRegistryKey pending;
  if (pending.OpenOrCreate(key.Handle(), kPendingListsKey, KEY_ALL_ACCESS) == ERROR_SUCCESS) {
    WriteNameList(pending, kStringList, stringNames);
    WriteNameList(pending, kIntList, intNames);
    pending.Close();
  }

  WriteNameList(key, kStringList, stringNames);
  WriteNameList(key, kIntList, intNames);
  key.DeleteSubKey(kPendingListsKey);
}
