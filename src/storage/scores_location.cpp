#include "storage/scores_location.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorbital {

std::string DefaultScoresFile(const std::string& dataDir) {
    if (access(dataDir.c_str(), W_OK) == 0) return dataDir + "/dtt.dat";
    std::filesystem::path base = ".";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    }
    const std::filesystem::path dir = base / "quorbital";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return (dir / "dtt.dat").string();
}

}  // namespace quorbital
