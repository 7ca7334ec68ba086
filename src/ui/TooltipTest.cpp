#include "ui/TooltipTest.h"

#include "ui/Tooltip.h"

#include "engine/input/PointerEventData.h"

namespace klondike {

void TooltipTest::OnPointerDown(engine::PointerEventData& eventData)
{
    if (Tooltip* tooltip = Tooltip::Instance())
        tooltip->Show(Text, eventData.Position, true);
}

} // namespace klondike
