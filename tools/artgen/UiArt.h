#pragma once

#include "Catalogue.h"
#include "Paint.h"

#include <functional>
#include <optional>
#include <string>

namespace artgen {

// Registers one picture of the interface.
void AddUiPicture(Catalogue& catalogue, const std::string& path, int width, int height, const std::string& section,
                  const std::string& purpose, std::optional<NineSlice> nineSlice,
                  std::function<void(Image&)> draw);

// The same for a picture drawn with the svg-cards deck.
void AddUiDeckPicture(Catalogue& catalogue, const std::string& path, int width, int height, const std::string& section,
                      const std::string& purpose, std::function<void(Image&, const SvgDeck&)> draw);

// The palette of the interface.
inline constexpr Colour UiGreen = Colour::Hex(0x34b45a);
inline constexpr Colour UiBlue = Colour::Hex(0x2f86e0);
inline constexpr Colour UiOrange = Colour::Hex(0xf39a1e);
inline constexpr Colour UiRed = Colour::Hex(0xe24a3b);
inline constexpr Colour UiGrey = Colour::Hex(0x9aa3ae);
inline constexpr Colour UiGold = Colour::Hex(0xf5c33b);
inline constexpr Colour UiInk = Colour::Hex(0x2d3440);

// A coin of gold `radius` in size at (cx, cy): rim, face and an embossed star.
void DrawCoin(cairo_t* cr, double cx, double cy, double radius);

// The tick of the item in use: a white check on a green disc.
void DrawTickBadge(cairo_t* cr, double cx, double cy, double radius);

} // namespace artgen
