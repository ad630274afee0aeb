/*
 * Stores named integers and texts in ordered maps, each with a hash index beside it. Lookups use
 * the index alone, while stores go through Entry, which adds a new name to map and index together
 * so that both hold the same names.
 */
#include "ParameterMaps.h"

namespace core {

namespace {

template <class Map, class Index>
typename Map::mapped_type& Entry(Map& map, Index& index, std::wstring_view name) {
  if (auto* found = index.Find(name)) return *found;
  auto& entry = *map.try_emplace(std::wstring(name)).first;
  // The index keeps a view, so it must be given the map's own key; the caller's name may be gone
  // after the call.
  index.Add(entry.first, &entry.second);
  return entry.second;
}

}  // namespace

bool ParameterMaps::FindInt(std::wstring_view name, int selector, std::int32_t* value) const {
  const IntParameter* found = m_intIndex.Find(name);
  if (found == nullptr) return false;
  *value = SelectedValue(*found, selector);
  return true;
}

const std::wstring* ParameterMaps::FindString(std::wstring_view name, int selector) const {
  const StringParameter* found = m_stringIndex.Find(name);
  return found == nullptr ? nullptr : &SelectedValue(*found, selector);
}

void ParameterMaps::SetInt(std::wstring_view name, std::int32_t value, int selector) {
  SelectedValue(Entry(m_ints, m_intIndex, name), selector) = value;
}

void ParameterMaps::SetString(std::wstring_view name, const std::wstring& value, int selector) {
  SelectedValue(Entry(m_strings, m_stringIndex, name), selector).assign(value, 0, kMaxParameterText);
}

void ParameterMaps::RestoreDefaults() {
  for (auto& entry : m_strings) entry.second.current = entry.second.defaultValue;
  for (auto& entry : m_ints) entry.second.current = entry.second.defaultValue;
}

}  // namespace core
