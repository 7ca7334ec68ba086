#pragma once

#include "table/OrientationLayout.h"
#include "ui/ButtonBindings.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace klondike {

class NewGamePopup;

// The small banner that tells the player the round can no longer be won (WayBack proved it), with the
// way back to its latest winnable position, or, when no earlier position can be won, a new deal. It is
// shown while the round's position is proven lost and the player's record asks for it (GameData's
// IsLostBanner), or after a press of the hint button in a lost position whatever the record says; never
// while a card is dragged, autocomplete runs or the round is won. Any change of the position hides it.
//
// In portrait it stands above the HUD's bottom bar; should the columns reach down to it, it takes the top
// strip instead (over the move count and the time), so it never hides a card. In landscape it takes the
// lower part of the HUD's side panel, where only the autocomplete button stands, which a lost round
// never shows. One analytics event for each lost position whose banner showed with its answer.
class LostBanner : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> Banner;      // the object shown and hidden ("LostBanner")
    engine::Ref<engine::GameObject> LostText;    // "No way to win from here"
    engine::Ref<engine::GameObject> CannotText;  // "This deal cannot be won"
    engine::Ref<engine::Button> BackToWinnable;  // shown while the position is lost and not CannotBeWon
    engine::Ref<engine::Button> NewDeal;         // shown once no earlier position can be won
    engine::Ref<klondike::NewGamePopup> NewGamePopup;
    RectPlacement PortraitLow;  // above the bottom bar
    RectPlacement PortraitHigh; // over the top strip, when the columns reach the low place
    RectPlacement Landscape;
    float CardHeight = 2.8f; // world units

    // The round's position is proven lost: shows the banner, even with the record's switch off, and
    // returns true. False, showing nothing, otherwise. The hint button asks this first.
    bool OfferWayBack();
    bool IsShown() const;
    // "CanGoBack", "CannotBeWon" or "Searching" while shown; empty while hidden (the script's dump).
    std::string ShownState() const;

    void OnBackToWinnable();
    void OnNewDeal();

protected:
    void Start() override;
    void Update() override;

private:
    bool Wanted() const;
    void Refresh();
    void Place();
    // The lowest point of the columns' cards lies above `top`, in screen pixels from the bottom.
    bool ColumnsClearOf(float top) const;

    ButtonBindings buttons;
    engine::Subscription orientationSubscription;
    bool offered = false;   // by the hint button, for the position shown now
    bool reported = false;  // the analytics event went out for the position shown now
    std::string position;   // PositionText that `offered` and `reported` belong to
};

} // namespace klondike
