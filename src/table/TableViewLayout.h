#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace klondike {

class TableView;

// The portrait table: the foundations and the stock in a row along the top, the waste left of the stock,
// the seven columns below. It fits the camera to the table's width and places the anchors of its View
// whenever the orientation manager reports a new screen while the screen is portrait.
class TableViewLayout : public engine::Component {
public:
    // Set in the scene; world units.
    float CardWidth = 2.0f;
    float CardHeight = 2.8f;
    float TableauSpacing = 0;       // between two columns
    float TableauPadding = 0;       // left of the first column and right of the last
    float HandWasteSpacing = 0;     // between the waste and the stock
    float FoundationTopPadding = 0; // from the top of the screen to the top of the foundation row
    float TableauTopPadding = 0;    // from the top of the screen to the top of the columns
    // From the bottom of the screen to the lowest card edge a column may reach (room for the HUD).
    float TableauBottomPadding = 0;
    TableView* View = nullptr;

    // Table width W = 7 CardWidth + 6 TableauSpacing + 2 TableauPadding.
    float TableWidth() const;
    void SetupLayout();
    void OnOrientationChange();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken subscription;
};

} // namespace klondike
