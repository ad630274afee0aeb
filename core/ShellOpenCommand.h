// The open command of a link protocol, as the shell runs it.
#pragma once

#include <string>

namespace core {

// The program of a command made of a quoted absolute path ("X:\...\name.exe")
// and the link as its one argument ("%1", quoted or not), nothing else; empty
// for any other command. Whether the program exists is the caller's to see.
std::wstring ProgramOfOpenCommand(const std::wstring& command);

}  // namespace core
