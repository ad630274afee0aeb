// The generic command executive of a module dialog class D: D defines a static
// command table and derives from CAppModuleCmdExecBaseT<D>; the table's
// handlers are member functions of D.
//
//   class CPlayerDialog : public CSkinDialogSysT<CSkinDialogEx, CAppModuleCmdExecBaseT<CPlayerDialog>>,
//                         public CAppModuleCmdExecBaseT<CPlayerDialog> {
//     ...
//     HRESULT OnPlay(LPCWSTR name, LONG type, CommandContext* context);
//     static CommandTableT<CPlayerDialog> s_commandTable;
//   };
//   static CommandEntryT<CPlayerDialog> kCommands[] = {{L"Play", {}, 1, 0, L"", &CPlayerDialog::OnPlay}, ...};
//   CommandTableT<CPlayerDialog> CPlayerDialog::s_commandTable = {2, kCommands};
//
// The table is shared by every dialog of the class and used on its
// user-interface thread only.
#pragma once

#include <windows.h>

#include <cwchar>
#include <string>

#include "ICommandExecutive.h"

template <class D>
struct CommandEntryT {
  using Handler = HRESULT (D::*)(LPCWSTR name, LONG type, CommandContext* context);
  static constexpr std::size_t kTextChars = 260;

  LPCWSTR name;      // matched ignoring ASCII case
  LONG reserved[3];  // zero
  LONG state;        // enabled (non-zero) or disabled
  LONG value;
  wchar_t text[kTextChars];
  Handler handler;  // may be null
};

template <class D>
struct CommandTableT {
  LONG count;
  CommandEntryT<D>* entries;
};

namespace command_names {

inline wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// ASCII letters folded; null equals nothing.
inline bool EqualIgnoringCase(LPCWSTR a, LPCWSTR b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
    if (FoldAscii(*a) != FoldAscii(*b)) return false;
  }
  return *a == *b;
}

}  // namespace command_names

template <class D>
class CAppModuleCmdExecBaseT : public ICommandExecutive {
 public:
  using Entry = CommandEntryT<D>;

  // ---- ICommandExecutive (AddRef and Release belong to D)
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (!IsEqualGUID(iid, IID_ICommandExecutive)) return E_INVALIDARG;
    *object = static_cast<ICommandExecutive*>(this);
    return S_OK;
  }
  LONG STDMETHODCALLTYPE GetCommandState(LPCWSTR name) override {
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->state : 0;
  }
  LONG_PTR STDMETHODCALLTYPE GetCommandValue(LPCWSTR name, LONG kind) override {
    Entry* entry = Find(name);
    if (entry == nullptr) return -1;
    return kind == 2 ? reinterpret_cast<LONG_PTR>(entry->text) : entry->value;
  }
  HRESULT STDMETHODCALLTYPE ExecuteCommand(LPCWSTR name, LONG type, CommandContext* context) override {
    const CommandTableT<D>& table = D::s_commandTable;
    for (LONG i = 0; i < table.count; ++i) {
      const Entry& entry = table.entries[i];
      // An entry without a handler is passed over: a later one of the same name may have one.
      if (entry.handler != nullptr && command_names::EqualIgnoringCase(entry.name, name)) {
        return (static_cast<D*>(this)->*entry.handler)(name, type, context);
      }
    }
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ReservedCommand(LONG_PTR, LONG_PTR, LONG_PTR, LONG_PTR) override { return E_NOTIMPL; }

  // ---- the executive's own operations
  // Stands in the destructor's place: the executive lives and dies with its dialog.
  virtual void STDMETHODCALLTYPE ExecutiveReserved() {}
  // out receives the command's text (at least 260 characters); a null name
  // or one not in the table leaves it as it is.
  virtual LPWSTR STDMETHODCALLTYPE GetCommandText(LPWSTR out, LPCWSTR name) {
    const Entry* entry = Find(name);
    if (out != nullptr && entry != nullptr) wcscpy(out, entry->text);
    return out;
  }
  // 0, or -1 for a name not in the table.
  virtual LONG STDMETHODCALLTYPE SetCommandState(LPCWSTR name, LONG state, BOOL notify) {
    Entry* entry = Find(name);
    if (entry == nullptr) return -1;
    if (entry->state == state) return 0;
    entry->state = state;
    RecordChange(name, notify);
    return 0;
  }
  // 1, or 0 for a name not in the table.
  virtual LONG STDMETHODCALLTYPE SetCommandValue(LPCWSTR name, LONG value, BOOL notify) {
    Entry* entry = Find(name);
    if (entry == nullptr) return 0;
    if (entry->value == value) return 1;
    entry->value = value;
    RecordChange(name, notify);
    return 1;
  }
  // 1, or 0 for a null text or a name not in the table. A text that differs
  // only in letter case is not stored; longer texts are cut to 259 characters.
  virtual LONG STDMETHODCALLTYPE SetCommandText(LPCWSTR name, LPCWSTR text, BOOL notify) {
    Entry* entry = Find(name);
    if (entry == nullptr || text == nullptr) return 0;
    if (command_names::EqualIgnoringCase(entry->text, text)) return 1;
    wcsncpy(entry->text, text, Entry::kTextChars - 1);
    entry->text[Entry::kTextChars - 1] = L'\0';
    RecordChange(name, notify);
    return 1;
  }
  // The index of the first entry of that name, or -1.
  virtual LONG STDMETHODCALLTYPE FindCommand(LPCWSTR name) {
    const CommandTableT<D>& table = D::s_commandTable;
    for (LONG i = 0; i < table.count; ++i) {
      if (command_names::EqualIgnoringCase(table.entries[i].name, name)) return i;
    }
    return -1;
  }

  // Names changed with the notify flag, each once and followed by ",".
  const std::wstring& ChangeList() const { return m_changes; }

 protected:
  CAppModuleCmdExecBaseT() = default;
  ~CAppModuleCmdExecBaseT() = default;

 private:
  Entry* Find(LPCWSTR name) {
    const LONG index = FindCommand(name);
    return index < 0 ? nullptr : &D::s_commandTable.entries[index];
  }
  void RecordChange(LPCWSTR name, BOOL notify) {
    if (!notify) return;
    std::size_t start = 0;
    while (start < m_changes.size()) {
      const std::size_t end = m_changes.find(L',', start);
      if (m_changes.compare(start, end - start, name) == 0) return;
      start = end + 1;
    }
    m_changes += name;
    m_changes += L',';
  }

  std::wstring m_changes;
};
