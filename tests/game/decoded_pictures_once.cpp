// The game tests start hundreds of games from the same picture files: each
// file is decoded once per test process and copied for every later game.
#include <gtest/gtest.h>

#include "render/picture_loader.h"

namespace quorbital::testing {
namespace {

class DecodePicturesOnce : public ::testing::Environment {
public:
    void SetUp() override { PictureLoader::KeepDecodedPictures(true); }
};

[[maybe_unused]] const auto* const kDecodePicturesOnce = ::testing::AddGlobalTestEnvironment(new DecodePicturesOnce);

}  // namespace
}  // namespace quorbital::testing
