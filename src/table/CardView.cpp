#include "table/CardView.h"

#include "data/GameConfig.h"
#include "round/RoundController.h"
#include "table/CardViewDrag.h"
#include "table/TransformHelper.h"
#include "themes/AssetCacheNew.h"
#include "themes/ThemeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike {
namespace {

// Below this squared distance two positions are the same place (about 0.00001 world units).
constexpr float SamePlaceSquared = 1e-10f;

bool SamePlace(engine::Vec3 a, engine::Vec3 b)
{
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < SamePlaceSquared;
}

} // namespace

void CardView::Awake()
{
    drag = Owner().GetComponent<CardViewDrag>();
    state = CardViewState::None;
    ApplyState();
}

void CardView::Start()
{
    ThemeController* themes = ThemeController::Instance();
    if (!themes)
        return;
    faceSubscription =
        themes->OnUpdateCardFace.SubscribeScoped([this](const ThemeCardConfig& c) { OnUpdateCardFace(c); });
    backSubscription =
        themes->OnUpdateCardBack.SubscribeScoped([this](const ThemeCardConfig& c) { OnUpdateCardBack(c); });
}

void CardView::SetState(CardViewState value)
{
    state = value;
    ApplyState();
}

void CardView::ApplyState()
{
    const bool touchable = TakesTouches(state);
    if (Collider)
        Collider->SetEnabled(touchable);
    if (drag)
        drag->SetEnabled(touchable);
    if (Sorting)
        Sorting->SetSortingLayerName(SortingLayerOf(state));
}

void CardView::SetIsVisible(bool value)
{
    isVisible = value;
    if (Renderer)
        Renderer->SetEnabled(value);
    if (Blob)
        Blob->SetEnabled(value);
}

void CardView::Init(klondike::Card value, std::shared_ptr<engine::Sprite> face, std::shared_ptr<engine::Sprite> back)
{
    card = value;
    faceSprite = std::move(face);
    backSprite = std::move(back);
    ForceUpdateSprite();
}

void CardView::Move(engine::Vec3 pos, bool fastFlip)
{
    Move(pos, GetTransform().Parent(), fastFlip);
}

void CardView::Move(engine::Vec3 pos, engine::Transform* parent, bool fastFlip)
{
    engine::Transform& transform = GetTransform();
    if (parent != transform.Parent())
        transform.SetParent(parent, true);
    if (!SamePlace(pos, transform.Position()))
        StartMove(pos);
    const RoundController* round = RoundController::Instance();
    const bool open = round && round->IsCardOpen(card);
    if (open != isOpen) {
        isOpen = open;
        TurnOver(fastFlip);
    }
}

void CardView::StartMove(engine::Vec3 pos)
{
    engine::Transform& transform = GetTransform();
    TransformHelper::SetZ(transform, pos.z);

    const GameConfig& tuning = GameConfig::ConfigOrDefaults();
    const RoundController* round = RoundController::Instance();
    const float duration = round && round->IsAutoCompleteActive ? tuning.CardMoveTimeAutocomplete : tuning.CardMoveTime;
    const float distance = (pos.XY() - transform.Position().XY()).Length();
    SetState(distance > tuning.CardLowMoveThreshold ? CardViewState::Moving : CardViewState::LowMoving);

    engine::Tweens::Kill(&Owner());
    engine::Tweens::Move(transform, pos, duration).SetEase(engine::Ease::OutQuad).OnComplete([this] {
        SetState(CardViewState::None);
    });
}

void CardView::TurnOver(bool fastFlip)
{
    if (!Renderer)
        return;
    engine::Transform& face = Renderer->GetTransform();
    if (fastFlip) {
        // A turn-over still under way would finish on a narrowed card; it is replaced by the instant one.
        if (flip.IsActive()) {
            flip.Kill();
            engine::Vec3 scale = face.LocalScale();
            scale.x = 1;
            face.SetLocalScale(scale);
        }
        ForceUpdateSprite();
        return;
    }
    // A turn-over cancels whatever runs on the picture, a shake included, and starts upright.
    engine::Tweens::Kill(&Renderer->Owner());
    face.SetLocalRotation(0);
    flip = engine::Tweens::NewSequence(&Renderer->Owner())
               .Append(engine::Tweens::ScaleX(face, 0.01f, FlipTime / 2))
               .Append(engine::Tweens::ScaleX(face, 1, FlipTime / 2))
               .AppendCallback([this] { ForceUpdateSprite(); });
}

void CardView::WrongAttempt()
{
    if (!Renderer)
        return;
    shake.Kill();
    engine::Transform& face = Renderer->GetTransform();
    const engine::Tween swing = engine::Tweens::RotateLocal(face, WrongRotateAngle, WrongTime);
    swing.SetLoops(2, engine::LoopType::PingPong); // four legs, ending at -WrongRotateAngle
    shake = engine::Tweens::NewSequence(&Renderer->Owner())
                .Append(engine::Tweens::RotateLocal(face, -WrongRotateAngle, WrongTime / 2))
                .Append(swing)
                .Append(engine::Tweens::RotateLocal(face, 0, WrongTime / 2));
}

void CardView::ActivateAllCardsAnimation()
{
    SetIsVisible(true);
    SetState(CardViewState::AllCardsAnimation);
    TransformHelper::SetZ(GetTransform(), 0);
    isOpen = true;
    ForceUpdateSprite();
}

void CardView::DeactivateAllCardsAnimation()
{
    SetState(CardViewState::None);
    GetTransform().SetLocalScale({1, 1, 1});
    GetTransform().SetLocalRotation(0);
}

void CardView::Settle()
{
    engine::Tweens::Kill(&Owner());
    if (Renderer) {
        engine::Tweens::Kill(&Renderer->Owner());
        engine::Transform& face = Renderer->GetTransform();
        face.SetLocalScale({1, 1, 1});
        face.SetLocalRotation(0);
    }
    ForceUpdateSprite();
    SetState(CardViewState::None);
}

void CardView::ForceUpdateSprite()
{
    if (Renderer)
        Renderer->SetSprite(isOpen ? faceSprite : backSprite);
}

void CardView::OnUpdateCardFace(const ThemeCardConfig& /*config*/)
{
    RefreshSprites();
}

void CardView::OnUpdateCardBack(const ThemeCardConfig& /*config*/)
{
    RefreshSprites();
}

void CardView::RefreshSprites()
{
    faceSprite = AssetCacheNew::GetCardFace(card);
    backSprite = AssetCacheNew::GetCardBack();
    if (Blob)
        Blob->SetSprite(AssetCacheNew::GetBlobSprite());
    ForceUpdateSprite();
}

bool CardView::IsAnimating() const
{
    return engine::Tweens::IsTweening(&Owner()) || (Renderer && engine::Tweens::IsTweening(&Renderer->Owner()));
}

} // namespace klondike
