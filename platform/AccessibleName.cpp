/*
 * Builds the COM object that answers accessibility queries for one window. It keeps its own copy
 * of the name and the role, while state and location are asked of the window at each call, so they
 * are current. AnswerAccessibleObject creates the object with one reference, lets
 * LresultFromObject take another and drops the first; from then on the object lives as long as
 * somebody holds it. It has no children, so name, role, state and location are answered for
 * CHILDID_SELF alone.
 */
#include "AccessibleName.h"

#include <oleacc.h>

namespace {

// Both the type and the value must match: VT_EMPTY, or a VT_I4 holding child 1, is refused, and
// the callers turn that into E_INVALIDARG.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

class CNamedAccessible final : public IAccessible {
 public:
  // The window handle is not owned. A client may hold this object after the window has been
  // destroyed.
  CNamedAccessible(HWND window, std::wstring name, LONG role)
      : m_window(window), m_name(std::move(name)), m_role(role) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer serves all
    // three interfaces.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      // The pointer handed out carries a reference that the caller must release.
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Interlocked counting keeps the number exact when references are taken and dropped on different
  // threads.
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because m_references is gone once the object has deleted
    // itself.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: not offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count != nullptr) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    // This object stands for the client area, so its parent is the same window's OBJID_WINDOW
    // object, supplied by the platform. From there a client can walk further up the tree.
    return AccessibleObjectFromWindow(m_window, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (child != nullptr) *child = nullptr;
    return E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) return E_POINTER;
    *name = nullptr;
    // The output is already null here, so a refused child leaves no stray pointer with the caller.
    if (!IsSelf(child)) return E_INVALIDARG;
    *name = SysAllocString(m_name.c_str());
    // The string belongs to the caller, who frees it with SysFreeString. An empty name still
    // yields a non-null string, so null means memory ran out.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return Nothing(value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* text) override { return Nothing(text); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    if (!IsSelf(child)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = m_role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    if (!IsSelf(child)) return E_INVALIDARG;
    // Zero means a normal state and the flags add up: a window both hidden and disabled reports
    // the two bits together.
    LONG flags = 0;
    if (!::IsWindowVisible(m_window)) flags |= STATE_SYSTEM_INVISIBLE;
    if (!::IsWindowEnabled(m_window)) flags |= STATE_SYSTEM_UNAVAILABLE;
    state->vt = VT_I4;
    state->lVal = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return Nothing(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override { return Nothing(shortcut); }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    // VT_EMPTY with S_FALSE says that nothing inside has the focus; the selection is answered the
    // same way.
    focus->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    selection->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override { return Nothing(action); }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    // All four pointers are checked before the first is written, so a failed call changes none of
    // them.
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    if (!IsSelf(child)) return E_INVALIDARG;
    // Screen coordinates, turned from edges into a size: a window from (100, 50) to (180, 74)
    // gives left 100, top 50, width 80, height 24. The rectangle stays zero if the window cannot
    // be asked.
    RECT rect = {};
    ::GetWindowRect(m_window, &rect);
    *left = rect.left, *top = rect.top, *width = rect.right - rect.left, *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT* end) override {
    if (end != nullptr) end->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (child == nullptr) return E_POINTER;
    RECT rect = {};
    ::GetWindowRect(m_window, &rect);
    const POINT point = {x, y};
    // PtInRect leaves out the right and bottom edges: with a right edge of 180, x = 179 hits and x
    // = 180 misses.
    if (!::PtInRect(&rect, point)) {
      child->vt = VT_EMPTY;
      return S_FALSE;
    }
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Private, so that Release is the one way to destroy the object; it cannot be placed on the
  // stack.
  ~CNamedAccessible() = default;
  // The shared answer for text properties this object lacks: a null string with S_FALSE, which is
  // a success code and not an error.
  static HRESULT Nothing(BSTR* text) {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    return S_FALSE;
  }

  // Starts at 1 for the creator, which must call Release once.
  LONG m_references = 1;
  HWND m_window;
  std::wstring m_name;
  LONG m_role;
};

}  // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, const std::wstring& name, LONG role) {
  auto* object = new CNamedAccessible(window, name, role);
  const LRESULT result = LresultFromObject(IID_IAccessible, wParam, object);
  object->Release();  // LresultFromObject holds its own reference
  // A negative result is a failed HRESULT and becomes 0. In that case the Release above has
  // dropped the last reference and freed the object.
  return result < 0 ? 0 : result;
}
