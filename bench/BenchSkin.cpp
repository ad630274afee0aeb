#include "BenchSkin.h"

#include "SkinFixture.h"

namespace {

std::wstring Number(int i) { return std::to_wstring(i); }

std::wstring Cell(int i, int width, int height) {
  const RECT r = BenchGridCell(i, width, height);
  return Number(r.left) + L"," + Number(r.top) + L"," + Number(width) + L"," + Number(height);
}

}  // namespace

RECT BenchGridCell(int i, int width, int height) {
  const int x = i % 20 * 40, y = i / 20 * 20;
  return RECT{x, y, x + width, y + height};
}

std::wstring BenchGridSkinText(const BenchGrid& grid) {
  std::wstring ini =
      L"[FONTSINFO]\r\n1=ButtonText,9,700,Tahoma,0,0,37,0,0,0,0,0,0,0,0,0,0,255,255,255,255,255,210,220,230,255,160,"
      L"170,180,0,0,0,0,1,1,1,1\r\n"
      L"[Player]\r\nWindowtype=1\r\nMain=main.bmp\r\nOver=over.bmp\r\nDown=down.bmp\r\nButtonAlpha=1\r\n";
  int cell = 0;
  ini += L"[Player/BUTTONS]\r\n";
  for (int i = 1; i <= grid.buttons; ++i, ++cell) {
    ini +=
        Number(i) + L"=B" + Number(i) + L"," + Cell(cell, 38, 18) + L",Tip " + Number(i) + L",F,,,,Go,ButtonText\r\n";
  }
  ini += L"[Player/TEXTINFO]\r\n";
  for (int i = 1; i <= grid.labels; ++i, ++cell) {
    ini += Number(i) + L"=L" + Number(i) + L",Tahoma,0,0,9,0x24,0,0,0," + Cell(cell, 38, 18) + L",Label " + Number(i) +
           L",,,0\r\n";
  }
  ini += L"[Player/PROGRESSINFO]\r\n";
  for (int i = 1; i <= grid.progressBars; ++i, ++cell) {
    ini += Number(i) + L"=P" + Number(i) + L",Tip," + Cell(cell, 38, 8) + L",H,,,1,0\r\n";
  }
  ini += L"[Player/EDITS]\r\n";
  for (int i = 1; i <= grid.edits; ++i, ++cell) {
    ini += Number(i) + L"=E" + Number(i) + L"," + Cell(cell, 38, 18) + L",0,0,0,Text,0,1,0,0,0\r\n";
  }
  return ini;
}

void WriteBenchGridPictures(const SkinFixture& skin) {
  for (const wchar_t* name : {L"main.bmp", L"over.bmp", L"down.bmp"}) {
    skin.Picture(name, kBenchGridWidth, kBenchGridHeight, [name](int x, int y) { return RGB(x, y, name[0]); });
  }
}
