// The configuration service face of the module object.
// Selector: 0 selects a parameter's current value, any other its default value.
// Buffer sizes are counted in characters.
#pragma once

#include <windows.h>
#include <unknwn.h>

struct IConfig : public IUnknown {
  virtual int STDMETHODCALLTYPE GetInt(LPCWSTR name, int selector, int reserved) = 0;                // slot 3
  virtual void STDMETHODCALLTYPE SetInt(LPCWSTR name, int value, int selector) = 0;                  // slot 4
  virtual int STDMETHODCALLTYPE GetString(LPCWSTR name, LPWSTR buffer, int size, int selector) = 0;  // 5
  virtual void STDMETHODCALLTYPE SetString(LPCWSTR name, LPCWSTR value, int selector) = 0;           // slot 6
  virtual int STDMETHODCALLTYPE ShowDialog(int kind, int reserved) = 0;                              // slot 7
  virtual int STDMETHODCALLTYPE Save() = 0;                                                          // slot 8
};

struct IConfigEx : public IConfig {
  // A null file path chooses the configuration file.
  virtual int STDMETHODCALLTYPE ReadIniInt(LPCWSTR section, LPCWSTR key, int reserved1, int reserved2,
                                           LPCWSTR filePath) = 0;  // slot 9
  // File selector 0 chooses the configuration file, any other the version file.
  virtual void STDMETHODCALLTYPE WriteIniInt(LPCWSTR section, LPCWSTR key, UINT value, int reserved,
                                             int fileSelector) = 0;  // slot 10
  virtual int STDMETHODCALLTYPE ReadIniString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, int reserved,
                                              LPCWSTR filePath) = 0;  // slot 11
  virtual BOOL STDMETHODCALLTYPE WriteIniString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int reserved,
                                                int fileSelector) = 0;  // slot 12
  virtual void STDMETHODCALLTYPE ShowHelp() = 0;                        // slot 13
  virtual void STDMETHODCALLTYPE CheckForUpdate() = 0;                  // slot 14
};

// Kinds of ShowDialog.
enum ConfigDialogKind { ConfigDialogAbout = 2 };
