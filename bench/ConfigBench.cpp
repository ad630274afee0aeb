// Parameter access by name, against a hash-map lookup of the same names in
// this process (a std::unordered_map keyed by std::wstring, as a caller
// holding wide C strings would use it: one string made per lookup), and for
// information against the bare registry calls for the same values (one
// RegQueryValueExW or RegSetValueExW each, on a key opened once), whose time
// follows the load of the window server; persistence against the bare
// registry calls.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "RegistryKey.h"
#include "TestPaths.h"

namespace {

const wchar_t kRegistryPath[] = L"Software\\Test Soft\\Test Player";
const wchar_t kBaselinePath[] = L"Software\\Test Soft\\Bare registry calls";
const wchar_t kText[] = L"some text value";
// In bytes and with the terminating null, as REG_SZ data is counted: 16 characters of 2 bytes make
// 32.
constexpr DWORD kTextBytes = sizeof(kText);

std::vector<std::wstring> Names(int count) {
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) names.push_back(L"BenchParameter" + std::to_wstring(i));
  return names;
}

// A module after Initialize whose maps hold names[i] as integer i and as the
// text, both current and default, and whose registry key holds them too.
void FillParameters(ModuleUnderTest& module, const std::vector<std::wstring>& names) {
  module.Config()->SetInt(L"AutoUpdate", 0, 0);
  module.Initialize();
  IConfigEx* config = module.Config();
  for (std::size_t i = 0; i < names.size(); ++i) {
    config->SetInt(names[i].c_str(), static_cast<int>(i), 1);
    // The integer and the text share one name, so each name stands for two parameters.
    config->SetString(names[i].c_str(), kText, 1);
  }
  module.Object()->LoadSaveParameters(TRUE, TRUE);
  config->Save();
}

// An installation and a module holding count filled parameters.
struct FilledModule {
  explicit FilledModule(int count) : names(Names(count)) { FillParameters(module, names); }

  // Members are built in this order and destroyed in reverse, so the installation exists before
  // the module and outlives it. The constructor's body fills the parameters once all three are
  // ready.
  ConfigInstallation installation;
  ModuleUnderTest module;
  std::vector<std::wstring> names;
};

DWORD BareReadDword(HKEY key, const wchar_t* name) {
  DWORD value = 0, bytes = sizeof(value);
  ::RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &bytes);
  return value;
}

// Returns the size in bytes that the call reports, not the text, which gives callers a result to
// add to their sink. On entry bytes is the buffer's capacity, 2050.
DWORD BareReadText(HKEY key, const wchar_t* name) {
  wchar_t text[1025];
  DWORD bytes = sizeof(text);
  ::RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes);
  return bytes;
}

template <class Operation>
double NanosecondsEach(int operations, Operation&& operation) {
  return MedianMilliseconds(1,
                            [&] {
                              for (int i = 0; i < operations; ++i) operation(i);
                            }) *
         1e6 / operations;
}

void MeasureAccess(int parameters) {
  FilledModule filled(parameters);
  ModuleUnderTest& module = filled.module;
  const std::vector<std::wstring>& names = filled.names;
  IConfigEx* config = module.Config();

  CRegistryKey key;
  key.Open(HKEY_CURRENT_USER, kRegistryPath, KEY_ALL_ACCESS);
  // Names in an order that is not the map's, so no lookup finds the last one's path warm.
  const auto pick = [&](int i) { return names[static_cast<std::size_t>(i) * 7919 % names.size()].c_str(); };
  volatile int sink = 0;
  const int calls = 200000, registryCalls = 5000, rounds = 7;
  wchar_t buffer[64];

  // The same names and values in hash maps of this process.
  std::unordered_map<std::wstring, int> intMap;
  std::unordered_map<std::wstring, std::wstring> textMap;
  for (std::size_t i = 0; i < names.size(); ++i) {
    intMap[names[i]] = static_cast<int>(i);
    textMap[names[i]] = kText;
  }
  const auto mapInt = [&](const wchar_t* name) {
    const auto found = intMap.find(name);
    return found != intMap.end() ? found->second : 0;
  };
  const auto mapText = [&](const wchar_t* name, wchar_t* out, int size) {
    const auto found = textMap.find(name);
    if (found == textMap.end()) return 0;
    const std::size_t length = std::min(found->second.size(), static_cast<std::size_t>(size - 1));
    found->second.copy(out, length);
    out[length] = L'\0';
    return 1;
  };

  std::printf("-- %d integer and %d text parameters (ns per call)\n", parameters, parameters);
  const std::string count = std::to_string(parameters) + " parameters";
  const bool many = parameters >= 10000;
  ReportFigure(
      "GetInt by name, " + count, "a hash-map lookup of the name",
      MeasureRatio(
          rounds, [&] { return NanosecondsEach(calls, [&](int i) { sink = sink + config->GetInt(pick(i), 0, 0); }); },
          [&] { return NanosecondsEach(calls, [&](int i) { sink = sink + mapInt(pick(i)); }); }),
      FigureKind::kFasterBy, many ? 2.0 : 0);
  ReportFigure("GetString by name, " + count, "a hash-map lookup of the name",
               MeasureRatio(
                   rounds,
                   [&] {
                     return NanosecondsEach(calls,
                                            [&](int i) { sink = sink + config->GetString(pick(i), buffer, 64, 0); });
                   },
                   [&] { return NanosecondsEach(calls, [&](int i) { sink = sink + mapText(pick(i), buffer, 64); }); }),
               FigureKind::kFasterBy, many ? 2.0 : 0);
  const RatioRounds getInt = MeasureRatio(
      rounds, [&] { return NanosecondsEach(calls, [&](int i) { sink = sink + config->GetInt(pick(i), 0, 0); }); },
      [&] {
        return NanosecondsEach(registryCalls,
                               [&](int i) { sink = sink + static_cast<int>(BareReadDword(key.Handle(), pick(i))); });
      });
  ReportFigure("GetInt by name, " + count, "one registry read", getInt, FigureKind::kFasterBy, 0);
  const RatioRounds getString = MeasureRatio(
      rounds,
      [&] { return NanosecondsEach(calls, [&](int i) { sink = sink + config->GetString(pick(i), buffer, 64, 0); }); },
      [&] {
        return NanosecondsEach(registryCalls,
                               [&](int i) { sink = sink + static_cast<int>(BareReadText(key.Handle(), pick(i))); });
      });
  ReportFigure("GetString by name, " + count, "one registry read", getString, FigureKind::kFasterBy, 0);
  const RatioRounds setInt = MeasureRatio(
      rounds, [&] { return NanosecondsEach(calls, [&](int i) { config->SetInt(pick(i), i, 0); }); },
      [&] {
        return NanosecondsEach(registryCalls, [&](int i) {
          const DWORD value = static_cast<DWORD>(i);
          ::RegSetValueExW(key.Handle(), pick(i), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
        });
      });
  ReportFigure("SetInt by name, " + count, "one registry write", setInt, FigureKind::kFasterBy, 0);
}

void MeasurePersistence(int parameters) {
  FilledModule filled(parameters);
  ModuleUnderTest& module = filled.module;
  const std::vector<std::wstring>& names = filled.names;
  IConfigEx* config = module.Config();

  // The bare calls write and read the same names and values in a key of their own.
  CRegistryKey key;
  key.OpenOrCreate(HKEY_CURRENT_USER, kBaselinePath, KEY_ALL_ACCESS);
  const std::vector<std::wstring> textNames = [&] {
    std::vector<std::wstring> prefixed;
    for (const std::wstring& name : names) prefixed.push_back(L"s" + name);
    return prefixed;
  }();
  const auto bareWrites = [&] {
    for (std::size_t i = 0; i < names.size(); ++i) {
      ::RegSetValueExW(key.Handle(), textNames[i].c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kText), kTextBytes);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      const DWORD value = static_cast<DWORD>(i);
      ::RegSetValueExW(key.Handle(), names[i].c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof(value));
    }
  };
  volatile DWORD sink = 0;
  const auto bareReads = [&] {
    for (std::size_t i = 0; i < names.size(); ++i) sink = sink + BareReadText(key.Handle(), textNames[i].c_str());
    for (std::size_t i = 0; i < names.size(); ++i) sink = sink + BareReadDword(key.Handle(), names[i].c_str());
  };
  bareWrites();

  std::printf("-- %d integer and %d text parameters (ms)\n", parameters, parameters);
  const int rounds = 7;
  const RatioRounds save = MeasureRatio(
      rounds, [&] { return MedianMilliseconds(1, [&] { config->Save(); }); },
      [&] { return MedianMilliseconds(1, bareWrites); });
  ReportFigure("Save, " + std::to_string(parameters) + " + " + std::to_string(parameters) + " parameters",
               "bare registry writes", save, FigureKind::kTimes, 1.2);
  const RatioRounds load = MeasureRatio(
      rounds, [&] { return MedianMilliseconds(1, [&] { module.Object()->LoadSaveParameters(TRUE, FALSE); }); },
      [&] { return MedianMilliseconds(1, bareReads); });
  ReportFigure("Load, " + std::to_string(parameters) + " + " + std::to_string(parameters) + " parameters",
               "bare registry reads", load, FigureKind::kTimes, 1.2);
  key.Close();
  ::RegDeleteKeyW(HKEY_CURRENT_USER, kBaselinePath);
}

// The texts as the configuration file stores them: a section per name, the
// text under the key "1".
std::string ProfileSections(const std::vector<std::wstring>& names, const std::string& text) {
  std::string sections;
  for (const std::wstring& name : names)
    sections += "\r\n[" + std::string(name.begin(), name.end()) + "]\r\n1=" + text + "\r\n";
  return sections;
}

// Current texts are also written to the configuration file, a section per
// name: the cost of that write with the file holding as many sections, next
// to the same profile writes made bare, and to writing the whole file once.
void MeasureTexts(int texts) {
  FilledModule filled(0);
  IConfigEx* config = filled.module.Config();
  const std::vector<std::wstring> names = [texts] {
    std::vector<std::wstring> list;
    for (int i = 0; i < texts; ++i) list.push_back(L"BenchText" + std::to_wstring(i));
    return list;
  }();
  wchar_t path[MAX_PATH] = {};
  config->GetString(L"ConfigFilePath", path, MAX_PATH, 0);
  const std::wstring configFile = path;
  const std::wstring bareFile = configFile + L".bare.ini";
  const std::string installed = ReadBinaryFile(configFile);
  const std::string before = installed + ProfileSections(names, "old text"),
                    after = installed + ProfileSections(names, "new text");
  const auto timed = [](auto&& body) { return MedianMilliseconds(1, body); };
  const auto setTexts = [&](const wchar_t* text) {
    for (const std::wstring& name : names) config->SetString(name.c_str(), text, 0);
  };

  std::printf("-- %d texts set, the configuration file holding a section for each (ms)\n", texts);
  const int rounds = 3;
  const std::string count = std::to_string(texts) + " texts";
  ReportFigure("SetString of " + count, std::to_string(texts) + " bare profile writes of the texts",
               MeasureRatio(
                   rounds,
                   [&] {
                     WriteBinaryFile(configFile, before);
                     return timed([&] { setTexts(L"new text"); });
                   },
                   [&] {
                     WriteBinaryFile(bareFile, before);
                     return timed([&] {
                       for (const std::wstring& name : names)
                         ::WritePrivateProfileStringW(name.c_str(), L"1", L"new text", bareFile.c_str());
                     });
                   }),
               FigureKind::kTimes, 0);
  ReportFigure("SetString of " + count, "writing the file with the texts once",
               MeasureRatio(
                   rounds,
                   [&] {
                     WriteBinaryFile(configFile, before);
                     return timed([&] { setTexts(L"new text"); });
                   },
                   [&] { return timed([&] { WriteBinaryFile(bareFile, after); }); }),
               FigureKind::kTimes, 0);
  ReportFigure("SetString of " + count + " the file holds already", "writing the file with the texts once",
               MeasureRatio(
                   rounds,
                   [&] {
                     WriteBinaryFile(configFile, before);
                     setTexts(L"new text");
                     return timed([&] { setTexts(L"new text"); });
                   },
                   [&] { return timed([&] { WriteBinaryFile(bareFile, after); }); }),
               FigureKind::kTimes, 0);
  ::DeleteFileW(bareFile.c_str());
}

}  // namespace

void RunConfigBenchmark() {
  std::printf("Parameter access by name, against hash maps and bare registry calls; persistence\n");
  MeasureAccess(100);
  MeasureAccess(10000);
  MeasurePersistence(1000);
  MeasureTexts(1000);
}
