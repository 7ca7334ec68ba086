#pragma once

#include "engine/core/Component.h"
#include "engine/core/FramePace.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

namespace klondike {

// Shows a looping sequence of frames on a sprite renderer: each frame for 1 / Speed seconds.
//
//     auto* animator = object->AddComponent<SpriteAnimator>();
//     animator->Sprites = {frame0, frame1, frame2};
//     animator->Speed = 6; // frames per second
//
// While it runs it asks the window loop for twice its frame rate (FramePace), so a new frame is drawn at
// most a quarter of a frame's time late and no frame is skipped.
class SpriteAnimator : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Img; // the renderer of the same object unless set
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    float Speed = 1; // frames per second

    // The frame for the current time.
    const std::shared_ptr<engine::Sprite>& GetSprite() const;
    float Time() const { return time; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    float time = 0; // frames elapsed, kept within one loop
    engine::FramePace::Request pace;
};

} // namespace klondike
