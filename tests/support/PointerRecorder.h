#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"

#include <string>
#include <vector>

namespace testing_support {

// Writes every pointer event it receives to a shared journal as "<label>.<event>", and keeps the data of
// the last one.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    engine::PointerEventData last;

    void OnPointerDown(engine::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(engine::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(engine::PointerEventData& e) override { Note("end", e); }

private:
    void Note(const char* event, const engine::PointerEventData& e)
    {
        last = e;
        if (journal)
            journal->push_back(label + "." + event);
    }
};

} // namespace testing_support
