#pragma once

// A test of the real game as a separate process on a data folder of its own:
//
//     class MyTest : public testing_support::GameProcessFixture {};
//     TEST_F(MyTest, Something) { auto game = Start(); game->Send("tap-pile Hand"); ... }
//
// Data() is the game's data folder (in a temporary folder removed after the test; it need not exist before
// the game starts); Start runs the game there and waits until its table is at rest after the first deal or
// resume.

#include "support/GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class GameProcessFixture : public ::testing::Test {
protected:
    std::filesystem::path Data() const { return folder.Path() / "data"; }

    std::unique_ptr<GameProcess> Start(std::vector<std::string> extra = {"--seed", "3"}, std::string size = "1080x1920")
    {
        auto game = std::make_unique<GameProcess>(Data(), std::move(extra), std::move(size));
        game->Send("idle");
        return game;
    }

private:
    TempFolder folder;
};

} // namespace testing_support
