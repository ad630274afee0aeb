// Any skin.ini through the linter: it finishes, and every message points at a
// line of the file (or at the whole file).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "SkinLint.h"

namespace {

// The skin.ini of the input and nothing else; a picture loads as 64 x 48 when
// its name has an even length, so both ways are taken.
class FuzzSkinFolder : public core::SkinFolder {
 public:
  explicit FuzzSkinFolder(std::wstring text) : m_text(std::move(text)) {}
  std::optional<std::wstring> ProfileFileText(const std::wstring& name) override {
    return name == core::kSkinDefinitionFile ? std::optional<std::wstring>(m_text) : std::nullopt;
  }
  std::optional<std::string> FileBytes(const std::wstring&) override { return std::nullopt; }
  std::wstring FromAnsi(const std::string& text) override { return std::wstring(text.begin(), text.end()); }
  core::PictureFacts Picture(const std::wstring& path, core::PictureLoader) override {
    core::PictureFacts facts;
    if (path.size() % 2 == 0) facts = core::PictureFacts{core::PictureFacts::State::Loaded, 64, 48, L""};
    return facts;
  }

 private:
  std::wstring m_text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring text = FuzzText(data, size);
  // Every kind of line break counts: a lone carriage return ends a line too.
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n' || (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n'))) ++lines;
  }
  FuzzSkinFolder folder(text);
  for (const core::LintMessage& message : core::LintSkin(folder)) {
    FUZZ_CHECK(message.file == core::kSkinDefinitionFile);
    FUZZ_CHECK(message.line >= 0 && message.line <= lines);
    FUZZ_CHECK(!message.text.empty());
  }
  return 0;
}
