#include "BuiltInScrambledKeys.h"

#include "TextCase.h"

namespace core {

bool IsBuiltInScrambledKey(const std::wstring& key) {
  static const wchar_t* const kKeys[] = {L"PlayList",       L"MovieList",       L"AdvancedSearch",
                                         L"ScrollAd",       L"AppName",         L"CompanyName",
                                         L"CheckupdateWeb", L"FlashAd",         L"NetStatAddress",
                                         L"Search",         L"SNInfo",          L"FAQ",
                                         L"Feedback",       L"Torrent",         L"P4P",
                                         L"EncryptedKeys",  L"VersionFileName", L"RegisterPath",
                                         L"Flags"};
  for (const wchar_t* candidate : kKeys) {
    if (EqualsIgnoringCase(key, candidate)) return true;
  }
  return false;
}

}  // namespace core
