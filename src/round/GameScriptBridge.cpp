#include "round/GameScriptBridge.h"

#include "celebration/AllCardsAnimBase.h"
#include "celebration/AllCardsAnimManager.h"
#include "celebration/ResultScreenPanel.h"
#include "data/GameData.h"
#include "logic/CardHelper.h"
#include "logic/GameContainer.h"
#include "logic/GameStateJson.h"
#include "retention/DailyBonus.h"
#include "retention/DailyBonusPanel.h"
#include "round/Hud.h"
#include "round/LostBanner.h"
#include "round/RoundController.h"
#include "round/RoundSolver.h"
#include "screens/StatsPanel.h"
#include "screens/GDPR.h"
#include "table/CardView.h"
#include "table/CardViewManager.h"
#include "table/OrientationManager.h"
#include "table/ResetHandButton.h"
#include "table/TableView.h"
#include "table/WorldRect.h"
#include "themes/ThemePanelItem.h"
#include "themes/ThemesPanel.h"
#include "themes/TableBackground.h"
#include "ui/ButtonShake.h"
#include "ui/PanelShowBase.h"
#include "ui/Toast.h"

#include "engine/base/DateTime.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOrientation.h"
#include "engine/script/ScriptTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace klondike {
namespace {

// Less of a card than this (world units) left uncovered cannot be pressed.
constexpr float SmallestStrip = 0.05f;

struct Table {
    RoundController& round;
    CardViewManager& views;
    TableView& layout;
};

Table OpenTable()
{
    RoundController* round = RoundController::Instance();
    CardViewManager* views = CardViewManager::Instance();
    TableView* layout = TableView::Instance();
    if (!round || !views || !views->HasDeck() || !layout || !round->HasRound())
        throw std::runtime_error("the game scene is not open");
    return {*round, *views, *layout};
}

engine::Vec2 CardSize(const CardView& view)
{
    if (const auto* collider = dynamic_cast<const engine::BoxCollider2D*>(view.Collider.Get()))
        return collider->Size();
    return {2.0f, 2.8f};
}

// The centre of the part of `view` that `above` (the next card of the pile) leaves uncovered, or none
// when it covers the card.
std::optional<engine::Vec2> UncoveredCentre(const CardView& view, const CardView* above)
{
    const engine::Vec2 pos = view.GetTransform().Position().XY();
    if (!above)
        return pos;
    const engine::Vec2 size = CardSize(view);
    const engine::Vec2 step = above->GetTransform().Position().XY() - pos;
    if (std::fabs(step.y) >= std::fabs(step.x)) {
        const float strip = std::min(std::fabs(step.y), size.y);
        if (strip < SmallestStrip)
            return std::nullopt;
        const float side = step.y < 0 ? 1.0f : -1.0f; // the card above lies lower: the top strip is free
        return engine::Vec2{pos.x, pos.y + side * (size.y - strip) / 2};
    }
    const float strip = std::min(std::fabs(step.x), size.x);
    if (strip < SmallestStrip)
        return std::nullopt;
    const float side = step.x < 0 ? 1.0f : -1.0f; // the card above lies to the left: the right strip is free
    return engine::Vec2{pos.x + side * (size.x - strip) / 2, pos.y};
}

// Where a finger presses the card: the centre of the part the next card of its pile leaves uncovered; none
// when that card covers it.
std::optional<engine::Vec2> PressPoint(const Table& table, const CardView& view)
{
    const CardPile& pile = GameContainer::FindContainerFor(table.round.State, view.Card());
    const int32_t index = pile.IndexOf(view.Card());
    return UncoveredCentre(view, index + 1 < pile.Count() ? &table.views.Get(pile[index + 1]) : nullptr);
}

// A screen point (pixels, origin bottom-left) as script coordinates.
engine::Json WindowPointOfScreen(engine::Vec2 screen)
{
    const engine::Vec2 p = engine::ScriptTargets::ToWindowPixels(screen);
    return engine::Json::array({p.x, p.y});
}

// A world point as script coordinates: window pixels, origin top-left.
engine::Json WindowPoint(engine::Vec2 world)
{
    const engine::Vec2 p = engine::ScriptTargets::ToWindowPixels(WorldRect::FromWorldToPixels({world, 0}));
    return engine::Json::array({p.x, p.y});
}

engine::Json CardsJson(const Table& table)
{
    engine::Json cards = engine::Json::object();
    for (const CardView* view : table.views.All()) {
        const engine::Vec3 pos = view->GetTransform().Position();
        const std::optional<engine::Vec2> press = PressPoint(table, *view);
        engine::Json entry = engine::Json::object();
        entry["Pile"] = GameContainer::FindContainerRefFor(table.round.State, view->Card()).ToString();
        entry["Open"] = view->IsOpen();
        entry["Visible"] = view->IsVisible();
        entry["State"] = static_cast<int32_t>(view->State());
        entry["Shaking"] = view->IsShaking();
        entry["X"] = pos.x;
        entry["Y"] = pos.y;
        entry["Z"] = pos.z;
        // Where the card's centre is, and where tap-card and drag-card press it (null when covered).
        entry["Window"] = WindowPoint(pos.XY());
        entry["Press"] = press ? WindowPoint(*press) : engine::Json(nullptr);
        cards[CardHelper::ToShortName(view->Card())] = std::move(entry);
    }
    return cards;
}

std::string LabelText(const engine::Ref<engine::Text>& label)
{
    return label ? label->GetText() : std::string();
}

const char* SolverStatusName(SolverHintService::Status status)
{
    switch (status) {
    case SolverHintService::Status::Idle:
        return "Idle";
    case SolverHintService::Status::Solving:
        return "Solving";
    case SolverHintService::Status::Solved:
        return "Solved";
    case SolverHintService::Status::Lost:
        return "Lost";
    case SolverHintService::Status::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

// The themes shop's tab shown and its tiles in their order, each with the window point where a tap reaches
// it; none while the shop is hidden.
engine::Json ShopJson()
{
    const auto* shop = engine::SceneManager::FindObjectOfType<ThemesPanel>(true);
    if (!shop || !shop->PanelShow || !shop->PanelShow->IsShown())
        return nullptr;
    const int tab = shop->ShownTab();
    engine::Json tiles = engine::Json::array();
    for (const engine::Ref<ThemePanelItem>& item : shop->Items()) {
        if (!item || tab < 0 || item->Owner().Parent() != shop->TabContents[tab].Get())
            continue;
        const auto* rect = item->Owner().GetComponent<engine::RectTransform>();
        const std::optional<engine::Vec2> centre = rect ? rect->ScreenCenter() : std::nullopt;
        engine::Json tile = engine::Json::object();
        tile["Name"] = item->Config().Name;
        tile["Price"] = item->Price();
        tile["Owned"] = item->IsThemeExist();
        tile["InUse"] = item->IsThemeSelected();
        tile["Tap"] = centre ? WindowPointOfScreen(*centre) : engine::Json(nullptr);
        tiles.push_back(std::move(tile));
    }
    engine::Json json = engine::Json::object();
    json["Tab"] = tab;
    json["Tiles"] = std::move(tiles);
    return json;
}

// The statistics panel's figures as it shows them, by label; none while it is hidden.
engine::Json StatsJson()
{
    const auto* stats = engine::SceneManager::FindObjectOfType<StatsPanel>(true);
    if (!stats || !stats->PanelShow || !stats->PanelShow->IsShown())
        return nullptr;
    engine::Json json = engine::Json::object();
    for (const auto& [name, label] : {std::pair{"GamesWon", stats->GamesWon}, std::pair{"TimeAvr", stats->TimeAvr},
             std::pair{"TimeMin", stats->TimeMin}, std::pair{"TimeMax", stats->TimeMax},
             std::pair{"MovesAvr", stats->MovesAvr}, std::pair{"MovesMin", stats->MovesMin},
             std::pair{"MovesMax", stats->MovesMax}, std::pair{"TotalCoins", stats->TotalCoins}})
        json[name] = label ? label->GetText() : std::string();
    return json;
}

} // namespace

engine::ScriptGameBridge::Target GameScriptBridge::CardTarget(const std::string& name)
{
    const Table table = OpenTable();
    const std::optional<Card> card = CardHelper::FromShortName(name);
    if (!card)
        throw std::runtime_error(fmt::format("'{}' is not a card (write it as KH, TC, 2D, ...)", name));
    const CardView& view = table.views.Get(*card);
    const std::optional<engine::Vec2> point = PressPoint(table, view);
    if (!point) {
        const CardPile& pile = GameContainer::FindContainerFor(table.round.State, *card);
        throw std::runtime_error(fmt::format("the card {} lies wholly under {}", name, pile[pile.IndexOf(*card) + 1].ToString()));
    }
    return {WorldRect::FromWorldToPixels({*point, 0}), &view.Owner()};
}

engine::ScriptGameBridge::Target GameScriptBridge::PileTarget(const std::string& name)
{
    const Table table = OpenTable();
    const std::optional<ContainerRef> ref = ContainerRef::FromString(name);
    if (!ref)
        throw std::runtime_error(fmt::format("'{}' is not a pile (Hand, Waste, Foundation0-3, Tableau0-6)", name));
    const CardPile& pile = *GameContainer::GetContainer(table.round.State, *ref);
    if (pile.Count() > 0) {
        const CardView& top = table.views.Get(pile.PeekLast());
        return {WorldRect::FromWorldToPixels(top.GetTransform().Position()), &top.Owner()};
    }
    if (ref->Type == ContainerType::Hand) {
        const auto* button = engine::SceneManager::FindObjectOfType<ResetHandButton>();
        const engine::Vec3 place = button ? button->GetTransform().Position() : table.layout.HandAnchor->Position();
        return {WorldRect::FromWorldToPixels(place), button ? &button->Owner() : nullptr};
    }
    return {WorldRect::FromWorldToPixels(table.layout.GetContainerPos(table.round.State, *ref, -1)), nullptr};
}

bool GameScriptBridge::IsIdle()
{
    // The consent screen passes on to the table within its first frame when consent is on record.
    if (engine::SceneManager::HasPendingLoad())
        return false;
    if (const GDPR* consent = engine::SceneManager::FindObjectOfType<GDPR>())
        return consent->HasStarted();
    const RoundController* round = RoundController::Instance();
    const CardViewManager* views = CardViewManager::Instance();
    if (!round || !views)
        return true;
    // A scene that has not started yet has its deal still to come.
    if (!round->HasRound() || round->IsAutoCompleteActive || round->IsHintPending())
        return false;
    // A win show has pauses in which no card moves, and the HUD takes its overlay away in the frame
    // after the show's end.
    if (const AllCardsAnimManager* shows = AllCardsAnimManager::Instance(); shows && shows->IsPlaying())
        return false;
    if (const Hud* hud = engine::SceneManager::FindObjectOfType<Hud>();
        hud && hud->AllCardsAnimOverlay && hud->AllCardsAnimOverlay->Owner().ActiveSelf())
        return false;
    for (const CardView* view : views->All()) {
        const CardViewState state = view->State();
        if (state == CardViewState::Moving || state == CardViewState::LowMoving || view->IsAnimating())
            return false;
    }
    return true;
}

engine::Json GameScriptBridge::Dump()
{
    // A test reads the stored data after a dump: what earlier frames handed to the store's writer thread
    // is on disk by then.
    engine::SettingsStore::Main().WaitForBackgroundWrites();
    engine::Json dump = engine::Json::object();
    const RoundController* round = RoundController::Instance();
    const bool open = round && round->HasRound();
    dump["State"] = open ? GameStateJson::ToJson(round->State) : engine::Json(nullptr);
    dump["Won"] = open && round->IsGameFinished();
    dump["AutoComplete"] = open && round->IsAutoCompleteActive;
    dump["Moves"] = open ? round->GetMovesCount() : 0;
    dump["Time"] = open ? round->GetGameTime() : 0.0f;
    dump["Coins"] = GameData::Coins();
    dump["Consent"] = GameData::Consent();
    engine::Json panels = engine::Json::object();
    for (const PanelShowBase* panel : engine::SceneManager::FindObjectsOfType<PanelShowBase>(true))
        panels[panel->Owner().Name()] = panel->IsShown();
    dump["Panels"] = std::move(panels);
    if (const Toast* toast = Toast::Instance())
        dump["Toast"] = toast->IsShown() ? engine::Json(toast->Message()) : engine::Json(nullptr);
    dump["Scene"] = engine::SceneManager::ActiveScene().Name();
    dump["Now"] = engine::Clock::LocalNow().ToIso8601(); // the date-time clock, local time
    // The day the bonus panel shows (the streak before today's collection, plus one), its caption as
    // shown, and the streak stored.
    const DailyBonusPanel* bonusPanel = engine::SceneManager::FindObjectOfType<DailyBonusPanel>(true);
    dump["DailyBonus"] = {{"Available", DailyBonus::IsBonusAvailable()}, {"Day", DailyBonus::DayIndexInRow() + 1},
        {"Caption", bonusPanel && bonusPanel->DayNum ? bonusPanel->DayNum->GetText() : std::string()},
        {"Streak", DailyBonus::Holder().D().CollectingDayIndexInRow}};
    const OrientationManager* orientation = OrientationManager::Instance();
    dump["Portrait"] = orientation ? orientation->IsPortrait() : engine::Screen::Width() < engine::Screen::Height();
    if (const TableBackground* background = engine::SceneManager::FindObjectOfType<TableBackground>())
        dump["Background"] = background->CurrentName(); // the Name of the background drawn
    if (const RoundSolver* solver = RoundSolver::Instance()) {
        dump["Solver"] = SolverStatusName(solver->SolverStatus());
        const std::optional<SolverMove> next = open ? solver->SolverHint(round->State) : std::nullopt;
        dump["SolverMove"] = next ? engine::Json(next->ToString()) : engine::Json(nullptr);
    }
    if (const LostBanner* banner = engine::SceneManager::FindObjectOfType<LostBanner>()) {
        const std::string shown = banner->ShownState();
        dump["LostBanner"] = shown.empty() ? engine::Json(nullptr) : engine::Json(shown);
    }
    if (const Hud* hud = engine::SceneManager::FindObjectOfType<Hud>()) {
        engine::Json labels = engine::Json::object();
        labels["Moves"] = hud->Moves ? hud->Moves->GetText() : std::string();
        labels["Time"] = hud->Time ? hud->Time->GetText() : std::string();
        // Which buttons answer a press that changed nothing, by their object names.
        engine::Json shaking = engine::Json::object();
        for (const ButtonShake* button : hud->Owner().GetComponentsInChildren<ButtonShake>(true))
            shaking[button->Owner().Name()] = button->IsShaking();
        labels["Shaking"] = std::move(shaking);
        // Where a finger presses each shown button, by its object name, in window pixels: a tap there goes
        // to whatever is in front of the button, as the player's would.
        engine::Json taps = engine::Json::object();
        for (const engine::Button* button : hud->Owner().GetComponentsInChildren<engine::Button>()) {
            const auto* rect = button->Owner().GetComponent<engine::RectTransform>();
            if (const std::optional<engine::Vec2> centre = rect ? rect->ScreenCenter() : std::nullopt)
                taps[button->Owner().Name()] = WindowPointOfScreen(*centre);
        }
        labels["Tap"] = std::move(taps);
        dump["Hud"] = std::move(labels);
    }
    if (open && CardViewManager::Instance() && CardViewManager::Instance()->HasDeck())
        dump["Cards"] = CardsJson(OpenTable());
    const AllCardsAnimManager* shows = AllCardsAnimManager::Instance();
    const AllCardsAnimBase* show = shows ? shows->Current() : nullptr;
    dump["WinShow"] = show ? engine::Json(std::string(show->Name())) : engine::Json(nullptr);
    const ResultScreenPanel* result = engine::SceneManager::FindObjectOfType<ResultScreenPanel>(true);
    if (result && result->IsOffered())
        dump["Result"] = {{"giveCoins", result->giveCoins}, {"bonusRewarded", result->bonusRewarded},
            {"MovesCount", LabelText(result->MovesCount)}, {"TimeValue", LabelText(result->TimeValue)},
            {"CoinsValue", LabelText(result->CoinsValue)}};
    else
        dump["Result"] = nullptr;
    dump["Shop"] = ShopJson();
    dump["Stats"] = StatsJson();
    return dump;
}

bool GameScriptBridge::CanRotate()
{
    const bool portraitNow = engine::Screen::Width() < engine::Screen::Height();
    return engine::ScreenOrientation::Permits(!portraitNow);
}

} // namespace klondike
