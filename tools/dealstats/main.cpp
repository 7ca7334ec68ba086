// dealstats: plays N deals of each kind (winnable and random) with the hint policy and prints the share
// won, the moves per won deal and the speed.
//
//     dealstats [--deals N] [--seed S] [--threads T] [--solve [--nodes L]]
//
// With --solve it solves the deals instead (see SolveStats.h).
//
// The deals are made one after another from the process-wide generator, so a seed gives the same deals
// every run; playing them uses no random numbers, so they are played on several threads at once and the
// figures do not depend on the number of threads.

#include "DealPlayer.h"
#include "SolveStats.h"

#include "engine/base/Random.h"
#include "logic/GameRules.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace {

constexpr int32_t MaxMovesPerDeal = 5000;
// Deals made ahead and then played in parallel; bounds the memory of a long run.
constexpr int64_t DealsPerBatch = 4096;

struct Options {
    int64_t Deals = 1000;
    std::optional<uint64_t> Seed;
    int32_t Threads = 0; // 0: one per processor
    bool Solve = false;
    int64_t Nodes = 0;   // solver node limit per deal; 0: its default
};

struct KindStats {
    int64_t Deals = 0;
    int64_t Won = 0;
    int64_t MovesOfWon = 0;
    int64_t GaveUp = 0;
    double Seconds = 0;
};

void PrintUsage(std::FILE* out)
{
    std::fputs("usage: dealstats [--deals N] [--seed S] [--threads T] [--solve [--nodes L]]\n"
               "  --deals N    deals of each kind to play (default 1000)\n"
               "  --seed S     seed of the random generator, for a repeatable run\n"
               "  --threads T  threads that play the deals (default: one per processor)\n"
               "  --solve      solve the deals instead: solvable share, unknown share, speed\n"
               "  --nodes L    with --solve, the solver's node limit per deal\n",
        out);
}

std::optional<uint64_t> ParseNumber(const char* text)
{
    if (!text || !*text || *text == '-')
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return value;
}

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            std::exit(0);
        }
        if (arg == "--solve") {
            options.Solve = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const std::optional<uint64_t> number = ParseNumber(value);
        if (arg == "--deals" && number && *number > 0 && *number <= 100'000'000) {
            options.Deals = static_cast<int64_t>(*number);
            ++i;
        } else if (arg == "--seed" && number) {
            options.Seed = *number;
            ++i;
        } else if (arg == "--threads" && number && *number > 0 && *number <= 256) {
            options.Threads = static_cast<int32_t>(*number);
            ++i;
        } else if (arg == "--nodes" && number && *number > 0 && *number <= 10'000'000'000) {
            options.Nodes = static_cast<int64_t>(*number);
            ++i;
        } else {
            const bool known = arg == "--deals" || arg == "--seed" || arg == "--threads" || arg == "--nodes";
            if (known)
                fmt::print(stderr, "dealstats: {} needs a number in range, not \"{}\"\n", arg, value ? value : "");
            else
                fmt::print(stderr, "dealstats: unknown argument \"{}\"\n", arg);
            PrintUsage(stderr);
            return std::nullopt;
        }
    }
    return options;
}

// Plays the deals on `threads` threads; the results land at the deals' own indices.
std::vector<dealstats::DealResult> PlayAll(const std::vector<klondike::GameState>& deals, int32_t threads)
{
    std::vector<dealstats::DealResult> results(deals.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < deals.size(); i = next++)
            results[i] = dealstats::PlayWithHints(deals[i], MaxMovesPerDeal);
    };
    std::vector<std::thread> workers;
    for (int32_t t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

KindStats PlayKind(bool winning, int64_t deals, int32_t threads)
{
    KindStats stats;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t done = 0; done < deals;) {
        const int64_t batch = std::min(DealsPerBatch, deals - done);
        std::vector<klondike::GameState> batchDeals;
        batchDeals.reserve(static_cast<size_t>(batch));
        for (int64_t i = 0; i < batch; ++i)
            batchDeals.push_back(winning ? klondike::GameRules::NewGameWinning() : klondike::GameRules::NewGameRandom());
        for (const dealstats::DealResult& result : PlayAll(batchDeals, threads)) {
            ++stats.Deals;
            if (result.Won) {
                ++stats.Won;
                stats.MovesOfWon += result.Moves;
            }
            if (result.GaveUp)
                ++stats.GaveUp;
        }
        done += batch;
    }
    stats.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

void PrintRow(const char* kind, const KindStats& stats)
{
    const double share = 100.0 * static_cast<double>(stats.Won) / static_cast<double>(stats.Deals);
    const std::string moves = stats.Won > 0
        ? fmt::format("{:.1f}", static_cast<double>(stats.MovesOfWon) / static_cast<double>(stats.Won))
        : std::string("-");
    fmt::print("{:<8} {:>8} {:>8} {:>7.2f}% {:>10} {:>8} {:>12.0f}\n", kind, stats.Deals, stats.Won, share, moves,
        stats.GaveUp, static_cast<double>(stats.Deals) / stats.Seconds);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options)
        return 2;
    if (options->Seed)
        engine::Random::Seed(*options->Seed);
    const int32_t threads = options->Threads > 0
        ? options->Threads
        : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));

    if (options->Solve) {
        fmt::print("dealstats: {} deals of each kind, seed {}\n", options->Deals,
            options->Seed ? std::to_string(*options->Seed) : std::string("random"));
        dealstats::RunSolveStats(dealstats::SolveRun{options->Deals, threads, options->Nodes});
        return 0;
    }
    fmt::print("dealstats: {} deals of each kind, seed {}, {} threads; hint policy (the hint, else turn the "
               "waste over)\n",
        options->Deals, options->Seed ? std::to_string(*options->Seed) : std::string("random"), threads);
    fmt::print("{:<8} {:>8} {:>8} {:>8} {:>10} {:>8} {:>12}\n", "kind", "deals", "won", "share", "moves/won",
        "gave up", "deals/s");
    const KindStats winning = PlayKind(true, options->Deals, threads);
    PrintRow("winning", winning);
    const KindStats random = PlayKind(false, options->Deals, threads);
    PrintRow("random", random);

    const double seconds = winning.Seconds + random.Seconds;
    fmt::print("{} deals in {:.2f} s: {:.0f} deals per second\n", winning.Deals + random.Deals, seconds,
        static_cast<double>(winning.Deals + random.Deals) / seconds);
    return 0;
}
