#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/MathPrinters.h"
#include "support/PointerRecorder.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

using Journal = std::vector<std::string>;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.button.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.key.type = type;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    return e;
}

// A 200 x 200 window with a world box filling its top half, recording what reaches it.
class InputTest : public UiScene {
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        Time::Reset();
        GameObject* box = GameObject::Create("Box");
        box->GetTransform().SetPosition({0, 0.5f, 0});
        box->GetTransform().SetLocalScale({2, 1, 1});
        box->AddComponent<BoxCollider2D>();
        recorder = box->AddComponent<PointerRecorder>();
        recorder->journal = &journal;
        recorder->label = "box";
    }
    void TearDown() override
    {
        Time::Reset();
        UiScene::TearDown();
    }

    Journal journal;
    PointerRecorder* recorder = nullptr;
};

} // namespace

TEST_F(InputTest, TheLeftMouseButtonIsAPointerInWindowCoordinates)
{
    // Window y grows down: y 50 is in the top half, where the box is.
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50));
    EXPECT_EQ(recorder->last.Position, (Vec2{30, 150}));
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 50));
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 150));
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 150));
    EXPECT_EQ(journal, (Journal{"box.down", "box.up", "box.click"})) << "the bottom half has nothing";
}

TEST_F(InputTest, OtherButtonsAndDoubledEventsAreLeftOut)
{
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50, SDL_BUTTON_RIGHT));
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 50, SDL_BUTTON_RIGHT));
    // SDL doubles each touch as a mouse event; the finger events carry it.
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // And, on Android, each mouse event as a touch; the mouse events carry that.
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    Input::HandleEvent(fromMouse);
    fromMouse.type = SDL_FINGERUP;
    Input::HandleEvent(fromMouse);
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputTest, FingersArePointersOfTheirOwn)
{
    EventSystem::SetDragThreshold(10);
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f));
    EXPECT_EQ(recorder->last.Position, (Vec2{50, 150}));
    EXPECT_EQ(recorder->last.PointerId, 42);
    Input::HandleEvent(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f));
    Input::HandleEvent(Finger(SDL_FINGERUP, 42, 0.5f, 0.25f));
    EXPECT_EQ(journal, (Journal{"box.down", "box.begin", "box.drag", "box.up", "box.end"}));
}

TEST_F(InputTest, AnExclusiveMouseShutsOutTheOthers)
{
    Input::SetExclusiveMouse(7);
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50, SDL_BUTTON_LEFT, 0));
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 50, SDL_BUTTON_LEFT, 0));
    EXPECT_TRUE(journal.empty());
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50, SDL_BUTTON_LEFT, 7));
    Input::HandleEvent(MouseMotion(35, 50, 0)); // the real mouse moving meanwhile changes nothing
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 50, SDL_BUTTON_LEFT, 7));
    EXPECT_EQ(journal, (Journal{"box.down", "box.up", "box.click"}));
}

TEST_F(InputTest, EscapeAndTheAndroidBackKeyAreTheBackKeyForOneFrame)
{
    int raised = 0;
    const EventToken token = Input::BackPressed().Subscribe([&raised] { ++raised; });
    const SDL_Event keys[] = {
        Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
        Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK),
    };
    for (const SDL_Event& key : keys) {
        SCOPED_TRACE(key.key.keysym.scancode);
        Time::BeginFrame(0.016f);
        EXPECT_FALSE(Input::BackKeyDown());
        Input::HandleEvent(key);
        EXPECT_TRUE(Input::BackKeyDown());
        Time::BeginFrame(0.016f);
        EXPECT_FALSE(Input::BackKeyDown()) << "only in the frame it went down";
    }
    EXPECT_EQ(raised, 2);

    Time::BeginFrame(0.016f);
    Input::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true));
    Input::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
    Input::HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    EXPECT_FALSE(Input::BackKeyDown()) << "a held key's repeats, other keys and releases are no back key";
    EXPECT_EQ(raised, 2);
    Input::BackPressed().Unsubscribe(token);
}

TEST_F(InputTest, LosingFocusEndsAPressWithoutAClick)
{
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 50));
    SDL_Event focus{};
    focus.window.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleEvent(focus);
    Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, 50));
    EXPECT_EQ(journal, (Journal{"box.down", "box.up"}));
}
