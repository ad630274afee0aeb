#include "TorvaConfigApp.h"

#include "FrameworkModule.h"
#include "Window.h"

// The window framework already knows the module that carries this code.
HINSTANCE CTorvaConfigApp::ResourceInstance() { return FrameworkModuleInstance(); }
