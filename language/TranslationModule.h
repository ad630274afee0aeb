// The translation module ("mlutil.dll" in the program folder): bound at
// start-up, handed the product's text variables and the internal sections,
// and held until the owner goes.
#pragma once

#include <functional>
#include <string>

#include "ILanguageTranslater.h"
#include "ModuleInterface.h"
#include "TorvaIds.h"

class CTranslationModule {
 public:
  // A named text of the product's version information ("AppName",
  // "CompanyName", "HomesiteURL", "SupportMail"); empty when it has none.
  using ProductText = std::function<std::wstring(const wchar_t* name)>;

  CTranslationModule() = default;
  CTranslationModule(const CTranslationModule&) = delete;
  CTranslationModule& operator=(const CTranslationModule&) = delete;

  // True when the module was bound and accepted every step; each failure
  // writes its own debugger message, the version file's path among them when
  // the variables are refused. The program folder becomes the current
  // directory. A module that was bound stays bound after a later failure.
  bool Start(const std::wstring& programFolder, const std::wstring& versionFilePath, const ProductText& productText);
  // The bound module's interface, as held (no reference added); null before.
  ILanguageTranslater* Translator() const { return m_binding.Interface(); }

 private:
  CModuleInterface<ILanguageTranslater> m_binding{IID_ILanguageTranslater};
};
