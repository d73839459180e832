// The script commands that recorded games use besides the keys and ticks:
//
//   hold KEY...                    the keys are held from now on, without a key-down event
//                                  (pressed before the run could see the press)
//   check TICK HASH                the game state's fingerprint after TICK ticks (16 hex digits);
//                                  a difference ends the run with status 3
//   table RANK GALAXY SCORE NAME   a row of the top-20 table the run plays against, the name in
//                                  hex ("-" when empty); with any such row the run keeps a private
//                                  top-20 file and the player's own is neither read nor written
//   picture SHEET FROM             sheet SHEET shows sheet FROM's picture, as after the game's
//                                  turbo shots or minerals changed in an earlier game
#pragma once

#include <string>
#include <vector>

#include "runner/script.h"

namespace quorbital {

// Parses the words of one of the commands above; returns "" or what is wrong.
std::string ParseReplayCommand(const std::string& op, const std::vector<std::string>& words, ScriptCommand& cmd);

// The name a script gives a game key, or nullptr for a key scripts cannot name.
const char* ScriptKeyName(int32_t key);

// A table name as the `table` command writes it, and back.
std::string EncodeTableName(const std::string& name);
bool DecodeTableName(const std::string& word, std::string& name);

}  // namespace quorbital
