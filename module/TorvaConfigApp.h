// The library's application object: one per process, made when the library is
// loaded. It keeps the library's resource context (its module handle).
#pragma once

#include <windows.h>

class CTorvaConfigApp {
 public:
  // The module that holds this code: the configuration library, or the program
  // that links its sources directly (tests).
  static HINSTANCE ResourceInstance();
};
