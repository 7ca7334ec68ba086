#include "engine/script/ScriptCommand.h"

#include "engine/script/ScriptLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

using Command = ScriptCommand;
using Action = ScriptCommand::Action;

// How much of a line or a word a message quotes.
constexpr size_t QuotedBytes = 80;

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Words x and x + 1 as a point in window pixels.
Vec2 Point(const ScriptLine& line, size_t x, std::string_view xName, std::string_view yName)
{
    return {static_cast<float>(line.Decimal(x, xName, -Command::MaxCoordinate, Command::MaxCoordinate)),
        static_cast<float>(line.Decimal(x + 1, yName, -Command::MaxCoordinate, Command::MaxCoordinate))};
}

Action ParseFrames(const ScriptLine& line)
{
    line.ExpectWords(2);
    return Command::Frames{line.Integer(1, "N", 0, Command::MaxFrames)};
}

Action ParseSeconds(const ScriptLine& line)
{
    line.ExpectWords(2);
    return Command::Seconds{static_cast<float>(line.Decimal(1, "S", 0, Command::MaxSeconds))};
}

Action ParseTap(const ScriptLine& line)
{
    line.ExpectWords(3);
    return Command::Tap{Point(line, 1, "X", "Y")};
}

Action ParseDrag(const ScriptLine& line)
{
    line.ExpectWords(5, 6);
    const Vec2 from = Point(line, 1, "X1", "Y1");
    const Vec2 to = Point(line, 3, "X2", "Y2");
    const int steps = line.WordCount() == 6 ? line.Integer(5, "STEPS", 1, Command::MaxDragSteps) : Command::DefaultDragSteps;
    return Command::Drag{from, to, steps};
}

Action ParseTapCard(const ScriptLine& line)
{
    line.ExpectWords(2);
    return Command::TapCard{line.Name(1, "CARD")};
}

Action ParseDragCard(const ScriptLine& line)
{
    line.ExpectWords(3);
    return Command::DragCard{line.Name(1, "CARD"), line.Name(2, "PILE")};
}

Action ParseIdle(const ScriptLine& line)
{
    line.ExpectWords(1);
    return Command::Idle{};
}

Action ParseTapPile(const ScriptLine& line)
{
    line.ExpectWords(2);
    return Command::TapPile{line.Name(1, "PILE")};
}

Action ParsePress(const ScriptLine& line)
{
    line.ExpectWordsAtLeast(2);
    return Command::Press{line.Rest("NAME", Command::MaxNameLength)};
}

Action ParseKey(const ScriptLine& line)
{
    line.ExpectWords(2);
    if (line.Word(1) != "back")
        line.Fail(fmt::format("the only key is 'back', not {}", ScriptQuote(line.Word(1))));
    return Command::KeyBack{};
}

Action ParseFocus(const ScriptLine& line)
{
    line.ExpectWords(2);
    if (line.Word(1) != "lost" && line.Word(1) != "gained")
        line.Fail(fmt::format("{} is neither 'lost' nor 'gained'", ScriptQuote(line.Word(1))));
    return Command::Focus{line.Word(1) == "gained"};
}

Action ParseResize(const ScriptLine& line)
{
    line.ExpectWords(3);
    return Command::Resize{line.Integer(1, "W", 1, Command::MaxWindowSize), line.Integer(2, "H", 1, Command::MaxWindowSize)};
}

Action ParseRotate(const ScriptLine& line)
{
    line.ExpectWords(1);
    return Command::Rotate{};
}

Action ParseScreenshot(const ScriptLine& line)
{
    line.ExpectWordsAtLeast(2);
    return Command::Screenshot{line.Rest("PATH", Command::MaxLineLength)};
}

Action ParseDump(const ScriptLine& line)
{
    line.ExpectWordsAtLeast(2);
    return Command::Dump{line.Rest("PATH", Command::MaxLineLength)};
}

// clock +Nd, +Nh, +Nm (or -N): moves the date-time clock; clock set TIME: sets its local time.
Action ParseClock(const ScriptLine& line)
{
    line.ExpectWords(2, 3);
    const std::string_view word = line.Word(1);
    if (word == "set") {
        line.ExpectWords(3);
        const std::optional<WallClockTime> time = WallClockTime::Parse(line.Word(2));
        if (!time || time->utcOffsetMinutes)
            line.Fail(fmt::format("{} is not a local time as YYYY-MM-DDTHH:MM[:SS]", ScriptQuote(line.Word(2))));
        return Command::MoveClock{0, time->time};
    }
    line.ExpectWords(2);
    const char unit = word.empty() ? '\0' : word.back();
    const int64_t perUnit = unit == 'd' ? 24 * 60 : unit == 'h' ? 60 : unit == 'm' ? 1 : 0;
    if (perUnit == 0 || word.size() < 3 || (word.front() != '+' && word.front() != '-'))
        line.Fail(fmt::format("{} is not a move such as +2d, -5h or +30m", ScriptQuote(word)));
    const std::string_view digits = word.substr(1, word.size() - 2);
    int64_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    const int64_t most = int64_t{Command::MaxClockDays} * 24 * 60 / perUnit;
    if (error != std::errc() || end != digits.data() + digits.size() || count > most)
        line.Fail(fmt::format("{} must move by at most {} days", ScriptQuote(word), Command::MaxClockDays));
    return Command::MoveClock{(word.front() == '-' ? -count : count) * perUnit, std::nullopt};
}

Action ParseQuit(const ScriptLine& line)
{
    line.ExpectWords(1);
    return Command::Quit{};
}

// The table of verbs, which Parse reads a line by: a new command is a row here.
struct VerbRow {
    std::string_view name;
    std::string_view usage; // as the messages show it
    Action (*parse)(const ScriptLine& line);
};

constexpr VerbRow Verbs[] = {
    {"frames", "frames N", ParseFrames},
    {"seconds", "seconds S", ParseSeconds},
    {"tap", "tap X Y", ParseTap},
    {"drag", "drag X1 Y1 X2 Y2 [STEPS]", ParseDrag},
    {"tap-card", "tap-card CARD", ParseTapCard},
    {"drag-card", "drag-card CARD PILE", ParseDragCard},
    {"idle", "idle", ParseIdle},
    {"tap-pile", "tap-pile PILE", ParseTapPile},
    {"press", "press NAME", ParsePress},
    {"key", "key back", ParseKey},
    {"focus", "focus lost|gained", ParseFocus},
    {"resize", "resize W H", ParseResize},
    {"rotate", "rotate", ParseRotate},
    {"screenshot", "screenshot PATH", ParseScreenshot},
    {"dump", "dump PATH|-", ParseDump},
    {"clock", "clock +Nd|+Nh|+Nm|-N...|set YYYY-MM-DDTHH:MM[:SS]", ParseClock},
    {"quit", "quit", ParseQuit},
};

std::string_view FirstWord(std::string_view text)
{
    return text.substr(0, text.find_first_of(" \t"));
}

std::string VerbNames()
{
    std::string names;
    for (const VerbRow& verb : Verbs)
        names += (names.empty() ? "" : ", ") + std::string(verb.name);
    return names;
}

} // namespace

std::string ScriptQuote(std::string_view text)
{
    if (text.size() <= QuotedBytes)
        return fmt::format("'{}'", text);
    size_t cut = QuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) // inside a UTF-8 character
        --cut;
    return fmt::format("'{}...'", text.substr(0, cut));
}

std::string ScriptLineLabel(int number, std::string_view text)
{
    return fmt::format("line {} {}", number, ScriptQuote(text));
}

std::string_view ScriptCommand::Verb() const
{
    return FirstWord(text);
}

std::string ScriptCommand::Where() const
{
    return ScriptLineLabel(line, text);
}

std::optional<ScriptCommand> ScriptCommand::Parse(std::string_view rawLine, int lineNumber)
{
    const std::string_view text = Trim(rawLine);
    if (rawLine.size() > MaxLineLength)
        throw ScriptError(
            fmt::format("{}: the line is longer than {} bytes", ScriptLineLabel(lineNumber, text), MaxLineLength));
    if (text.empty() || text.front() == '#')
        return std::nullopt;
    const std::string_view name = FirstWord(text);
    const auto verb = std::find_if(std::begin(Verbs), std::end(Verbs), [name](const VerbRow& row) { return row.name == name; });
    if (verb == std::end(Verbs))
        throw ScriptError(fmt::format("{}: unknown command {}; the commands are {}", ScriptLineLabel(lineNumber, text),
            ScriptQuote(name), VerbNames()));
    return ScriptCommand{lineNumber, std::string(text), verb->parse(ScriptLine(text, lineNumber, verb->usage))};
}

} // namespace engine
