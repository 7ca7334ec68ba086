// The script command parser: each line of the input as the script player reads it. A line either parses or
// fails with a ScriptError (any other exception ends the run), and a parsed command's own text parses to
// the same command.
#include "FuzzSupport.h"

#include "engine/script/ScriptCommand.h"

#include <string>

using engine::ScriptCommand;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Start();
    const std::string_view text = fuzz::Text(data, size);
    int lineNumber = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::optional<ScriptCommand> command;
        try {
            command = ScriptCommand::Parse(line, lineNumber);
        } catch (const engine::ScriptError& error) {
            FUZZ_EXPECT(std::string_view(error.what()).starts_with("line "), "an error names its line", error.what());
            continue;
        }
        if (!command)
            continue;
        FUZZ_EXPECT(command->line == lineNumber, "a command knows its line", std::string(line));
        FUZZ_EXPECT(!command->Verb().empty() && !command->Where().empty(), "a command names itself", std::string(line));
        const std::optional<ScriptCommand> again = ScriptCommand::Parse(command->text, lineNumber);
        FUZZ_EXPECT(again && again->action == command->action && again->text == command->text,
            "a command's text parses to the same command", std::string(line));
    }
    return 0;
}
