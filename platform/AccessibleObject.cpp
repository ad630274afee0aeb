#include "AccessibleObject.h"

#include <oleacc.h>

struct CAccessibleAnchor::Link {
  IAccessibleAnswers* answers;  // null once the anchor is gone
};

namespace {

// A child id of a VARIANT: VT_I4 only; -1 for anything else.
long ChildOf(const VARIANT& child) { return child.vt == VT_I4 ? child.lVal : -1; }

HRESULT NoText(BSTR* text) {
  if (text == nullptr) return E_POINTER;
  *text = nullptr;
  return S_FALSE;
}

HRESULT Text(const std::wstring& value, BSTR* text) {
  if (text == nullptr) return E_POINTER;
  if (value.empty()) return NoText(text);
  *text = ::SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
  return *text != nullptr ? S_OK : E_OUTOFMEMORY;
}

class CAccessibleObject final : public IAccessible {
 public:
  explicit CAccessibleObject(std::shared_ptr<CAccessibleAnchor::Link> link) : m_link(std::move(link)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_references)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&m_references);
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
    *parent = nullptr;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    return ::AccessibleObjectFromWindow(answers->AnswerWindow(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                        reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    *count = answers->ChildCount();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    const long id = ChildOf(child);
    if (id < 1 || id > answers->ChildCount()) return E_INVALIDARG;
    const HWND window = answers->ChildWindow(id);
    if (window == nullptr) return S_FALSE;  // a simple child: its parent answers for it
    return ::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                        reinterpret_cast<void**>(object));
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const IAccessibleAnswers* answers = nullptr;
    if (const HRESULT checked = Check(child, name, &answers); checked != S_OK) return checked;
    return Text(answers->Name(ChildOf(child)), name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    const IAccessibleAnswers* answers = nullptr;
    if (const HRESULT checked = Check(child, value, &answers); checked != S_OK) return checked;
    std::wstring text;
    if (!answers->Value(ChildOf(child), &text)) return NoText(value);
    *value = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *value != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* text) override { return NoText(text); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Number(child, role, [](const IAccessibleAnswers& a, long id) { return a.Role(id); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Number(child, state, [](const IAccessibleAnswers& a, long id) { return a.State(id); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return NoText(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    const IAccessibleAnswers* answers = nullptr;
    if (const HRESULT checked = Check(child, shortcut, &answers); checked != S_OK) return checked;
    return Text(answers->KeyboardShortcut(ChildOf(child)), shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    focus->vt = VT_EMPTY;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    return ChildVariant(*answers, answers->FocusedChild(), focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    selection->vt = VT_EMPTY;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    const long selected = answers->SelectedChild();
    return selected > 0 ? ChildVariant(*answers, selected, selection) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    const IAccessibleAnswers* answers = nullptr;
    if (const HRESULT checked = Check(child, action, &answers); checked != S_OK) return checked;
    return Text(answers->DefaultAction(ChildOf(child)), action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    if (!Inside(*answers, child)) return E_INVALIDARG;
    return answers->Select(ChildOf(child), flags) ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    *left = *top = *width = *height = 0;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    if (!Inside(*answers, child)) return E_INVALIDARG;
    const RECT rect = answers->Location(ChildOf(child));
    *left = rect.left, *top = rect.top, *width = rect.right - rect.left, *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT* end) override {
    if (end != nullptr) end->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (child == nullptr) return E_POINTER;
    child->vt = VT_EMPTY;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    const POINT point = {x, y};
    const RECT self = answers->Location(CHILDID_SELF);
    if (!::PtInRect(&self, point)) return S_FALSE;
    for (long id = 1, count = answers->ChildCount(); id <= count; ++id) {
      const RECT part = answers->Location(id);
      if (::PtInRect(&part, point)) return ChildVariant(*answers, id, child);
    }
    return ChildVariant(*answers, CHILDID_SELF, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    if (!Inside(*answers, child)) return E_INVALIDARG;
    return answers->DoDefaultAction(ChildOf(child)) ? S_OK : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~CAccessibleObject() = default;

  // The answers while the window and its anchor live.
  IAccessibleAnswers* Answers() const {
    IAccessibleAnswers* answers = m_link->answers;
    if (answers == nullptr || !::IsWindow(answers->AnswerWindow())) return nullptr;
    return answers;
  }
  static bool Inside(const IAccessibleAnswers& answers, const VARIANT& child) {
    const long id = ChildOf(child);
    return id >= 0 && id <= answers.ChildCount();
  }
  // S_OK with the answers when out is usable and child is the window or one
  // of its children.
  template <class Out>
  HRESULT Check(const VARIANT& child, Out* out, const IAccessibleAnswers** answers) const {
    if (out == nullptr) return E_POINTER;
    *out = Out();
    *answers = Answers();
    if (*answers == nullptr) return RPC_E_DISCONNECTED;
    return Inside(**answers, child) ? S_OK : E_INVALIDARG;
  }
  template <class Ask>
  HRESULT Number(const VARIANT& child, VARIANT* out, Ask ask) const {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_EMPTY;
    const IAccessibleAnswers* answers = Answers();
    if (answers == nullptr) return RPC_E_DISCONNECTED;
    if (!Inside(*answers, child)) return E_INVALIDARG;
    out->vt = VT_I4;
    out->lVal = ask(*answers, ChildOf(child));
    return S_OK;
  }
  // A child as MSAA hands it out: a child window's object, else its id.
  static HRESULT ChildVariant(const IAccessibleAnswers& answers, long id, VARIANT* out) {
    out->vt = VT_EMPTY;
    if (id < 0) return S_FALSE;
    if (const HWND window = id > 0 ? answers.ChildWindow(id) : nullptr) {
      IDispatch* object = nullptr;
      if (SUCCEEDED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                                 reinterpret_cast<void**>(&object))) &&
          object != nullptr) {
        out->vt = VT_DISPATCH;
        out->pdispVal = object;
        return S_OK;
      }
    }
    out->vt = VT_I4;
    out->lVal = id;
    return S_OK;
  }

  LONG m_references = 1;
  std::shared_ptr<CAccessibleAnchor::Link> m_link;
};

}  // namespace

long IAccessibleAnswers::State(long) const { return WindowAccessibleState(AnswerWindow()); }

RECT IAccessibleAnswers::Location(long) const {
  RECT rect = {};
  ::GetWindowRect(AnswerWindow(), &rect);
  return rect;
}

long IAccessibleAnswers::FocusedChild() const { return ::GetFocus() == AnswerWindow() ? CHILDID_SELF : -1; }

long WindowAccessibleState(HWND window) {
  long state = 0;
  if (!::IsWindowVisible(window)) state |= STATE_SYSTEM_INVISIBLE;
  if (!::IsWindowEnabled(window)) state |= STATE_SYSTEM_UNAVAILABLE;
  if (::GetFocus() == window) state |= STATE_SYSTEM_FOCUSED;
  if ((::GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0) state |= STATE_SYSTEM_FOCUSABLE;
  return state;
}

CAccessibleAnchor::CAccessibleAnchor(IAccessibleAnswers& answers) : m_link(std::make_shared<Link>(Link{&answers})) {}

CAccessibleAnchor::~CAccessibleAnchor() { m_link->answers = nullptr; }

LRESULT CAccessibleAnchor::Answer(WPARAM wParam, LPARAM lParam) const {
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  auto* object = new CAccessibleObject(m_link);
  const LRESULT result = ::LresultFromObject(IID_IAccessible, wParam, object);
  object->Release();  // LresultFromObject holds its own reference
  return result < 0 ? 0 : result;
}

void NotifyAccessibleEvent(DWORD event, HWND window, long child) {
  if (window != nullptr) ::NotifyWinEvent(event, window, OBJID_CLIENT, child);
}

UINT AccessibleActionMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"Torva.AccessibleDefaultAction");
  return message;
}

void PostDefaultAction(HWND window, long child) {
  ::PostMessageW(window, AccessibleActionMessage(), static_cast<WPARAM>(child), 0);
}
