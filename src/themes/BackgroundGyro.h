#pragma once

#include "engine/core/Component.h"
#include "engine/core/FramePace.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {

// A picture that pans as the device tilts: turning the device about its y and z axes slides the pivot of
// the picture's "PivotWindow" material sideways; once the device has been still for PivotRestoreTimeout,
// the pivot glides back to the centre. Without a gyroscope the picture stays centred.
//
// The slide follows the angle turned, not the frames: each frame moves the pivot by the rate times the
// frame time, so the picture pans alike at 30 and at 60 frames a second. The gyroscope is opened while the
// component is enabled and released when it goes. With one, it asks the window loop for 30 frames a
// second (FramePace): the pan follows a hand's turn smoothly at that rate.
class BackgroundGyro : public engine::Component {
public:
    static constexpr float StillRate = 0.3f; // radians per second below which the device counts as still
    static constexpr int TiltFrameRate = 30;

    engine::Ref<engine::SpriteRenderer> Background; // the picture; its material has "_PivotX" and "_PivotY"
    float GyroRotationRateRange = 0.6f; // radians of turn that pan the pivot across its whole range (0 to 1)
    float PivotRestoreSpeed = 0.25f;    // pivot units per second of the return to the centre
    float PivotRestoreTimeout = 1.5f;   // seconds of stillness before the return starts

    void SetMaterialPivot(float pivotX, float pivotY);

    bool GyroEnabled() const { return gyroEnabled; }
    engine::Vec2 Pivot() const { return pivot; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Track(float deltaTime);

    bool gyroEnabled = false;
    engine::Vec2 pivot{0.5f, 0.5f};
    float stayStillTimer = 0; // seconds
    engine::FramePace::Request pace;
};

} // namespace klondike
