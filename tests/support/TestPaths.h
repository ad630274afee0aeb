// Where the tests find the binaries they load, and scratch folders for files.
#pragma once

#include <string>

// The folder of the running test program, with a trailing backslash: the
// program folder of the code under test.
std::wstring TestProgramFolder();
// The build's binary folder: the module library, the stand-ins and the fixture
// libraries.
std::wstring BuildBinFolder();
// The bundled installation laid out by the build.
std::wstring BundledInstallationFolder();

// A new empty folder below the temporary folder, removed with its content when
// the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // With a trailing backslash.
  const std::wstring& Path() const { return m_path; }

 private:
  std::wstring m_path;
};

void RemoveTree(const std::wstring& folder);
bool CopyFolder(const std::wstring& from, const std::wstring& to);
void WriteTextFile(const std::wstring& path, const std::wstring& text);
void WriteBinaryFile(const std::wstring& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadBinaryFile(const std::wstring& path);
bool FileExists(const std::wstring& path);
