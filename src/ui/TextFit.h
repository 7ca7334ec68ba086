#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace klondike {

// Keeps the label on its own object within its rectangle: when its text is wider (or, wrapped, taller)
// than the rectangle, the font shrinks a step at a time until it fits or reaches MinFontSize. It fits the
// label when it is first shown, after the label got its text in the player's language (put it after the
// LocalizeText on the object), and again from the label's own size whenever the text or the rectangle's
// size changes (a turn of the screen gives a caption another width). A text that fits keeps its size.
// Labels that stand side by side can be made peers: each then shows the smallest size any of them needs.
class TextFit : public engine::Component {
public:
    float MinFontSize = 16; // UI units; set by the scene assembly
    std::vector<engine::Ref<TextFit>> Peers; // labels of the same row

    // Shrinks the label's font until the text fits its rectangle or the font reaches minFontSize.
    static void Fit(engine::Text& text, float minFontSize);

protected:
    void Start() override;
    void Update() override;

private:
    void Refit();

    engine::Text* text = nullptr; // the label on the same object; borrowed
    float fontSize = 0;           // the label's own size, before any shrinking
    float neededSize = 0;         // the size its own text fits at
    std::string fittedText;       // what the last fit saw
    engine::Vec2 fittedSize;
};

} // namespace klondike
