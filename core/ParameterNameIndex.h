// Values found by name: each value lives in one block with its name, blocks
// side by side in large chunks (names are never removed), and an open table
// of small slots (the name's hash and length, the block) finds them. A lookup
// reads a slot and one block, and allocates nothing: hosts ask by name all
// day, among thousands of names, and what a lookup costs is the memory it
// has to wait for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

template <class Value>
class ParameterNameIndex {
 public:
  ParameterNameIndex() = default;
  ParameterNameIndex(const ParameterNameIndex&) = delete;
  ParameterNameIndex& operator=(const ParameterNameIndex&) = delete;
  ~ParameterNameIndex() {
    for (Record* record : m_records) record->~Record();
  }

  Value* Find(std::wstring_view name) const {
    if (m_slots.empty()) return nullptr;
    const std::uint32_t hash = Hash(name);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.record == nullptr) return nullptr;
      if (slot.hash == hash && slot.length == name.size() && slot.record->Name() == name) return &slot.record->value;
    }
  }

  // The value of that name; a new one, value-initialised, when there is none.
  Value& FindOrAdd(std::wstring_view name) {
    if (Value* found = Find(name)) return *found;
    if ((m_records.size() + 1) * 2 > m_slots.size()) Grow();
    m_records.reserve(m_records.size() + 1);
    Record* record = new (Allocate(Record::BytesFor(name.size()))) Record;
    record->SetName(name);
    m_records.push_back(record);
    Place(Slot{Hash(name), static_cast<std::uint32_t>(name.size()), record});
    return record->value;
  }

  std::size_t Size() const { return m_records.size(); }

  // Names and values, the names in the order of their UTF-16 code units.
  std::vector<std::pair<std::wstring_view, const Value*>> InNameOrder() const {
    std::vector<std::pair<std::wstring_view, const Value*>> entries;
    entries.reserve(m_records.size());
    for (const Record* record : m_records) entries.emplace_back(record->Name(), &record->value);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
  }

  template <class Visit>
  void ForEachValue(Visit&& visit) {
    for (Record* record : m_records) visit(record->value);
  }

 private:
  // The value, then the name's characters and a NUL.
  struct Record {
    Value value{};
    std::size_t length = 0;

    static std::size_t BytesFor(std::size_t length) {
      const std::size_t bytes = sizeof(Record) + (length + 1) * sizeof(wchar_t);
      return (bytes + alignof(Record) - 1) / alignof(Record) * alignof(Record);
    }
    std::wstring_view Name() const { return std::wstring_view(reinterpret_cast<const wchar_t*>(this + 1), length); }
    void SetName(std::wstring_view name) {
      auto* characters = reinterpret_cast<wchar_t*>(this + 1);
      std::copy(name.begin(), name.end(), characters);
      characters[name.size()] = L'\0';
      length = name.size();
    }
  };
  static_assert(sizeof(Record) % alignof(wchar_t) == 0, "the name follows the record");

  static constexpr std::size_t kChunkBytes = 64 * 1024;

  void* Allocate(std::size_t bytes) {
    // A block that fits in one cache line starts where it does not cross one.
    constexpr std::size_t kLine = 64;
    if (bytes <= kLine && m_chunkUsed % kLine + bytes > kLine) m_chunkUsed += kLine - m_chunkUsed % kLine;
    if (m_chunks.empty() || m_chunkUsed + bytes > m_chunkSize) {
      m_chunkSize = std::max(kChunkBytes, bytes);
      m_chunks.push_back(std::make_unique<Storage[]>((m_chunkSize + sizeof(Storage) - 1) / sizeof(Storage)));
      m_chunkUsed = 0;
    }
    void* block = reinterpret_cast<unsigned char*>(m_chunks.back().get()) + m_chunkUsed;
    m_chunkUsed += bytes;
    return block;
  }

  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t length = 0;
    Record* record = nullptr;  // null: the slot is free
  };

  // The low half of the platform's hash of the name.
  static std::uint32_t Hash(std::wstring_view name) {
    return static_cast<std::uint32_t>(std::hash<std::wstring_view>()(name));
  }

  void Place(const Slot& slot) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].record != nullptr) i = (i + 1) & mask;
    m_slots[i] = slot;
  }

  // At most half the slots are used, so probes stay short and always end.
  void Grow() {
    std::vector<Slot> old(m_slots.empty() ? 16 : m_slots.size() * 2);
    old.swap(m_slots);
    for (const Slot& slot : old) {
      if (slot.record != nullptr) Place(slot);
    }
  }

  // Raw memory for records, in cache lines.
  struct alignas(64) Storage {
    unsigned char bytes[64];
  };

  std::vector<Slot> m_slots;
  std::vector<Record*> m_records;  // in the order they were added
  std::vector<std::unique_ptr<Storage[]>> m_chunks;
  std::size_t m_chunkSize = 0, m_chunkUsed = 0;
};

}  // namespace core
