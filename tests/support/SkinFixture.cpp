/*
 * Creates the skin folder inside the scratch folder and writes its ini file; pictures are added
 * later, drawn pixel by pixel.
 */
#include "SkinFixture.h"

#include "PixelCanvas.h"
#include "WindowCapture.h"

SkinFixture::SkinFixture(const std::wstring& ini) {
  CreateDirectoryW(folder.c_str(), nullptr);
  WriteTextFile(file, ini);
}

void SkinFixture::Picture(const wchar_t* name, int width, int height,
                          const std::function<COLORREF(int, int)>& colour) const {
  CBitmap bitmap = MakeBitmap(width, height, colour);
  SaveBitmapFile(bitmap, folder + L"\\" + name);
}
