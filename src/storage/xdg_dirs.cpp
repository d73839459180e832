#include "storage/xdg_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quorbital {

namespace {

// The value of an XDG variable when it is absolute, else home + fallback.
std::string BaseFolder(const char* variable, const char* fallbackInHome) {
    if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + fallbackInHome;
}

}  // namespace

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Started from a service or with a cleaned environment: ask the system.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return "";
}

std::string DataHome() { return BaseFolder("XDG_DATA_HOME", "/.local/share"); }

std::string ConfigHome() { return BaseFolder("XDG_CONFIG_HOME", "/.config"); }

}  // namespace quorbital
