#include "pictures/pictures.h"

namespace assetgen {

Image MakeFontSheet(int index) { return PlainSheet(index); }
Image MakeLabelSheet() { return PlainSheet(23); }

}  // namespace assetgen
