#pragma once

#include "Image.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

class SvgDeck;

// Borders of a nine-slice picture in pixels: the corners keep their size, the edges and the centre stretch.
struct NineSlice {
    int left;
    int top;
    int right;
    int bottom;
};

// What a picture may draw from besides code: the svg-cards deck (absent when no picture needs it).
struct Inputs {
    const SvgDeck* deck = nullptr;
};

// One picture the game loads, written as <path>.png into the resources folder.
struct Picture {
    std::string path;    // resource path without extension, "UI/Coin"
    int width = 0;
    int height = 0;
    std::string section; // heading of the manifest and the contact sheet
    std::string purpose; // one line for the manifest
    std::optional<NineSlice> nineSlice;
    std::function<void(Image&, const Inputs&)> draw;
    bool needsDeck = false;
    // Pictures that share a manifest row are listed once: "CardFaces/Classic/<card>". Empty: the path.
    std::string manifestRow;
    // Shown on the contact sheet (one of each kind is enough: a face set shows each rank once).
    bool onContactSheet = true;
    // Shown there on the green of the table instead of a grey checkerboard (white, translucent art).
    bool sheetOnFelt = false;
};

// One sound clip, written as <path>.wav: 16-bit mono PCM at SampleRate.
struct Sound {
    std::string path;
    std::string purpose;
    std::function<std::vector<float>()> synthesize; // samples from -1 to 1
};

inline constexpr int SampleRate = 44100;

struct Catalogue {
    std::vector<Picture> pictures;
    std::vector<Sound> sounds;
};

// Everything artgen makes, in manifest order.
Catalogue BuildCatalogue();

// The parts of the catalogue, one per source file.
void AddClassicFaces(Catalogue& catalogue);
void AddLargePrintFaces(Catalogue& catalogue);
void AddFourColourFaces(Catalogue& catalogue);
void AddCardBacks(Catalogue& catalogue);
void AddTableArt(Catalogue& catalogue);
void AddFeltBackground(Catalogue& catalogue);
void AddSkyBackground(Catalogue& catalogue);
void AddValleyBackground(Catalogue& catalogue);
void AddAutumnBackground(Catalogue& catalogue);
void AddSeasideBackground(Catalogue& catalogue);
void AddUiPanels(Catalogue& catalogue);
void AddUiIcons(Catalogue& catalogue);
void AddUiPictures(Catalogue& catalogue);
void AddEffects(Catalogue& catalogue);
void AddAppIcon(Catalogue& catalogue);
void AddSounds(Catalogue& catalogue);

} // namespace artgen
