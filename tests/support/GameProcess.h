#pragma once

// The game as a separate process driven by scripted play on its standard input:
//
//     GameProcess game(dataFolder, {"--seed", "3"});
//     game.Send("idle");
//     engine::Json dump = game.Dump();   // "dump -", and its answer line
//     int code = game.Quit();            // "quit", then the exit code
//
// It runs KLONDIKE_EXE headless at 1080 x 1920 with a fixed step of 1/60 s and the given data folder;
// the game's log goes to a file of the data folder's parent, which failures print. With
// KLONDIKE_GAME_WINDOWED set (not "0") the game opens a real window on the video driver the environment
// names instead (the ctest PlayInRealWindow runs the scripted-play tests so under xvfb-run).
//
// Unless told TodaysBonus::Offered, the player has taken today's daily bonus already (see TodaysBonus.h),
// so its panel does not cover the table.

#include "support/TodaysBonus.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Whether the game runs in a real window rather than headless.
inline bool GameWindowed()
{
    const char* flag = std::getenv("KLONDIKE_GAME_WINDOWED");
    return flag && *flag && std::string(flag) != "0";
}

// Whether a start finds today's daily bonus still to be taken.
enum class TodaysBonus { Taken, Offered };

class GameProcess {
public:
    GameProcess(const std::filesystem::path& dataFolder, std::vector<std::string> extra = {},
        std::string size = "1080x1920", TodaysBonus bonus = TodaysBonus::Taken)
        : logFile(dataFolder.string() + ".log")
    {
        if (bonus == TodaysBonus::Taken)
            StoreBonusTakenToday(dataFolder);
        std::signal(SIGPIPE, SIG_IGN); // a game that ended must fail the test, not end it
        const bool windowed = GameWindowed();
        std::vector<std::string> arguments{KLONDIKE_EXE, "--size", size, "--fixed-dt", "0.0166667", "--data-dir",
            dataFolder.string(), "--script", "-"};
        if (!windowed)
            arguments.insert(arguments.begin() + 1, "--headless");
        arguments.insert(arguments.end(), extra.begin(), extra.end());

        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0)
            throw std::runtime_error("pipe failed");
        child = fork();
        if (child < 0)
            throw std::runtime_error("fork failed");
        if (child == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0)
                dup2(log, STDERR_FILENO);
            close(toGame[1]);
            close(fromGame[0]);
            if (!windowed)
                setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv;
            for (std::string& a : arguments)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        input = fdopen(toGame[1], "w");
        output = fdopen(fromGame[0], "r");
    }

    ~GameProcess()
    {
        if (input)
            fclose(input);
        if (child > 0 && !exited) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        if (output)
            fclose(output);
    }

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // One script line.
    void Send(const std::string& line)
    {
        std::fputs((line + "\n").c_str(), input);
        std::fflush(input);
    }

    // The game's dump after the commands sent so far. A game that ended without answering fails the test
    // with its log.
    engine::Json Dump()
    {
        Send("dump -");
        char buffer[1 << 16];
        std::string line;
        while (std::fgets(buffer, sizeof buffer, output)) {
            line += buffer;
            if (!line.empty() && line.back() == '\n')
                break;
        }
        if (line.empty()) {
            ADD_FAILURE() << "the game ended without a dump; its log:\n" << Log();
            return engine::Json();
        }
        return engine::Json::parse(line);
    }

    // Sends quit and returns the exit code.
    int Quit()
    {
        Send("quit");
        return Wait();
    }

    // Closes the script (the game ends as after quit) and returns the exit code.
    int Wait()
    {
        if (input) {
            fclose(input);
            input = nullptr;
        }
        int status = 0;
        waitpid(child, &status, 0);
        exited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Ends the process at once, as the system ends an app in the background: nothing more is stored.
    void Kill()
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        exited = true;
    }

    // The game's process id, while it runs (to read what the system says of it).
    pid_t Pid() const { return child; }

    std::string Log() const
    {
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // How often the game's log holds `text` so far.
    int LogCount(std::string_view text) const
    {
        const std::string log = Log();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
    }

private:
    std::string logFile;
    pid_t child = -1;
    bool exited = false;
    FILE* input = nullptr;
    FILE* output = nullptr;
};

} // namespace testing_support
