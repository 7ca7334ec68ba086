#pragma once

#include "logic/Card.h"
#include "table/CardViewState.h"
#include "themes/ThemeItemConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {
class SortingGroup;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace klondike {

// One card on the table. The round controller sends it to its place after every change (Move), shows or
// hides it (hidden under the top cards of a pile) and shakes it after a tap that leads nowhere. It
// animates its moves, turns over where its face changed, keeps out of reach of touches while it
// travels, travels on the upper sorting layer, and redraws when the card theme changes.
//
// The card view template puts Renderer on a child object of its own, so turning over (which narrows that
// object) and shaking (which tilts it) touch neither the view's move nor Blob.
class CardViewDrag;

class CardView : public engine::Component {
public:
    // Set by the card view template.
    engine::Ref<engine::Component> Collider;      // the touch area of the card
    engine::Ref<engine::SpriteRenderer> Renderer; // the face or the back
    engine::Ref<engine::SpriteRenderer> Blob;     // the soft shadow under the card
    engine::Ref<engine::SortingGroup> Sorting;    // draws the card as one unit on its state's layer
    float FlipTime = 0.3f;                        // seconds of a whole turn-over
    float WrongTime = 0.06f;                      // seconds, the unit of the shake (it lasts 5 of them)
    float WrongRotateAngle = 6;                   // degrees the card tilts when it shakes

    klondike::Card Card() const { return card; }
    CardViewState State() const { return state; }
    void SetState(CardViewState value);
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value);
    // The face is shown (or will be, once a turn-over in progress ends).
    bool IsOpen() const { return isOpen; }
    const std::shared_ptr<engine::Sprite>& FaceSprite() const { return faceSprite; }
    const std::shared_ptr<engine::Sprite>& BackSprite() const { return backSprite; }

    void Init(klondike::Card value, std::shared_ptr<engine::Sprite> face, std::shared_ptr<engine::Sprite> back);
    // Puts the view under parent (keeping where it is), glides it to the world position pos unless it is
    // there already, and turns it over when the round says its face changed: at once with fastFlip,
    // else with the turn-over animation.
    void Move(engine::Vec3 pos, bool fastFlip);
    void Move(engine::Vec3 pos, engine::Transform* parent, bool fastFlip);
    // The shake after a tap that leads nowhere.
    void WrongAttempt();
    // Hands the view to the win animations and takes it back.
    void ActivateAllCardsAnimation();
    void DeactivateAllCardsAnimation();
    // Stops every animation of the view where it stands (a move, a turn-over, a shake) and puts it at
    // rest there: upright, at full width, in state None.
    void Settle();
    // Renderer shows the face when open, else the back.
    void ForceUpdateSprite();
    void OnUpdateCardFace(const ThemeCardConfig& config);
    void OnUpdateCardBack(const ThemeCardConfig& config);

    // Some animation of the view (a move, a turn-over, a shake) is running.
    bool IsAnimating() const;
    bool IsShaking() const { return shake.IsActive(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyState();
    void StartMove(engine::Vec3 pos);
    void TurnOver(bool fastFlip);
    void RefreshSprites();

    klondike::Card card;
    std::shared_ptr<engine::Sprite> faceSprite;
    std::shared_ptr<engine::Sprite> backSprite;
    bool isOpen = false;
    CardViewState state = CardViewState::None;
    bool isVisible = true;
    CardViewDrag* drag = nullptr; // the touch handler on the same object
    engine::Tween flip;
    engine::Tween shake;
    engine::Subscription faceSubscription;
    engine::Subscription backSubscription;
};

} // namespace klondike
