#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace klondike {

// One picture of card art from the resources; a missing one is logged as an error (its card shows no
// picture) and comes back as nullptr.
std::shared_ptr<engine::Texture> LoadCardArt(const std::string& path);

} // namespace klondike
