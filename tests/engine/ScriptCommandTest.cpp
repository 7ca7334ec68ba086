#include "engine/script/ScriptCommand.h"

#include "support/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;
using Command = ScriptCommand;

namespace {

// The message Parse throws for the line, or "" when it accepts it.
std::string ErrorOf(std::string_view line, int lineNumber = 7)
{
    try {
        Command::Parse(line, lineNumber);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(ScriptCommandTest, ReadsEveryCommand)
{
    struct Case {
        const char* line;
        Command::Action action;
    };
    const Case cases[] = {
        {"frames 5", Command::Frames{5}}, {"seconds 1.5", Command::Seconds{1.5f}}, {"tap 10 20", Command::Tap{{10, 20}}},
        {"drag 1 2 3 4", Command::Drag{{1, 2}, {3, 4}, Command::DefaultDragSteps}},
        {"drag 1 2 3 4 7", Command::Drag{{1, 2}, {3, 4}, 7}}, {"tap-card KH", Command::TapCard{"KH"}},
        {"drag-card 9S Tableau3", Command::DragCard{"9S", "Tableau3"}}, {"idle", Command::Idle{}},
        {"tap-pile Hand", Command::TapPile{"Hand"}}, {"press Undo", Command::Press{"Undo"}}, {"key back", Command::KeyBack{}},
        {"focus lost", Command::Focus{false}}, {"focus gained", Command::Focus{true}},
        {"resize 960 540", Command::Resize{960, 540}}, {"rotate", Command::Rotate{}},
        {"screenshot shot.png", Command::Screenshot{"shot.png"}}, {"dump -", Command::Dump{"-"}},
        {"dump out.json", Command::Dump{"out.json"}}, {"quit", Command::Quit{}},
        {"clock +2d", Command::MoveClock{2 * 24 * 60, std::nullopt}}, {"clock -5h", Command::MoveClock{-5 * 60, std::nullopt}},
        {"clock +30m", Command::MoveClock{30, std::nullopt}},
        {"clock set 2027-03-28T01:30", Command::MoveClock{0, engine::DateTime::FromCivil(2027, 3, 28, 1, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<ScriptCommand> command = Command::Parse(c.line, 4);
        ASSERT_TRUE(command);
        EXPECT_TRUE(command->action == c.action) << "read as alternative " << command->action.index();
        EXPECT_EQ(command->line, 4);
        EXPECT_EQ(command->text, c.line);
    }
}

TEST(ScriptCommandTest, AClockMoveIsASignedCountOfDaysHoursOrMinutesOrALocalTime)
{
    const char* refused[] = {"clock", "clock 2d", "clock +2", "clock +d", "clock +2w", "clock +1.5h", "clock ++2d",
        "clock +36501d", "clock set", "clock set 2027-02-30T10:00", "clock set 2027-03-28T01:30+02:00",
        "clock set tomorrow", "clock +2d extra"};
    for (const char* line : refused) {
        SCOPED_TRACE(line);
        EXPECT_THROW(Command::Parse(line, 1), engine::ScriptError);
    }
    EXPECT_EQ(std::get<Command::MoveClock>(Command::Parse("clock -36500d", 1)->action).minutes, -36500LL * 24 * 60);
}

TEST(ScriptCommandTest, KeepsTheArguments)
{
    const ScriptCommand drag = *Command::Parse("  drag 10 20.5 30 40  ", 1);
    EXPECT_EQ(std::get<Command::Drag>(drag.action).from, (Vec2{10, 20.5f}));
    EXPECT_EQ(std::get<Command::Drag>(drag.action).to, (Vec2{30, 40}));
    EXPECT_EQ(std::get<Command::Drag>(drag.action).steps, Command::DefaultDragSteps);
    EXPECT_EQ(std::get<Command::Drag>(Command::Parse("drag 0 0 1 1 3", 1)->action).steps, 3);
    EXPECT_EQ(std::get<Command::Frames>(Command::Parse("frames 12", 1)->action).count, 12);
    EXPECT_EQ(std::get<Command::Seconds>(Command::Parse("seconds 0.25", 1)->action).seconds, 0.25f);
    const auto cardDrag = std::get<Command::DragCard>(Command::Parse("drag-card 10H Foundation0", 1)->action);
    EXPECT_EQ(cardDrag.card, "10H");
    EXPECT_EQ(cardDrag.pile, "Foundation0");
    const auto resize = std::get<Command::Resize>(Command::Parse("resize 960 540", 1)->action);
    EXPECT_EQ(resize.width, 960);
    EXPECT_EQ(resize.height, 540);
    EXPECT_EQ(std::get<Command::Press>(Command::Parse("press Play Again", 1)->action).object, "Play Again")
        << "a name may hold blanks";
    EXPECT_EQ(std::get<Command::Screenshot>(Command::Parse("screenshot /tmp/a b.png", 1)->action).path, "/tmp/a b.png");
    EXPECT_EQ(Command::Parse("tap-card\tKH", 1)->Verb(), "tap-card");
}

TEST(ScriptCommandTest, SkipsBlankLinesAndComments)
{
    EXPECT_FALSE(Command::Parse("", 1));
    EXPECT_FALSE(Command::Parse("   \t", 1));
    EXPECT_FALSE(Command::Parse("# deal, then wait", 1));
    EXPECT_FALSE(Command::Parse("  # indented", 1));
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
            Command::Parse(line, 9);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("line 9"), std::string::npos) << message;
            EXPECT_NE(message.find(line), std::string::npos) << message;
        }
    }
}

TEST(ScriptCommandTest, AMistakeInAnArgumentShowsTheVerbsUsage)
{
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"frames", "line 7 'frames': expected 'frames N'"},
        {"frames x", "line 7 'frames x': N 'x' is not a whole number; usage: frames N"},
        {"drag 1 2 3 4 0", "line 7 'drag 1 2 3 4 0': STEPS must be from 1 to 3600; usage: drag X1 Y1 X2 Y2 [STEPS]"},
        {"focus maybe", "line 7 'focus maybe': 'maybe' is neither 'lost' nor 'gained'; usage: focus lost|gained"},
        {"jump 3", "line 7 'jump 3': unknown command 'jump'; the commands are frames, seconds, tap, drag, tap-card,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(ErrorOf(c.line).find(c.message), std::string::npos) << ErrorOf(c.line);
    }
}

TEST(ScriptCommandTest, RefusesCountsDurationsAndNamesPastTheirBounds)
{
    const std::string longName(Command::MaxNameLength + 1, 'K');
    struct Case {
        std::string line;
        std::string message; // after "line 7 '<line>': "
    };
    const Case cases[] = {
        {"frames 216001", "N must be from 0 to 216000; usage: frames N"},
        {"frames 2000000000", "N must be from 0 to 216000"},
        {"frames 99999999999999999999999", "N must be from 0 to 216000"}, // past what any integer type holds
        {"seconds 3600.5", "S must be from 0 to 3600; usage: seconds S"},
        {"seconds 1e300", "S must be from 0 to 3600"},
        {"seconds 1e400", "S must be from 0 to 3600"}, // past what a double holds
        {"drag 10 10 20 20 2000000000", "STEPS must be from 1 to 3600; usage: drag X1 Y1 X2 Y2 [STEPS]"},
        {"drag 10 10 20 20 3601", "STEPS must be from 1 to 3600"},
        {"drag 0 0 0 -1e9", "Y2 must be from -100000 to 100000"},
        {"tap 1e38 0", "X must be from -100000 to 100000; usage: tap X Y"},
        {"resize 16385 10", "W must be from 1 to 16384"},
        {"resize 10 3000000000", "H must be from 1 to 16384"},
        {"tap-card " + longName, "CARD '" + longName.substr(0, 80) + "...' is longer than 80 bytes; usage: tap-card CARD"},
        {"drag-card KH " + longName, "PILE '" + longName.substr(0, 80) + "...' is longer than 80 bytes"},
        {"tap-pile " + longName, "PILE '" + longName.substr(0, 80) + "...' is longer than 80 bytes"},
        {"press Play " + longName, "NAME 'Play " + longName.substr(0, 75) + "...' is longer than 80 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string message = ErrorOf(c.line);
        EXPECT_NE(message.find("line 7 "), std::string::npos) << message;
        EXPECT_NE(message.find("': " + c.message), std::string::npos) << message;
    }
}

TEST(ScriptCommandTest, AcceptsCountsDurationsAndNamesUpToTheirBounds)
{
    const std::string longestName(Command::MaxNameLength, 'K');
    const std::string lines[] = {
        "frames 216000", "seconds 3600", "drag -100000 -100000 100000 100000 3600", "tap 100000 -100000",
        "resize 16384 16384", "tap-card " + longestName, "press " + longestName,
        "screenshot /tmp/" + std::string(Command::MaxLineLength - 16, 'p') /* a line of the longest */,
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 60));
        EXPECT_EQ(ErrorOf(line), "");
    }
}

TEST(ScriptCommandTest, AMessageQuotesALongLineByItsStart)
{
    const std::string fiveMegabytes(5 << 20, '9');
    const std::string cases[] = {
        "frames " + fiveMegabytes,                               // longer than any line may be
        "frames " + std::string(Command::MaxLineLength - 7, 'x'), // a line of the longest, with a long word
        "jump" + std::string(8000, 'p'),                         // an unknown verb
        "key " + std::string(8000, 'q'),
        "focus " + std::string(8000, 'r'),
    };
    for (const std::string& line : cases) {
        SCOPED_TRACE(line.substr(0, 60));
        const std::string message = ErrorOf(line, 3);
        ASSERT_NE(message, "");
        EXPECT_EQ(message.rfind("line 3 '" + line.substr(0, 80) + "...': ", 0), 0u) << message;
        EXPECT_LT(message.size(), 400u) << message;
    }
    EXPECT_NE(ErrorOf("frames " + fiveMegabytes).find("the line is longer than 8192 bytes"), std::string::npos);
}

TEST(ScriptCommandTest, AQuoteIsCutAtAWholeCharacter)
{
    const std::string accent = "\xC3\xA9"; // é, two bytes
    EXPECT_EQ(ScriptQuote("short"), "'short'");
    EXPECT_EQ(ScriptQuote(std::string(80, 'a')), "'" + std::string(80, 'a') + "'");
    EXPECT_EQ(ScriptQuote(std::string(81, 'a')), "'" + std::string(80, 'a') + "...'");
    EXPECT_EQ(ScriptQuote(std::string(79, 'a') + accent + "b"), "'" + std::string(79, 'a') + "...'")
        << "the accent's second byte would be the 81st";
    EXPECT_EQ(ScriptQuote(std::string(78, 'a') + accent + "b"), "'" + std::string(78, 'a') + accent + "...'");
}
