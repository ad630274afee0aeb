#include "TranslationModule.h"

#include <vector>

#include "DebugOutput.h"
#include "FileSystem.h"
#include "ScopedHandles.h"

namespace {

// The section names of a profile file, each followed by "|"; empty when the
// file cannot be opened (opened is false) or holds no section.
std::wstring InternalSections(const std::wstring& path, bool* opened) {
  LARGE_INTEGER size = {};
  {
    const CFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    *opened = !file.IsNull();
    if (!*opened) return std::wstring();
    GetFileSizeEx(file.Handle(), &size);
  }
  // Section names never take more characters than the file has bytes.
  const DWORD capacity = size.QuadPart > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<DWORD>(size.QuadPart);
  std::vector<wchar_t> names(static_cast<std::size_t>(capacity) + 1, L'\0');
  const DWORD read = GetPrivateProfileSectionNamesW(names.data(), capacity, path.c_str());
  std::wstring joined;
  for (const wchar_t* name = names.data(); read > 0 && *name != L'\0' && name < names.data() + read;
       name += wcslen(name) + 1) {
    joined += name;
    joined += L'|';
  }
  return joined;
}

// The two ";"-joined strings handed to SetVarList: the five variable names and
// their values, built without escaping.
struct TextVariables {
  std::wstring names;
  std::wstring values;
};

TextVariables BuildTextVariables(const CTranslationModule::ProductText& productText) {
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  TextVariables variables;
  variables.names = L"<%APPNAME%>;<%COMPANYNAME%>;<%YEAR%>;<%HomesiteURL%>;<%SupportMail%>";
  variables.values = productText(L"AppName") + L";" + productText(L"CompanyName") + L";" + std::to_wstring(now.wYear) +
                     L";" + productText(L"HomesiteURL") + L";" + productText(L"SupportMail");
  return variables;
}

}  // namespace

bool CTranslationModule::Start(const std::wstring& programFolder, const std::wstring& versionFilePath,
                               const ProductText& productText) {
  const std::wstring libraryPath = programFolder + L"mlutil.dll";
  if (!PathExists(libraryPath)) {
    DebugMessage(L"Multi.dll Not Exists.\n");
    return false;
  }
  if (FAILED(m_binding.Load(libraryPath.c_str())) || m_binding.Interface() == nullptr) {
    DebugMessageFormat(L"Load Multi.dll Failed: %d.\n", static_cast<int>(GetLastError()));
    return false;
  }
  SetCurrentDirectoryW(programFolder.c_str());
  ILanguageTranslater* language = m_binding.Interface();
  if (FAILED(language->InitializeTranslation(m_binding.ModuleHandle()))) {
    DebugMessage(L"Initialize MultiLang Failed.\n");
    return false;
  }
  const TextVariables variables = BuildTextVariables(productText);
  if (FAILED(language->SetVarList(variables.names.c_str(), variables.values.c_str()))) {
    // %ls: wide texts whatever printf flavour the runtime uses.
    DebugMessageFormat(L"SetVarList Failed. aVarNameList: %ls, aVarValueList: %ls\n", variables.names.c_str(),
                       variables.values.c_str());
    DebugMessage(versionFilePath.c_str());
    return false;
  }
  bool opened = false;
  const std::wstring sections = InternalSections(programFolder + L"Languages\\Internal.ini", &opened);
  if (!opened) {
    DebugMessage(L"Open Internal.ini Failed.\n");
    return false;
  }
  if (sections.empty()) {
    DebugMessage(L"GetPrivateProfileSectionNames Failed.\n");
    return false;
  }
  if (FAILED(language->SetInternalSections(sections.c_str()))) return false;
  return SUCCEEDED(language->FinishSetup());
}
