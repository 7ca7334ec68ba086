#pragma once

// A test of the real game as a separate process on a data folder of its own:
//
//     class MyTest : public testing_support::GameProcessFixture {};
//     TEST_F(MyTest, Something) { auto game = Start(); game->Send("tap-pile Hand"); ... }
//
// Data() is the game's data folder (in a temporary folder removed after the test; it need not exist before
// the game starts); Start stores the player's consent there (GiveConsent), so the game passes its consent
// screen on to the table, runs the game and waits until its table is at rest after the first deal or
// resume (as a player who has taken today's daily bonus, unless told TodaysBonus::Offered). StartAsStored
// leaves the stored record as it is: without consent the game waits on the consent screen. AnalyticsLines
// and AnalyticsNames read back the events the game logged there; the game logs none unless the player's
// record holds their consent.

#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Run by a TEST_F, or a TEST_P of a subclass that adds ::testing::WithParamInterface.
class GameProcessFixture : public ::testing::Test {
protected:
    std::filesystem::path Data() const { return folder.Path() / "data"; }

    std::unique_ptr<GameProcess> Start(std::vector<std::string> extra = {"--seed", "3"}, std::string size = "1080x1920",
        TodaysBonus bonus = TodaysBonus::Taken)
    {
        GiveConsent();
        return StartAsStored(std::move(extra), std::move(size), bonus);
    }

    std::unique_ptr<GameProcess> StartAsStored(std::vector<std::string> extra = {"--seed", "3"},
        std::string size = "1080x1920", TodaysBonus bonus = TodaysBonus::Taken)
    {
        auto game = std::make_unique<GameProcess>(Data(), std::move(extra), std::move(size), bonus);
        game->Send("idle");
        return game;
    }

    // Stores the player's consent to the privacy terms in the data folder's store file, as accepting the
    // consent screen does, keeping whatever else the file holds.
    void GiveConsent() const
    {
        constexpr const char* RecordKey = "SolitaireGameData";
        const std::filesystem::path file = Data() / "prefs.json";
        engine::Json prefs = engine::Json::object();
        if (std::ifstream in(file); in)
            prefs = engine::Json::parse(in);
        engine::Json record = prefs.contains(RecordKey) ? engine::Json::parse(prefs[RecordKey].get<std::string>())
                                                        : engine::Json::object();
        record["Consent"] = true;
        prefs[RecordKey] = record.dump();
        std::filesystem::create_directories(Data());
        std::ofstream(file) << prefs.dump();
    }

    // The lines of analytics.jsonl, in order.
    std::vector<engine::Json> AnalyticsLines() const
    {
        std::vector<engine::Json> lines;
        std::ifstream in(Data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                lines.push_back(engine::Json::parse(line));
        return lines;
    }

    // Their event names.
    std::vector<std::string> AnalyticsNames() const
    {
        std::vector<std::string> names;
        for (const engine::Json& line : AnalyticsLines())
            names.push_back(line.at("event").get<std::string>());
        return names;
    }

private:
    TempFolder folder;
};

} // namespace testing_support
