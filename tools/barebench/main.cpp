// barebench: the game's table drawn with plain SDL2 calls, as a yardstick for the engine.
//
//   barebench --resources DIR [--font FILE] [--size WxH] [--frames N] [--no-shadows] [--screenshot PNG]
//             [--window --rest SECONDS]
//
// It opens a hidden window on SDL's dummy video driver with the software renderer (as the game's headless
// runs do), loads the Classic card faces, the blue back, the card shadow and the twelve pile outlines,
// opens a font and draws the table once: the felt picture stretched to cover the window as the game's table
// background is, the outlines, 52 cards with their shadows at
// the game's portrait card size, and a label. With --frames N it then draws N more frames in which every
// card moves, the label changing once a second as the game's clock does, and prints the median and the
// slowest frame in milliseconds. --screenshot saves the first frame as PNG, as the game's --screenshot
// does, so that a start-up measured to a saved first frame costs both programs the same. --window opens
// a real window with the accelerated renderer instead; --rest then keeps the table up for that many
// seconds, drawing it again once a second as a ticking clock would: the floor of a table at rest.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string resources;
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    int width = 1080;
    int height = 1920;
    int frames = 0;
    bool shadows = true;
    std::string screenshot;
    bool window = false;
    int restSeconds = 0;
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "barebench: %s\n", what.c_str());
    std::exit(1);
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--resources")
            options.resources = value();
        else if (arg == "--font")
            options.font = value();
        else if (arg == "--frames")
            options.frames = std::atoi(value().c_str());
        else if (arg == "--size") {
            const std::string size = value();
            if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2)
                Fail("--size needs WxH");
        } else if (arg == "--window")
            options.window = true;
        else if (arg == "--rest")
            options.restSeconds = std::atoi(value().c_str());
        else if (arg == "--screenshot")
            options.screenshot = value();
        else if (arg == "--no-shadows")
            options.shadows = false;
        else
            Fail("unknown option " + arg);
    }
    if (options.resources.empty())
        Fail("--resources DIR is needed");
    return options;
}

SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& file)
{
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface)
        Fail("cannot read " + file);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture)
        Fail("cannot make a texture of " + file);
    // Smooth scaling on a GPU; the software renderer (headless) samples the nearest texel, as the game does
    // there, since it smooths several times slower.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    SDL_SetTextureScaleMode(texture, info.flags & SDL_RENDERER_SOFTWARE ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

Label RenderLabel(SDL_Renderer* renderer, TTF_Font* font, const std::string& text)
{
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        Fail("cannot render the label");
    Label label{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return label;
}

struct Table {
    SDL_Texture* felt = nullptr;
    SDL_Rect feltPlace{}; // the square picture's place covering the window, centred
    std::vector<SDL_Texture*> faces;
    SDL_Texture* back = nullptr;
    SDL_Texture* shadow = nullptr;
    std::vector<SDL_Texture*> outlines;
};

// Card i of 52 at time t: seven columns fanned downwards, drifting sideways when t moves on.
SDL_FRect CardPlace(int i, double t, float unit)
{
    const int column = i % 7;
    const int row = i / 7;
    const float x = (0.2f + static_cast<float>(column) * 2.2f) * unit + static_cast<float>(std::sin(t + i) * 40.0);
    const float y = (4.55f + static_cast<float>(row) * 0.78f) * unit + static_cast<float>(std::cos(t + i) * 40.0);
    return {x, y, 2.0f * unit, 2.8f * unit};
}

void SaveScreenshot(SDL_Renderer* renderer, const std::string& file)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0
        || IMG_SavePNG(surface, file.c_str()) != 0)
        Fail("cannot save " + file);
    SDL_FreeSurface(surface);
}

// Draws a frame; presents it unless it is to be saved first (reading pixels back after a present is not
// reliable).
void Draw(SDL_Renderer* renderer, const Table& table, const Label& label, double t, float unit, bool shadows,
    const std::string& screenshot = {})
{
    SDL_SetRenderDrawColor(renderer, 33, 120, 69, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, table.felt, nullptr, &table.feltPlace);
    for (size_t i = 0; i < table.outlines.size(); ++i) {
        const SDL_FRect place{(0.2f + static_cast<float>(i % 7) * 2.2f) * unit, (i < 7 ? 4.55f : 1.3f) * unit,
            2.0f * unit, 2.8f * unit};
        SDL_RenderCopyF(renderer, table.outlines[i], nullptr, &place);
    }
    for (int i = 0; i < 52; ++i) {
        const SDL_FRect place = CardPlace(i, t, unit);
        if (shadows) {
            const SDL_FRect shadow{place.x - 0.1f * unit, place.y - 0.1f * unit, place.w * 1.1f, place.h * 1.1f};
            SDL_RenderCopyF(renderer, table.shadow, nullptr, &shadow);
        }
        SDL_RenderCopyF(renderer, i % 3 == 0 ? table.back : table.faces[static_cast<size_t>(i)], nullptr, &place);
    }
    const SDL_Rect where{40, 20, label.width, label.height};
    SDL_RenderCopy(renderer, label.texture, nullptr, &where);
    if (!screenshot.empty())
        SaveScreenshot(renderer, screenshot);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    if (!options.window)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail(SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0)
        Fail(TTF_GetError());
    SDL_Window* window = SDL_CreateWindow("barebench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, options.window ? 0 : SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, options.window ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer)
        Fail(SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    const std::string root = options.resources + "/";
    Table table;
    table.felt = LoadTexture(renderer, root + "Backgrounds/Felt/Felt.png");
    const int side = std::max(options.width, options.height);
    table.feltPlace = {(options.width - side) / 2, (options.height - side) / 2, side, side};
    const char* ranks = "A23456789TJQK";
    const char* suits = "HDSC";
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s)
            table.faces.push_back(LoadTexture(renderer, root + "CardFaces/Classic/" + ranks[r] + suits[s] + ".png"));
    table.back = LoadTexture(renderer, root + "CardBacks/BlueClassic.png");
    table.shadow = LoadTexture(renderer, root + "CardBlob.png");
    for (int i = 0; i < 7; ++i)
        table.outlines.push_back(LoadTexture(renderer, root + "Table/ColumnOutline.png"));
    for (const char* suit : {"Clubs", "Spades", "Diamonds", "Hearts"})
        table.outlines.push_back(LoadTexture(renderer, root + "Table/Foundation" + suit + ".png"));
    table.outlines.push_back(LoadTexture(renderer, root + "Table/StockOutline.png"));

    TTF_Font* font = TTF_OpenFont(options.font.c_str(), 40);
    if (!font)
        Fail("cannot open the font " + options.font);
    Label label = RenderLabel(renderer, font, "Moves 00     Time 00:00");

    const float unit = static_cast<float>(options.width) / 15.6f;
    Draw(renderer, table, label, 0, unit, options.shadows, options.screenshot);

    if (options.frames > 0) {
        std::vector<double> milliseconds;
        int shownSecond = 0;
        for (int frame = 1; frame <= options.frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame / 60 != shownSecond) {
                shownSecond = frame / 60;
                SDL_DestroyTexture(label.texture);
                char text[64];
                std::snprintf(text, sizeof text, "Moves 00     Time %02d:%02d", shownSecond / 60, shownSecond % 60);
                label = RenderLabel(renderer, font, text);
            }
            Draw(renderer, table, label, frame / 60.0, unit, options.shadows);
            const auto spent = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(std::chrono::duration<double, std::milli>(spent).count());
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        std::printf("frames %d median_ms %.3f worst_ms %.3f\n", options.frames, milliseconds[milliseconds.size() / 2],
            milliseconds.back());
    }

    for (int second = 1; second <= options.restSeconds; ++second) {
        const Uint32 due = SDL_GetTicks() + 1000;
        SDL_Event event;
        while (!SDL_TICKS_PASSED(SDL_GetTicks(), due))
            SDL_WaitEventTimeout(&event, static_cast<int>(due - SDL_GetTicks()));
        SDL_DestroyTexture(label.texture);
        char text[64];
        std::snprintf(text, sizeof text, "Moves 00     Time %02d:%02d", second / 60, second % 60);
        label = RenderLabel(renderer, font, text);
        Draw(renderer, table, label, 0, unit, options.shadows);
    }

    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
