#pragma once

#include "Catalogue.h"
#include "Paint.h"

#include <functional>
#include <string>

namespace artgen {

// Registers "Backgrounds/<background>/<part>".
void AddBackgroundPicture(Catalogue& catalogue, const std::string& background, const std::string& part, int width,
                          int height, const std::string& purpose, std::function<void(Image&)> draw);

// Registers "Backgrounds/<background>/Icon", the shop tile's picture (200 x 280, rounded like a card):
// `scene` draws the background into a square image of any size; its middle strip is shown, and
// `decorate` (optional) adds the animated parts on top, on the 200 x 280 icon.
void AddBackgroundIcon(Catalogue& catalogue, const std::string& background, std::function<void(Image&)> scene,
                       std::function<void(cairo_t*)> decorate = {});

inline constexpr int IconWidth = 200;
inline constexpr int IconHeight = 280;

} // namespace artgen
