// The pieces of the front-end tick that live in their own files: the two
// scrolling texts, the menu's highlight box and what the menu entries do.
#pragma once

#include "main_form.h"

namespace quorbital {

// A select key still held after it has acted acts again only after this many
// ticks (about 0.4 s, which a person feels as holding it), then every
// keyRepeatTicks ticks.
constexpr int32_t kKeyRepeatDelayTicks = 30;

// The introduction under the main menu, in yellow (scrolling_text.cpp).
void DrawIntroduction(MainForm& form);
void EraseIntroduction(MainForm& form);  // and moves it one pixel up, round and round
// The closing story after the victory, in green.
void DrawClosingStory(MainForm& form);
void EraseClosingStory(MainForm& form);  // and moves it one pixel up, until it rests

// The blinking highlight box of the main menu (menu.cpp).
void DrawMenuBox(MainForm& form);
void EraseMenuBox(MainForm& form);
// Does what the entry under the box says.
void ChooseMenuEntry(MainForm& form);

}  // namespace quorbital
