// The top-20 file: its exact bytes, and that no damaged, short or unwritable
// file ever costs the player a readable table.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game_fixture.h"
#include "storage/top20_format.h"

namespace quorbital::testing {
namespace {

// Reads the whole file as bytes. A missing file gives an empty vector because the stream fails on
// the first read.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file with exactly these bytes and truncates any longer old content.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The default table as its plain records, written out by hand.
std::string DefaultPlainText() {
    // Each record is 30 characters: the name left-aligned in 21, the galaxy in 2 digits and the
    // score in 7 digits. Twenty records make 600 bytes.
    const char* names[] = {"turbo blaster zorgo", "orbital ultra nova", "quasar quick zeta", "rusty starcruiser",
                           "nebula the drifter"};
    // Gives the name each rank carries: five ranks each for the first three names, then three
    // ranks, then two.
    const int nameOf[20] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4};
    const int galaxies[20] = {10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
    // Rank k from the bottom scores 375 * k * k, from 375 at rank 20 up to 375 * 400 = 150000 at
    // rank 1.
    const int scores[20] = {150000, 135375, 121500, 108375, 96000, 84375, 73500, 63375, 54000, 45375,
                            37500,  30375,  24000,  18375,  13500, 9375,  6000,  3375,  1500,  375};
    std::string text;
    for (int r = 0; r < 20; ++r) {
        char record[64];
        // The score is written multiplied by 10, so 150000 is stored as 1500000.
        std::snprintf(record, sizeof record, "%-21s%02d%07d", names[nameOf[r]], galaxies[r], scores[r] * 10);
        text += record;
    }
    return text;
}

// Byte j, counting from 1, is XORed with j % 57, as the tests expect of ScrambleTop20. The 57th,
// 114th and later multiples are XORed with 0 and stay as they are.
std::vector<uint8_t> Scrambled(const std::string& plain) {
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    for (size_t j = 1; j <= bytes.size(); ++j) bytes[j - 1] ^= static_cast<uint8_t>(j % 57);
    return bytes;
}

// Each test gets a fresh temporary folder with dtt.dat as the table path. path must stay declared
// after dir and before form, because members are built in declaration order and each one uses the
// one before.
class Top20FileTest : public ::testing::Test {
protected:
    Top20FileTest() : path(dir.File("dtt.dat")), form(platform, GamePaths{dir.path(), path}) {}
    TempDir dir;
    std::string path;
    HeadlessPlatform platform;
    MainForm form;
};

TEST(Top20Format, ScramblingIsItsOwnInverseAndSparesEvery57thByte) {
    uint8_t abc[3] = {'a', 'b', 'c'};
    // 'a' ^ 1, 'b' ^ 2 and 'c' ^ 3 all give 0x60.
    ScrambleTop20(abc, 3);
    EXPECT_EQ(abc[0], 0x60);
    EXPECT_EQ(abc[1], 0x60);
    EXPECT_EQ(abc[2], 0x60);
    std::vector<uint8_t> bytes(120, 'x');
    ScrambleTop20(bytes.data(), 120);
    // Indexes 56 and 113 hold the 57th and 114th bytes, which are XORed with 0.
    EXPECT_EQ(bytes[56], 'x');
    EXPECT_EQ(bytes[113], 'x');
    // A second pass restores the input, because XOR with the same key cancels.
    ScrambleTop20(bytes.data(), 120);
    EXPECT_EQ(bytes, std::vector<uint8_t>(120, 'x'));
}

// With no file, ReadTop20 writes the default table and loads it. Ranks are numbered 1 to 20, and
// names read back padded to 21 characters.
TEST_F(Top20FileTest, AMissingFileIsCreatedAsTheDefaultTableByteForByte) {
    form.ReadTop20();
    EXPECT_EQ(ReadBytes(path), Scrambled(DefaultPlainText()));
    EXPECT_EQ(form.topName[1], "turbo blaster zorgo  ");
    EXPECT_EQ(form.topGalaxy[1], 10);
    EXPECT_EQ(form.topScore[1], 150000);
    EXPECT_EQ(form.topScore[20], 375);
    EXPECT_EQ(form.topGalaxy[20], 1);
}

// Bytes past the 600-byte table survive a read and a write, and unchanged records write back as
// identical bytes.
TEST_F(Top20FileTest, WritingWhatWasReadGivesTheSameBytesAndKeepsExtraBytes) {
    std::vector<uint8_t> original = Scrambled(DefaultPlainText());
    original.insert(original.end(), {'t', 'a', 'i', 'l'});
    WriteBytes(path, original);
    form.ReadTop20();
    form.WriteTop20();
    EXPECT_EQ(ReadBytes(path), original);
}

TEST_F(Top20FileTest, NamesArePaddedToTwentyOneAndScoresKeptInTheirField) {
    form.ReadTop20();
    form.topName[1].Assign("ABCDEFGHIJKLMNOPQRSTU");  // 21 characters: no padding
    form.topName[2].Assign("");
    // The field keeps at most 999999, stored as 9999990 after the multiplication by 10.
    form.topScore[3] = 1234567;  // too big for the field: kept at its largest value
    form.WriteTop20();
    std::vector<uint8_t> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 600u);
    ScrambleTop20(bytes.data(), 600);
    const std::string plain(bytes.begin(), bytes.end());
    EXPECT_EQ(plain.substr(0, 21), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(plain.substr(30, 21), std::string(21, ' '));
    // Rank 3 starts at byte 60, and its score follows the 21-character name and the 2-digit
    // galaxy, at 60 + 23 = 83.
    EXPECT_EQ(plain.substr(60 + 23, 7), "9999990");
    EXPECT_EQ(plain.substr(90, 30), DefaultPlainText().substr(90, 30));  // rank 4 untouched
    form.ReadTop20();
    EXPECT_EQ(form.topName[2], std::string(21, ' '));
    EXPECT_EQ(form.topScore[3], 999999);
}

// Four damaged files are loaded in turn. Each is renamed aside with the next free suffix, and the
// default table is written in its place and loaded.
TEST_F(Top20FileTest, AFileThatIsNotATableIsKeptAsideAndTheDefaultsTakeItsPlace) {
    std::vector<uint8_t> noise(600);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);
    std::string nonDigit = DefaultPlainText();
    // Offset 150 is record 5 (rank 6), and offset 22 within it is the second galaxy digit.
    nonDigit[30 * 5 + 22] = 'x';  // rank 6's galaxy
    const std::vector<std::vector<uint8_t>> damaged = {
        Scrambled(DefaultPlainText().substr(0, 100)),  // short
        Scrambled(nonDigit),                           // a field that is not a number
        noise,                                         // binary noise
        {},                                            // empty
    };
    // Each damaged file is kept: the earlier ones are never overwritten.
    const char* keptAs[] = {".bad", ".bad.1", ".bad.2", ".bad.3"};
    for (size_t k = 0; k < damaged.size(); ++k) {
        const std::vector<uint8_t>& bytes = damaged[k];
        WriteBytes(path, bytes);
        // -5 is a score no load produces, so reading 150000 afterwards shows the defaults were
        // loaded and not left over.
        form.topScore[1] = -5;
        form.ReadTop20();
        EXPECT_EQ(ReadBytes(path + keptAs[k]), bytes) << keptAs[k];
        EXPECT_EQ(ReadBytes(path), Scrambled(DefaultPlainText()));
        EXPECT_EQ(form.topScore[1], 150000);
        EXPECT_EQ(form.topName[20], "nebula the drifter   ");
    }
}

TEST_F(Top20FileTest, AFailedWriteLeavesTheOldFileTheTableInMemoryAndNoLeftovers) {
    form.ReadTop20();
    form.topScore[1] = 777777;
    form.WriteTop20();
    const std::vector<uint8_t> saved = ReadBytes(path);
    {
        // Under a 100-byte size limit the 600-byte save fails, and the result carries the system's
        // error text.
        FileSizeLimit limit(100);  // the 600 bytes cannot be written
        form.topScore[1] = 888888;
        const SaveResult result = form.WriteTop20();
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.reason, "File too large");
        // RewriteTop20 is also called while the limit holds, and the check after the block shows
        // it left the file as it was too.
        form.RewriteTop20();
    }
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_EQ(form.topScore[1], 888888);
    // Only dtt.dat remains, so the failed save removed the temporary file it had written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";
    form.ReadTop20();
    EXPECT_EQ(form.topScore[1], 777777);
}

// A folder named .tmp and a stray .XXXXXX file sit beside the table, yet the save still succeeds
// and reads back.
TEST_F(Top20FileTest, LeftoversOfAKilledSaveNeverBlockTheNext) {
    form.ReadTop20();
    std::filesystem::create_directory(path + ".tmp");  // the name an older game used
    WriteBytes(path + ".XXXXXX", {1, 2, 3});
    form.topScore[1] = 888888;
    form.WriteTop20();
    form.ReadTop20();
    EXPECT_EQ(form.topScore[1], 888888);
}

// Saving through a symbolic link replaces the target's contents, keeps the link and leaves the
// target at mode 0640.
TEST_F(Top20FileTest, ALinkedTableIsWrittenThroughToItsTargetWhichKeepsItsPermissions) {
    const std::string target = dir.File("elsewhere.dat");
    WriteBytes(target, Scrambled(DefaultPlainText()));
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    // The link target is relative, so it resolves within the folder that holds path.
    std::filesystem::create_symlink("elsewhere.dat", path);
    form.ReadTop20();
    form.topScore[1] = 888888;
    form.WriteTop20();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    form.topScore[1] = 0;
    form.ReadTop20();
    EXPECT_EQ(form.topScore[1], 888888);
}

// A damaged target reached through a link is kept as target.bad beside it, the link stays, and the
// defaults are written into the target.
TEST_F(Top20FileTest, ADamagedLinkedTableIsKeptAsideBesideItsTarget) {
    const std::string target = dir.File("elsewhere.dat");
    WriteBytes(target, {'x'});
    std::filesystem::create_symlink(target, path);
    form.ReadTop20();
    EXPECT_EQ(ReadBytes(target + ".bad"), std::vector<uint8_t>{'x'});
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadBytes(target), Scrambled(DefaultPlainText()));
}

// A folder or FIFO at the table path is not read, not renamed aside and not replaced. The defaults
// are used in memory and the save leaves the path as it is.
TEST_F(Top20FileTest, ATableThatIsNotAFileIsLeftAloneAndPlayGoesOnWithTheDefaults) {
    for (const char* kind : {"folder", "fifo"}) {
        if (std::string(kind) == "folder") std::filesystem::create_directory(path);
        else ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        form.topScore[1] = -5;
        form.ReadTop20();  // a FIFO would block a plain open for reading
        form.WriteTop20();
        EXPECT_EQ(form.topScore[1], 150000) << kind;
        EXPECT_FALSE(std::filesystem::is_regular_file(path)) << kind;
        EXPECT_FALSE(std::filesystem::exists(path + ".bad")) << kind;
        // Removed so that the FIFO case starts from an empty path.
        std::filesystem::remove(path);
    }
}

// A 3 MiB tail after the table passes through a save byte for byte, and the file size stays the
// same.
TEST_F(Top20FileTest, ALongTailIsCopiedOnUnchanged) {
    std::vector<uint8_t> original = Scrambled(DefaultPlainText());
    for (int i = 0; i < 3 * 1024 * 1024; ++i) original.push_back(static_cast<uint8_t>(i * 7));
    WriteBytes(path, original);
    form.ReadTop20();
    form.topScore[20] = 400;
    form.WriteTop20();
    const std::vector<uint8_t> written = ReadBytes(path);
    ASSERT_EQ(written.size(), original.size());
    // Only bytes from 600 on are compared, since rank 20's score changed the table part.
    EXPECT_TRUE(std::equal(written.begin() + 600, written.end(), original.begin() + 600));
}

// The folder does not exist, so reading and writing both fail, yet the form holds the defaults.
// Rank 5 is the first name's last rank.
TEST(Top20FileMissingFolder, AnUnwritablePlaceStillGivesTheDefaultTable) {
    HeadlessPlatform platform;
    MainForm form(platform, GamePaths{"", "/nonexistent-quorbital-folder/dtt.dat"});
    form.ReadTop20();
    form.WriteTop20();
    EXPECT_EQ(form.topScore[1], 150000);
    EXPECT_EQ(form.topName[5], "turbo blaster zorgo  ");
}

}  // namespace
}  // namespace quorbital::testing
