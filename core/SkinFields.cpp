#include "SkinFields.h"

#include "SkinValueFindings.h"

namespace core {

bool IsSkinWhiteSpace(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

std::wstring TrimSkinWhiteSpace(const std::wstring& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSkinWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsSkinWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

namespace {

std::wstring Unquote(std::wstring field) {
  if (!field.empty() && field.front() == L'"' && field.back() == L'"') {
    // A lone quote is both the opening and the closing one.
    return field.size() == 1 ? std::wstring() : field.substr(1, field.size() - 2);
  }
  return field;
}

}  // namespace

std::wstring NextField(std::wstring& text, SkinValueFindings* findings) {
  if (findings != nullptr) findings->NoteFieldTaken();
  // One pass: an escaping backslash is always the character just before its
  // comma in the original text, since removed backslashes never precede a
  // later comma.
  std::wstring field;
  field.reserve(text.size());
  std::size_t i = 0;
  bool endedAtComma = false;
  for (; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L',') {
      if (i > 0 && text[i - 1] == L'\\') {
        field.back() = L',';  // the backslash was the last character taken
        continue;
      }
      endedAtComma = true;
      break;
    }
    field.push_back(c);
  }
  text = endedAtComma ? TrimSkinWhiteSpace(text.substr(i + 1)) : std::wstring();
  return Unquote(TrimSkinWhiteSpace(field));
}

std::wstring NextSimpleField(std::wstring& text, SkinValueFindings* findings) {
  if (findings != nullptr) findings->NoteFieldTaken();
  const std::size_t comma = text.find(L',');
  if (comma == std::wstring::npos) {
    std::wstring field;
    field.swap(text);
    return field;
  }
  std::wstring field = text.substr(0, comma);
  text = TrimSkinWhiteSpace(text.substr(comma + 1));
  return field;
}

}  // namespace core
