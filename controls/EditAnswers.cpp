#include "EditAnswers.h"

#include <oleacc.h>

namespace nsSkin {

namespace {

LONG_PTR StyleOf(HWND edit) { return ::GetWindowLongPtrW(edit, GWL_STYLE); }

}  // namespace

long EditAccessibleState(HWND edit) {
  long state = 0;
  if ((StyleOf(edit) & ES_READONLY) != 0) state |= STATE_SYSTEM_READONLY;
  if ((StyleOf(edit) & ES_PASSWORD) != 0) state |= STATE_SYSTEM_PROTECTED;
  return state;
}

bool EditAccessibleValue(HWND edit, std::wstring* value) {
  if ((StyleOf(edit) & ES_PASSWORD) != 0) return false;
  const int length = ::GetWindowTextLengthW(edit);
  value->assign(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  value->resize(static_cast<std::size_t>(::GetWindowTextW(edit, &(*value)[0], static_cast<int>(value->size()))));
  return true;
}

}  // namespace nsSkin
