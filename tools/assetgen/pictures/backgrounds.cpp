#include "pictures/pictures.h"

namespace assetgen {

Image MakeSpaceBackground(int index) { return PlainBackground(index); }
Image MakeScreenBackground(int index) { return PlainBackground(index); }

}  // namespace assetgen
