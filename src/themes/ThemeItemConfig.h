#pragma once

// The entries of the theme catalogues: table backgrounds, card-face sets and card backs. The three lists
// live in GameConfig; the player's selection and owned items refer to entries by Name alone, so names are
// unique across all three lists, and each list's first entry is the default item of its kind.

#include "engine/base/Json.h"

#include <cstdint>
#include <string>

namespace klondike {

enum class ThemeItemType : int32_t {
    Background = 0,
    CardFace = 1,
    CardBack = 2,
};

// "Background", "CardFace", "CardBack"; "ThemeItemType(<n>)" for a value outside the enumeration.
std::string ToString(ThemeItemType type);

struct ThemeItemConfig {
    ThemeItemType Type = ThemeItemType::Background; // the item's kind, stored in every entry
    std::string Name;                                // identifier: stored selection, art folder, event suffix
    int32_t Price = 0;                               // coins in the shop
};

struct ThemeBackgroundConfig : ThemeItemConfig {
    std::string Icon;     // sprite path of the shop tile's picture, e.g. "Backgrounds/Felt/Icon"
    std::string Template; // name of the background template registered in BackgroundTemplates
};

// Card faces and card backs; their art is found by Name under "CardFaces/<Name>/" and "CardBacks/<Name>".
struct ThemeCardConfig : ThemeItemConfig {};

ENGINE_JSON_RECORD(ThemeItemConfig, Type, Name, Price)
ENGINE_JSON_RECORD(ThemeBackgroundConfig, Type, Name, Price, Icon, Template)
ENGINE_JSON_RECORD(ThemeCardConfig, Type, Name, Price)

} // namespace klondike
