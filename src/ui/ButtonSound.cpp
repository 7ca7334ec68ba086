#include "ui/ButtonSound.h"

#include "ui/SoundsManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace klondike {

void ButtonSound::Awake()
{
    engine::Button* button = Owner().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("ButtonSound: the object '" + Owner().Name() + "' has no Button");
        return;
    }
    click = button->OnClick.SubscribeScoped([] {
        if (SoundsManager* sounds = SoundsManager::Instance())
            sounds->PlayButtonClick();
    });
}

} // namespace klondike
