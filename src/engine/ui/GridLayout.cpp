#include "engine/ui/GridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayout::ActiveChildren() const
{
    int count = 0;
    for (const Transform* child : GetTransform().Children())
        if (child->Owner().ActiveSelf() && child->Owner().GetComponent<RectTransform>())
            ++count;
    return count;
}

int GridLayout::ColumnCount() const
{
    if (columns > 0)
        return columns;
    const auto* rect = Owner().GetComponent<RectTransform>();
    const float width = rect ? rect->Size().x - padding.left - padding.right : 0;
    const float step = cellSize.x + spacing.x;
    const int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1;
    return std::max(1, fit);
}

Vec2 GridLayout::PreferredSize() const
{
    const int count = ActiveChildren();
    const int perRow = ColumnCount();
    const int usedColumns = std::min(count, perRow);
    const int rows = (count + perRow - 1) / perRow;
    auto span = [](int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f; };
    return {padding.left + padding.right + span(usedColumns, cellSize.x, spacing.x),
        padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayout::Apply()
{
    const int perRow = ColumnCount();
    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = child->Owner().GetComponent<RectTransform>();
        if (!rect || !child->Owner().ActiveSelf())
            continue;
        const int column = index % perRow;
        const int row = index / perRow;
        ++index;
        const Vec2 topLeft{padding.left + static_cast<float>(column) * (cellSize.x + spacing.x),
            -padding.top - static_cast<float>(row) * (cellSize.y + spacing.y)};
        // Only what differs is written, so a grid at rest costs no layout.
        if (rect->AnchorMin() != Vec2{0, 1} || rect->AnchorMax() != Vec2{0, 1})
            rect->SetAnchors({0, 1}, {0, 1});
        if (rect->Pivot() != Vec2{0, 1})
            rect->SetPivot({0, 1});
        if (rect->SizeDelta() != cellSize)
            rect->SetSizeDelta(cellSize);
        if (rect->AnchoredPosition() != topLeft)
            rect->SetAnchoredPosition(topLeft);
    }
}

void GridLayout::ApplyTo(GameObject& object)
{
    if (auto* grid = object.GetComponent<GridLayout>(); grid && grid->Enabled())
        grid->Apply();
}

} // namespace engine
