#pragma once

#include "engine/core/Component.h"
#include "engine/core/FramePace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace klondike {

// Clouds and a bird drifting across the screen from right to left. Positions are in world units on the
// background's object, which sits at the centre of the camera's view: x from the centre, y from the top
// edge of the view (so negative), W the view's width, read on every use. The heights are chosen as shares
// of the view's height, so a tall phone and a wide window both show their sky filled the same way.
//
// The bird alternates a pause of BirdDelayMin to BirdDelayMax seconds, hidden, with a flight across of
// BirdMoveTime, bobbing up and down all the while. A cloud is launched every CloudIntervalMin to
// CloudIntervalMax seconds (the first at once), the clouds taken in turn; a cloud whose turn comes while it
// is still crossing starts again from the right edge.
//
// Every motion is a tween and every pause a delayed call attached to the bird's or a cloud's object: they
// go on while the bird is hidden, and they end the moment the background is destroyed. The clouds need
// only 15 frames a second (they cross in tens of seconds); a flying bird asks for 30 (FramePace).
class BackgroundCloudBird : public engine::Component {
public:
    static constexpr int CloudsFrameRate = 15;
    static constexpr int BirdFrameRate = 30;

    std::vector<engine::Ref<engine::GameObject>> Clouds;
    engine::Ref<engine::GameObject> Bird;
    engine::Ref<engine::GameObject> BirdInner; // child of Bird that bobs
    float BirdStartYMin = 0.3f; // share of the view's height below its top edge
    float BirdStartYMax = 0.6f;
    float BirdDelayMin = 6;     // seconds
    float BirdDelayMax = 14;
    float BirdMoveTime = 9;     // seconds
    float BirdUpDownDistance = 0.4f; // units, the full height of the bobbing
    float BirdUpDownTime = 0.9f;     // seconds, one way
    float BirdEdgeOffset = 1.5f;     // units beyond the right edge where the bird starts
    float CloudIntervalMin = 8; // seconds
    float CloudIntervalMax = 14;
    float CloudStartYMin = 0.04f; // share of the view's height below its top edge
    float CloudStartYMax = 0.3f;
    float CloudMoveTime = 45;   // seconds

    bool IsBirdFlying() const { return birdFlying; }
    int CloudsIndex() const { return cloudsIndex; }

    void BirdCircle();
    void CloudsCircle(bool noDelay);
    // Places the object at share v (0 to 1) of its way across; y unchanged.
    void Move(engine::GameObject& object, float v) const;
    engine::GameObject* GetNextCloud();
    engine::Vec2 GetCloudStartPos() const;
    engine::Vec2 GetBirdStartPos() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LaunchCloud();
    void SetBirdFlying(bool flying);
    static void Place(engine::GameObject& object, engine::Vec2 position);

    int cloudsIndex = 0;
    float offsetFromEdge = 0; // units; the width of the first cloud
    bool birdFlying = false;
    engine::FramePace::Request pace;
};

} // namespace klondike
