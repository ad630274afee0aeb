// The dialog sections of a skin definition file: those with a "Windowtype" or
// "Main" key, as a dialog reads its section.
#pragma once

#include <string>
#include <vector>

std::vector<std::wstring> ListDialogSections(const std::wstring& skinFile);
