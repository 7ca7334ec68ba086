#pragma once

#include "Catalogue.h"
#include "Image.h"

#include <vector>

namespace artgen {

struct DrawnPicture {
    const Picture* picture;
    const Image* image;
};

// One large picture that shows the given pictures section by section, each on a checkerboard (so
// transparency shows) with its path and size underneath. Cards and icons are shown at their own size,
// larger pictures scaled down.
Image ContactSheet(const std::vector<DrawnPicture>& pictures);

} // namespace artgen
