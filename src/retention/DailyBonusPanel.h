#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine

namespace klondike {

class PanelShowBase;

// Offers the daily bonus. It shows itself before its first frame when DailyBonus has a bonus for today:
// the caption "<day> <streak + 1>" in the player's language over the closed chest. Collect opens the
// chest, bursts the firework, pays the coins through DailyBonus::OnCollect (which pays at most once, so a
// second tap does nothing) and flies the coin count in; CoinsShowTime after the flight the panel hides.
// The back key hides the panel without collecting: the bonus then waits for the next start.
class DailyBonusPanel : public engine::Component, public IBackButtonHandler {
public:
    static constexpr int FireworkParticles = 60;

    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    engine::Ref<engine::Text> DayNum;
    engine::Ref<engine::Button> CollectButton;
    engine::Ref<engine::GameObject> ChestClosed;
    engine::Ref<engine::GameObject> ChestOpen;
    engine::Ref<engine::Text> CoinsCount;
    engine::Ref<engine::CanvasGroup> CoinsCanvasGroup;
    engine::Ref<engine::RectTransform> CoinsParent;
    engine::Vec2 CoinsAnimStartPos;   // anchored UI position
    engine::Vec2 CoinsAnimEndPos;     // anchored UI position
    engine::Ref<engine::ParticleSystem> Firework;
    float CoinsAnimTime = 0.6f; // seconds of the coins' flight and fade-in
    float CoinsShowTime = 1.2f; // seconds the coins stay before the panel hides

    bool IsShown() const;
    void Show();
    void Hide();
    // The collect step of CollectButton.
    void OnCollect();

    void OnBackButton() override { Hide(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunCoinsAnimation(int32_t coins);

    ButtonBindings buttons;
};

} // namespace klondike
