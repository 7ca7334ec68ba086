#pragma once

#include "engine/render/Texture.h"
#include "engine/render/TexturePacker.h"

#include <memory>
#include <string>

namespace klondike {

// One picture of card art from the resources; a missing one is logged as an error (its card shows no
// picture) and comes back as nullptr.
std::shared_ptr<engine::Texture> LoadCardArt(const std::string& path);

// The picture at path as an input of the atlas packer, read only when the packer comes to it and let go
// after (outside the resources' cache, which would keep it): its size comes from its file's header. A
// picture whose header tells nothing (not a PNG) is read at once and held for the packing.
engine::TexturePacker::Source CardArtSource(const std::string& path);
// A picture read already, as an input of the packer; nullptr makes an input without pixels.
engine::TexturePacker::Source HeldCardArtSource(std::shared_ptr<engine::Texture> texture);

} // namespace klondike
