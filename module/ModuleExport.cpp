// The library's single export.
#include <new>

#include "TorvaConfig.h"

namespace {
CTorvaConfig* g_currentModule = nullptr;
}

CTorvaConfig* CurrentModuleObject() { return g_currentModule; }

void ForgetCurrentModuleObject(CTorvaConfig* module) {
  // Destroying an older object must not clear the pointer to a newer one.
  if (g_currentModule == module) g_currentModule = nullptr;
}

extern "C" ITorvaAppModule* DllCreateObject() {
  CTorvaConfig* module = nullptr;
  try {
    // nothrow covers only the allocation; an exception from the constructor must not reach the
    // host either.
    module = new (std::nothrow) CTorvaConfig();
  } catch (...) {
    module = nullptr;
  }
  g_currentModule = module;
  return module;
}
