// The game's stored texts: the introduction that scrolls under the main menu,
// the closing story after the victory, and the names of the ten galaxies.
// They are stored as written here; drawing shows them in upper case.
#include "main_form.h"

namespace quorbital {

namespace {

constexpr const char* kHyphens = "--------------------------------------";

constexpr const char* kIntroduction[kTextLines] = {
    kHyphens,
    "welcome to another amazing project:",
    "<<<quorbital>>>",
    kHyphens,
    "",
    "a game of skill and speed...",
    "blast all astroids away and save us all!",
    "",
    "To survive your yourney, ",
    "save as much ship replicas as possible!",
    "",
    "in galaxy ten - you must fight and destroy",
    "the evil eyed yqlydano alien...",
    "good luck out there!",
    "",
    "see the instructions section for game",
    "explanation (which is quite simple)",
    "",
    "see the top 20 section for best gamers!",
    "",
    "use up and down arrow keys to walk",
    "through the options in this main menu.",
    "",
    ".. and hit the space bar to select! .. ",
    "",
    "thanks to all people who supported me-",
    "and others i always forget to mention...",
    "",
    "",
    "",
    "write to the quorbital team",
    "on the project's own pages",
    "",
    "Greetings go out to the world!",
    "finally:",
    "enjoy the game!",
    "",
    "may programming always be fruitful...",
    "",
    "******  bye bye!  ******",
};

constexpr const char* kClosingStory[kTextLines] = {
    "congratulations!",
    "you rescued all mankind",
    "from total destruction.",
    "",
    "after your tough and famous journey",
    "your name was spoken everywhere",
    "on terra nova.",
    "",
    "childen were named after your ship",
    "and families believed in a saver world",
    "to be there in future.",
    "",
    "your mission brought mankind back",
    "to one solid and peaceful federation.",
    "",
    "your ship was placed",
    "on the highest visible place",
    "for human eyes.",
    "",
    "it was near all others",
    "who tried your mission,",
    "but failed to succeed...",
    "",
    "after your return on terra nova, ",
    "you lived happily ever after.",
    "",
    "your journey had brought you wisdom",
    "to see real importance of life.",
    "",
    "",
    "and generation after generation",
    "told your story",
    "",
    "",
    "",
    "",
    "untill the end of time...",
    "",
    "",
    "press <space> to continue",
};

constexpr const char* kGalaxyNames[kGalaxies + 1] = {
    "",
    "- Atta Longia -",
    "- Nadaxido -",
    "- Ecqounegi -",
    "- Dylta Contifax -",
    "- Itiono -",
    "- Ficti Facto -",
    "- Dipsa Xutora -",
    "- Lidaloco IV -",
    "- norignori -",
    "- Terra Nova -",
};

}  // namespace

// A line's width for centring is counted from the characters as stored, so a
// lower-case "i" counts a full cell although it is drawn narrow.
static int32_t StoredLineWidth(const GameText& line, const int32_t (&smallTrims)[256]) {
    int32_t width = 0;
    for (int32_t c = 0; c < line.Length(); ++c) width += 20 - 2 * smallTrims[line.Code(c)];
    return width;
}

void MainForm::FillTextTables() {
    for (int i = 0; i < kTextLines; ++i) {
        introLine[i].Assign(kIntroduction[i]);
        introLineWidth[i] = StoredLineWidth(introLine[i], glyphTrim[kFontSmall]);
        endLine[i].Assign(kClosingStory[i]);
        endLineWidth[i] = StoredLineWidth(endLine[i], glyphTrim[kFontSmall]);
    }
    for (int g = 0; g <= kGalaxies; ++g) galaxyName[g].Assign(kGalaxyNames[g]);
}

}  // namespace quorbital
