// The game's pictures: 31 sprite and font sheets and 14 backgrounds, with the
// exact sizes the game draws them at. The asset generator writes them from this
// table and the game checks every loaded picture against it.
#pragma once

#include <array>
#include <cstdint>

namespace quorbital {

constexpr int kSheetCount = 32;       // picSRC 0..31; sheet 4 holds no picture
constexpr int kBackgroundCount = 14;  // picBAK 0..13
constexpr int kNoPictureSheet = 4;    // hosts the music player, never drawn
constexpr int kBackgroundWidth = 800;
constexpr int kBackgroundHeight = 600;

// Key colour of a sheet's top-left pixel (and of everything transparent in it).
enum class SheetKey : uint8_t { None, NearBlack /* RGB(4, 2, 4) */, Black };

struct SheetInfo {
    int32_t frameWidth;
    int32_t frameHeight;
    int32_t frames;
    SheetKey key;
    const char* shows;
    int32_t width() const { return frameWidth; }
    int32_t height() const { return frameHeight * frames; }
};

inline constexpr std::array<SheetInfo, kSheetCount> kSheets = {{
    {64, 64, 32, SheetKey::NearBlack, "player's ship, frame 0 up, 11.25 degrees clockwise per frame"},
    {20, 20, 16, SheetKey::Black, "red ring shot"},
    {20, 20, 16, SheetKey::Black, "orange crescent shot"},
    {20, 20, 16, SheetKey::NearBlack, "yellow star shot"},
    {0, 0, 0, SheetKey::None, "no picture"},
    {160, 160, 32, SheetKey::NearBlack, "large asteroid, turning"},
    {128, 128, 64, SheetKey::NearBlack, "medium asteroid, turning"},
    {80, 80, 32, SheetKey::NearBlack, "small asteroid, turning"},
    {36, 36, 28, SheetKey::NearBlack, "rock broken off an asteroid"},
    {160, 160, 24, SheetKey::Black, "explosion puff 1"},
    {160, 160, 24, SheetKey::Black, "explosion puff 2"},
    {160, 160, 24, SheetKey::Black, "explosion puff 3"},
    {64, 64, 32, SheetKey::Black, "ship inside a violet shield glow"},
    {64, 64, 32, SheetKey::NearBlack, "ship inside an orange shield glow"},
    {36, 36, 28, SheetKey::NearBlack, "small wreck piece, tumbling"},
    {48, 48, 28, SheetKey::NearBlack, "large wreck piece, tumbling"},
    {200, 200, 30, SheetKey::Black, "big explosion"},
    {20, 15, 60, SheetKey::NearBlack, "small font, green"},
    {40, 30, 58, SheetKey::NearBlack, "large font, green"},
    {36, 36, 28, SheetKey::NearBlack, "violet mineral crystal"},
    {36, 36, 28, SheetKey::Black, "red mineral crystal"},
    {36, 36, 28, SheetKey::NearBlack, "blue mineral crystal"},
    {36, 36, 28, SheetKey::NearBlack, "orange mineral crystal"},
    {100, 20, 4, SheetKey::Black, "power-up labels"},
    {7, 7, 5, SheetKey::Black, "stars: white, blue, cyan, orange, grey"},
    {36, 36, 28, SheetKey::NearBlack, "rock, turning"},
    {200, 200, 60, SheetKey::Black, "the alien eye with three green blades"},
    {36, 36, 28, SheetKey::Black, "magenta mineral crystal"},
    {20, 20, 16, SheetKey::Black, "magenta star shot"},
    {32, 32, 1, SheetKey::Black, "green spiked ball"},
    {230, 35, 1, SheetKey::Black, "orange rectangular frame"},
    {20, 15, 60, SheetKey::Black, "small font, yellow"},
}};

inline constexpr std::array<const char*, kBackgroundCount> kBackgrounds = {{
    "galaxy 1", "galaxy 2", "galaxy 3", "galaxy 4", "galaxy 5",
    "galaxy 6", "galaxy 7", "galaxy 8", "galaxy 9", "galaxy 10: a blue planet",
    "title picture with the menu", "information pages", "CONGRATULATIONS!", "end of game",
}};

// File names inside DATA/pictures.
inline void SheetFileName(int index, char (&out)[16]) {
    out[0] = 's'; out[1] = 'r'; out[2] = 'c';
    out[3] = static_cast<char>('0' + index / 10); out[4] = static_cast<char>('0' + index % 10);
    out[5] = '.'; out[6] = 'p'; out[7] = 'n'; out[8] = 'g'; out[9] = 0;
}
inline void BackgroundFileName(int index, char (&out)[16]) {
    SheetFileName(index, out);
    out[0] = 'b'; out[1] = 'a'; out[2] = 'k';
}

// The key colours as 8-bit RGB.
constexpr uint8_t kNearBlackR = 4, kNearBlackG = 2, kNearBlackB = 4;

}  // namespace quorbital
