#include "pictures/pictures.h"

namespace assetgen {

Image MakeShipSheet(int index) { return PlainSheet(index); }
Image MakeWreckSheet(int index) { return PlainSheet(index); }

}  // namespace assetgen
