#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace demo {

// Pictures drawn in code, so the demo needs no files.

// A card-sized picture (200 x 280): rounded corners, a border, a tinted face with a diamond and index
// marks; hue from 0 to 1, index shown as a column of marks.
std::shared_ptr<engine::Texture> CardTexture(float hue, int index);
// A landscape (480 x 320) with a grid, to show which part of it a window shows.
std::shared_ptr<engine::Texture> LandscapeTexture();
// A small leaf (32 x 20).
std::shared_ptr<engine::Texture> LeafTexture();

} // namespace demo
