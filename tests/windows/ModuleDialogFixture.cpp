/*
 * Opens a test dialog on a small skin written to disk and records the commands it runs. The dialog
 * is its own command executive: names are looked up in a static table, and all entries but one
 * lead to Record, which copies the call into executed for the tests to read. SetUp restores the
 * table, initializes the module and writes the skin, which has to happen before Open creates the
 * dialog. The table and the current skin file outlive a single dialog, so they are reset between
 * tests.
 */
#include <gtest/gtest.h>

#include "ModuleDialogFixture.h"

#include "PixelCanvas.h"
#include "SkinIniFile.h"
#include "TestPaths.h"
#include "WindowCapture.h"

namespace {

using Entry = CommandEntryT<TestModuleDialog>;
constexpr auto kRecord = &TestModuleDialog::Record;

// Entries: name, reserved, state, value, text, handler. "stop" comes twice,
// first without a handler; "\u00DCBER" differs from "\u00FCber" by more than
// A-Z. Tests start from these values.
const Entry kInitialEntries[] = {
    {L"play", {}, 1, 0, L"", kRecord},         {L"stop", {}, 1, 0, L"", nullptr},
    {L"STOP", {}, 1, 0, L"", kRecord},         {L"volume", {}, 1, 0, L"", kRecord},
    {L"Seek", {}, 1, 0, L"", kRecord},         {L"Title", {}, 1, 0, L"", kRecord},
    {L"Other.show", {}, 1, 0, L"", kRecord},   {L"ProcessWindowShowHide", {}, 1, 0, L"", kRecord},
    {L"Player", {}, 1, SW_SHOW, L"", kRecord}, {L"Genre", {}, 1, 0, L"", kRecord},
    {L"Search", {}, 1, 0, L"", kRecord},       {L"\u00DCBER", {}, 1, 1, L"Wrong", kRecord},
};
constexpr std::size_t kEntryCount = sizeof(kInitialEntries) / sizeof(kInitialEntries[0]);
// The working copy that s_commandTable points to and that tests change. Its entries have no names
// until ResetTable fills them in.
Entry g_entries[kEntryCount];

const DLGTEMPLATE* PopupTemplate() {
  // Static, so the pointer handed to the dialog's base class stays valid after this function
  // returns.
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 200, 120, L"Module dialog");
  return layout.Get();
}

}  // namespace

CommandTableT<TestModuleDialog> TestModuleDialog::s_commandTable = {static_cast<LONG>(kEntryCount), g_entries};

void TestModuleDialog::ResetTable() {
  for (std::size_t i = 0; i < kEntryCount; ++i) g_entries[i] = kInitialEntries[i];
}

TestModuleDialog::TestModuleDialog(const wchar_t* section)
    : CSkinDialogSysT(section, PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {
  SetCommandExecutive(this);
}

HRESULT TestModuleDialog::Record(LPCWSTR name, LONG type, CommandContext* context) {
  ExecutedCommand command = {name, type, context != nullptr, context != nullptr ? *context : CommandContext{},
                             L"",  L""};
  if (context != nullptr && context->extra != 0) command.extra = reinterpret_cast<const wchar_t*>(context->extra);
  // Only with this marker is value the address of a text. Otherwise it is a plain number, such as
  // a slider's 42, and must not be read through.
  if (context != nullptr && context->marker == kTextChangeMarker && context->value != 0) {
    command.valueText = reinterpret_cast<const wchar_t*>(context->value);
  }
  executed.push_back(command);
  return S_OK;
}

int TestModuleDialog::PreSliderCommand(const std::wstring&, int, int) { return blockSliders ? 1 : 0; }

// The order of the buttons fixes the indices the tests use: play is m_buttons[0], this.showhide 1
// and stop 4.
const wchar_t kPlayerSkin[] =
    L"[SkinInfo]\r\nSpecVersion=2.00\r\nName=Default\r\nPreviewBmpFileName=preview.bmp\r\n"
    L"LogoBmpFileName=logo.bmp\r\nAboutBmpFileName=about.jpg\r\nImageList=parts.bmp\r\n"
    L"[IMAGELISTINFO]\r\n1=PLAYN,0,0,40,20\r\n2=PLAYD,40,0,40,20\r\n"
    L"[ENUMS]\r\n1=PlayLooks,0,1,1,PLAYN,PLAYD\r\n2=PlayTips,0,1,1,Play,Pause\r\n3=PlayCaps,0,1,1,Go,Wait\r\n"
    L"[Player]\r\nWindowtype=0\r\nMain=main.bmp\r\nInitSize=10,20,400,300\r\n"
    L"[Player/BUTTONS]\r\n"
    L"1=play, 10, 10, 40, 20, Play, F, , PlayLooks, PlayTips, , , PlayCaps\r\n"
    L"2=this.showhide, 60, 10, 40, 20, Show or hide\r\n"
    L"3=Other.show, 110, 10, 40, 20\r\n"
    L"4=this.Minimize, 160, 10, 40, 20\r\n"
    L"5=stop, 210, 10, 40, 20\r\n"
    L"[Player/TRACKBARINFO]\r\n1=volume, TN, TP, TH, TD, 10, 40, 100, 10, H, 0, Volume, 0, 100\r\n"
    L"[Player/PROGRESSINFO]\r\n1=Seek, Position, 10, 60, 100, 10, H\r\n"
    L"[Player/TEXTINFO]\r\n1=Title, Tahoma, 0, 0, 9, 0, 0, 0, 0, 10, 80, 100, 20, Hello\r\n"
    L"[Player/COMBOBOXINFO]\r\n1=Genre, 10, 110, 80, 16, Genre, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0, Jazz, "
    L"Rock, Pop\r\n"
    L"[Player/EDITS]\r\n1=Search, 100, 110, 80, 16, 0, 0, 0, find\r\n";

void ModuleDialogFixture::SetUp() {
  TestModuleDialog::ResetTable();
  nsSkin::CurrentSkinFile().clear();
  ASSERT_EQ(module.Initialize(), S_OK);
  skinFolder = TestProgramFolder() + L"Skins\\Default\\";
  WriteSkin(kPlayerSkin);
}

void ModuleDialogFixture::TearDown() {
  // The window goes first, while its object still exists to handle the closing messages. A test
  // may have destroyed it already, or never opened one.
  if (dialog != nullptr && dialog->m_hWnd != nullptr) dialog->DestroyWindow();
  dialog.reset();
  nsSkin::CurrentSkinFile().clear();
}

void ModuleDialogFixture::WriteSkin(const std::wstring& ini) {
  WriteTextFile(skinFolder + L"skin.ini", ini);
  // Red and green hold the pixel's own x (modulo 256) and y, so a colour tells which place of the
  // picture was drawn.
  SaveBitmapFile(MakeBitmap(300, 200, [](int x, int y) { return RGB(x % 256, y, 50); }), skinFolder + L"main.bmp");
  SaveBitmapFile(MakeBitmap(80, 20, [](int x, int) { return x < 40 ? RGB(200, 0, 0) : RGB(0, 0, 200); }),
                 skinFolder + L"parts.bmp");
}

std::string LoadedScrollBarSkin(std::string* section) {
  using LoadedSkinQuery = void(WINAPI*)(char*, int, char*, int);
  // GetModuleHandleW finds only a library that is already loaded. Without the function both
  // buffers stay empty, and so does the result.
  auto query = reinterpret_cast<LoadedSkinQuery>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"SkinScrollBar.dll"), "SkinSB_GetLoadedSkin")));
  char path[300] = {}, name[64] = {};
  if (query != nullptr) query(path, 300, name, 64);
  if (section != nullptr) *section = name;
  return path;
}

// The fixture keeps ownership: the returned reference is valid until the next Open or TearDown.
TestModuleDialog& ModuleDialogFixture::Open(const wchar_t* section) {
  dialog = std::make_unique<TestModuleDialog>(section);
  dialog->SetConfig(module.Config());
  EXPECT_TRUE(dialog->CreateModeless());
  dialog->ShowWindow(SW_SHOWNOACTIVATE);
  PumpMessages();
  // Setting the edit box's first text was a text change: the tests start after it.
  dialog->executed.clear();
  return *dialog;
}
