#include "ui/SpriteWhileActive.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace klondike {

void SpriteWhileActive::OnEnable()
{
    auto* image = Owner().GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error(fmt::format("SpriteWhileActive on '{}' has no Image beside it", Owner().Name()));
        return;
    }
    image->SetSprite(engine::Resources::Load<engine::Sprite>(SpritePath));
}

void SpriteWhileActive::OnDisable()
{
    ReleaseSprite(Owner().GetComponent<engine::Image>());
}

void ReleaseSprite(engine::Image* image)
{
    if (!image || !image->Sprite())
        return;
    image->SetSprite(nullptr);
    // The cache holds the last reference to the picture now.
    engine::Resources::UnloadUnusedAssets();
}

} // namespace klondike
