// The text of a string parameter. Most settings texts are short: those live
// inside the parameter, so a read by name touches only the parameter's own
// block of memory; a longer text has a block of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class ParameterText {
 public:
  static constexpr std::size_t kInlineCharacters = 19;

  ParameterText() { m_inline[0] = L'\0'; }
  ParameterText(const ParameterText& other) : ParameterText() { Assign(other.View()); }
  ParameterText& operator=(const ParameterText& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  ~ParameterText() {
    if (m_capacity != 0) delete[] m_heap;
  }

  std::wstring_view View() const { return std::wstring_view(Data(), m_length); }
  std::wstring Text() const { return std::wstring(View()); }
  std::size_t size() const { return m_length; }
  // NUL-terminated.
  const wchar_t* Data() const { return m_capacity != 0 ? m_heap : m_inline; }

  // text may be a part of this text.
  void Assign(std::wstring_view text) {
    const std::size_t room = m_capacity != 0 ? m_capacity : kInlineCharacters;
    if (text.size() > room) {
      // Grown only: a parameter whose text was long once keeps its block.
      auto* block = new wchar_t[text.size() + 1];
      std::char_traits<wchar_t>::copy(block, text.data(), text.size());
      if (m_capacity != 0) delete[] m_heap;
      m_heap = block;
      m_capacity = static_cast<std::uint32_t>(text.size());
    } else {
      std::char_traits<wchar_t>::move(m_capacity != 0 ? m_heap : m_inline, text.data(), text.size());
    }
    (m_capacity != 0 ? m_heap : m_inline)[text.size()] = L'\0';
    m_length = static_cast<std::uint32_t>(text.size());
  }

 private:
  std::uint32_t m_length = 0;
  std::uint32_t m_capacity = 0;  // 0: the text is inline
  union {
    wchar_t m_inline[kInlineCharacters + 1];
    wchar_t* m_heap;
  };
};

}  // namespace core
