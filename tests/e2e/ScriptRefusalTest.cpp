// A script line the game refuses, through the real game: a count past its bound, or a line of megabytes,
// ends the run at once with the script's failure code and a short message naming the line.
#include "support/GameProcessFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

constexpr int ScriptFailure = 3; // engine::ScriptPlayer::FailureExitCode

class ScriptRefusalTest : public testing_support::GameProcessFixture {};

// The line of the log that holds part, or "".
std::string LogLineWith(const std::string& log, const std::string& part)
{
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos)
            return line;
    return {};
}

TEST_F(ScriptRefusalTest, ACountPastItsBoundOrAHugeLineEndsTheGamePromptly)
{
    struct Case {
        std::string line;    // the script's second line, after Start's idle
        std::string message; // the start of the script's error
    };
    const Case cases[] = {
        {"drag 10 10 20 20 2000000000", "line 2 'drag 10 10 20 20 2000000000': STEPS must be from 1 to 3600"},
        {"frames " + std::string(5 << 20, '9'), "line 2 'frames 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const auto started = std::chrono::steady_clock::now();
        auto game = Start();
        game->Send(c.line);
        EXPECT_EQ(game->Wait(), ScriptFailure);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60)) << "the game ends promptly";
        const std::string log = game->Log();
        const std::string error = LogLineWith(log, "script stdin: ");
        EXPECT_NE(error.find(c.message), std::string::npos) << log.substr(0, 4000);
        EXPECT_LT(error.size(), 300u) << "a long line is quoted by its start";
        EXPECT_LT(log.size(), 64u << 10);
    }
}

} // namespace
