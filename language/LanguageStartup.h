// Binds the translation module ("mlutil.dll" in the program folder) and hands
// it the product's text variables and the internal sections.
#pragma once

#include <string>

#include "ILanguageTranslater.h"
#include "ModuleInterface.h"

class CVersionInfo;

// The two ";"-joined strings handed to SetVarList: the five variable names and
// their values, built without escaping.
struct TextVariables {
  std::wstring names;
  std::wstring values;
};
TextVariables BuildTextVariables(const CVersionInfo& versionInfo);

// True when the module was bound and accepted every step; each failure writes
// its own debugger message. The program folder becomes the current directory.
bool StartLanguageModule(CModuleInterface<ILanguageTranslater>& translator, const CVersionInfo& versionInfo,
                         const std::wstring& programFolder, const std::wstring& versionFilePath);
