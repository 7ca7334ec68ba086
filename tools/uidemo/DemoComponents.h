#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace uidemo {

// What happened in the demo, in order, as "<object>.<event>" lines; the bridge's dump reports it.
struct DemoJournal {
    static void Note(std::string line);
    static const std::vector<std::string>& Lines();
    static void Clear();
};

// On a world tile: notes every pointer event; a drag carries the tile under the pointer, and on release
// it glides back to where it was. Its status label says what happened last.
class TapReporter : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    engine::Text* Status = nullptr;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Note(const char* event);

    engine::Vec3 start;
    int clicks = 0;
};

// Counts the presses of a button on a label.
class PressCounter : public engine::Component {
public:
    engine::Button* Target = nullptr;
    engine::Text* Label = nullptr;
    int Presses() const { return presses; }

protected:
    void Start() override;

private:
    int presses = 0;
};

// On a rich-text label: a press over a link names it on the status label; a press beside the links says so.
class LinkReporter : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Text* Status = nullptr;
    const std::string& LastLink() const { return lastLink; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    std::string lastLink;
};

} // namespace uidemo
