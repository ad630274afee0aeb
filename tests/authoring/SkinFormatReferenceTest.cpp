// The table of keys as the reference of the skin format: every key the engine
// can read has one described row, and the reference's example is a skin the
// linter accepts.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "NarrowText.h"
#include "SkinFormatReference.h"
#include "SkinLint.h"
#include "SkinSectionKeys.h"

using core::SkinSectionRule;

namespace {

// The example's skin.ini and its pictures, nothing else.
class ExampleSkinFolder : public core::SkinFolder {
 public:
  std::optional<std::wstring> ProfileFileText(const std::wstring& name) override {
    if (name != core::kSkinDefinitionFile) return std::nullopt;
    return core::SkinFormatExample();
  }
  std::optional<std::string> FileBytes(const std::wstring&) override { return std::nullopt; }
  std::wstring FromAnsi(const std::string& text) override { return std::wstring(text.begin(), text.end()); }
  core::PictureFacts Picture(const std::wstring& path, core::PictureLoader) override {
    for (const core::ExamplePicture& picture : core::SkinFormatExamplePictures()) {
      if (path == picture.path) return {core::PictureFacts::State::Loaded, picture.width, picture.height, L""};
    }
    return {};
  }
};

}  // namespace

TEST(SkinFormatReference, EveryKeyTheEngineCanReadHasOneDescribedRow) {
  std::map<int, int> rows;
  for (const SkinSectionRule& section : core::SkinSectionRules()) {
    EXPECT_FALSE(section.meaning.empty()) << Narrow(section.name);
    for (const core::SkinKeyRule& key : section.keys) {
      ++rows[static_cast<int>(key.id)];
      EXPECT_FALSE(key.meaning.empty()) << Narrow(key.name);
      EXPECT_FALSE(key.absent.empty()) << Narrow(key.name);
    }
  }
  const std::string reference = core::SkinFormatReference();
  for (int id = 0; id < core::kSkinKeyCount; ++id) {
    const auto key = static_cast<core::SkinKey>(id);
    EXPECT_EQ(rows[id], 1) << "key number " << id;
    if (rows[id] != 1) continue;
    EXPECT_EQ(core::SkinKeyRuleOf(key).id, key);
    EXPECT_NE(reference.find("| `" + Narrow(core::SkinKeyName(key)) + "` |"), std::string::npos)
        << Narrow(core::SkinKeyName(key));
  }
}

TEST(SkinFormatReference, TheExampleLintsClean) {
  ExampleSkinFolder folder;
  std::string messages;
  for (const core::LintMessage& message : core::LintSkin(folder)) {
    messages += Narrow(core::FormatLintMessage(message, L"")) + "\n";
  }
  EXPECT_EQ(messages, "");
}
