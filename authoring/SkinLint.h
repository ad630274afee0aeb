// Checking a skin folder for the mistakes that the engine forgives silently:
// pictures that are missing or cannot be decoded, keys that no reader uses,
// malformed values, numbered lists whose later keys are never read, names of
// image-list parts, enumerations and fonts that are not defined, frames larger
// than their picture, masks of another size than Main, and paths that leave
// the skin folder. Every value is read with the engine's own readers; the
// folder's files and the decoding of pictures come through SkinFolder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

enum class LintSeverity { Warning, Error };

struct LintMessage {
  std::wstring file;  // relative to the skin folder: "skin.ini"
  int line = 0;       // 0 when the message is about the whole file
  LintSeverity severity = LintSeverity::Warning;
  std::wstring text;
};

// How the engine loads a picture, which decides what it can read.
enum class PictureLoader {
  Decoder,    // the system picture decoder (BMP, JPEG, GIF, ...)
  ImageFile,  // the image-file loader (bitmap files only)
  Cursor,     // the cursor-file loader
};

struct PictureFacts {
  enum class State { Missing, Undecodable, Loaded };
  State state = State::Missing;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::wstring reason;  // why it cannot be decoded, when known
};

// The skin folder as the linter sees it.
class SkinFolder {
 public:
  virtual ~SkinFolder() = default;
  // The characters of a file of the folder, decoded as the platform decodes
  // profile files; none when there is no such file.
  virtual std::optional<std::wstring> ProfileFileText(const std::wstring& name) = 0;
  // The bytes of a file of the folder; none when there is no such file.
  virtual std::optional<std::string> FileBytes(const std::wstring& name) = 0;
  // Text in the system's ANSI code page, as the engine converts file names.
  virtual std::wstring FromAnsi(const std::string& text) = 0;
  // A picture as the engine's loader would load it; the path is relative to
  // the skin folder, as the skin writes it.
  virtual PictureFacts Picture(const std::wstring& path, PictureLoader loader) = 0;
};

inline constexpr wchar_t kSkinDefinitionFile[] = L"skin.ini";
inline constexpr wchar_t kLanguageSkinFileList[] = L"LanguangeAssociatedFiles.ini";
// Extension images lie in the program's "Skins\Default\" folder: next to the
// skin folder when the skin is installed.
inline constexpr wchar_t kExtensionImageFolder[] = L"..\\Default\\";

// The messages in the order of the files (skin.ini, the language list, the
// language skin files) and of their lines.
std::vector<LintMessage> LintSkin(SkinFolder& folder);

// Whether a message about file (relative to the skin folder, in any case) is an error.
bool HasErrorIn(const std::vector<LintMessage>& messages, const std::wstring& file);

// "skin.ini:12: error: text", or "skin.ini: error: text" for a whole file.
std::wstring FormatLintMessage(const LintMessage& message, const std::wstring& folderPrefix);

}  // namespace core
