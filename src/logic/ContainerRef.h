#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace klondike {

enum class ContainerType : int32_t {
    Foundation = 0, // built up by suit from Ace to King
    Tableau = 1,    // the seven columns
    Hand = 2,       // the stock, drawn from
    Waste = 3,      // the drawn cards
};

// "Foundation", "Tableau", "Hand", "Waste"; empty for a value that is no pile kind.
std::string_view ToString(ContainerType type);

// Names one pile of the table: a foundation id 0 to 3, a column index 0 to 6, or 0 for the stock and the
// waste.
struct ContainerRef {
    ContainerType Type = ContainerType::Foundation;
    int32_t Id = 0;

    constexpr ContainerRef() = default;
    constexpr explicit ContainerRef(ContainerType type) : Type(type) {}
    constexpr ContainerRef(ContainerType type, int32_t id) : Type(type), Id(id) {}

    constexpr bool operator==(const ContainerRef&) const = default;

    // "Hand", "Waste", "Foundation0" to "Foundation3", "Tableau0" to "Tableau6".
    std::string ToString() const;
    // The pile of such a name; none for anything else.
    static std::optional<ContainerRef> FromString(std::string_view name);
};

} // namespace klondike
