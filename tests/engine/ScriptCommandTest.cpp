#include "engine/script/ScriptCommand.h"

#include "support/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;
using Kind = ScriptCommand::Kind;

TEST(ScriptCommandTest, ReadsEveryCommand)
{
    struct Case {
        const char* line;
        Kind kind;
    };
    const Case cases[] = {
        {"frames 5", Kind::Frames}, {"seconds 1.5", Kind::Seconds}, {"tap 10 20", Kind::Tap},
        {"drag 1 2 3 4", Kind::Drag}, {"drag 1 2 3 4 7", Kind::Drag}, {"tap-card KH", Kind::TapCard},
        {"drag-card 9S Tableau3", Kind::DragCard}, {"idle", Kind::Idle}, {"tap-pile Hand", Kind::TapPile},
        {"press Undo", Kind::Press}, {"key back", Kind::KeyBack}, {"focus lost", Kind::FocusLost},
        {"focus gained", Kind::FocusGained}, {"resize 960 540", Kind::Resize}, {"rotate", Kind::Rotate},
        {"screenshot shot.png", Kind::Screenshot}, {"dump -", Kind::Dump}, {"dump out.json", Kind::Dump},
        {"quit", Kind::Quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<ScriptCommand> command = ScriptCommand::Parse(c.line, 4);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->line, 4);
        EXPECT_EQ(command->text, c.line);
    }
}

TEST(ScriptCommandTest, KeepsTheArguments)
{
    const ScriptCommand drag = *ScriptCommand::Parse("  drag 10 20.5 30 40  ", 1);
    EXPECT_EQ(drag.from, (Vec2{10, 20.5f}));
    EXPECT_EQ(drag.to, (Vec2{30, 40}));
    EXPECT_EQ(drag.count, ScriptCommand::DefaultDragSteps);
    EXPECT_EQ(ScriptCommand::Parse("drag 0 0 1 1 3", 1)->count, 3);
    EXPECT_EQ(ScriptCommand::Parse("frames 12", 1)->count, 12);
    EXPECT_EQ(ScriptCommand::Parse("seconds 0.25", 1)->seconds, 0.25f);
    const ScriptCommand cardDrag = *ScriptCommand::Parse("drag-card 10H Foundation0", 1);
    EXPECT_EQ(cardDrag.name, "10H");
    EXPECT_EQ(cardDrag.pile, "Foundation0");
    const ScriptCommand resize = *ScriptCommand::Parse("resize 960 540", 1);
    EXPECT_EQ(resize.width, 960);
    EXPECT_EQ(resize.height, 540);
    EXPECT_EQ(ScriptCommand::Parse("press Play Again", 1)->name, "Play Again") << "a name may hold blanks";
    EXPECT_EQ(ScriptCommand::Parse("screenshot /tmp/a b.png", 1)->path, "/tmp/a b.png");
}

TEST(ScriptCommandTest, SkipsBlankLinesAndComments)
{
    EXPECT_FALSE(ScriptCommand::Parse("", 1));
    EXPECT_FALSE(ScriptCommand::Parse("   \t", 1));
    EXPECT_FALSE(ScriptCommand::Parse("# deal, then wait", 1));
    EXPECT_FALSE(ScriptCommand::Parse("  # indented", 1));
}

TEST(ScriptCommandTest, RejectsWhatItCannotReadNamingTheLine)
{
    const char* bad[] = {
        "jump 3", "frames", "frames -1", "frames x", "seconds -2", "tap 10", "tap 10 y", "tap 1 2 3",
        "drag 1 2 3", "drag 1 2 3 4 0", "tap-card", "drag-card KH", "idle now", "press", "key escape",
        "focus maybe", "resize 0 10", "resize 10", "screenshot", "dump", "quit now", "seconds nan",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        try {
            ScriptCommand::Parse(line, 9);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("line 9"), std::string::npos) << message;
            EXPECT_NE(message.find(line), std::string::npos) << message;
        }
    }
}
