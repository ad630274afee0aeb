#include "ConfigInstallation.h"

#include <windows.h>
#include <shlobj.h>

#include "ScrambleKey.h"
#include "Scrambling.h"
#include "TestPaths.h"
#include "VersionText.h"

namespace {

std::wstring ExeFileName() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring full = path;
  return full.substr(full.find_last_of(L'\\') + 1);
}

std::wstring CommonAppData() {
  wchar_t path[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

}  // namespace

std::wstring ExpandScrambled(const std::wstring& text) {
  std::wstring result = text;
  const std::wstring open = L"{{scramble:";
  // For "AppName={{scramble:Ab}}", at is 8, the opening mark is 11 long and close is 21: the plain
  // text has 21 - 8 - 11 = 2 characters, and 15 are replaced. Every opening mark needs its closing
  // braces.
  for (std::size_t at = result.find(open); at != std::wstring::npos; at = result.find(open)) {
    const std::size_t close = result.find(L"}}", at);
    const std::wstring plain = result.substr(at + open.size(), close - at - open.size());
    result.replace(at, close + 2 - at, core::Scramble(plain, core::kScrambleMultiplier));
  }
  return result;
}

std::vector<std::wstring> ConfigInstallation::DefaultVersionInfo() {
  return {L"AppName={{scramble:Test Player}}", L"CompanyName={{scramble:Test Soft}}", L"AppDataPath={{data}}",
          L"AppVersion=", L"VersionFlags=5"};
}

ConfigInstallation::ConfigInstallation(std::vector<std::wstring> versionInfoLines) {
  static unsigned counter = 0;
  const std::wstring unique = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
  const std::wstring base = L"TestVersion" + unique;
  m_versionFileName = base + L".dll";
  m_versionFile = TestProgramFolder() + m_versionFileName;
  m_appDataPath = L"TorvaTests\\" + unique;
  m_dataFolder = CommonAppData() + L"\\" + m_appDataPath;

  m_launcherFile = TestProgramFolder() + ExeFileName() + L".cfg";
  WriteTextFile(m_launcherFile, ExpandScrambled(L"[Config]\r\nVersionFileName={{scramble:" + base + L"}}\r\n"));

  std::wstring text = L"[VersionInfo]\r\n";
  for (const std::wstring& line : versionInfoLines)
    text += core::ReplaceAll(line, L"{{data}}", m_appDataPath) + L"\r\n";
  WriteTextFile(m_versionFile, ExpandScrambled(text));

  CopyFileW((BuildBinFolder() + L"mlutil.dll").c_str(), (TestProgramFolder() + L"mlutil.dll").c_str(), FALSE);
  CreateDirectoryW((TestProgramFolder() + L"Languages").c_str(), nullptr);
  WriteTextFile(TestProgramFolder() + L"Languages\\Internal.ini", L"[Messages]\r\n");
  AddSkin(L"Default");
}

ConfigInstallation::~ConfigInstallation() {
  DeleteFileW(m_launcherFile.c_str());
  DeleteFileW(m_versionFile.c_str());
  // The constructor only names this folder; it is removed in case the tested code created it.
  RemoveTree(m_dataFolder);
  RemoveTree(TestProgramFolder() + L"Skins");
  DeleteFileW((TestProgramFolder() + L"mlutil.dll").c_str());
  RemoveTree(TestProgramFolder() + L"Languages");
}

void ConfigInstallation::AddSkin(const std::wstring& name) const {
  const std::wstring skins = TestProgramFolder() + L"Skins\\";
  CreateDirectoryW(skins.c_str(), nullptr);
  CreateDirectoryW((skins + name).c_str(), nullptr);
  WriteTextFile(skins + name + L"\\skin.ini", L"[SkinInfo]\r\nSpecVersion=2.00\r\nName=" + name +
                                                  L"\r\nPreviewBmpFileName=preview.bmp\r\nLogoBmpFileName=logo.bmp\r\n"
                                                  L"AboutBmpFileName=about.jpg\r\n");
  // GetSkinInfo fails without a logo file, but not without the preview or about picture.
  WriteTextFile(skins + name + L"\\logo.bmp", L"BM");
}
