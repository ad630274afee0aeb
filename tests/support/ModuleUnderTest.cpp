/*
 * Creates the module, lends it the sample host on request, and releases it once, either in Finish
 * or in the destructor.
 */
#include "ModuleUnderTest.h"

#include "TestPaths.h"

ModuleUnderTest::ModuleUnderTest(bool withHost) : m_module(DllCreateObject()) {
  if (withHost) {
    m_host = std::make_unique<CSampleModuleHost>(BuildBinFolder());
    m_module->SetModuleHost(m_host.get());
  }
}

ModuleUnderTest::~ModuleUnderTest() {
  if (m_module != nullptr) m_module->Release();
}

void ModuleUnderTest::Finish() {
  m_module->Uninitialize();
  m_module->Release();
  m_module = nullptr;
}
