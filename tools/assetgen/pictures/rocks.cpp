#include "pictures/pictures.h"

namespace assetgen {

Image MakeRockSheet(int index) { return PlainSheet(index); }

}  // namespace assetgen
