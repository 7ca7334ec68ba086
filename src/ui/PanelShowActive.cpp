#include "ui/PanelShowActive.h"

#include "engine/core/GameObject.h"

namespace klondike {

bool PanelShowActive::IsShown() const { return Content && Content->ActiveSelf(); }

void PanelShowActive::Show()
{
    if (Content)
        Content->SetActive(true);
}

void PanelShowActive::Hide()
{
    if (Content)
        Content->SetActive(false);
}

} // namespace klondike
