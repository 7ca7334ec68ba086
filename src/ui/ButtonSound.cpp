#include "ui/ButtonSound.h"

#include "ui/SoundsManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace klondike {

void ButtonSound::Awake()
{
    button = Owner().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("ButtonSound: the object '" + Owner().Name() + "' has no Button");
        return;
    }
    click = button->OnClick.Subscribe([] {
        if (SoundsManager* sounds = SoundsManager::Instance())
            sounds->PlayButtonClick();
    });
}

void ButtonSound::OnDestroy()
{
    if (engine::Button* own = button.Get())
        own->OnClick.Unsubscribe(click);
}

} // namespace klondike
