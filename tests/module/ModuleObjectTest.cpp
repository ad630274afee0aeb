// The module object's identity, faces and lifecycle, through the library's
// export as a host sees it and through the linked code.
#include <gtest/gtest.h>
#include <windows.h>

#include "ConfigInstallation.h"
#include "DebugOutputCapture.h"
#include "IAppModuleAdaptor.h"
#include "IConfig.h"
#include "ITorvaAppModule.h"
#include "TestPaths.h"
#include "TorvaConfig.h"
#include "TorvaIds.h"

namespace {

// Owns a module object made by the linked DllCreateObject.
struct ModuleObject {
  // Release destroys the object at once, whatever AddRef calls came before, so this owner is the
  // only one that may call it.
  ITorvaAppModule* module = DllCreateObject();
  ~ModuleObject() {
    if (module != nullptr) module->Release();
  }
  IConfigEx* Config() {
    // The face returned is borrowed: QueryInterface counts no reference, and releasing the face
    // would destroy the module under its owner.
    void* face = nullptr;
    module->QueryInterface(IID_IConfigEx, &face);
    return static_cast<IConfigEx*>(face);
  }
};

// A host whose GetModuleObject answers as a test says.
class FakeHost final : public IModuleHost {
 public:
  // Status and object are set independently, so a test can have the host fail while still handing
  // out an object.
  HRESULT status = S_OK;
  IUnknown* object = nullptr;
  int calls = 0;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The host lives on the test's stack, so its lifetime does not depend on references and the
  // count is a constant.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE HostReserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetModuleObject(REFCLSID classId, IUnknown** out) override {
    ++calls;
    EXPECT_TRUE(IsEqualGUID(classId, CLSID_VersionInfo));
    *out = object;
    return status;
  }
};

// A sibling object that may or may not give IVersionInfo; it counts references
// so the test can see the module neither keeps nor releases it.
class FakeSibling final : public IVersionInfo {
 public:
  bool givesVersionInfo = true;
  // Starts at 1 for the test's own hold. Reaching 0 deletes nothing, since the sibling is also a
  // local of the test.
  LONG references = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (givesVersionInfo && IsEqualGUID(iid, IID_IVersionInfo)) {
      *out = static_cast<IVersionInfo*>(this);
      // An interface handed out carries a reference, as COM requires, so one successful query
      // takes the count from 1 to 2.
      ++references;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE Open(BSTR, ULONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetVersionFlags(LONG* flags) override {
    *flags = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetInfoString(BSTR, BSTR* text, LONG) override {
    *text = nullptr;
    return S_OK;
  }
};

// Compared with the captured debug output, so it must match the module's message exactly, line
// break included.
const wchar_t kNoVersionInfoMessage[] = L"Failed to init Config, query IVersionInfo failed.\n";

}  // namespace

TEST(ModuleExport, LibraryExportsDllCreateObjectUndecorated) {
  HMODULE library = LoadLibraryW((BuildBinFolder() + L"TorvaConfig.dll").c_str());
  ASSERT_NE(library, nullptr);
  auto create =
      reinterpret_cast<PFN_DllCreateObject>(reinterpret_cast<void*>(GetProcAddress(library, "DllCreateObject")));
  ASSERT_NE(create, nullptr);
  ITorvaAppModule* module = create();
  ASSERT_NE(module, nullptr);
  void* config = nullptr;
  EXPECT_EQ(module->QueryInterface(IID_IConfigEx, &config), S_OK);
  EXPECT_NE(config, nullptr);
  module->Release();
  FreeLibrary(library);
}

TEST(ModuleExport, NewestObjectBecomesCurrent) {
  ModuleObject first;
  // Both sides are compared as ITorvaAppModule pointers, because with several base classes the
  // object's own address may differ from that of a face.
  EXPECT_EQ(static_cast<ITorvaAppModule*>(CurrentModuleObject()), first.module);
  {
    // The second object ends while the first still lives, and the first does not become current
    // again.
    ModuleObject second;
    EXPECT_EQ(static_cast<ITorvaAppModule*>(CurrentModuleObject()), second.module);
  }
  // The destroyed newest object no longer counts as current.
  EXPECT_EQ(CurrentModuleObject(), nullptr);
}

TEST(ModuleIdentity, QueryInterfaceTable) {
  ModuleObject object;
  ITorvaAppModule* module = object.module;
  // The downcast is valid because the linked DllCreateObject makes a CTorvaConfig.
  auto* self = static_cast<CTorvaConfig*>(module);
  // An unknown interface, IUnknown included, leaves the output at its 0x1234 marker. The
  // translator gives S_OK with a null pointer before it is bound, so callers must test the pointer
  // as well as the status.
  const struct {
    const char* name;
    const GUID* iid;
    HRESULT status;
    void* expected;
  } cases[] = {
      {"IID_IConfig", &IID_IConfig, S_OK, self->ConfigFace()},
      {"IID_IConfigEx", &IID_IConfigEx, S_OK, self->ConfigFace()},
      {"IID_IAppModuleAdaptor", &IID_IAppModuleAdaptor, S_OK, self->AdaptorFace()},
      {"IID_ILanguageTranslater before binding", &IID_ILanguageTranslater, S_OK, nullptr},
      {"IID_IUnknown", &IID_IUnknown, E_NOINTERFACE, reinterpret_cast<void*>(0x1234)},
      {"IID_IVersionInfo", &IID_IVersionInfo, E_NOINTERFACE, reinterpret_cast<void*>(0x1234)},
  };
  // The table is run through both faces, since a query must answer alike whichever face it starts
  // from.
  IUnknown* faces[] = {module, self->ConfigFace()};
  for (IUnknown* face : faces) {
    for (const auto& c : cases) {
      void* out = reinterpret_cast<void*>(0x1234);
      EXPECT_EQ(face->QueryInterface(*c.iid, &out), c.status) << c.name;
      EXPECT_EQ(out, c.expected) << c.name;
    }
    EXPECT_EQ(face->QueryInterface(IID_IConfig, nullptr), E_POINTER);
  }
  // The faces are separate parts of one object, so a pointer to one must not be reinterpreted as
  // another.
  EXPECT_NE(static_cast<void*>(self->ConfigFace()), static_cast<void*>(module));
  EXPECT_NE(static_cast<void*>(self->AdaptorFace()), static_cast<void*>(module));
}

TEST(ModuleIdentity, ReleaseFromConfigFaceDestroysObjectAddRefCountsNothing) {
  ITorvaAppModule* module = DllCreateObject();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->AddRef(), 0u);
  EXPECT_EQ(module->AddRef(), 0u);
  void* config = nullptr;
  ASSERT_EQ(module->QueryInterface(IID_IConfigEx, &config), S_OK);
  EXPECT_EQ(static_cast<IConfigEx*>(config)->AddRef(), 0u);
  // Three AddRef calls came before, yet one Release through a secondary face destroys the whole
  // object. The module must not be released again, which is why no ModuleObject owns it here.
  EXPECT_EQ(static_cast<IConfigEx*>(config)->Release(), 0u);
  EXPECT_EQ(CurrentModuleObject(), nullptr);
}

TEST(ModuleLifecycle, SimpleOperationsAndModuleId) {
  ModuleObject object;
  auto* self = static_cast<CTorvaConfig*>(object.module);
  const GUID id = {0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(object.module->SetModuleId(&id), S_OK);
  EXPECT_TRUE(IsEqualGUID(self->ModuleId(), id));
  EXPECT_EQ(object.module->SetModuleId(nullptr), E_POINTER);
  // A refused null leaves the earlier identifier in place.
  EXPECT_TRUE(IsEqualGUID(self->ModuleId(), id));
  EXPECT_EQ(object.module->Reserved(7), S_OK);
  EXPECT_EQ(object.module->SetModuleHost(nullptr), S_OK);
  // Neither call follows an Initialize: shutting down a module that never started succeeds, and so
  // does repeating it.
  EXPECT_EQ(object.module->Uninitialize(), S_OK);
  EXPECT_EQ(object.module->Uninitialize(), S_OK);
}

TEST(ModuleLifecycle, InitializeWithoutHostFailsAtVersionInformationStep) {
  ModuleObject object;
  DebugOutputCapture debug;
  EXPECT_EQ(object.module->Initialize(), E_ABORT);
  EXPECT_TRUE(debug.Contains(kNoVersionInfoMessage));
  // The absence of the later message shows that start-up stops at the version information and does
  // not go on to the configuration file.
  EXPECT_FALSE(debug.Contains(L"Failed to init cfg file\n"));
}

TEST(ModuleLifecycle, VersionInformationFromTheHost) {
  struct Case {
    const char* what;
    HRESULT hostStatus;
    bool hostGivesObject;
    bool siblingGivesVersionInfo;
    HRESULT expected;
  } cases[] = {
      {"host fails", E_FAIL, true, true, E_ABORT},
      {"host gives no object", S_OK, false, true, E_ABORT},
      {"sibling lacks IVersionInfo", S_OK, true, false, E_ABORT},
      {"sibling gives IVersionInfo", S_OK, true, true, S_OK},
  };
  // A complete installation, so that only the version information decides.
  ConfigInstallation installation;
  for (const Case& c : cases) {
    // Each row gets a new module, so no host or interface is left over from the row before.
    ModuleObject object;
    FakeSibling sibling;
    sibling.givesVersionInfo = c.siblingGivesVersionInfo;
    FakeHost host;
    host.status = c.hostStatus;
    host.object = c.hostGivesObject ? &sibling : nullptr;
    object.module->SetModuleHost(&host);
    DebugOutputCapture debug;
    EXPECT_EQ(object.module->Initialize(), c.expected) << c.what;
    EXPECT_EQ(host.calls, 1) << c.what;
    EXPECT_EQ(debug.Contains(kNoVersionInfoMessage), c.expected == E_ABORT) << c.what;
    auto* self = static_cast<CTorvaConfig*>(object.module);
    EXPECT_EQ(self->VersionInfoInterface() != nullptr, c.expected == S_OK) << c.what;
    // The interface asked for is kept without a release; the object the host
    // gave is neither kept nor released.
    const LONG expectedReferences = c.expected == S_OK ? 2 : 1;
    // In the last row the count is the sibling's initial 1 plus 1 from the query. In the others no
    // query succeeds and it stays 1.
    EXPECT_EQ(sibling.references, expectedReferences) << c.what;
    // Host and sibling are declared after the module and so are destroyed before it; this shutdown
    // runs while both still exist.
    object.module->Uninitialize();
    EXPECT_EQ(sibling.references, expectedReferences) << c.what << ", after Uninitialize";
  }
}

TEST(ModuleAdaptor, CheckArguments) {
  ModuleObject object;
  void* face = nullptr;
  ASSERT_EQ(object.module->QueryInterface(IID_IAppModuleAdaptor, &face), S_OK);
  auto* adaptor = static_cast<IAppModuleAdaptor*>(face);
  const INT32 one = 1, two = 2, many = 1000, negative = -5;
  const struct {
    UINT value;
    const INT32* count;
    HRESULT expected;
  } cases[] = {
      {0, &two, E_POINTER},         {1, nullptr, E_POINTER}, {1, &one, E_INVALIDARG},
      {1, &negative, E_INVALIDARG}, {1, &two, S_OK},         {0xFFFFFFFF, &many, S_OK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(adaptor->CheckArguments(c.value, c.count), c.expected) << "value " << c.value;
  }
  EXPECT_EQ(adaptor->AdaptorReserved1(1, 2, 3, 4, 5), E_NOTIMPL);
  EXPECT_EQ(adaptor->AdaptorReserved2(1, 2, 3, 4), E_NOTIMPL);
}

TEST(ModuleSlots, FacesAnswerAtTheirSlotNumbers) {
  // Calls through raw slot numbers, as a host written in C would.
  ModuleObject object;
  IConfigEx* config = object.Config();
  // The first pointer in a COM object leads to its method table. QueryInterface, AddRef and
  // Release take slots 0 to 2, so the interface's own methods start at 3.
  void** configSlots = *reinterpret_cast<void***>(config);
  using SetIntSlot = void(STDMETHODCALLTYPE*)(IConfigEx*, LPCWSTR, int, int);
  using GetIntSlot = int(STDMETHODCALLTYPE*)(IConfigEx*, LPCWSTR, int, int);
  using SaveSlot = int(STDMETHODCALLTYPE*)(IConfigEx*);
  // The object is passed explicitly as the first argument. Reading 77 back through another slot
  // shows that both numbers reach the intended methods.
  reinterpret_cast<SetIntSlot>(configSlots[4])(config, L"Slots", 77, 0);
  EXPECT_EQ(reinterpret_cast<GetIntSlot>(configSlots[3])(config, L"Slots", 0, 0), 77);
  EXPECT_EQ(reinterpret_cast<SaveSlot>(configSlots[8])(config), 1);

  void** moduleSlots = *reinterpret_cast<void***>(object.module);
  using ReservedSlot = HRESULT(STDMETHODCALLTYPE*)(ITorvaAppModule*, UINT);
  EXPECT_EQ(reinterpret_cast<ReservedSlot>(moduleSlots[7])(object.module, 0), S_OK);

  void* face = nullptr;
  object.module->QueryInterface(IID_IAppModuleAdaptor, &face);
  // This table does not begin with the three IUnknown methods: CheckArguments is expected in slot
  // 2, where Release would otherwise be.
  void** adaptorSlots = *reinterpret_cast<void***>(face);
  using CheckSlot = HRESULT(STDMETHODCALLTYPE*)(void*, UINT, const INT32*);
  const INT32 two = 2;
  EXPECT_EQ(reinterpret_cast<CheckSlot>(adaptorSlots[2])(face, 1, &two), S_OK);
}

TEST(ModuleSlots, NullIdentifierPointerIsRefused) {
  ModuleObject object;
  using QuerySlot = HRESULT(STDMETHODCALLTYPE*)(void*, const IID*, void**);
  void* faces[] = {object.module, object.Config()};
  for (void* face : faces) {
    void** slots = *reinterpret_cast<void***>(face);
    void* out = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(reinterpret_cast<QuerySlot>(slots[0])(face, nullptr, &out), E_POINTER);
    EXPECT_EQ(out, reinterpret_cast<void*>(0x1234));
  }
}

TEST(ModuleSlots, NullArgumentsNeverCrash) {
  ModuleObject object;
  IConfigEx* config = object.Config();
  wchar_t buffer[8] = L"keep";
  EXPECT_EQ(config->GetInt(nullptr, 0, 0), 0);
  EXPECT_EQ(config->GetString(nullptr, buffer, 8, 0), 0);
  EXPECT_EQ(config->ReadIniInt(nullptr, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(config->ReadIniString(nullptr, nullptr, nullptr, 0, 0, nullptr), 0);
  // With no installation set up there are no sections to list, so the same call that returns names
  // in BadInputTest.cpp gives 0 here.
  EXPECT_EQ(config->ReadIniString(nullptr, nullptr, buffer, 8, 0, nullptr), 0);
  config->WriteIniInt(nullptr, nullptr, 1, 0, 0);
  EXPECT_FALSE(config->WriteIniString(nullptr, nullptr, nullptr, 0, 1));
  EXPECT_EQ(config->ShowDialog(5, 0), 0);
  EXPECT_EQ(config->Save(), 1);
  EXPECT_EQ(object.module->SetModuleHost(nullptr), S_OK);
}

TEST(ModuleSlots, ReleaseThroughSlotEightDestroys) {
  // Kept as a bare pointer, because a ModuleObject would release the module a second time.
  ITorvaAppModule* module = DllCreateObject();
  void** slots = *reinterpret_cast<void***>(module);
  using DestroySlot = void(STDMETHODCALLTYPE*)(ITorvaAppModule*);
  reinterpret_cast<DestroySlot>(slots[8])(module);
  EXPECT_EQ(CurrentModuleObject(), nullptr);
}

TEST(ModuleConfig, AutoUpdateNeverEntersTheMap) {
  ModuleObject object;
  IConfigEx* config = object.Config();
  config->SetInt(L"AutoUpdate", 1, 0);
  // The name still reads as 0 after being set to 1, because the value goes to a flag of its own,
  // read through AutoUpdate().
  EXPECT_EQ(config->GetInt(L"AutoUpdate", 0, 0), 0);
  // The lower-case spelling must reach the same flag, so the name is matched without regard to
  // case.
  config->SetInt(L"autoupdate", 0, 0);
  EXPECT_FALSE(static_cast<CTorvaConfig*>(object.module)->AutoUpdate());
  config->SetInt(nullptr, 1, 0);
  config->SetString(nullptr, L"x", 0);
  // A null text stores nothing: the name stays unknown, GetString answers 0 and the buffer keeps
  // its "abc".
  config->SetString(L"x", nullptr, 0);
  wchar_t buffer[4] = L"abc";
  EXPECT_EQ(config->GetString(L"x", buffer, 4, 0), 0);
  EXPECT_STREQ(buffer, L"abc");
}
