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
// While it runs it asks the window loop for its own frame rate (FramePace): one drawing per frame of the
// animation, which is all its motion needs. The loop's ticks then fall at some fixed phase of the frames,
// jittering by a millisecond or two, so a tick near a frame's boundary could see the clock just short of it
// one time and just past it the next, showing a frame twice and skipping the one after. So the frame shown
// moves on by one per update while the clock is at most one whole frame past it (a frame may so come up to
// a quarter of its time early, or stay on for most of a frame late), and jumps to the clock's frame only
// when it has fallen further behind (a stall).
class SpriteAnimator : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Img; // the renderer of the same object unless set
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    float Speed = 1; // frames per second

    // The frame shown for the current time.
    const std::shared_ptr<engine::Sprite>& GetSprite() const;
    float Time() const { return time; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr float EarlyShare = 0.25f; // of a frame's time: how early a frame may come up

    void Show();
    // Moves the frame shown on for the clock's new time.
    void FollowClock();

    float time = 0;   // frames elapsed, kept within one loop
    size_t shown = 0; // index of the frame shown
    engine::FramePace::Request pace;
};

} // namespace klondike
