#include "pictures/pictures.h"

namespace assetgen {

Image MakeWreckSheet(int index) { return PlainSheet(index); }

}  // namespace assetgen
