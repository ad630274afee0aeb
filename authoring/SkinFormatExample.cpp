// The reference's example: a small complete skin definition file and the
// pictures it names.
#include "SkinFormatReference.h"

namespace core {

// Built on the first call and kept, so the reference stays valid for later callers. WriteExample
// sets the text straight before its closing code fence, so the last line must keep its line break
// or the fence would join it.
const std::wstring& SkinFormatExample() {
  // Neighbouring literals join into one text, and only "\n" ends a line: the Caption font is one
  // entry spread over two literals. List keys run 1, 2, 3 without gaps, since reading stops at a
  // gap or at the number of lines.
  static const std::wstring example =
      L"[SkinInfo]\n"
      L"SpecVersion=2.00\n"
      L"IsDefaultSkin=True\n"
      L"Name=Example\n"
      L"Copyright=(c) 2026 An Author\n"
      L"PreviewBmpFileName=preview.bmp\n"
      L"LogoBmpFileName=logo.bmp\n"
      L"AboutBmpFileName=about.jpg\n"
      L"CursorFileName=pointer.cur\n"
      L"ImageList=parts.bmp\n"
      L"\n"
      L"[IMAGELISTINFO]\n"
      L"1=THUMBN,0,0,13,13\n"
      L"2=THUMBP,13,0,13,13\n"
      L"3=THUMBH,26,0,13,13\n"
      L"4=THUMBD,39,0,13,13\n"
      L"5=PLAY,0,13,24,24\n"
      L"6=PAUSE,24,13,24,24\n"
      L"7=ROUND,48,13,24,24\n"
      L"\n"
      L"[ENUMS]\n"
      L"1=PlayPictures,0,1,1,PLAY,PAUSE\n"
      L"2=PlayTips,0,1,1,Play,Pause\n"
      L"\n"
      L"[FONTSINFO]\n"
      L"1=Caption, 9, 700, Tahoma, 0, 0, 37, 1, 0,0,0, 1, 1, 0,0,0,0, 255,255,255, 255,255,200, 200,200,200, "
      L"128,128,128, 0,0,0,0, 1,1,0,0\n"
      L"\n"
      L"[Player]\n"
      L"Windowtype=0\n"
      L"Main=player_main.bmp\n"
      L"Over=player_over.bmp\n"
      L"Down=player_down.bmp\n"
      L"TopParam=300, 30, 40, 10, 0, 0\n"
      L"LeftParam=8, 140, 40, 20, 0, 0\n"
      L"BottomParam=300, 30, 40, 10, 0, 0\n"
      L"RightParam=8, 140, 40, 20, 0, 0\n"
      L"OtherColor=240, 240, 240\n"
      L"ButtonAlpha=1\n"
      L"InitSize=0, 0, 400, 260\n"
      L"\n"
      L"[Player/BUTTONS]\n"
      L"1=play, 20, 40, 24, 24, Play, F, ROUND, PlayPictures, PlayTips\n"
      L"2=close, 270, 5, 20, 20, Close, , , , , x, Caption\n"
      L"\n"
      L"[Player/BUTTONSEX]\n"
      L"1=close, close_strip.bmp\n"
      L"\n"
      L"[Player/TEXTINFO]\n"
      L"1=Title, Tahoma, 1, 0, 9, 0x24, 26,46,84, 60, 44, 200, 18, Nothing playing, Title\n"
      L"\n"
      L"[Player/TRACKBARINFO]\n"
      L"1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 60, 80, 200, 14, H, 50, Volume, 0, 100\n"
      L"\n"
      L"[Player/PROGRESSINFO]\n"
      L"1=position, Position, 20, 110, 260, 10, H\n"
      L"\n"
      L"[Player/STRINGSINFO]\n"
      L"1=Example, 20, 150, 100, 16, 8, 400, 36, 26,46,84\n"
      L"\n"
      L"[Player/ANCHORS]\n"
      L"1=volume, left, right\n"
      L"2=position, left, right\n"
      L"\n"
      L"[Mini]\n"
      L"Windowtype=1\n"
      L"Main=mini_main.bmp\n"
      L"MaskNoAdvancedPanel=mini_mask.bmp\n"
      L"\n"
      L"[Mini/BUTTONS]\n"
      L"1=play, 10, 8, 24, 24, Play, F, ROUND, PlayPictures, PlayTips\n"
      L"\n"
      L"[SCROLLBAR]\n"
      L"Track=sb_track.bmp\n"
      L"Thumb=sb_thumb.bmp\n"
      L"ArrowUp=sb_up.bmp\n"
      L"ArrowDown=sb_down.bmp\n";
  return example;
}

// The reference prints these paths and sizes beside the text and says that the two lint clean
// together, so a picture named, renamed or resized in one must be changed in the other.
const std::vector<ExamplePicture>& SkinFormatExamplePictures() {
  // The parts in [IMAGELISTINFO] fix the size of parts.bmp: three 24-pixel parts make it 72 wide,
  // and a 13-pixel row above a 24-pixel row makes it 37 high. Over and Down share Main's 300 x
  // 200. The [Player/BUTTONSEX] strip is named there without a folder but listed under Default,
  // where extension pictures are looked up.
  static const std::vector<ExamplePicture> pictures = {
      {L"preview.bmp", 100, 60},      {L"logo.bmp", 32, 32},          {L"about.jpg", 300, 200},
      {L"pointer.cur", 32, 32},       {L"parts.bmp", 72, 37},         {L"player_main.bmp", 300, 200},
      {L"player_over.bmp", 300, 200}, {L"player_down.bmp", 300, 200}, {L"..\\Default\\close_strip.bmp", 80, 20},
      {L"mini_main.bmp", 120, 40},    {L"mini_mask.bmp", 120, 40},    {L"sb_track.bmp", 16, 16},
      {L"sb_thumb.bmp", 16, 16},      {L"sb_up.bmp", 16, 16},         {L"sb_down.bmp", 16, 16}};
  return pictures;
}

}  // namespace core
