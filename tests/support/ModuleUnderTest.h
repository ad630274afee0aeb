// A module object made by the linked DllCreateObject, with the sample host's
// module-host (which gives the version-information stand-in of the build).
#pragma once

#include <memory>

#include "IConfig.h"
#include "PlatformOverride.h"
#include "SampleModuleHost.h"
#include "TorvaConfig.h"

class ModuleUnderTest {
 public:
  // withHost: whether SetModuleHost is called with the sample host.
  explicit ModuleUnderTest(bool withHost = true);
  ~ModuleUnderTest();
  ModuleUnderTest(const ModuleUnderTest&) = delete;
  ModuleUnderTest& operator=(const ModuleUnderTest&) = delete;

  ITorvaAppModule* Module() const { return m_module; }
  CTorvaConfig* Object() const { return static_cast<CTorvaConfig*>(m_module); }
  IConfigEx* Config() const { return Object()->ConfigFace(); }

  HRESULT Initialize() { return m_module->Initialize(); }
  // Uninitialize, Release; the object is gone afterwards.
  void Finish();

 private:
  // No module under test may show a message box or open a viewer.
  PlatformOverride m_platform;
  std::unique_ptr<CSampleModuleHost> m_host;
  ITorvaAppModule* m_module = nullptr;
};
