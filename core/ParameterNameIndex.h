// A hash index from parameter names to entries stored elsewhere: an open
// table of name views, so a lookup by name reads a slot, the name and the
// entry, and allocates nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace core {

template <class Entry>
class ParameterNameIndex {
 public:
  // name must stay valid and unchanged while the index holds it.
  void Add(std::wstring_view name, Entry* entry) {
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    Place(Slot{Hash(name), name, entry});
    ++m_count;
  }

  Entry* Find(std::wstring_view name) const {
    if (m_slots.empty()) return nullptr;
    const std::size_t hash = Hash(name);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.entry == nullptr) return nullptr;
      if (slot.hash == hash && slot.name == name) return slot.entry;
    }
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::wstring_view name;
    Entry* entry = nullptr;  // null: the slot is free
  };

  static std::size_t Hash(std::wstring_view name) { return std::hash<std::wstring_view>()(name); }

  void Place(const Slot& slot) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].entry != nullptr) i = (i + 1) & mask;
    m_slots[i] = slot;
  }

  // At most half the slots are used, so probes stay short and always end.
  void Grow() {
    std::vector<Slot> old(m_slots.empty() ? 16 : m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old) {
      if (slot.entry != nullptr) Place(slot);
    }
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
};

}  // namespace core
