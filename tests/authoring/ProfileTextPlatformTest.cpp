// The model of profile files reads random files as the platform's own profile
// functions read the same bytes, in each of the encodings a file may have.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <random>
#include <string>
#include <vector>

#include "ProfileText.h"
#include "TestPaths.h"

namespace {

constexpr std::size_t kSectionChars = 4096;
constexpr std::size_t kValueChars = 256;

std::wstring FromAnsi(const std::string& bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  std::wstring text(static_cast<std::size_t>(::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0)), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, &text[0], static_cast<int>(text.size()));
  return text;
}

enum class Encoding { kUtf16Little, kUtf16Big, kUtf8, kAnsi };

std::string Encode(const std::wstring& text, Encoding encoding) {
  std::string bytes;
  switch (encoding) {
    case Encoding::kUtf16Little:
    case Encoding::kUtf16Big: {
      const bool little = encoding == Encoding::kUtf16Little;
      bytes = little ? "\xFF\xFE" : "\xFE\xFF";
      for (wchar_t c : text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>((c >> 8) & 0xFF);
        bytes += little ? std::string{low, high} : std::string{high, low};
      }
      return bytes;
    }
    case Encoding::kUtf8:
    case Encoding::kAnsi: {
      const UINT page = encoding == Encoding::kUtf8 ? CP_UTF8 : CP_ACP;
      const int size = static_cast<int>(text.size());
      std::string converted(
          static_cast<std::size_t>(::WideCharToMultiByte(page, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
          '\0');
      ::WideCharToMultiByte(page, 0, text.data(), size, &converted[0], static_cast<int>(converted.size()), nullptr,
                            nullptr);
      return (encoding == Encoding::kUtf8 ? "\xEF\xBB\xBF" : "") + converted;
    }
  }
  return bytes;
}

// Lines made of the characters that matter to the rules: brackets, equals
// signs, comment marks, quotes, white space and NULs around a few names.
std::wstring RandomProfile(std::mt19937& random) {
  static const std::vector<std::wstring> pieces = {L"[",  L"]", L"=",      L";",   L" ", L"\t", std::wstring(1, L'\0'),
                                                   L"\"", L"'", L"k",      L"K",   L"S", L"s",  L"a",
                                                   L"ab", L"1", L"\u00E4", L"\x1A"};
  static const std::vector<std::wstring> lineStarts = {L"[S]", L"[s]", L"[T]", L"k=", L"=", L"", L";", L" ", L"\t"};
  static const std::vector<std::wstring> breaks = {L"\r\n", L"\n", L"\r"};
  std::wstring text;
  const int lines = std::uniform_int_distribution<int>(1, 12)(random);
  for (int line = 0; line < lines; ++line) {
    text += lineStarts[std::uniform_int_distribution<std::size_t>(0, lineStarts.size() - 1)(random)];
    const int count = std::uniform_int_distribution<int>(0, 6)(random);
    for (int i = 0; i < count; ++i)
      text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    text += breaks[std::uniform_int_distribution<std::size_t>(0, breaks.size() - 1)(random)];
  }
  return text;
}

// "a|b|" for a section read's buffer, NULs shown as bars.
std::wstring Shown(const wchar_t* buffer, std::size_t count) {
  std::wstring shown(buffer, count);
  for (wchar_t& c : shown) {
    if (c == L'\0') c = L'|';
  }
  return shown;
}

std::wstring Escaped(const std::wstring& text) {
  std::wstring shown;
  for (wchar_t c : text) {
    if (c == L'\0') {
      shown += L"\\0";
    } else if (c == L'\r') {
      shown += L"\\r";
    } else if (c == L'\n') {
      shown += L"\\n";
    } else if (c == L'\t') {
      shown += L"\\t";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

TEST(ProfileTextOnThePlatform, ReadsRandomFilesAsTheProfileFunctions) {
  const ScratchFolder scratch;
  const Encoding encodings[] = {Encoding::kUtf16Little, Encoding::kUtf16Big, Encoding::kUtf8, Encoding::kAnsi};
  const wchar_t* const sections[] = {L"S", L"s", L"T", L""};
  const wchar_t* const keys[] = {L"k", L"K", L"", L"a", L" k", L"ka"};
  std::mt19937 random(33);
  int disagreements = 0;
  for (int run = 0; run < 600 && disagreements < 10; ++run) {
    const std::wstring text = RandomProfile(random);
    const Encoding encoding = encodings[run % 4];
    const std::string bytes = Encode(text, encoding);
    const std::wstring path = scratch.Path() + L"p" + std::to_wstring(run) + L".ini";
    WriteBinaryFile(path, bytes);
    const core::ProfileText model = core::ProfileText::Parse(core::DecodeProfileBytes(bytes, FromAnsi));
    const std::wstring file = Escaped(text) + L" (encoding " + std::to_wstring(run % 4) + L")";
    for (const wchar_t* section : sections) {
      std::vector<wchar_t> buffer(kSectionChars, L'\0');
      const DWORD count = ::GetPrivateProfileSectionW(section, buffer.data(), kSectionChars, path.c_str());
      const core::SectionReadResult read = model.ReadSection(section, kSectionChars);
      if (Shown(buffer.data(), count) != Shown(read.buffer.data(), read.count)) {
        ++disagreements;
        ADD_FAILURE() << "section [" << Escaped(section) << "] of " << file << ": the platform lists "
                      << Shown(buffer.data(), count) << ", the model " << Shown(read.buffer.data(), read.count);
      }
      for (const wchar_t* key : keys) {
        wchar_t value[kValueChars] = {};
        ::GetPrivateProfileStringW(section, key, L"none", value, kValueChars, path.c_str());
        const std::wstring modelValue = model.ReadString(section, key, L"none", kValueChars);
        if (modelValue != value) {
          ++disagreements;
          ADD_FAILURE() << "key \"" << Escaped(key) << "\" of [" << Escaped(section) << "] of " << file
                        << ": the platform reads \"" << Escaped(value) << "\", the model \"" << Escaped(modelValue)
                        << "\"";
        }
      }
    }
  }
}

#endif  // _WIN32
