// Profile keys whose values are always stored scrambled, whatever the version
// file's "EncryptedKeys" list says. Compared ignoring ASCII case.
#pragma once

#include <string>

namespace core {
bool IsBuiltInScrambledKey(const std::wstring& key);
}
