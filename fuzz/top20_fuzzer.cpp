// The top-20 file from any bytes at all. Whatever the file holds:
//  - a readable table is read as it is and never changed by reading it;
//  - anything else is kept aside, byte for byte, and the default table takes
//    its place;
//  - what is then written reads back equal, with the old file's tail kept.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "fuzz_files.h"
#include "main_form.h"
#include "platform/headless_platform.h"
#include "storage/top20_format.h"

using namespace quorbital;
using namespace quorbital::fuzzing;

namespace {

struct Table {
    TopEntry entries[kTopRecordCount];
};

Table InMemory(const MainForm& form) {
    Table t;
    for (int r = 1; r <= kTopRecordCount; ++r) t.entries[r - 1] = {form.topName[r], form.topGalaxy[r], form.topScore[r]};
    return t;
}

bool Equal(const Table& a, const Table& b) {
    for (int k = 0; k < kTopRecordCount; ++k) {
        if (!(a.entries[k].name == b.entries[k].name.View()) || a.entries[k].galaxy != b.entries[k].galaxy ||
            a.entries[k].score != b.entries[k].score)
            return false;
    }
    return true;
}

std::vector<uint8_t> DefaultFile() {
    TopEntry entries[kTopRecordCount];
    DefaultTop20(entries);
    std::vector<uint8_t> bytes(kTopFileSize);
    FormatTop20(entries, bytes.data());
    ScrambleTop20(bytes.data(), kTopFileSize);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HeadlessPlatform platform;
    const std::string path = WorkFolder() + "/dtt.dat";
    static MainForm form(platform, GamePaths{WorkFolder(), path});
    std::error_code ignored;
    std::filesystem::remove(path + ".bad", ignored);
    WriteFile(path, data, size);

    // What the file should read as.
    const size_t head = size < kTopFileSize ? size : kTopFileSize;
    std::vector<uint8_t> plain(data, data + head);
    ScrambleTop20(plain.data(), static_cast<int32_t>(head));
    Table expected;
    const bool readable = ParseTop20(plain.data(), static_cast<int32_t>(head), expected.entries) == kTopRecordCount;

    form.ReadTop20();
    const std::vector<uint8_t> original(data, data + size);
    if (readable) {
        Require(Equal(InMemory(form), expected), "a readable table is read as it is");
        Require(ReadFile(path) == original, "reading a readable table leaves it as it was");
        Require(!std::filesystem::exists(path + ".bad"), "a readable table is not kept aside");
    } else {
        Require(ReadFile(path + ".bad") == original, "an unreadable file is kept aside byte for byte");
        Require(ReadFile(path) == DefaultFile(), "the default table takes an unreadable file's place");
        DefaultTop20(expected.entries);
        Require(Equal(InMemory(form), expected), "an unreadable file gives the default table");
    }

    // A save, and what it reads back as.
    const Table before = InMemory(form);
    const std::vector<uint8_t> onDisk = ReadFile(path);
    form.WriteTop20();
    const std::vector<uint8_t> written = ReadFile(path);
    Require(written.size() == std::max<size_t>(onDisk.size(), kTopFileSize), "a save keeps the file's length");
    if (onDisk.size() > kTopFileSize)
        Require(std::equal(written.begin() + kTopFileSize, written.end(), onDisk.begin() + kTopFileSize),
                "a save keeps the bytes after the table");
    form.ReadTop20();
    Require(Equal(InMemory(form), before), "a saved table reads back equal");
    return 0;
}
