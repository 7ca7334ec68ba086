#pragma once

// Small game states for tests, written as text:
//
//     "Tableau2: 4C 9S | QH JS; Waste: KD; Foundation3: AH..5H; Hand: 2C 3C"
//
// Piles are separated by ";" and named as ContainerRef writes them (Hand, Waste, Foundation0-3,
// Tableau0-6). Cards are listed bottom to top by their short names; "AH..5H" is a run of one suit in
// rising (or, "KS..9S", falling) rank. In a column the cards before "|" lie face down, all others face up
// (a column without "|" is face up throughout); stock cards are face down, waste and foundation cards face
// up. OpenCards lists the face-up cards in the order written. "Rest: Hand" puts every card not named onto
// the stock, face down, in deck order (AH AD AS AC 2H ... with KC on top), for tests that need all 52.
// A mistake in the text throws std::invalid_argument naming it.

#include "logic/Card.h"
#include "logic/CardHelper.h"
#include "logic/ContainerRef.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameState.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::string_view TrimText(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

// "QH" -> the Queen of Hearts.
inline klondike::Card CardOf(std::string_view name)
{
    if (const std::optional<klondike::Card> card = klondike::CardHelper::FromShortName(name))
        return *card;
    throw std::invalid_argument("not a card: \"" + std::string(name) + "\"");
}

// "Tableau3" -> {Tableau, 3}.
inline klondike::ContainerRef PileOf(std::string_view name)
{
    if (const std::optional<klondike::ContainerRef> pile = klondike::ContainerRef::FromString(name))
        return *pile;
    throw std::invalid_argument("not a pile: \"" + std::string(name) + "\"");
}

// The cards of one token: a card or a run "AH..5H".
inline std::vector<klondike::Card> CardsOfToken(std::string_view token)
{
    const size_t dots = token.find("..");
    if (dots == std::string_view::npos)
        return {CardOf(token)};
    const klondike::Card first = CardOf(token.substr(0, dots));
    const klondike::Card last = CardOf(token.substr(dots + 2));
    if (first.Suit != last.Suit)
        throw std::invalid_argument("a run of two suits: \"" + std::string(token) + "\"");
    const int32_t from = static_cast<int32_t>(first.Rank);
    const int32_t to = static_cast<int32_t>(last.Rank);
    const int32_t step = from <= to ? 1 : -1;
    std::vector<klondike::Card> cards;
    for (int32_t rank = from;; rank += step) {
        cards.emplace_back(static_cast<klondike::CardRank>(rank), first.Suit);
        if (rank == to)
            break;
    }
    return cards;
}

inline klondike::GameState StateFromText(std::string_view text)
{
    using klondike::Card;
    using klondike::ContainerType;
    klondike::GameState state;
    bool restInHand = false;

    std::vector<std::string> sections;
    std::string section;
    std::istringstream stream{std::string(text)};
    while (std::getline(stream, section, ';'))
        sections.push_back(section);

    for (const std::string& rawSection : sections) {
        const std::string_view body = TrimText(rawSection);
        if (body.empty())
            continue;
        const size_t colon = body.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("no pile name before \":\" in \"" + std::string(body) + "\"");
        const std::string_view name = TrimText(body.substr(0, colon));
        const std::string_view cards = TrimText(body.substr(colon + 1));
        if (name == "Rest") {
            if (cards != "Hand")
                throw std::invalid_argument("Rest can only go to Hand");
            restInHand = true;
            continue;
        }

        const klondike::ContainerRef ref = PileOf(name);
        klondike::CardPile& pile = *klondike::GameContainer::GetContainer(state, ref);
        if (pile.Count() > 0)
            throw std::invalid_argument("pile named twice: " + std::string(name));

        std::vector<std::string> tokens;
        std::istringstream words{std::string(cards)};
        for (std::string word; words >> word;)
            tokens.push_back(word);
        const bool hasBar = std::find(tokens.begin(), tokens.end(), "|") != tokens.end();
        if (hasBar && ref.Type != ContainerType::Tableau)
            throw std::invalid_argument("\"|\" outside a column in \"" + std::string(body) + "\"");

        bool faceDown = hasBar || ref.Type == ContainerType::Hand;
        for (const std::string& token : tokens) {
            if (token == "|") {
                faceDown = false;
                continue;
            }
            for (Card card : CardsOfToken(token)) {
                pile.Add(card);
                if (!faceDown)
                    klondike::GameCommon::OpenCard(state, card);
            }
        }
    }

    // Every card once.
    std::vector<Card> named;
    auto collect = [&named](const klondike::CardPile& pile) { named.insert(named.end(), pile.begin(), pile.end()); };
    collect(state.Hand);
    collect(state.Waste);
    for (const auto& pile : state.Foundations)
        collect(pile);
    for (const auto& pile : state.Tableau)
        collect(pile);
    for (size_t i = 0; i < named.size(); ++i)
        for (size_t j = i + 1; j < named.size(); ++j)
            if (named[i] == named[j])
                throw std::invalid_argument("card named twice: " + named[i].ToString());

    if (restInHand) {
        klondike::CardPile rest;
        for (klondike::CardRank rank : klondike::CardHelper::AllRanks())
            for (klondike::CardSuit suit : klondike::CardHelper::AllSuits())
                if (std::find(named.begin(), named.end(), Card(rank, suit)) == named.end())
                    rest.Add(Card(rank, suit));
        rest.AddRange(state.Hand); // cards named for the stock stay on top
        state.Hand = std::move(rest);
    }
    return state;
}

} // namespace testing_support
