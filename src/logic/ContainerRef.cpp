#include "logic/ContainerRef.h"

namespace klondike {

std::string_view ToString(ContainerType type)
{
    switch (type) {
    case ContainerType::Foundation: return "Foundation";
    case ContainerType::Tableau: return "Tableau";
    case ContainerType::Hand: return "Hand";
    case ContainerType::Waste: return "Waste";
    }
    return {};
}

std::string ContainerRef::ToString() const
{
    std::string text(klondike::ToString(Type));
    if (Type == ContainerType::Hand || Type == ContainerType::Waste)
        return text;
    return text + std::to_string(Id);
}

std::optional<ContainerRef> ContainerRef::FromString(std::string_view name)
{
    if (name == "Hand")
        return ContainerRef(ContainerType::Hand);
    if (name == "Waste")
        return ContainerRef(ContainerType::Waste);
    for (int32_t id = 0; id < 4; ++id)
        if (name == ContainerRef(ContainerType::Foundation, id).ToString())
            return ContainerRef(ContainerType::Foundation, id);
    for (int32_t id = 0; id < 7; ++id)
        if (name == ContainerRef(ContainerType::Tableau, id).ToString())
            return ContainerRef(ContainerType::Tableau, id);
    return std::nullopt;
}

} // namespace klondike
