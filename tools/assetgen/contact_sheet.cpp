#include "contact_sheet.h"

#include <stdexcept>

namespace assetgen {

void WriteContactSheet(const std::string&, const std::string&) {
    throw std::runtime_error("the contact sheet is not written yet");
}

}  // namespace assetgen
