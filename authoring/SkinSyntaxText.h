// The syntaxes of values and fields, as the reference of the skin format
// names and explains them.
#pragma once

#include <string>

#include "SkinSectionKeys.h"

namespace core {

struct SkinSyntaxText {
  std::wstring name;
  std::wstring form;
};
SkinSyntaxText SkinValueKindText(SkinValueKind kind);
SkinSyntaxText SkinFieldKindText(SkinFieldKind kind);

}  // namespace core
