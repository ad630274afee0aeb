/*
 * Checks how CModuleInterface loads a library, gets an interface from the factory at its ordinal
 * 1, and lets both go again. Each test makes its own binding on a library in the build's bin
 * folder, so one outcome cannot colour the next. A binding that holds a library refuses another
 * Load until Unload, even when no interface was obtained. The release test watches the middle of
 * an unload through two globals, which must be set before the fixture is given its callback.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <unknwn.h>

#include "FixtureIds.h"
#include "ModuleInterface.h"
#include "TestPaths.h"
#include "TorvaIds.h"

namespace {

std::wstring Fixture(const wchar_t* name) { return BuildBinFolder() + name; }

// What the loader looked like while the fixture object was being released.
struct ReleaseSnapshot {
  bool seen = false;
  // Starts as a non-null dummy, so a null seen later was really read during the release.
  IUnknown* interfaceDuringRelease = reinterpret_cast<IUnknown*>(1);
  HMODULE moduleDuringRelease = nullptr;
};
ReleaseSnapshot g_snapshot;
// The callback takes no arguments, so it finds the binding through this pointer.
CModuleInterface<IUnknown>* g_observed = nullptr;

// Runs inside Unload, while the fixture object is being released, and so sees the binding half
// taken down.
void __cdecl ObserveRelease() {
  g_snapshot.seen = true;
  g_snapshot.interfaceDuringRelease = g_observed->Interface();
  g_snapshot.moduleDuringRelease = g_observed->ModuleHandle();
}

}  // namespace

TEST(ModuleLoader, BindsThroughOrdinalOneFactory) {
  CModuleInterface<IUnknown> binding(IID_IFixture);
  EXPECT_EQ(binding.Interface(), nullptr);
  EXPECT_EQ(binding.ModuleHandle(), nullptr);
  EXPECT_STREQ(binding.ModulePath(), L"");
  ASSERT_EQ(binding.Load(Fixture(L"factory_fixture.dll").c_str()), S_OK);
  EXPECT_NE(binding.Interface(), nullptr);
  EXPECT_NE(binding.ModuleHandle(), nullptr);
  const std::wstring path = binding.ModulePath();
  EXPECT_NE(path.find(L"factory_fixture.dll"), std::wstring::npos) << "path " << path.size();
  EXPECT_EQ(binding.Load(Fixture(L"factory_fixture.dll").c_str()), E_ACCESSDENIED);
}

TEST(ModuleLoader, FailureCodes) {
  struct Case {
    const char* what;
    std::wstring path;
    // A separate flag is needed because a std::wstring cannot hold a null pointer.
    bool nullPath;
    const GUID* iid;
    HRESULT expected;
    // True where the library loaded but a later step failed: the handle then stays until Unload,
    // although there is no interface.
    bool staysLoaded;
  } cases[] = {
      {"null path", L"", true, &IID_IFixture, E_INVALIDARG, false},
      {"missing library", Fixture(L"no_such_library.dll"), false, &IID_IFixture, E_HANDLE, false},
      {"no ordinal 1", Fixture(L"no_factory_fixture.dll"), false, &IID_IFixture, E_NOTIMPL, true},
      {"factory refuses the interface", Fixture(L"factory_fixture.dll"), false, &IID_IVersionInfo, E_NOINTERFACE, true},
  };
  for (const Case& c : cases) {
    CModuleInterface<IUnknown> binding(*c.iid);
    EXPECT_EQ(binding.Load(c.nullPath ? nullptr : c.path.c_str()), c.expected) << c.what;
    EXPECT_EQ(binding.Interface(), nullptr) << c.what;
    EXPECT_EQ(binding.ModuleHandle() != nullptr, c.staysLoaded) << c.what;
    if (c.staysLoaded) {
      // Loaded but unbound: a second load is refused.
      EXPECT_EQ(binding.Load(c.path.c_str()), E_ACCESSDENIED) << c.what;
      binding.Unload();
      EXPECT_EQ(binding.ModuleHandle(), nullptr) << c.what;
      EXPECT_STREQ(binding.ModulePath(), L"") << c.what;
    }
  }
}

TEST(ModuleLoader, MissingLibraryLeavesTheLastErrorForTheCaller) {
  CModuleInterface<IUnknown> binding(IID_IFixture);
  // The marker shows that the error code comes from this Load, and that nothing the loader does
  // afterwards replaces it.
  SetLastError(0xdeadbeef);
  EXPECT_EQ(binding.Load(Fixture(L"no_such_library.dll").c_str()), E_HANDLE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(ModuleLoader, UnloadClearsPointerThenReleasesThenFreesLibrary) {
  CModuleInterface<IUnknown> binding(IID_IFixture);
  ASSERT_EQ(binding.Load(Fixture(L"factory_fixture.dll").c_str()), S_OK);
  auto setObserver = reinterpret_cast<PFN_SetReleaseObserver>(
      reinterpret_cast<void*>(GetProcAddress(binding.ModuleHandle(), "SetReleaseObserver")));
  ASSERT_NE(setObserver, nullptr);
  g_snapshot = ReleaseSnapshot();
  g_observed = &binding;
  setObserver(ObserveRelease);
  // Copied first because the binding reports null once Unload returns.
  const HMODULE loaded = binding.ModuleHandle();
  binding.Unload();
  EXPECT_TRUE(g_snapshot.seen);
  EXPECT_EQ(g_snapshot.interfaceDuringRelease, nullptr);
  EXPECT_EQ(g_snapshot.moduleDuringRelease, loaded);
  EXPECT_EQ(binding.ModuleHandle(), nullptr);
  // Windows gives null here only once every reference to the library is gone, so a leaked load
  // would show.
  EXPECT_EQ(GetModuleHandleW(L"factory_fixture.dll"), nullptr);
  binding.Unload();  // nothing left: does nothing
}

TEST(ModuleLoader, DestructionUnloads) {
  {
    CModuleInterface<IUnknown> binding(IID_IFixture);
    ASSERT_EQ(binding.Load(Fixture(L"factory_fixture.dll").c_str()), S_OK);
    // Shows the library was loaded inside the block, so its absence afterwards is the destructor's
    // work.
    EXPECT_NE(GetModuleHandleW(L"factory_fixture.dll"), nullptr);
  }
  EXPECT_EQ(GetModuleHandleW(L"factory_fixture.dll"), nullptr);
}
