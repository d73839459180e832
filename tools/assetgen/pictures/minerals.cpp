#include "pictures/pictures.h"

namespace assetgen {

Image MakeMineralSheet(int index) { return PlainSheet(index); }

}  // namespace assetgen
