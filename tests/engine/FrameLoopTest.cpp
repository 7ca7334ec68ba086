#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"

#include "support/FixedFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> phases;

Routine NoteEveryFrame()
{
    for (;;) {
        co_await NextFrame();
        phases.push_back("routine");
    }
}

class Actor : public Component {
public:
    bool destroyInUpdate = false;

protected:
    void Start() override { StartRoutine(NoteEveryFrame()); }
    void Update() override
    {
        phases.push_back("update");
        if (destroyInUpdate)
            GameObject::Destroy(&Owner());
    }
    void OnDestroy() override { phases.push_back("destroyed"); }
};

} // namespace

TEST(FrameLoopTest, FrameRunsUpdatesThenRoutinesThenTweensThenDestruction)
{
    testing_support::FixedFrames frames;
    phases.clear();
    Actor* actor = GameObject::Create("Actor")->AddComponent<Actor>();
    Tweens::Value(nullptr, 0.0f, 1.0f, 10, [](float) { phases.push_back("tween"); });
    frames.Run(2);
    EXPECT_EQ(phases, (std::vector<std::string>{"update", "tween", "update", "routine", "tween"}))
        << "frame 1: the routine began in Start and waits a frame";
    phases.clear();
    actor->destroyInUpdate = true;
    frames.Run(1);
    EXPECT_EQ(phases, (std::vector<std::string>{"update", "tween", "destroyed"}))
        << "the routine of an object being destroyed is not resumed";
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(static_cast<float>(Time::TimeSinceStart()), 0.3f);
}
