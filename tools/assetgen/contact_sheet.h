// A review picture: every sheet's frames and every background, scaled down
// onto one PNG.
#pragma once

#include <string>

namespace assetgen {

void WriteContactSheet(const std::string& picturesDir, const std::string& outFile);

}  // namespace assetgen
