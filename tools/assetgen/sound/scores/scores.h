// The scores of the game's tunes, one file each beside this one.
#pragma once

namespace assetgen {

extern const char* const kTitleScore;           // G12: the main menu
extern const char* const kFirstGalaxiesScore;   // G56: galaxies 1 to 3
extern const char* const kMiddleGalaxiesScore;  // G34: galaxies 4 to 6
extern const char* const kDeepGalaxiesScore;    // G78: galaxies 7 to 9
extern const char* const kAlienScore;           // G91: galaxy 10 and the alien
extern const char* const kVictoryScore;         // GGO: the alien beaten
extern const char* const kHighScoresScore;      // GTT: name entry and top 20

}  // namespace assetgen
