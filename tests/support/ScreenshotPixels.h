#pragma once

// A screenshot the game wrote, read back for a test to compare what two frames drew at some place:
//
//     ScreenshotPixels before(path1), after(path2);
//     EXPECT_GT(ScreenshotPixels::Difference(before, after, x, y, 12), 20);

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class ScreenshotPixels {
public:
    explicit ScreenshotPixels(const std::filesystem::path& file)
    {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded)
            throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba)
            throw std::runtime_error("cannot convert " + file.string());
        width = rgba->w;
        height = rgba->h;
        pixels.resize(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            std::copy(row, row + static_cast<size_t>(width) * 4, pixels.begin() + static_cast<size_t>(y) * width * 4);
        }
        SDL_FreeSurface(rgba);
    }

    int Width() const { return width; }
    int Height() const { return height; }

    // The mean difference of the red, green and blue values of the two pictures over the square of the
    // given half side around (x, y) (window pixels, clipped to the picture), from 0 to 255.
    static double Difference(const ScreenshotPixels& a, const ScreenshotPixels& b, int x, int y, int half)
    {
        if (a.width != b.width || a.height != b.height)
            throw std::runtime_error("the screenshots differ in size");
        long total = 0;
        long count = 0;
        for (int py = std::max(0, y - half); py <= std::min(a.height - 1, y + half); ++py)
            for (int px = std::max(0, x - half); px <= std::min(a.width - 1, x + half); ++px)
                for (int c = 0; c < 3; ++c) {
                    const size_t at = (static_cast<size_t>(py) * a.width + px) * 4 + c;
                    total += std::abs(int{a.pixels[at]} - int{b.pixels[at]});
                    ++count;
                }
        return count ? static_cast<double>(total) / count : 0;
    }

private:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

} // namespace testing_support
