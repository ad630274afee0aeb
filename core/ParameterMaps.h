// The two parameter maps: named integers and texts, each with a current and a
// default value. Names compare exactly, by UTF-16 code units on Windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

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
inline std::int32_t& SelectedValue(IntParameter& p, int selector) {
  return selector == 0 ? p.current : p.defaultValue;
}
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
  // Reads never create entries.
  bool FindInt(const std::wstring& name, int selector, std::int32_t* value) const;
  const std::wstring* FindString(const std::wstring& name, int selector) const;

  // Stores create the entry (both values zero or empty) when it is absent.
  void SetInt(const std::wstring& name, std::int32_t value, int selector);
  // Texts longer than kMaxParameterText are cut.
  void SetString(const std::wstring& name, const std::wstring& value, int selector);

  IntParameterMap& Ints() { return m_ints; }
  const IntParameterMap& Ints() const { return m_ints; }
  StringParameterMap& Strings() { return m_strings; }
  const StringParameterMap& Strings() const { return m_strings; }

 private:
  IntParameterMap m_ints;
  StringParameterMap m_strings;
};

}  // namespace core
