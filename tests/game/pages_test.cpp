// The instructions, credits and top-20 pages: every line at its place, in its
// font, on the page picture, and nothing else.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "front_end_fixture.h"
#include "frontend/pages.h"

namespace quorbital::testing {
namespace {

constexpr int32_t kPages = 11;

// One expected line of a page. scale is a percentage of the font's cell width: LineEnd divides by
// 100. A null text means the page's own line supplies the words, and only position, ink and scale
// are checked against this table.
struct Layout {
    int32_t x, y;
    TextInk ink;
    int32_t scale;
    const char* text;  // nullptr: a line the project words for itself
};

using enum TextInk;

// Paired with InstructionsPageLines() index by index, so the order must match the page's order.
// Each text must match exactly, spelling included, because it is compared with EXPECT_STREQ.
const Layout kInstructions[] = {
    {150, 15, Large, 100, "*instructions*"},
    {20, 50, Green, 100, "your mission: rescue mankind by clearing"},
    {20, 70, Green, 100, "all astroids in 10 galaxies before you"},
    {20, 90, Green, 100, "are detected by the mysterious iqlydano,"},
    {20, 110, Green, 100, "the most deadly alien in the universe."},
    {20, 140, Yellow, 100, "you can not destroy the iqlydano,"},
    {20, 160, Green, 100, "unless you survive your yourney through"},
    {20, 180, Green, 100, "all 10 galaxies, back to terranova: earth."},
    {20, 210, Green, 100, "Some astriods contain minerals."},
    {20, 230, Green, 100, "try to catch them, for your ship can"},
    {20, 250, Green, 100, "convert their energy into extra power..."},
    {20, 280, Green, 100, "play with skill and speed. spare as much"},
    {20, 300, Green, 100, "ship replicas as possible: you'll need them..."},
    {20, 330, Yellow, 100, "game keys"},
    {20, 350, Yellow, 100, "left: rotate left"},
    {20, 370, Yellow, 100, "up: forward"},
    {20, 390, Yellow, 100, "ctrl: shoot!"},
    {20, 410, Yellow, 100, "esc: main menu"},
    {400, 350, Yellow, 100, "right: rotate right"},
    {400, 370, Yellow, 100, "down: reverse"},
    {400, 390, Yellow, 100, "space: pause/resume"},
    {20, 440, Green, 100, "ship replica for each 20,000 points."},
    {20, 460, Green, 100, "best players deserve a place in the top 20."},
    {20, 490, Green, 100, "hint of wisdom: sometimes it's better"},
    {20, 510, Green, 100, "to smash your ship into the astroids "},
    {20, 530, Green, 100, "instead of trying to shoot them all..."},
    {165, 560, Green, 100, "press <space> to continue"},
};

// Only the fixed lines carry text here; the rest are taken from CreditsPageLines(). The two lines
// near the bottom are drawn at 60 percent scale.
const Layout kCredits[] = {
    {180, 15, Large, 100, "*all credits*"},
    {40, 80, Green, 100, "game design and development, sprites,"},
    {40, 100, Green, 100, "testing, debugging and distribution:"},
    {265, 140, Yellow, 100, nullptr},
    {220, 160, Yellow, 100, nullptr},
    {265, 180, Yellow, 100, nullptr},
    {40, 220, Green, 100, nullptr},
    {40, 250, Green, 100, nullptr},
    {40, 270, Green, 100, nullptr},
    {40, 320, Green, 100, "sound engine libopenmpt:"},
    {40, 350, Green, 100, nullptr},
    {40, 370, Green, 100, nullptr},
    {40, 420, Green, 100, nullptr},
    {40, 450, Green, 100, nullptr},
    {40, 470, Green, 100, nullptr},
    {42, 520, Green, 60, nullptr},
    {38, 530, Green, 60, nullptr},
    {165, 560, Green, 100, "press <space> to continue"},
};

// boxY is the menu row that Choose clicks to open the page. layout and lines must have equal
// lengths, because entries are paired by index.
struct PageCase {
    const char* name;
    int32_t boxY;
    std::span<const Layout> layout;
    std::span<const PageLine> lines;
};

class PagesTest : public FrontEndTest {
protected:
    std::vector<PageCase> Pages() {
        return {{"instructions", kInstructionsY, kInstructions, InstructionsPageLines()},
                {"credits", kAllCreditsY, kCredits, CreditsPageLines()}};
    }
    // Where the pen ends after the line, as the renderer advances it.
    int32_t LineEnd(const PageLine& line) {
        const int32_t font = line.font == PageFont::Large ? kFontLarge : kFontSmall;
        // The cell is the font's type width scaled by the percentage, truncated by integer
        // division. For example, a width of 30 at scale 60 gives 18. Each character then advances
        // the pen by the cell minus twice its glyph trim, one trim for each side.
        const int32_t cell = form->typeWidth[font] * line.scale / 100;
        int32_t pen = line.x;
        for (const char* c = line.text; *c; ++c) {
            // The trim table is indexed by the upper-case code. The char is cast to unsigned char
            // first, so that bytes above 127 never reach toupper as negative values.
            const auto code = static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(*c)));
            pen += cell - 2 * form->glyphTrim[font][code];
        }
        return pen;
    }
};

// For every page this opens the page from the menu and lets it draw for three ticks. An empty
// Differences means exactly the expected lines are shown, with nothing extra. Space must bring
// back the menu, because the next page is chosen from there.
TEST_F(PagesTest, EachPageShowsItsLinesWhereTheyBelongAndNothingElse) {
    StartGame();
    for (const PageCase& page : Pages()) {
        SCOPED_TRACE(page.name);
        ASSERT_EQ(page.lines.size(), page.layout.size());
        std::vector<ShownText> expected;
        for (size_t i = 0; i < page.layout.size(); ++i) {
            const Layout& l = page.layout[i];
            if (l.text) {
                EXPECT_STREQ(page.lines[i].text, l.text) << i;
            }
            expected.push_back({l.x, l.y, l.ink, l.text ? l.text : page.lines[i].text, l.scale});
        }
        Tick();
        Choose(page.boxY);
        Tick(3);
        EXPECT_EQ(Differences(Shown(), Expected(kPages, expected)), "");
        Tap(kKeySpace);
        ASSERT_EQ(form->screenId, kScreenMenu);
    }
}

// The lines the project words for itself must fit the screen and the fonts:
// a character without a glyph would show as "@".
TEST_F(PagesTest, EveryLineFitsTheScreenWithAGlyphForEachCharacter) {
    StartGame();
    for (const PageCase& page : Pages()) {
        for (const PageLine& line : page.lines) {
            SCOPED_TRACE(line.text);
            // The pen must not end past the right edge of the 800-pixel screen.
            EXPECT_LE(LineEnd(line), 800);
            // A glyph frame must be above 0 and below the font's cell count. '@' is exempt, since
            // it is what a character without a glyph is shown as.
            const int32_t cells = line.font == PageFont::Large ? 58 : 60;
            for (const char* c = line.text; *c; ++c) {
                const auto code = static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(*c)));
                EXPECT_TRUE(code == '@' || (form->glyphFrame[code] > 0 && form->glyphFrame[code] < cells))
                    << "'" << *c << "'";
            }
        }
    }
}

TEST_F(PagesTest, TheCreditsNameTheProjectItsReadmeAndTheSoundEngineItUses) {
    std::string all;
    // Joins the lines with newlines, so a searched phrase can only match within one line and never
    // across two.
    for (const PageLine& line : CreditsPageLines()) all += std::string(line.text) + "\n";
    EXPECT_NE(all.find("quorbital team"), std::string::npos) << all;
    EXPECT_NE(all.find("libopenmpt"), std::string::npos) << all;
    EXPECT_NE(all.find("readme"), std::string::npos) << all;
    // Nothing about a person, or pages and addresses the game does not have.
    for (const char* wrong : {"modplug", "MODplug", "http", "www", ".com", ".net", ".org", "mail", "contact", "i am",
                              "job", "commercial", "pages"})
        EXPECT_EQ(all.find(wrong), std::string::npos) << wrong;
}

// Writes a table with a 21-letter lower-case name at rank 4 and a last entry at rank 20, then
// opens the top-20 from the menu. Reading the table back upper-cases the name, and every row must
// still match ExpectedTop20(0).
TEST_F(PagesTest, TheTopTwentyFromTheMenuIsAllGreenWithItsNumbersInFixedDigits) {
    StartGame();
    // A table of the player's own: one rank with a long name, a low galaxy
    // and a small score.
    form->topName[4] = GameText("abcdefghijklmnopqrstu");
    form->topGalaxy[4] = 1;
    form->topScore[4] = 375;
    form->topName[20] = GameText("last one");
    form->topGalaxy[20] = 10;
    form->topScore[20] = 7;
    form->WriteTop20();
    Tick();
    Choose(kTopTwentyY);
    EXPECT_EQ(form->topName[4].View(), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(Differences(Shown(), ExpectedTop20(0)), "");
}

// With the scores file removed, opening the top-20 must write a new 600-byte file. It must also
// load the default table, whose rank 1 holds 150000 and rank 20 holds 375.
TEST_F(PagesTest, TheTopTwentyWithoutAFileShowsTheDefaultTableAndMakesTheFile) {
    StartGame();
    std::remove(scores.File("dtt.dat").c_str());
    Tick();
    Choose(kTopTwentyY);
    EXPECT_EQ(std::filesystem::file_size(scores.File("dtt.dat")), 600u);
    EXPECT_EQ(form->topScore[1], 150000);
    EXPECT_EQ(form->topScore[20], 375);
    EXPECT_EQ(Differences(Shown(), ExpectedTop20(0)), "");
}

}  // namespace
}  // namespace quorbital::testing
