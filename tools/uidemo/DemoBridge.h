#pragma once

#include "engine/script/ScriptGameBridge.h"

namespace uidemo {

// Scripted play's view of the demo: the world tiles stand in for cards and piles (by object name), the
// demo is idle when no tween runs, and dump reports the labels and the journal of events.
class DemoBridge : public engine::ScriptGameBridge {
public:
    Target CardTarget(const std::string& card) override;
    Target PileTarget(const std::string& pile) override;
    bool IsIdle() override;
    engine::Json Dump() override;
    bool CanRotate() override { return true; }
};

} // namespace uidemo
