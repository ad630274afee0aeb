// The translation module: translates texts and windows from language files in
// "Languages\" beside the library, substituting the product's text variables.
//
// Files (in the library's folder):
//   Languages\Language.ini   [Language] Current=<Windows language identifier>, default 1033
//   Languages\<id>.ini       one section per dialog or internal section; the key is
//                            the source text (or a control's identifier in decimal),
//                            the value its translation
//   Helps\English.chm        the compiled help
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "ILanguageTranslater.h"

// Opens a file through the shell; replaceable so tests never start a viewer.
typedef void(__cdecl* PFN_ShellOpener)(const wchar_t* file, const wchar_t* parameters);

// Translations never write more than this many characters, NUL included: the
// translation call carries no capacity, and callers pass at least this much.
inline constexpr std::size_t kTranslationCapacity = 128;

class CTranslator final : public ILanguageTranslater, public IHelpDisplay {
 public:
  CTranslator() = default;
  CTranslator(const CTranslator&) = delete;
  CTranslator& operator=(const CTranslator&) = delete;

  // IUnknown (shared by both faces)
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // ILanguageTranslater
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateWindow(HWND window, LPCWSTR section) override;
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateString(LPWSTR text, LPCWSTR section) override;
  HRESULT STDMETHODCALLTYPE InitializeTranslation(HMODULE translationModule) override;
  HRESULT STDMETHODCALLTYPE SetInternalSections(LPCWSTR sections) override;
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved14() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCurrentLanguage(ULONG* language, LONG reserved) override;
  HRESULT STDMETHODCALLTYPE SetVarList(LPCWSTR names, LPCWSTR values) override;
  HRESULT STDMETHODCALLTYPE FinishSetup() override;

  // IHelpDisplay
  HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ShowHelpTopic(LONG reserved, LPCWSTR topic) override;

  // The translation of a source text: from the section, or from the internal
  // sections when none is given; the source itself when none is found. Text
  // variables are substituted either way.
  std::wstring Translate(const std::wstring& source, LPCWSTR section) const;

 private:
  ~CTranslator() = default;
  void FollowLanguageSetting() const;
  std::wstring Lookup(const std::wstring& key, const std::wstring& section) const;
  std::wstring Substitute(std::wstring text) const;
  void TranslateOneWindow(HWND window, LPCWSTR section) const;
  struct TranslationContext {
    const CTranslator* self;
    LPCWSTR section;
  };
  static BOOL CALLBACK TranslateChild(HWND child, LPARAM context);

  LONG m_references = 1;
  std::wstring m_folder;                // the library's folder, with a trailing backslash
  mutable std::wstring m_languageFile;  // Languages\<id>.ini
  mutable ULONG m_language = 1033;
  std::vector<std::pair<std::wstring, std::wstring>> m_variables;
  std::vector<std::wstring> m_internalSections;
  bool m_initialized = false;
};

void SetTranslatorShellOpener(PFN_ShellOpener opener);
