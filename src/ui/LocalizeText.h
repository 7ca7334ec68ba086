#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace klondike {

// Fills the label on its own object with the text of Tag in the player's language, once, when the label
// is first shown. The language never changes within a run, so it does not listen for changes.
class LocalizeText : public engine::Component {
public:
    std::string Tag; // set by the scene assembly

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Text* text = nullptr; // the label on the same object; borrowed
};

} // namespace klondike
