#pragma once

namespace klondike {

class IBackButtonHandler;
class PanelShowBase;

// A panel that covers the table (the result screen, the statistics, the themes shop): shown, it takes the
// back key and the banner strip shows under it; hidden, it gives the back key back and the banner goes.
//
//     void StatsPanel::Show() { ...; ShowCoveringPanel(PanelShow.Get(), *this); }
void ShowCoveringPanel(PanelShowBase* show, IBackButtonHandler& panel);
void HideCoveringPanel(PanelShowBase* show, IBackButtonHandler& panel);

} // namespace klondike
