// For the object's life, this program's calls of one function it imports go
// to a stand-in instead: the code under test is linked into the program, so
// the stand-in sees exactly the calls it makes (the platform's own calls from
// its libraries are not seen).
#pragma once

#include <windows.h>

class ImportHook {
 public:
  // library as the program imports it ("kernel32.dll"), the function by name.
  ImportHook(const char* library, const char* function, void* standIn);
  ~ImportHook();
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;

  bool Active() const { return m_slot != nullptr; }
  // The function the program called before; call it from the stand-in.
  template <class Function>
  Function Original() const {
    return reinterpret_cast<Function>(m_original);
  }

 private:
  void** m_slot = nullptr;
  void* m_original = nullptr;
};
