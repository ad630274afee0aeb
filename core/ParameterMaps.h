// The two parameter maps: named integers and texts, each with a current and a
// default value. Names compare exactly, by UTF-16 code units on Windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ParameterNameIndex.h"

namespace core {

inline constexpr std::size_t kMaxParameterText = 511;

struct IntParameter {
  std::int32_t current = 0;
  std::int32_t defaultValue = 0;
};

struct StringParameter {
  std::wstring current;  // at most kMaxParameterText characters
  std::wstring defaultValue;
};

using IntParameterMap = std::map<std::wstring, IntParameter>;
using StringParameterMap = std::map<std::wstring, StringParameter>;

// Selector 0 chooses the current value, any other the default value.
inline std::int32_t& SelectedValue(IntParameter& p, int selector) { return selector == 0 ? p.current : p.defaultValue; }
inline const std::int32_t& SelectedValue(const IntParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}
inline std::wstring& SelectedValue(StringParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}
inline const std::wstring& SelectedValue(const StringParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}

class ParameterMaps {
 public:
  ParameterMaps() = default;
  // The indexes point into the maps' nodes: a copy would point into the original.
  ParameterMaps(const ParameterMaps&) = delete;
  ParameterMaps& operator=(const ParameterMaps&) = delete;

  // Reads never create entries and never allocate.
  bool FindInt(std::wstring_view name, int selector, std::int32_t* value) const;
  const std::wstring* FindString(std::wstring_view name, int selector) const;

  // Stores create the entry (both values zero or empty) when it is absent.
  void SetInt(std::wstring_view name, std::int32_t value, int selector);
  // Texts longer than kMaxParameterText are cut.
  void SetString(std::wstring_view name, const std::wstring& value, int selector);
  // Every current value becomes its default value.
  void RestoreDefaults();

  // In name order, which the persisted lists follow.
  const IntParameterMap& Ints() const { return m_ints; }
  const StringParameterMap& Strings() const { return m_strings; }

 private:
  // Hosts ask by name all day: a hash of the name finds the entry without
  // walking the ordered map. It views the maps' own names (map nodes never move).
  IntParameterMap m_ints;
  StringParameterMap m_strings;
  ParameterNameIndex<IntParameter> m_intIndex;
  ParameterNameIndex<StringParameter> m_stringIndex;
};

}  // namespace core
