// What the linter checks in the fields of list lines beyond their syntax: the
// image-list parts, enumerations and fonts they name, and text formats that do
// more than draw, each message pointing at its field.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NarrowText.h"
#include "SkinLint.h"

namespace {

// A skin.ini and its pictures: every picture the skin names loads.
class NamesSkinFolder : public core::SkinFolder {
 public:
  explicit NamesSkinFolder(std::wstring skinIni) : m_skinIni(std::move(skinIni)) {}
  std::optional<std::wstring> ProfileFileText(const std::wstring& name) override {
    if (name != core::kSkinDefinitionFile) return std::nullopt;
    return m_skinIni;
  }
  std::optional<std::string> FileBytes(const std::wstring&) override { return std::nullopt; }
  std::wstring FromAnsi(const std::string& text) override { return std::wstring(text.begin(), text.end()); }
  core::PictureFacts Picture(const std::wstring& path, core::PictureLoader) override {
    if (path.find(L'@') != std::wstring::npos) return {};  // no high-resolution variants
    return {core::PictureFacts::State::Loaded, 200, 100, L""};
  }

 private:
  std::wstring m_skinIni;
};

std::string Lint(const std::wstring& dialogSections) {
  NamesSkinFolder folder(
      L"[SkinInfo]\nSpecVersion=2.00\nName=Names\nPreviewBmpFileName=preview.bmp\nImageList=parts.bmp\n"
      L"[IMAGELISTINFO]\n1=PLAY,0,0,20,20\n2=THUMB,20,0,10,10\n"
      L"[ENUMS]\n1=Tips,0,1,1,Play,Pause\n2=Looks,0,3,1,PLAY,PLAY,NONE\n"
      L"[FONTSINFO]\n1=Caption,9,700,Tahoma,0,0,65573\n"
      L"[Player]\nWindowtype=0\nMain=main.bmp\n" +
      dialogSections);
  std::string messages;
  for (const core::LintMessage& message : core::LintSkin(folder)) {
    messages += Narrow(core::FormatLintMessage(message, L"")) + "\n";
  }
  return messages;
}

}  // namespace

TEST(SkinLintNames, EveryNamingFieldIsCheckedWhereItStands) {
  const struct {
    const char* what;
    std::wstring sections;
    std::string messages;
  } cases[] = {
      {"names that a button's fields refer to",
       L"[Player/BUTTONS]\n1=play, 0, 0, 20, 20, Play, F, MASK, Nothing, Tips, , caption, Lost\n",
       "skin.ini:18: error: key \"1\", field 8: the image list has no part \"MASK\"\n"
       "skin.ini:18: error: key \"1\", field 9: there is no enumeration \"Nothing\"\n"
       "skin.ini:18: error: key \"1\", field 12: there is no font \"caption\" (did you mean \"Caption\"? font names "
       "are case-sensitive)\n"
       "skin.ini:18: error: key \"1\", field 13: there is no enumeration \"Lost\"\n"},
      {"a label's format and background",
       L"[Player/TEXTINFO]\n1=title, Tahoma, 0, 0, 9, 0x810024, 0, 0, 0, 0, 0, 50, 10, Text, Tip, Looks\n",
       "skin.ini:18: warning: key \"1\", field 6: the text format flags 0x10000 do not only draw and are left out\n"},
      {"the thumbs and the track of a slider",
       L"[Player/TRACKBARINFO]\n1=volume, THUMB, PRESSED, THUMB, GONE, 0, 0, 50, 10, H, 0, Volume, 0, 10, Looks\n",
       "skin.ini:18: error: key \"1\", field 3: the image list has no part \"PRESSED\"\n"
       "skin.ini:18: error: key \"1\", field 5: the image list has no part \"GONE\"\n"
       "skin.ini:18: error: key \"1\", field 15: enumeration \"Looks\" names the image-list part \"NONE\" for the "
       "value 2, and the image list has none\n"},
      {"the shape and the pictures of a progress bar",
       L"[Player/PROGRESSINFO]\n1=seek, Seek, 0, 0, 50, 10, H, OVAL, Looks\n",
       "skin.ini:18: error: key \"1\", field 8: the image list has no part \"OVAL\"\n"
       "skin.ini:18: error: key \"1\", field 9: enumeration \"Looks\" names the image-list part \"NONE\" for the "
       "value 2, and the image list has none\n"
       "skin.ini:18: error: key \"1\", field 9: enumeration \"Looks\" names no image-list part for the value 3\n"},
      {"a combo box's pictures, with \"group\" only",
       L"[Player/COMBOBOXINFO]\n"
       L"1=list, 0, 0, 50, 10, groupTip, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0, Tips, 1, 1, 5, 5, One\n"
       L"2=plain, 0, 20, 50, 10, Tip, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0, Nothing, Two\n",
       "skin.ini:18: error: key \"1\", field 26: enumeration \"Tips\" names the image-list part \"Pause\" for the "
       "value 1, and the image list has none\n"
       "skin.ini:18: error: key \"1\", field 26: enumeration \"Tips\" names no image-list part for the value 2\n"
       "skin.ini:18: error: key \"1\", field 26: enumeration \"Tips\" names no image-list part for the value 3\n"},
      {"the format of a painted text", L"[Player/STRINGSINFO]\n1=Text, 0, 0, 50, 10, 9, 400, 65573, 0, 0, 0\n",
       "skin.ini:18: warning: key \"1\", field 8: the text format flags 0x10000 do not only draw and are left out\n"},
  };
  // The font table's own format is checked in every case.
  const std::string font =
      "skin.ini:13: warning: key \"1\", field 7: the text format flags 0x10000 do not only draw and are left out\n";
  for (const auto& c : cases) EXPECT_EQ(Lint(c.sections), font + c.messages) << c.what;
}

TEST(SkinLintNames, ExtensionLinesNameControlsOfTheKindsTheyApplyTo) {
  const std::string messages = Lint(
      L"[Player/EDITS]\n1=search, 0, 0, 50, 10\n"
      L"[Player/TEXTINFO]\n1=title, Tahoma, 0, 0, 9, 0, 0, 0, 0, 0, 20, 50, 10\n"
      L"[Player/BUTTONSEX]\n1=search\n2=title\n3=gone\n"
      L"[Player/PROGRESSINFOEX]\n1=title\n");
  EXPECT_EQ(
      messages,
      "skin.ini:13: warning: key \"1\", field 7: the text format flags 0x10000 do not only draw and are left out\n"
      "skin.ini:22: warning: key \"1\", field 1: \"search\" is an edit box, and extension settings apply to "
      "buttons, labels, progress bars and combo boxes only\n"
      "skin.ini:24: warning: key \"3\", field 1: the dialog [Player] has no control named \"gone\"\n"
      "skin.ini:26: warning: key \"1\", field 1: \"title\" is a label, not a progress bar\n");
}

// The engine opens no file a skin names outside its folder: the linter says
// so for every key that names one.
TEST(SkinLintNames, FileNamesThatLeaveTheSkinFolderAreErrors) {
  const struct {
    const char* section;  // where the key stands
    const wchar_t* key;
  } keys[] = {
      {"SkinInfo", L"PreviewBmpFileName"},
      {"SkinInfo", L"LogoBmpFileName"},
      {"SkinInfo", L"AboutBmpFileName"},
      {"SkinInfo", L"CursorFileName"},
      {"SkinInfo", L"ImageList"},
      {"Player", L"Main"},
      {"Player", L"Over"},
      {"Player", L"ResizingMask"},
      {"Shaped", L"MaskNoAdvancedPanel"},
  };
  const struct {
    const wchar_t* name;
    const char* message;
  } names[] = {
      {L"..\\secret.bmp", "\"..\\secret.bmp\" leaves the skin folder, so it is never loaded"},
      {L"a\\..\\..\\Users\\x\\secret.bmp", "\"a\\..\\..\\Users\\x\\secret.bmp\" leaves the skin folder"},
      {L"../secret.bmp", "\"../secret.bmp\" leaves the skin folder"},
      {L"C:\\Users\\x\\secret.bmp", "\"C:\\Users\\x\\secret.bmp\" names a drive"},
  };
  for (const auto& key : keys) {
    for (const auto& name : names) {
      std::wstring skinInfo = L"SpecVersion=2.00\nName=Names\nPreviewBmpFileName=preview.bmp\n";
      std::wstring player = L"Windowtype=0\nMain=main.bmp\n";
      std::wstring shaped = L"Windowtype=1\nMain=main.bmp\n";
      std::wstring& section = std::string(key.section) == "SkinInfo" ? skinInfo
                              : std::string(key.section) == "Player" ? player
                                                                     : shaped;
      // A key the section has already takes the name in place of its picture.
      const std::wstring line = std::wstring(key.key) + L"=";
      const std::size_t given = section.find(L"\n" + line);
      if (given == std::wstring::npos) {
        section += line + name.name + L"\n";
      } else {
        const std::size_t end = section.find(L'\n', given + 1);
        section.replace(given + 1, end - given - 1, line + name.name);
      }
      NamesSkinFolder folder(L"[SkinInfo]\n" + skinInfo + L"[Player]\n" + player + L"[Shaped]\n" + shaped);
      std::string messages;
      for (const core::LintMessage& message : core::LintSkin(folder)) {
        messages += Narrow(core::FormatLintMessage(message, L"")) + "\n";
      }
      const std::string expected = "error: key \"" + Narrow(key.key) + "\": " + name.message;
      EXPECT_NE(messages.find(expected), std::string::npos) << expected << "\nin\n" << messages;
    }
  }
}
