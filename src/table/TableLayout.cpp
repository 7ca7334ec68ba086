#include "table/TableLayout.h"

#include "table/OrientationManager.h"

namespace klondike {

float TableLayout::TableWidth() const
{
    return 7 * CardWidth + 6 * TableauSpacing + 2 * TableauPadding;
}

float TableLayout::ColumnX(float left, size_t column) const
{
    return left + TableauPadding + static_cast<float>(column) * (CardWidth + TableauSpacing) + CardWidth / 2;
}

void TableLayout::Start()
{
    if (!View)
        return;
    if (OrientationManager* orientation = OrientationManager::Instance())
        subscription = orientation->OnOrientationChange.SubscribeScoped([this] { OnOrientationChange(); });
    OnOrientationChange();
}

void TableLayout::OnOrientationChange()
{
    const OrientationManager* orientation = OrientationManager::Instance();
    if (View && orientation && orientation->IsPortrait() == forPortrait)
        SetupLayout();
}

} // namespace klondike
