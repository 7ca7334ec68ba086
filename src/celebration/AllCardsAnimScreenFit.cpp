/*
 * Reports the visible world rectangle to Fit when it changes, ignoring one without area so that
 * fitted keeps the last usable value.
 */
#include "celebration/AllCardsAnimScreenFit.h"

#include "table/WorldRect.h"

namespace klondike {

void AllCardsAnimScreenFit::Refit()
{
    const engine::Rect visible = WorldRect::GetScreenRectWorld();
    if (visible == fitted || visible.width <= 0 || visible.height <= 0)
        return;
    fitted = visible;
    if (Fit)
        Fit(visible);
}

} // namespace klondike
