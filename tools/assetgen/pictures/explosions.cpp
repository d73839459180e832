#include "pictures/pictures.h"

namespace assetgen {

Image MakeExplosionSheet(int index) { return PlainSheet(index); }

}  // namespace assetgen
