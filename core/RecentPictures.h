// A few pictures kept by what they were made from: the most recently used
// first; when a new one does not fit, the least recently used goes.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace core {

template <class Key, class Picture, std::size_t Capacity>
class RecentPictures {
  static_assert(Capacity > 0, "at least one picture");

 public:
  // The picture made from key, now the most recent; null when there is none.
  Picture* Find(const Key& key) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
      if (m_entries[i].first == key) {
        MoveToFront(i);
        return &m_entries.front().second;
      }
    }
    return nullptr;
  }

  // Keeps picture as the most recent, dropping the least recent when full.
  Picture& Insert(Key key, Picture picture) {
    if (m_entries.size() == Capacity) m_entries.pop_back();
    m_entries.emplace_back(std::move(key), std::move(picture));
    MoveToFront(m_entries.size() - 1);
    return m_entries.front().second;
  }

  void Clear() { m_entries.clear(); }
  std::size_t Size() const { return m_entries.size(); }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& entry : m_entries) visit(entry.first, entry.second);
  }

 private:
  void MoveToFront(std::size_t i) {
    for (; i > 0; --i) std::swap(m_entries[i], m_entries[i - 1]);
  }

  std::vector<std::pair<Key, Picture>> m_entries;  // the most recent first
};

}  // namespace core
