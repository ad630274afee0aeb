// The module that holds the framework's code: the library, or a program that
// links the sources directly. Its own window classes and resources are there.
#pragma once

#include <windows.h>

HINSTANCE FrameworkModuleInstance();
