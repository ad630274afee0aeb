#include "ParameterMaps.h"

namespace core {

bool ParameterMaps::FindInt(const std::wstring& name, int selector, std::int32_t* value) const {
  const auto found = m_ints.find(name);
  if (found == m_ints.end()) return false;
  *value = SelectedValue(found->second, selector);
  return true;
}

const std::wstring* ParameterMaps::FindString(const std::wstring& name, int selector) const {
  const auto found = m_strings.find(name);
  return found == m_strings.end() ? nullptr : &SelectedValue(found->second, selector);
}

void ParameterMaps::SetInt(const std::wstring& name, std::int32_t value, int selector) {
  SelectedValue(m_ints[name], selector) = value;
}

void ParameterMaps::SetString(const std::wstring& name, const std::wstring& value, int selector) {
  SelectedValue(m_strings[name], selector) = value.substr(0, kMaxParameterText);
}

}  // namespace core
