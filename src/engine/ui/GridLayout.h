#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Places the active children of its object in a grid, in sibling order: rows from the top down, each row
// from the left, cells of CellSize UI units with Spacing between them and Padding inside the object's
// rectangle. Columns fixes the cells per row; 0 fits as many as the width takes (at least one). Each
// child's rectangle is anchored and pivoted at its top-left corner and sized to its cell; inactive
// children take no cell. The canvas applies it before laying out the children, so a new tile, a removed
// one or a changed order shows in the next frame. A tile that should be bigger than its cell can scale
// its own Transform: the grid only writes anchors, pivot, size and anchored position.
class GridLayout : public Component {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { cellSize = value; }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { spacing = value; }
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { padding = value; }
    int Columns() const { return columns; }
    void SetColumns(int value) { columns = value; }

    // The columns used for the object's current width.
    int ColumnCount() const;
    // The width and height the active children need, padding included.
    Vec2 PreferredSize() const;
    // Places the children now.
    void Apply();

    // Applies the enabled grid of the object, if it has one (the layout passes call this).
    static void ApplyTo(GameObject& object);

private:
    int ActiveChildren() const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Padding padding;
    int columns = 0;
};

} // namespace engine
