// The folders the configuration service derives its path parameters from.
#pragma once

#include <string>

// The Windows temporary folder as Windows reports it (trailing backslash).
std::wstring TempFolder();
// The all-users application data folder, made when missing; empty when it
// cannot be had or does not exist.
std::wstring CommonAppDataFolder();
// The current user's video folder, made when missing; empty when it cannot be had.
std::wstring UserVideoFolder();
// "D:\" for the first drive from D to Z that is a CD-ROM; empty when none is.
std::wstring FirstCdRomRoot();

// Makes a folder and its missing parents; whether it exists afterwards. A last
// name with a dot in it is taken for a file name: only its parent is made.
bool EnsureFolder(const std::wstring& path);
