// The two parameter maps: named integers and texts, each with a current and a
// default value. Names compare exactly, by UTF-16 code units on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ParameterNameIndex.h"
#include "ParameterText.h"

namespace core {

inline constexpr std::size_t kMaxParameterText = 511;

struct IntParameter {
  std::int32_t current = 0;
  std::int32_t defaultValue = 0;
};

struct StringParameter {
  ParameterText current;  // at most kMaxParameterText characters
  ParameterText defaultValue;
};

// Selector 0 chooses the current value, any other the default value.
inline std::int32_t& SelectedValue(IntParameter& p, int selector) { return selector == 0 ? p.current : p.defaultValue; }
inline const std::int32_t& SelectedValue(const IntParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}
inline ParameterText& SelectedValue(StringParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}
inline const ParameterText& SelectedValue(const StringParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}

class ParameterMaps {
 public:
  ParameterMaps() = default;
  ParameterMaps(const ParameterMaps&) = delete;
  ParameterMaps& operator=(const ParameterMaps&) = delete;

  // Reads never create entries and never allocate.
  bool FindInt(std::wstring_view name, int selector, std::int32_t* value) const;
  const ParameterText* FindString(std::wstring_view name, int selector) const;

  // Stores create the entry (both values zero or empty) when it is absent.
  void SetInt(std::wstring_view name, std::int32_t value, int selector);
  // Texts longer than kMaxParameterText are cut.
  void SetString(std::wstring_view name, std::wstring_view value, int selector);
  // Every current value becomes its default value.
  void RestoreDefaults();

  // Every entry in name order (by UTF-16 code units), which the persisted
  // lists follow. Names and values stay where they are as long as the maps.
  std::vector<std::pair<std::wstring_view, const IntParameter*>> Ints() const { return m_ints.InNameOrder(); }
  std::vector<std::pair<std::wstring_view, const StringParameter*>> Strings() const { return m_strings.InNameOrder(); }
  std::size_t IntCount() const { return m_ints.Size(); }
  std::size_t StringCount() const { return m_strings.Size(); }

 private:
  ParameterNameIndex<IntParameter> m_ints;
  ParameterNameIndex<StringParameter> m_strings;
};

}  // namespace core
