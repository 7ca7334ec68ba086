#include "themes/ThemeItemConfig.h"

namespace klondike {

std::string ToString(ThemeItemType type)
{
    switch (type) {
    case ThemeItemType::Background:
        return "Background";
    case ThemeItemType::CardFace:
        return "CardFace";
    case ThemeItemType::CardBack:
        return "CardBack";
    }
    return "ThemeItemType(" + std::to_string(static_cast<int32_t>(type)) + ")";
}

} // namespace klondike
