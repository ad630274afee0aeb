/*
 * Reads and writes named integers and texts through the selector, where a read of an unknown name
 * reports failure and a write adds the entry first.
 */
#include "ParameterMaps.h"

namespace core {

bool ParameterMaps::FindInt(std::wstring_view name, int selector, std::int32_t* value) const {
  const IntParameter* found = m_ints.Find(name);
  if (found == nullptr) return false;
  *value = SelectedValue(*found, selector);
  return true;
}

const ParameterText* ParameterMaps::FindString(std::wstring_view name, int selector) const {
  const StringParameter* found = m_strings.Find(name);
  // The pointer leads into the stored entry, so a later SetString or RestoreDefaults can change
  // the text behind it.
  return found == nullptr ? nullptr : &SelectedValue(*found, selector);
}

void ParameterMaps::SetInt(std::wstring_view name, std::int32_t value, int selector) {
  SelectedValue(m_ints.FindOrAdd(name), selector) = value;
}

void ParameterMaps::SetString(std::wstring_view name, std::wstring_view value, int selector) {
  SelectedValue(m_strings.FindOrAdd(name), selector).Assign(value.substr(0, kMaxParameterText));
}

void ParameterMaps::RestoreDefaults() {
  m_strings.ForEachValue([](StringParameter& p) { p.current = p.defaultValue; });
  m_ints.ForEachValue([](IntParameter& p) { p.current = p.defaultValue; });
}

}  // namespace core
