// Which definition file of a skin folder a window uses: the file the
// folder's "LanguangeAssociatedFiles.ini" names for the language, when it
// exists, else "skin.ini".
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace nsSkin {

// folder ends in a backslash. language is asked only when the folder has the
// list; without a language only "skin.ini" is chosen.
std::wstring ChooseDefinitionFile(const std::wstring& folder,
                                  const std::function<std::optional<unsigned long>()>& language);

}  // namespace nsSkin
