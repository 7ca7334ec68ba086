#include "table/TableViewLandscapeLayout.h"

#include "table/TableView.h"
#include "table/WorldRect.h"

#include <algorithm>

namespace klondike {

float TableViewLandscapeLayout::FoundationColumnHeight() const
{
    const auto count = static_cast<float>(View ? View->FoundationAnchors.size() : 4);
    return 2 * FoundationTopPadding + count * CardHeight + std::max(0.0f, count - 1) * FoundationSpacing;
}

void TableViewLandscapeLayout::SetupLayout()
{
    // The table's width fills the screen, unless the screen is so wide that the foundation column would
    // not fit its height: then the view widens just enough for it, the columns staying in the middle.
    WorldRect::SetScreenWidthWorld(TableWidth());
    const engine::Rect fitted = WorldRect::GetScreenRectWorld();
    if (fitted.height > 0 && fitted.height < FoundationColumnHeight())
        WorldRect::SetScreenWidthWorld(FoundationColumnHeight() * fitted.width / fitted.height);
    const engine::Rect visible = WorldRect::GetScreenRectWorld();
    const float w = visible.width / 2;    // the screen's edges: the foundations, the waste and the stock
    const float tableW = TableWidth() / 2; // the columns' margins
    const float h = visible.height / 2;

    const float tableauY = h - TableauTopPadding - CardHeight / 2;
    for (size_t i = 0; i < View->TableauAnchors.size(); ++i)
        View->TableauAnchors[i]->SetPosition({ColumnX(-tableW, i), tableauY, 0});
    for (size_t i = 0; i < View->FoundationAnchors.size(); ++i) {
        const float y = h - FoundationTopPadding - static_cast<float>(i) * (CardHeight + FoundationSpacing) - CardHeight / 2;
        View->FoundationAnchors[i]->SetPosition({-w + FoundationLeftPadding + CardWidth / 2, y, 0});
    }
    const float rightX = w - HandWasteRightPadding - CardWidth / 2;
    View->HandAnchor->SetPosition({rightX, -h + HandBottomPadding + CardHeight / 2, 0});
    View->WasteAnchor->SetPosition({rightX, tableauY, 0});
    View->TableauBottom = -h + TableauBottomPadding + CardHeight / 2;
}

} // namespace klondike
