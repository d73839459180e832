#include "pictures/pictures.h"

namespace assetgen {

Image MakeAlienSheet() { return PlainSheet(26); }

}  // namespace assetgen
