// Real input for the scripted session: the cursor, the left button, the wheel
// and the keyboard as a person would use them, each followed by the messages
// it makes being handled.
#pragma once

#include <windows.h>

#include <string>

// Offers a message to the module's windows before it is translated and
// dispatched; true when one of them took it.
using PreTranslation = bool (*)(MSG& msg);
void SetPreTranslation(PreTranslation preTranslation);
// Handles what is queued (pre-translation included) for about milliseconds.
void PumpFor(DWORD milliseconds);
// The cursor to a point in the client area of window.
void MoveMouseTo(HWND window, POINT client);
void PressLeftButton();
void ReleaseLeftButton();
// Moves there, presses and releases.
void ClickAt(HWND window, POINT client);
// Drags with the left button from one client point to another in steps.
void DragFromTo(HWND window, POINT from, POINT to, int steps);
// One wheel notch per count (positive: away from the user).
void TurnWheel(int notches);
void TypeText(const std::wstring& text);
void PressKey(WORD virtualKey);
// The key pressed while modifier (VK_MENU for Alt) is held.
void PressKeyWith(WORD modifier, WORD virtualKey);
// Empties the focused edit: the caret to the end, then everything before it
// deleted.
void ClearEdit();
