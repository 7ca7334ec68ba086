#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

#include <functional>

namespace klondike {

// Keeps the shows' figures fitted to the screen: Fit is called with the visible part of the table (world
// units, centred on 0, 0) before the first frame and again in the first frame after it changes (a resized
// window, a turned device). The scene sets Fit; it writes the show components' lengths.
class AllCardsAnimScreenFit : public engine::Component {
public:
    std::function<void(const engine::Rect& visibleWorld)> Fit;

protected:
    void Start() override { Refit(); }
    void Update() override { Refit(); }

private:
    void Refit();

    engine::Rect fitted;
};

} // namespace klondike
