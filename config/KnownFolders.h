// The folders the configuration service derives its path parameters from.
#pragma once

#include <functional>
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

// EnsureFolder for a folder of data every user of the machine trusts (the
// data folder and its copy of the version file): made here, it gets the
// rights of CMachineFolderSecurity, so no other user can plant or change a
// file in it. fill runs while the user running the module may still write it
// (it makes its content); afterwards only the system and administrators may.
// Parents made on the way get the platform's rights (other products of the
// company make their folders beside it), and a folder that existed keeps its
// own: what it holds stays outside input. Whether the folder exists, and one
// made here was locked.
bool EnsureMachineFolder(const std::wstring& path, const std::function<void()>& fill);
