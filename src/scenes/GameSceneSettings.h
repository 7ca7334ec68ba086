#pragma once

// The values the game scene is built with. World units are those of the table (a card is drawn at 200 x
// 280 pixels of art, 100 pixels per unit); UI units are those of the HUD canvas (see PortraitReference
// below), which keeps a fixed size against the table whatever the screen's shape.
//
// Portrait: the table is 15.6 wide (7 cards, 6 gaps of 0.2, margins of 0.2), so one world unit is
// 1080 / 15.6 = 69.2 UI units. Landscape: 23.8 wide (6 gaps of 0.3, margins of 4 that hold the
// foundation column on the left and the waste, the HUD and the stock on the right), one unit 80.7 UI units.

#include "engine/core/Math.h"

namespace klondike::scene {

inline constexpr float CardWidth = 2.0f;
inline constexpr float CardHeight = 2.8f;

// TableView: the fan of the piles, shared by both orientations.
inline constexpr engine::Vec2 FoundationOffset{0, 0};
inline constexpr engine::Vec2 TableauOpenOffset{0, -0.78f}; // shows a face's corner index
inline constexpr engine::Vec2 TableauCloseOffset{0, -0.3f};
inline constexpr engine::Vec2 HandOffset{0, 0};
inline constexpr engine::Vec2 WasteOffset{0.55f, 0}; // the top card rightmost, the index of each under it showing

namespace portrait {
inline constexpr float TableauSpacing = 0.2f;
inline constexpr float TableauPadding = 0.2f;
inline constexpr float HandWasteSpacing = 1.3f; // room for the waste's fan and a gap of 0.2 before the stock
inline constexpr float FoundationTopPadding = 1.3f; // the HUD's top strip
inline constexpr float TableauTopPadding = 4.55f;   // the top row and a gap of 0.45
inline constexpr float TableauBottomPadding = 2.2f; // the HUD's bottom bar
inline constexpr float TableWidth = 7 * CardWidth + 6 * TableauSpacing + 2 * TableauPadding;
} // namespace portrait

namespace landscape {
inline constexpr float TableauTopPadding = 0.35f;
inline constexpr float TableauSpacing = 0.3f;
inline constexpr float TableauPadding = 4.0f;
inline constexpr float FoundationTopPadding = 0.35f;
inline constexpr float FoundationLeftPadding = 1.0f;
inline constexpr float FoundationSpacing = 0.25f;
inline constexpr float HandWasteRightPadding = 1.6f; // the waste's fan reaches 0.5 from the edge
inline constexpr float HandBottomPadding = 0.35f;
inline constexpr float TableauBottomPadding = 0.35f;
inline constexpr float TableWidth = 7 * CardWidth + 6 * TableauSpacing + 2 * TableauPadding;
// The least height the layout shows (TableViewLandscapeLayout::FoundationColumnHeight): on a screen wider
// than TableWidth : FoundationColumnHeight, about 1.9 : 1, the view widens to keep this height.
inline constexpr float FoundationColumnHeight = 2 * FoundationTopPadding + 4 * CardHeight + 3 * FoundationSpacing;
} // namespace landscape

// Card views.
inline constexpr float FlipTime = 0.3f;
inline constexpr float WrongTime = 0.06f;
inline constexpr float WrongRotateAngle = 6;
inline constexpr float BlobScale = 1.1f;    // the shadow reaches about 10 pixels beyond the card
inline constexpr float BlobDrop = -0.04f;

// The table's colour where no background is drawn: the felt's green.
inline constexpr engine::Color TableColor{0.13f, 0.47f, 0.27f, 1};

// HUD and panels, in UI units. The canvases' reference resolutions are the least room the UI of each
// orientation has: a canvas is as wide as its reference, as the table fills the screen's width, and on a
// screen wider than the reference as tall as it, as the landscape table then keeps its least height.
// Either way a UI unit keeps its size against the cards. A portrait screen is taller than wide, so its
// canvas is always 1080 wide.
inline constexpr engine::Vec2 PortraitReference{1080, 1080};
inline constexpr engine::Vec2 LandscapeReference{
    1920, 1920 * landscape::FoundationColumnHeight / landscape::TableWidth}; // 1920 x 1020.5
inline constexpr float UiPerWorldPortrait = PortraitReference.x / portrait::TableWidth;
inline constexpr float UiPerWorldLandscape = LandscapeReference.x / landscape::TableWidth;
inline constexpr float LabelFontSize = 40;
inline constexpr float CaptionFontSize = 26;
inline constexpr float ButtonSize = 100;
inline constexpr float AdBannerHeight = 150; // the banner strip of the house ads, along the bottom edge

} // namespace klondike::scene
