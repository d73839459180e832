#include "pictures/pictures.h"

namespace assetgen {

Image MakeShotSheet(int index) { return PlainSheet(index); }
Image MakeStarSheet() { return PlainSheet(24); }
Image MakeMenuBoxSheet() { return PlainSheet(30); }

}  // namespace assetgen
