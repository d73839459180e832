// The Runner plays the part of the system's message loop: it keeps the
// timers going, one tick of the running timer at a time, and between ticks
// delivers key-down events to the game's key handler.
#pragma once

#include "main_form.h"

namespace quorbital {

// Runs one tick of whichever timer is running; false when none is.
// What the player is doing, for the platform's gamepads.
InputContext CurrentInputContext(const MainForm& form);

bool RunTimerTick(MainForm& form);

// Start-up: the main window with its pictures and the top 20, the splash
// for three seconds of the platform's clock, then the main window's load.
// False when the program has already ended.
bool StartUp(MainForm& form, Platform& platform);

// Plays until the program ends; returns the exit status.
int RunLive(MainForm& form, Platform& platform);

// RunLive after start-up: the message loop until the program ends.
int PlayUntilEnd(MainForm& form, Platform& platform);

}  // namespace quorbital
