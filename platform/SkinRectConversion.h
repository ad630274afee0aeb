// The platform's rectangle and the skin's plain one, which have the same edges.
#pragma once

#include <windows.h>

#include "SkinValueSyntax.h"

inline RECT ToRect(const core::SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline core::SkinRect ToSkinRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
