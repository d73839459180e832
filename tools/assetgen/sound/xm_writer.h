// Encodes a module as an extended tracker module (XM, version 1.04): up to
// 32 channels, 16-bit samples with loops, volume envelopes and the linear
// frequency table.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/module.h"

namespace assetgen {

std::vector<uint8_t> EncodeXm(const Module& module);

}  // namespace assetgen
