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
#include "WindowCapture.h"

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

// Building the dialog, and with capture also a picture of it taken hidden, as a preview does.
double BuildMilliseconds(const std::wstring& skinFile, const wchar_t* section, bool capture = false) {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Bench");
  return MedianMilliseconds(capture ? 3 : 5, [&] {
    nsSkin::CSkinDialog dialog(layout.Get());
    dialog.Create(nullptr);
    dialog.SetSkinFile(skinFile, section);
    dialog.ApplySkin();
    if (capture) CaptureWindow(dialog);
    dialog.DestroyWindow();
  });
}

// One control of every kind, at a sensible size or as large as a skin line
// can make it.
std::wstring ControlSections(const std::wstring& section, bool huge) {
  const auto size = [huge](const wchar_t* normal, const wchar_t* large) { return std::wstring(huge ? large : normal); };
  return L"[" + section + L"]\r\nWindowtype=0\r\nMain=main.bmp\r\n" + L"[" + section +
         L"/BUTTONS]\r\n1=play, 20, 44, " + size(L"70", L"100000") + L", 24, Play, F, , , , Play\r\n" + L"[" + section +
         L"/TEXTINFO]\r\n1=Title, Tahoma, 1, 0, 9, 0x24, 26, 46, 84, 20, 84, " + size(L"200, 18", L"100000, 100000") +
         L", A title, Title, , 0\r\n" + L"[" + section + L"/TRACKBARINFO]\r\n1=volume, T, T, T, T, 20, 124, " +
         size(L"200, 16", L"32767, 32767") + L", H, 60, Volume, 0, 100\r\n2=balance, T, T, T, T, 20, 140, " +
         size(L"200, 16", L"2000000000, 16") + L", H, 60, Balance, 0, 100\r\n" + L"[" + section +
         L"/PROGRESSINFO]\r\n1=Seek, Position, 20, 154, " + size(L"200, 10", L"32767, 32767") + L", H, , , 1, 0\r\n" +
         L"[" + section + L"/EDITS]\r\n1=search, 240, 44, " + size(L"100, 20", L"32767, 32767") +
         L", 0, 0, 0, Find\r\n" + L"[" + section + L"/LISTBOXS]\r\n1=list, 240, 78, " +
         size(L"100, 90", L"32767, 32767") + L", 0, 0, 0\r\n" + L"[" + section +
         L"/COMBOBOXINFO]\r\n1=Genre, 20, 184, " + size(L"120, 22", L"32767, 32767") +
         L", Genre, 0,0,0, 0,0,0, 255,255,255, 0,0,0, 0,0,0, 0,0,0, 0, Jazz\r\n" + L"[" + section +
         L"/STRINGSINFO]\r\n1=Skinned, 16, 8, " + size(L"200, 22", L"100000, 100000") +
         L", 10, 700, 36, 255, 255, 255\r\n";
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
  ini += L"[SKININFO]\r\nImageList=small.bmp\r\n[IMAGELISTINFO]\r\n1=T,0,0,10,10\r\n";
  ini += ControlSections(L"Huge", true) + ControlSections(L"Normal", false);
  std::string narrow(ini.begin(), ini.end());
  WriteFileBytes(skinFile, narrow);
  WriteFileBytes(folder + L"\\large.bmp", RunLengthBitmap(2896, 2896));
  WriteFileBytes(folder + L"\\small.bmp", RunLengthBitmap(60, 40));
  WriteFileBytes(folder + L"\\main.bmp", RunLengthBitmap(360, 240));

  std::printf("Skinned dialog built from six pictures of one file (ms)\n");
  ReportFigure("Dialog of six 2896x2896 pictures of 60 bytes", "the same with 60x40 pictures",
               MeasureRatio(
                   3, [&] { return BuildMilliseconds(skinFile, L"large.bmp"); },
                   [&] { return BuildMilliseconds(skinFile, L"small.bmp"); }),
               FigureKind::kTimes, 0);
  // A skin line may make a control as large as it likes: what one control
  // costs is bounded, so the whole dialog stays well under a second.
  const RatioRounds huge = MeasureRatio(
      3, [&] { return BuildMilliseconds(skinFile, L"Huge", true); },
      [&] { return BuildMilliseconds(skinFile, L"Normal", true); });
  ReportFigure("Dialog whose controls are 32767 to 2e9 pixels, built and captured",
               "the same with controls of a few hundred pixels", huge, FigureKind::kTimes, 3);
  for (const wchar_t* name : {L"\\large.bmp", L"\\small.bmp", L"\\main.bmp", L"\\skin.ini"})
    ::DeleteFileW((folder + name).c_str());
  ::RemoveDirectoryW(folder.c_str());
}
