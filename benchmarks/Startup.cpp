// Start-up to the first drawn frame, headless at 1080 x 1920, of the game against barebench
// (tools/barebench), a plain SDL2 program that loads the same card art and a font and draws the table
// once. Each run is a whole process: from its start to its exit after the first frame, which both save as
// PNG (a headless run shows nothing until a picture is taken), so both pay the same for the picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

double RunSeconds(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -1;
}

void Measure(benchmark::State& state, const std::string& command)
{
    for (auto _ : state) {
        const double seconds = RunSeconds(command);
        if (seconds < 0) {
            state.SkipWithError(("failed: " + command).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

std::string Scratch(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("klondike-startup-" + name)).string();
}

void GameStartup(benchmark::State& state)
{
    const std::string data = Scratch("data");
    std::filesystem::remove_all(data);
    // A first start: no stored round, the player record made anew.
    Measure(state, "rm -rf " + data + " && " + std::string(KLONDIKE_EXE)
            + " --headless --size 1080x1920 --frames 1 --data-dir " + data + " --screenshot " + Scratch("game.png"));
    std::filesystem::remove_all(data);
}
BENCHMARK(GameStartup)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void BareStartup(benchmark::State& state)
{
    Measure(state, std::string(BAREBENCH_EXE) + " --resources " + KLONDIKE_BINARY_DIR + "/resources --screenshot "
        + Scratch("bare.png"));
}
BENCHMARK(BareStartup)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
