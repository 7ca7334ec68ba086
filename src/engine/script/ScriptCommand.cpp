#include "engine/script/ScriptCommand.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Reads the commands of one line, failing with the line's number and text.
class LineReader {
public:
    LineReader(std::string_view text, int number) : text(text), number(number), words(Words(text)) {}

    const std::string_view& Word(size_t i) const { return words[i]; }
    size_t Count() const { return words.size(); }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw ScriptError(fmt::format("line {} '{}': {}", number, text, problem));
    }

    void Expect(size_t count, std::string_view usage) const
    {
        if (words.size() != count)
            Fail(fmt::format("expected '{}'", usage));
    }

    template <class T>
    T Number(size_t i, std::string_view what) const
    {
        T value{};
        const std::string_view word = words[i];
        const auto [ptr, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || ptr != word.data() + word.size())
            Fail(fmt::format("{} '{}' is not a number", what, word));
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(value))
                Fail(fmt::format("{} '{}' is not a number", what, word));
        return value;
    }

    // Everything after the first word, as written (a path or an object name may hold blanks).
    std::string Rest() const
    {
        const size_t afterCommand = static_cast<size_t>(words[0].data() - text.data()) + words[0].size();
        return std::string(Trim(text.substr(afterCommand)));
    }

private:
    std::string_view text;
    int number;
    std::vector<std::string_view> words;
};

} // namespace

std::optional<ScriptCommand> ScriptCommand::Parse(std::string_view rawLine, int lineNumber)
{
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == '#')
        return std::nullopt;
    const LineReader reader(line, lineNumber);
    ScriptCommand command;
    command.line = lineNumber;
    command.text = std::string(line);
    const std::string_view verb = reader.Word(0);

    if (verb == "frames") {
        reader.Expect(2, "frames N");
        command.kind = Kind::Frames;
        command.count = reader.Number<int>(1, "N");
        if (command.count < 0)
            reader.Fail("N must not be negative");
    } else if (verb == "seconds") {
        reader.Expect(2, "seconds S");
        command.kind = Kind::Seconds;
        command.seconds = reader.Number<float>(1, "S");
        if (command.seconds < 0)
            reader.Fail("S must not be negative");
    } else if (verb == "tap") {
        reader.Expect(3, "tap X Y");
        command.kind = Kind::Tap;
        command.from = {reader.Number<float>(1, "X"), reader.Number<float>(2, "Y")};
    } else if (verb == "drag") {
        if (reader.Count() != 5 && reader.Count() != 6)
            reader.Fail("expected 'drag X1 Y1 X2 Y2 [STEPS]'");
        command.kind = Kind::Drag;
        command.from = {reader.Number<float>(1, "X1"), reader.Number<float>(2, "Y1")};
        command.to = {reader.Number<float>(3, "X2"), reader.Number<float>(4, "Y2")};
        command.count = reader.Count() == 6 ? reader.Number<int>(5, "STEPS") : DefaultDragSteps;
        if (command.count < 1)
            reader.Fail("STEPS must be at least 1");
    } else if (verb == "tap-card") {
        reader.Expect(2, "tap-card CARD");
        command.kind = Kind::TapCard;
        command.name = std::string(reader.Word(1));
    } else if (verb == "drag-card") {
        reader.Expect(3, "drag-card CARD PILE");
        command.kind = Kind::DragCard;
        command.name = std::string(reader.Word(1));
        command.pile = std::string(reader.Word(2));
    } else if (verb == "idle") {
        reader.Expect(1, "idle");
        command.kind = Kind::Idle;
    } else if (verb == "tap-pile") {
        reader.Expect(2, "tap-pile PILE");
        command.kind = Kind::TapPile;
        command.name = std::string(reader.Word(1));
    } else if (verb == "press") {
        if (reader.Count() < 2)
            reader.Fail("expected 'press NAME'");
        command.kind = Kind::Press;
        command.name = reader.Rest();
    } else if (verb == "key") {
        reader.Expect(2, "key back");
        if (reader.Word(1) != "back")
            reader.Fail(fmt::format("the only key is 'back', not '{}'", reader.Word(1)));
        command.kind = Kind::KeyBack;
    } else if (verb == "focus") {
        reader.Expect(2, "focus lost|gained");
        if (reader.Word(1) == "lost")
            command.kind = Kind::FocusLost;
        else if (reader.Word(1) == "gained")
            command.kind = Kind::FocusGained;
        else
            reader.Fail("expected 'focus lost' or 'focus gained'");
    } else if (verb == "resize") {
        reader.Expect(3, "resize W H");
        command.kind = Kind::Resize;
        command.width = reader.Number<int>(1, "W");
        command.height = reader.Number<int>(2, "H");
        if (command.width < 1 || command.height < 1 || command.width > 16384 || command.height > 16384)
            reader.Fail("the size must be from 1 to 16384 pixels each way");
    } else if (verb == "rotate") {
        reader.Expect(1, "rotate");
        command.kind = Kind::Rotate;
    } else if (verb == "screenshot") {
        if (reader.Count() < 2)
            reader.Fail("expected 'screenshot PATH'");
        command.kind = Kind::Screenshot;
        command.path = reader.Rest();
    } else if (verb == "dump") {
        if (reader.Count() < 2)
            reader.Fail("expected 'dump PATH' or 'dump -'");
        command.kind = Kind::Dump;
        command.path = reader.Rest();
    } else if (verb == "quit") {
        reader.Expect(1, "quit");
        command.kind = Kind::Quit;
    } else {
        reader.Fail(fmt::format("unknown command '{}'", verb));
    }
    return command;
}

} // namespace engine
