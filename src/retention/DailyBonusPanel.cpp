/*
 * Presents the daily bonus and plays its collection. Start binds the button and shows the panel if
 * DailyBonus has a bonus; a tap pays first and then swaps the chests, bursts the firework and
 * flies the coins in, after which a delayed call hides the panel. Show and Hide also enter and
 * withdraw the panel at the back button manager. Scene references may be unset: the step for a
 * missing one is skipped.
 */
#include "retention/DailyBonusPanel.h"

#include "retention/DailyBonus.h"
#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <string>

namespace klondike {

void DailyBonusPanel::Start()
{
    buttons.Bind(CollectButton, [this] { OnCollect(); });
    if (DailyBonus::IsBonusAvailable())
        Show();
}

void DailyBonusPanel::OnDestroy()
{
    // Withdraws the panel from the manager, which would otherwise still hold it after its
    // destruction.
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool DailyBonusPanel::IsShown() const { return PanelShow && PanelShow->IsShown(); }

void DailyBonusPanel::Show()
{
    // Widened before adding one, since the streak may stand at the largest int32_t.
    if (DayNum)
        DayNum->SetText(fmt::format("{} {}", Localization::Get("day"), int64_t{DailyBonus::DayIndexInRow()} + 1));
    // Undoes what an earlier collection left behind: open chest, visible coins, disabled button.
    if (ChestClosed)
        ChestClosed->SetActive(true);
    if (ChestOpen)
        ChestOpen->SetActive(false);
    if (CoinsParent)
        CoinsParent->Owner().SetActive(false);
    if (Firework)
        Firework->Clear();
    if (CollectButton)
        CollectButton->SetInteractable(true);
    if (PanelShow)
        PanelShow->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
}

void DailyBonusPanel::Hide()
{
    // Drops a delayed hide already scheduled on this object, so it cannot fire after the panel was
    // closed another way.
    engine::Tweens::Kill(&Owner());
    if (PanelShow)
        PanelShow->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

void DailyBonusPanel::OnCollect()
{
    // The coins are paid and stored before any animation starts, so closing the panel midway loses
    // nothing.
    const std::optional<int32_t> coins = DailyBonus::OnCollect();
    if (!coins)
        return;
    if (CollectButton)
        CollectButton->SetInteractable(false);
    if (ChestClosed)
        ChestClosed->SetActive(false);
    if (ChestOpen)
        ChestOpen->SetActive(true);
    if (Firework)
        Firework->Emit(FireworkParticles);
    RunCoinsAnimation(*coins);
}

void DailyBonusPanel::RunCoinsAnimation(int32_t coins)
{
    if (CoinsCount)
        CoinsCount->SetText(std::to_string(coins));
    if (CoinsCanvasGroup) {
        CoinsCanvasGroup->SetAlpha(0);
        engine::Tweens::Fade(*CoinsCanvasGroup, 1.0f, CoinsAnimTime);
    }
    const auto hideLater = [this] { engine::Tweens::DelayedCall(&Owner(), CoinsShowTime, [this] { Hide(); }); };
    // Without the coins object a plain delay takes the place of the flight, so the panel hides at
    // the same moment either way: 0.6 + 1.2 = 1.8 seconds after the tap by default.
    if (!CoinsParent) {
        engine::Tweens::DelayedCall(&Owner(), CoinsAnimTime, hideLater);
        return;
    }
    CoinsParent->Owner().SetActive(true);
    CoinsParent->SetAnchoredPosition(CoinsAnimStartPos);
    engine::Tweens::MoveAnchored(*CoinsParent, CoinsAnimEndPos, CoinsAnimTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(hideLater);
}

} // namespace klondike
