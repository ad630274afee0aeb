// Building a skinned dialog whose every picture is one file of the largest
// accepted size, compressed to a few bytes (a run-length bitmap that claims
// 2896 x 2896 pixels), against the same dialog with a small picture. The
// picture limit and decoding each file once per build are what keep the
// first figure under a second (about 0.6 s under Wine here).
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "DialogTemplate.h"
#include "SkinDialog.h"

namespace {

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

// An 8-bit run-length bitmap of one colour whose data ends at once.
std::string RunLengthBitmap(int width, int height) {
  std::string file;
  const auto put = [&file](unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> (8 * i)));
  };
  put('B', 1), put('M', 1), put(60, 4), put(0, 4), put(58, 4);
  put(40, 4), put(width, 4), put(height, 4), put(1, 2), put(8, 2), put(1, 4), put(2, 4);
  put(2835, 4), put(2835, 4), put(1, 4), put(0, 4), put(0x00FF0000, 4), put(0x0100, 2);
  return file;
}

double BuildMilliseconds(const std::wstring& skinFile, const wchar_t* section) {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Bench");
  return MedianMilliseconds(5, [&] {
    nsSkin::CSkinDialog dialog(layout.Get());
    dialog.Create(nullptr);
    dialog.SetSkinFile(skinFile, section);
    dialog.ApplySkin();
    dialog.DestroyWindow();
  });
}

}  // namespace

void RunSkinBuildBenchmark() {
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"torva-skin-bench";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring skinFile = folder + L"\\skin.ini";
  std::wstring ini;
  for (const wchar_t* picture : {L"large.bmp", L"small.bmp"}) {
    const std::wstring p = picture;
    ini += L"[" + p + L"]\r\nWindowtype=1\r\nMain=" + p + L"\r\nOver=" + p + L"\r\nDown=" + p + L"\r\nDisabled=" + p +
           L"\r\nNormalNoAdvancedPanel=" + p + L"\r\nMaskNoAdvancedPanel=" + p + L"\r\n";
  }
  std::string narrow(ini.begin(), ini.end());
  WriteFileBytes(skinFile, narrow);
  WriteFileBytes(folder + L"\\large.bmp", RunLengthBitmap(2896, 2896));
  WriteFileBytes(folder + L"\\small.bmp", RunLengthBitmap(60, 40));

  std::printf("Skinned dialog built from six pictures of one file (ms)\n");
  ReportFigure("Dialog of six 2896x2896 pictures of 60 bytes", "the same with 60x40 pictures",
               MeasureRatio(3, [&] { return BuildMilliseconds(skinFile, L"large.bmp"); },
                            [&] { return BuildMilliseconds(skinFile, L"small.bmp"); }),
               FigureKind::kTimes, 0);
  for (const wchar_t* name : {L"\\large.bmp", L"\\small.bmp", L"\\skin.ini"}) ::DeleteFileW((folder + name).c_str());
  ::RemoveDirectoryW(folder.c_str());
}
