// A line of comma-separated fields described once, field by field: the
// syntax of each value, where the line's record keeps it and, for the
// reference of the skin format, what it means. The line's reader walks the
// description, so the fields it takes, the numbers the reference gives them
// and the checks the linter makes on them cannot disagree.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SkinSectionKeys.h"
#include "SkinValueSyntax.h"

namespace core {

// A value as its syntax reads it.
struct SkinFieldValue {
  std::wstring text;         // the field, of a syntax of one field
  std::int32_t integer = 0;  // of an integer, a flag of 0 or 1 or a prefixed number
  std::uint32_t colour = 0;  // of a colour
  SkinRect rect;             // of a rectangle or edges
  std::size_t index = 0;     // in a run of values of one syntax (the four thumbs), from 0
};

// A value a line's reader took: its rule and the number of its first field.
struct SkinFieldRead {
  const SkinFieldRule* rule = nullptr;
  std::size_t field = 0;
  SkinFieldValue value;
};

// Takes one value of that syntax off the front of the text.
SkinFieldValue ReadFieldValue(SkinFieldKind kind, std::wstring& text, SkinValueFindings* findings);
// The fields one value of that syntax takes.
std::size_t FieldWidth(SkinFieldKind kind);

template <class Line>
class LineLayout;

// One field of a line, or a group of fields read as one value.
template <class Line>
class LineField {
 public:
  // Keeps the value in the record; some keep what it means (a flag, a prefix taken off).
  using Store = void (*)(Line& line, const SkinFieldValue& value);
  using Condition = bool (*)(const Line& line);

  LineField(SkinFieldKind kind, Store store, const wchar_t* absent, const wchar_t* range, const wchar_t* meaning)
      : m_store(store) {
    m_rule.kind = kind;
    m_rule.absent = absent;
    m_rule.range = range;
    m_rule.meaning = meaning;
  }

  // A run of `count` values of the syntax, each stored with its index.
  LineField Times(std::size_t count) const {
    LineField field = *this;
    field.m_count = count;
    return field;
  }
  // Read only when what the fields before gave makes the condition hold.
  LineField When(Condition condition) const {
    LineField field = *this;
    field.m_when = condition;
    return field;
  }
  // Values to the end of the line, up to its first empty field.
  LineField Repeating() const {
    LineField field = *this;
    field.m_repeats = true;
    return field;
  }
  // For the linter: an enumeration whose texts for the values 0 to count - 1
  // name image-list parts.
  LineField NamingImageParts(int count) const {
    LineField field = *this;
    field.m_rule.imagePartValues = count;
    return field;
  }
  // For the linter: DrawText flags, of which ownFlags are the control's own.
  LineField TextFormat(std::uint32_t ownFlags = 0) const {
    LineField field = *this;
    field.m_rule.textFormat = true;
    field.m_rule.ownFormatFlags = ownFlags;
    return field;
  }

 private:
  friend class LineLayout<Line>;

  SkinFieldRule m_rule;
  Store m_store;
  Condition m_when = nullptr;
  std::size_t m_count = 1;
  bool m_repeats = false;
};

template <class Line>
class LineLayout {
 public:
  enum class Tabs { AsWritten, AsSpaces };

  // Numbers the fields from 1 in their order. Fields read under a condition
  // are numbered as when it holds, and a field after them as when it does
  // not: the reference says where the fields move.
  explicit LineLayout(std::vector<LineField<Line>> fields, Tabs tabs = Tabs::AsWritten)
      : m_fields(std::move(fields)), m_tabsAsSpaces(tabs == Tabs::AsSpaces) {
    std::size_t next = 1;
    std::size_t nextConditional = 1;
    bool afterConditional = false;
    for (LineField<Line>& field : m_fields) {
      const bool conditional = field.m_when != nullptr;
      if (conditional && !afterConditional) nextConditional = next;
      std::size_t& at = conditional ? nextConditional : next;
      SkinFieldRule& rule = field.m_rule;
      const std::size_t width = FieldWidth(rule.kind) * field.m_count;
      rule.first = at;
      rule.last = field.m_repeats ? SkinFieldRule::kEveryFurther : at + width - 1;
      at += width;
      afterConditional = conditional;
      m_rules.push_back(rule);
    }
  }

  // The fields as the reference and the linter see them.
  const std::vector<SkinFieldRule>& Rules() const { return m_rules; }
  bool TabsAsSpaces() const { return m_tabsAsSpaces; }

  // The line's record. Given findings, its readers note there what they met;
  // given reads, every value taken is added with its rule.
  Line Read(std::wstring text, SkinValueFindings* findings = nullptr,
            std::vector<SkinFieldRead>* reads = nullptr) const {
    if (m_tabsAsSpaces) std::replace(text.begin(), text.end(), L'\t', L' ');
    Line line;
    std::size_t number = 1;  // of the next field taken
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
      const LineField<Line>& field = m_fields[i];
      if (field.m_when != nullptr && !field.m_when(line)) continue;
      const SkinFieldRule& rule = m_rules[i];
      for (std::size_t n = 0; field.m_repeats ? !text.empty() : n < field.m_count; ++n) {
        SkinFieldValue value = ReadFieldValue(rule.kind, text, findings);
        if (field.m_repeats && value.text.empty()) break;
        value.index = n;
        field.m_store(line, value);
        if (reads != nullptr) reads->push_back(SkinFieldRead{&rule, number, value});
        number += FieldWidth(rule.kind);
      }
    }
    return line;
  }

 private:
  std::vector<LineField<Line>> m_fields;
  std::vector<SkinFieldRule> m_rules;  // the fields' rules, numbered
  bool m_tabsAsSpaces;
};

}  // namespace core
