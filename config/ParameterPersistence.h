// The parameter maps persisted below the product's registry key.
#pragma once

#include <string>

#include "ParameterMaps.h"

// Registry texts are cut at this many characters, as they are written and read.
inline constexpr std::size_t kRegistryTextLimit = 1024;

// The current values of the persisted parameters, read into the maps.
void LoadPersistedParameters(const std::wstring& registryPath, core::ParameterMaps& parameters);
// The selected values (0: current, otherwise default) of the maps, written
// with the lists that name them.
void SavePersistedParameters(const std::wstring& registryPath, const core::ParameterMaps& parameters, int selector);
