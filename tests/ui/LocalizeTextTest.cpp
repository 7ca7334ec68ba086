#include "ui/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using klondike::LocalizeText;
using testing_support::DataSandbox;
using testing_support::FixedFrames;

namespace {

engine::GameObject* MakeLabel(const char* name, const char* tag, bool withText = true)
{
    return engine::GameObject::Instantiate([&](engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        if (withText)
            object->AddComponent<engine::Text>()->SetText("placeholder");
        object->AddComponent<LocalizeText>()->Tag = tag;
        return object;
    });
}

class LocalizeTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sandbox.WriteResource("Localization/en/localization",
            R"({"Tags":[{"Tag":"settings_title","Text":"Settings"}]})");
    }
    DataSandbox sandbox;
    FixedFrames frames;
};

} // namespace

TEST_F(LocalizeTextTest, LabelShowsTheTextOfItsTagOnceShown)
{
    engine::GameObject* label = MakeLabel("Title", "settings_title");
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "placeholder");
    frames.Run();
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Settings");
}

TEST_F(LocalizeTextTest, HiddenLabelIsFilledWhenFirstShownAndUnknownTagShowsItself)
{
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    engine::GameObject* label = MakeLabel("Missing", "no_such_tag");
    label->GetTransform().SetParent(&panel->GetTransform());
    frames.Run();
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "placeholder");
    panel->SetActive(true);
    frames.Run();
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "no_such_tag");
}

TEST_F(LocalizeTextTest, ObjectWithoutALabelIsReportedNotFatal)
{
    testing_support::LogCapture log;
    MakeLabel("Bare", "settings_title", false);
    frames.Run();
    EXPECT_TRUE(log.HasErrorContaining("'Bare' finds no label"));
}
