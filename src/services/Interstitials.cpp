#include "services/Interstitials.h"

#include <utility>

namespace klondike {
namespace {

Interstitials::Pacing pacing;
Interstitials::Presenter presenter;

} // namespace

void Interstitials::ShowIfDue(std::function<void()> then)
{
    if (pacing && presenter && pacing()) {
        presenter(std::move(then));
        return;
    }
    if (then)
        then();
}

void Interstitials::Install(Pacing newPacing, Presenter newPresenter)
{
    pacing = std::move(newPacing);
    presenter = std::move(newPresenter);
}

} // namespace klondike
