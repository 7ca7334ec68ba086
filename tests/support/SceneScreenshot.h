#pragma once

// A picture of the scene running in this process, for a person to look at: when KLONDIKE_SCREENSHOTS
// names a folder, the current frame is drawn and saved there as NAME; otherwise nothing happens.

#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

inline void SaveSceneScreenshot(engine::Window& window, const std::string& name)
{
    const char* folder = std::getenv("KLONDIKE_SCREENSHOTS");
    if (!folder || !*folder)
        return;
    std::filesystem::create_directories(folder);
    engine::Renderer2D::DrawNow(window.Device());
    EXPECT_TRUE(window.Device().SavePng(std::filesystem::path(folder) / name)) << name;
    engine::Renderer2D::RequestRedraw(); // what the device holds was never presented
}

} // namespace testing_support
