#pragma once

namespace uidemo {

// The scene "UiDemo" on a 540 x 960 window (UI made for 1080 x 1920):
//   - a nine-slice panel with a title, a label and the button "Press" that counts its presses on it, a
//     button that is not interactable ("LockedButton") and one that is hidden ("HiddenButton");
//   - rich text with two links ("privacy", "terms") and a label that names the link tapped;
//   - German and Russian text and the four suits;
//   - two world tiles with colliders that note their pointer events and can be dragged: "CoveredTile"
//     under the panel (only its lower edge shows) and "SideTile" beside it, over a strip of a canvas
//     behind the world; "DropPlace" is a spot to drag them to.
struct UiDemoScene {
    static constexpr const char* Name = "UiDemo";
    static void Build();
};

} // namespace uidemo
