/*
 * Builds the list of folders where the game's data may lie and picks the first one that holds a
 * pictures folder. Each candidate goes through AddOnce, which normalises it and skips repeats.
 * FindDataFolder hands back the full list it tried, so MissingDataMessage can name every place
 * that was looked at.
 */
#include "storage/data_location.h"

#include <filesystem>
#include <system_error>

namespace quorbital {

namespace {

// Used when $XDG_DATA_DIRS is unset or empty, as the XDG base directory rules say.
constexpr const char* kDefaultXdgDataDirs = "/usr/local/share/:/usr/share/";
constexpr const char* kDataBesideProgram = "DATA";
constexpr const char* kDataUnderXdgFolder = "quorbital/DATA";
constexpr const char* kPicturesFolder = "pictures";

// A folder reached two ways (the installed folder is often also one of the
// XDG ones) is looked at, and named, once.
void AddOnce(const std::filesystem::path& folder, std::vector<std::string>& out) {
    // Only the path's spelling is compared, with nothing read from disk: "bin/../DATA" and "DATA"
    // count once, but two links to one folder count twice.
    const std::string normal = folder.lexically_normal().string();
    for (const std::string& seen : out)
        if (seen == normal) return;
    out.push_back(normal);
}

// The XDG rules say relative entries are invalid and to be ignored.
void AddXdgCandidates(const std::string& list, std::vector<std::string>& out) {
    size_t start = 0;
    // The <= lets an empty last entry through: "/a:" splits into "/a" and "", and the empty path
    // is dropped because it is not absolute. Each pass moves start past a colon, so the loop ends
    // at size + 1.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::filesystem::path folder = list.substr(start, end - start);
        if (folder.is_absolute()) AddOnce(folder / kDataUnderXdgFolder, out);
        start = end + 1;
    }
}

bool IsDataFolder(const std::string& folder) {
    std::error_code error;
    // The error_code form makes a missing or unreadable folder count as "not a data folder"
    // instead of throwing.
    return std::filesystem::is_directory(std::filesystem::path(folder) / kPicturesFolder, error);
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const DataSearch& search) {
    if (!search.requested.empty()) return {search.requested};
    const std::filesystem::path program = search.programFolder;
    std::vector<std::string> out;
    AddOnce(program / kDataBesideProgram, out);
    if (!search.installedPath.empty()) AddOnce(program / search.installedPath, out);
    // An empty $XDG_DATA_DIRS is treated like an unset one.
    const bool xdgSet = search.xdgDataDirs != nullptr && search.xdgDataDirs[0] != '\0';
    AddXdgCandidates(xdgSet ? search.xdgDataDirs : kDefaultXdgDataDirs, out);
    return out;
}

std::string FindDataFolder(const DataSearch& search, std::vector<std::string>& looked) {
    looked = DataFolderCandidates(search);
    for (const std::string& folder : looked)
        if (IsDataFolder(folder)) return folder;
    return "";
}

std::string MissingDataMessage(const std::vector<std::string>& looked) {
    std::string message = "cannot find the game's data folder (a DATA folder with the game's pictures). Looked in:\n";
    for (const std::string& folder : looked) message += "  " + folder + "\n";
    message += "Build the game again (./scripts/play), reinstall it, or name the folder with --data DIR.";
    return message;
}

std::string ProgramFolder() {
    std::error_code error;
    // A failed read, for instance with no /proc, falls back to the current folder.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

}  // namespace quorbital
