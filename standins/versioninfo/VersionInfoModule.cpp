// The version-information module: reads the product's version file (section
// "VersionInfo") and unscrambles the values stored scrambled.
#include <windows.h>

#include <new>
#include <set>
#include <string>
#include <vector>

#include "BuiltInScrambledKeys.h"
#include "IVersionInfo.h"
#include "ModuleFactory.h"
#include "NameList.h"
#include "Scrambling.h"
#include "TorvaIds.h"

namespace {

const wchar_t kSection[] = L"VersionInfo";

// A missing file, section or key reads as an empty string, the same as an empty value. The fixed
// buffer cuts longer values to 1,023 characters.
std::wstring ReadProfileText(const std::wstring& path, const wchar_t* key) {
  wchar_t buffer[1024] = {};
  GetPrivateProfileStringW(kSection, key, L"", buffer, 1024, path.c_str());
  return buffer;
}

// The creator holds the first reference, and Open has to succeed before the getters work: until
// then m_path is empty and they return E_FAIL.
class CVersionInfoModule final : public IVersionInfo {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IVersionInfo)) {
      *object = static_cast<IVersionInfo*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&m_references);
    // The count was copied to a local first, so returning it after the delete reads no member.
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE Open(BSTR path, ULONG key) override {
    // Refused before any member changes, so a failed Open keeps the file opened earlier.
    if (path == nullptr || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return E_FAIL;
    m_path = path;
    // Only the low 16 bits of the key count: 0x12345 becomes 0x2345.
    m_multiplier = static_cast<std::uint16_t>(key);
    // Path and multiplier must be set by now, because ReadValue uses both.
    const std::vector<std::wstring> keys = core::SplitNonEmpty(ReadValue(L"EncryptedKeys"), L';');
    m_encryptedKeys.clear();
    m_encryptedKeys.insert(keys.begin(), keys.end());
    return S_OK;
  }

  // Reads the file directly instead of through ReadValue, so this number must be stored plain. A
  // missing entry gives 0 and S_OK.
  HRESULT STDMETHODCALLTYPE GetVersionFlags(LONG* flags) override {
    if (flags == nullptr) return E_POINTER;
    if (m_path.empty()) return E_FAIL;
    *flags = static_cast<LONG>(GetPrivateProfileIntW(kSection, L"VersionFlags", 0, m_path.c_str()));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE GetInfoString(BSTR name, BSTR* text, LONG) override {
    if (name == nullptr || text == nullptr) return E_POINTER;
    *text = nullptr;
    if (m_path.empty()) return E_FAIL;
    const std::wstring value = ReadValue(name);
    *text = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    // An empty value still yields an allocated, empty BSTR and S_OK; the caller frees it with
    // SysFreeString.
    return *text != nullptr ? S_OK : E_OUTOFMEMORY;
  }

 private:
  ~CVersionInfoModule() = default;

  std::wstring ReadValue(const wchar_t* key) const {
    const std::wstring raw = ReadProfileText(m_path, key);
    // The set compares names case-sensitively, although Windows finds profile keys ignoring case:
    // with "A" listed, "a" finds the same entry but is not matched by the set.
    if (core::IsBuiltInScrambledKey(key) || m_encryptedKeys.count(key) != 0) {
      return core::Unscramble(raw, m_multiplier);
    }
    return raw;
  }

  LONG m_references = 1;
  std::wstring m_path;
  std::uint16_t m_multiplier = 0;
  std::set<std::wstring> m_encryptedKeys;
};

}  // namespace

// Ordinal 1: the module's factory.
extern "C" HRESULT STDAPICALLTYPE CreateVersionInfoModule(REFIID interfaceId, void** object) {
  return CreateModuleObject<CVersionInfoModule>(interfaceId, object);
}
