#include "logic/GameStateJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace klondike {
namespace {

using engine::Json;

Json CardToJson(Card card)
{
    Json json = Json::object();
    json["Rank"] = static_cast<int32_t>(card.Rank);
    json["Suit"] = static_cast<int32_t>(card.Suit);
    return json;
}

Json PileToJson(const CardPile& pile)
{
    Json list = Json::array();
    for (Card card : pile)
        list.push_back(CardToJson(card));
    Json json = Json::object();
    json["List"] = std::move(list);
    return json;
}

Json RefToJson(ContainerRef ref)
{
    Json json = Json::object();
    json["Type"] = static_cast<int32_t>(ref.Type);
    json["Id"] = ref.Id;
    return json;
}

Json CommandToJson(const GameCommand& command)
{
    Json json = Json::object();
    json["Type"] = static_cast<int32_t>(command.Type);
    json["From"] = RefToJson(command.From);
    json["To"] = RefToJson(command.To);
    json["Card"] = CardToJson(command.Card);
    json["OpenAction"] = static_cast<int32_t>(command.OpenAction);
    json["OpenLastInFrom"] = command.OpenLastInFrom;
    return json;
}

// Reading: a value in the wrong shape throws BadField with its path, which FromJson turns into the reason.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const char* what)
{
    throw BadField(fmt::format("{} {}", path, what));
}

// The value under key, or nullptr when the key is absent (the field then keeps its default).
const Json* Member(const Json& object, const std::string& path, const char* key)
{
    if (!object.is_object())
        Fail(path, "is not an object");
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int32_t ReadInt(const Json& value, const std::string& path)
{
    if (!value.is_number_integer())
        Fail(path, "is not an integer");
    if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)
                                   : (value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX))
        Fail(path, "is out of range");
    return static_cast<int32_t>(value.get<int64_t>());
}

// An enumeration value between 0 and last.
template <class Enum>
void ReadEnum(const Json& object, const std::string& path, const char* key, Enum last, Enum& field)
{
    if (const Json* value = Member(object, path, key)) {
        const std::string where = path + "." + key;
        const int32_t raw = ReadInt(*value, where);
        if (raw < 0 || raw > static_cast<int32_t>(last))
            Fail(where, "is no known value");
        field = static_cast<Enum>(raw);
    }
}

void ReadBool(const Json& object, const std::string& path, const char* key, bool& field)
{
    if (const Json* value = Member(object, path, key)) {
        if (!value->is_boolean())
            Fail(path + "." + key, "is not a boolean");
        field = value->get<bool>();
    }
}

Card ReadCard(const Json& json, const std::string& path)
{
    Card card;
    ReadEnum(json, path, "Rank", CardRank::King, card.Rank);
    ReadEnum(json, path, "Suit", CardSuit::Clubs, card.Suit);
    return card;
}

CardPile ReadPile(const Json& json, const std::string& path)
{
    CardPile pile;
    const Json* list = Member(json, path, "List");
    if (!list)
        return pile;
    if (!list->is_array())
        Fail(path + ".List", "is not an array");
    pile.List.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i)
        pile.Add(ReadCard((*list)[i], fmt::format("{}.List[{}]", path, i)));
    return pile;
}

void ReadPileField(const Json& object, const char* key, CardPile& field)
{
    if (const Json* value = Member(object, "GameState", key))
        field = ReadPile(*value, key);
}

template <size_t N>
void ReadPiles(const Json& object, const char* key, std::array<CardPile, N>& field)
{
    const Json* value = Member(object, "GameState", key);
    if (!value)
        return;
    if (!value->is_array())
        Fail(key, "is not an array");
    if (value->size() != N)
        Fail(key, fmt::format("holds {} piles, not {}", value->size(), N).c_str());
    for (size_t i = 0; i < N; ++i)
        field[i] = ReadPile((*value)[i], fmt::format("{}[{}]", key, i));
}

ContainerRef ReadRef(const Json& object, const std::string& path, const char* key)
{
    ContainerRef ref;
    if (const Json* value = Member(object, path, key)) {
        const std::string where = path + "." + key;
        ReadEnum(*value, where, "Type", ContainerType::Waste, ref.Type);
        if (const Json* id = Member(*value, where, "Id"))
            ref.Id = ReadInt(*id, where + ".Id");
    }
    return ref;
}

GameCommand ReadCommand(const Json& json, const std::string& path)
{
    GameCommand command;
    ReadEnum(json, path, "Type", GameCommandType::ResetHand, command.Type);
    command.From = ReadRef(json, path, "From");
    command.To = ReadRef(json, path, "To");
    if (const Json* card = Member(json, path, "Card"))
        command.Card = ReadCard(*card, path + ".Card");
    ReadEnum(json, path, "OpenAction", GameCommand::CardOpenAction::Close, command.OpenAction);
    ReadBool(json, path, "OpenLastInFrom", command.OpenLastInFrom);
    return command;
}

GameState ReadState(const Json& json)
{
    if (!json.is_object())
        Fail("GameState", "is not an object");
    GameState state;
    ReadBool(json, "GameState", "WinningDeal", state.WinningDeal);
    ReadPiles(json, "Foundations", state.Foundations);
    ReadPiles(json, "Tableau", state.Tableau);
    ReadPileField(json, "Hand", state.Hand);
    ReadPileField(json, "Waste", state.Waste);
    ReadPileField(json, "OpenCards", state.OpenCards);
    if (const Json* commands = Member(json, "GameState", "Commands")) {
        if (!commands->is_array())
            Fail("Commands", "is not an array");
        state.Commands.reserve(commands->size());
        for (size_t i = 0; i < commands->size(); ++i)
            state.Commands.push_back(ReadCommand((*commands)[i], fmt::format("Commands[{}]", i)));
    }
    if (const Json* time = Member(json, "GameState", "TimeInSeconds")) {
        if (!time->is_number())
            Fail("TimeInSeconds", "is not a number");
        const double seconds = time->get<double>();
        if (!std::isfinite(seconds) || std::fabs(seconds) > std::numeric_limits<float>::max())
            Fail("TimeInSeconds", "is out of range");
        state.TimeInSeconds = static_cast<float>(seconds);
    }
    return state;
}

} // namespace

engine::Json GameStateJson::ToJson(const GameState& state)
{
    Json json = Json::object();
    json["WinningDeal"] = state.WinningDeal;
    Json foundations = Json::array();
    for (const CardPile& pile : state.Foundations)
        foundations.push_back(PileToJson(pile));
    json["Foundations"] = std::move(foundations);
    Json tableau = Json::array();
    for (const CardPile& pile : state.Tableau)
        tableau.push_back(PileToJson(pile));
    json["Tableau"] = std::move(tableau);
    json["Hand"] = PileToJson(state.Hand);
    json["Waste"] = PileToJson(state.Waste);
    json["OpenCards"] = PileToJson(state.OpenCards);
    Json commands = Json::array();
    for (const GameCommand& command : state.Commands)
        commands.push_back(CommandToJson(command));
    json["Commands"] = std::move(commands);
    // Held as a float value so the compact writer gives its shortest float text ("0", "12.5", "0.1").
    json["TimeInSeconds"] = static_cast<double>(state.TimeInSeconds);
    return json;
}

std::string GameStateJson::ToText(const GameState& state)
{
    return engine::DumpCompact(ToJson(state));
}

engine::Result<GameState> GameStateJson::FromJson(const engine::Json& json)
{
    try {
        return ReadState(json);
    } catch (const BadField& bad) {
        return engine::Failure(bad.what());
    } catch (const nlohmann::json::exception& bad) { // not expected: every value is type-checked first
        return engine::Failure(bad.what());
    }
}

engine::Result<GameState> GameStateJson::FromText(std::string_view text)
{
    const engine::Result<engine::Json> json = engine::ParseJson(text);
    if (!json)
        return engine::Failure("not JSON: " + json.error());
    return FromJson(json.value());
}

} // namespace klondike
