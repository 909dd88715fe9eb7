// When the user sees text memory. The program draws a screen in many steps, straight into text
// memory, and never says that it is done; yet the terminal must get every settled screen at once
// and never one that the program is still drawing (a pick box before its rows). A screen has
// settled when a key check finds no key and the screen as the key check before left it: a loop
// that waits has gone round once without drawing. A key's answer has settled at the first key
// check after it that finds no further key. The frame goes out then, in a pause and at the end,
// and the program waits for input only while the settled screen is the one shown.
#pragma once

namespace dos {

// Power-on: no frame shown, no key looked for.
void ResetFramePacing();

// Hands the frame to the backend, once the screen is the program's: the launch guard's lines
// must reach the host as plain text, with no escape sequence before or after them.
void ShowFrame();

// For the keyboard: a key check found a key, or none.
void KeyChecked(bool found);

// The one wait of every keyboard loop. A settled screen that has changed goes out, and the loop
// goes on at once; it goes on too while it is still drawing (it has drawn since its last key
// check), when it has not looked for a key since the last frame (the box a key opened is drawn
// at its first poll, after this call), and while keys wait. Otherwise the program is idle: it
// blocks until a key, a signal or a resize arrives, and costs no CPU meanwhile.
void IdleHook();

}  // namespace dos
