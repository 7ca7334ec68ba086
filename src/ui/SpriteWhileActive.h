#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Image;
}

namespace klondike {

// Takes the image's sprite away and lets go of its picture, unless something else still holds it.
void ReleaseSprite(engine::Image* image);

// Put beside an Image: gives it the sprite at SpritePath while the object is active in the scene and takes
// it back when the object goes inactive, releasing the picture. A large picture that only one screen
// shows (the result screen's rays) so costs memory only while that screen is up. Without an Image beside
// it, it logs an error and does nothing.
class SpriteWhileActive : public engine::Component {
public:
    // Set in the scene.
    std::string SpritePath; // a resource path, as Resources::Load takes it

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace klondike
