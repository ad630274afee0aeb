// The command executive of a module dialog: one record per command name
// (state, value, text, handler). Control events arrive as named commands; the
// dialog reads the records back to set its controls. Buttons, sliders,
// progress bars, edit boxes and combo boxes send commands, labels and list
// boxes none; the guide "Writing a module" gives each kind's name, event type
// and context, and what it takes from its command.
#pragma once

#include <windows.h>
#include <unknwn.h>

// {B8C43BEB-494A-4416-96FF-F9AB3AD49A76}
inline constexpr GUID IID_ICommandExecutive = {
    0xB8C43BEB, 0x494A, 0x4416, {0x96, 0xFF, 0xF9, 0xAB, 0x3A, 0xD4, 0x9A, 0x76}};

// Event types of ExecuteCommand.
enum CommandEventType : LONG {
  kCommandActivate = 0,        // button click, combo box choice, text change, progress click, window command
  kCommandContextMenu = 1,     // context menu request
  kCommandSliderMoved = 2,     // any slider code but 4 and 8
  kCommandSliderDragged = 3,   // slider code 4 (thumb track)
  kCommandSliderReleased = 4,  // slider code 8 (end of scroll)
  kCommandNotification = 5,    // the custom notification WM_APP + 2001
};

// Sent to a module dialog by its own thread: lParam a command name, wParam the
// originating event. Another thread's send answers E_ACCESSDENIED; posted, it is dropped.
inline constexpr UINT WM_SKIN_EXECUTECOMMAND = WM_APP + 2000;
// The custom notification forwarded with event type 5.
inline constexpr UINT WM_SKIN_NOTIFYCOMMAND = WM_APP + 2001;

// The marker of a text-change context (an edit box's, or a text chosen in a
// combo box): the context's value points at the text.
inline constexpr LONG kTextChangeMarker = 13;

// The context of one command, zeroed before the sender fills some fields.
// Six 32-bit fields in the 32-bit build; the fields that carry a handle or a
// pointer are pointer-sized in the 64-bit build.
struct CommandContext {
  HWND window;  // the dialog that sends the command
  LONG x;       // cursor, screen coordinates (button clicks)
  LONG y;
  LONG_PTR value;  // slider or progress value, combo index, text pointer or show state
  LONG_PTR extra;  // combo item text, or the dialog's section name (window commands)
  LONG marker;     // kTextChangeMarker for a text change, else 0
};
#if !defined(_WIN64)
static_assert(sizeof(CommandContext) == 24, "six 32-bit fields");
#endif

struct ICommandExecutive : public IUnknown {
  // 0 for a name that is not a command.
  virtual LONG STDMETHODCALLTYPE GetCommandState(LPCWSTR name) = 0;
  // kind 2: the address of the command's text; any other kind: its value.
  // -1 for a name that is not a command.
  virtual LONG_PTR STDMETHODCALLTYPE GetCommandValue(LPCWSTR name, LONG kind) = 0;
  // The handler's status, or E_NOTIMPL when no entry of that name has one.
  virtual HRESULT STDMETHODCALLTYPE ExecuteCommand(LPCWSTR name, LONG type, CommandContext* context) = 0;
  // Always E_NOTIMPL.
  virtual HRESULT STDMETHODCALLTYPE ReservedCommand(LONG_PTR, LONG_PTR, LONG_PTR, LONG_PTR) = 0;
};
