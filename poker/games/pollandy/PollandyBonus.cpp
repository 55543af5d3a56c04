/*
 * Keeps the bonus state, the table signs that follow it and two flags per hand. A
 * PollandyBonusEnabled message enters through ActivateBonus, which clears the hand flags and
 * switches the images and sixth-card buttons; HideWinnings clears the hand flags alone. Start
 * sizes the flag lists from the dealing system's hands, and until then setting a flag has no
 * effect and reading one gives false.
 */
#include "poker/games/pollandy/PollandyBonus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"
#include "poker/games/pollandy/PollandyNoSplitHandInterface.h"

namespace Poker::Pollandy {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The range check comes first in the && chain, so a negative or too large hand yields false
// without indexing the list.
bool FlagAt(const std::vector<bool>& flags, int hand) {
  return hand >= 0 && hand < static_cast<int>(flags.size()) && flags[static_cast<size_t>(hand)];
}
void Set(std::vector<bool>& flags, int hand, bool on) {
  if (hand >= 0 && hand < static_cast<int>(flags.size())) flags[static_cast<size_t>(hand)] = on;
}
}  // namespace

PollandyBonus* PollandyBonus::GetInstance() { return Engine::InstanceSlot<PollandyBonus>::Get(); }

// A plain range test on the enum's numbers: it holds as long as the six-card results stay
// contiguous, with the royal flush first and three pairs last. A result of 37 or 49 is outside.
bool PollandyBonus::IsSixCardPayCategory(HandResultType result) {
  const int value = static_cast<int>(result);
  return value >= static_cast<int>(HandResultType::SixCards_RoyalFlush) &&
         value <= static_cast<int>(HandResultType::SixCards_ThreePairs);
}

void PollandyBonus::Awake() { Engine::InstanceSlot<PollandyBonus>::Set(this); }

void PollandyBonus::OnDestroy() { Engine::InstanceSlot<PollandyBonus>::Release(this); }

void PollandyBonus::Listen(bool add) {
  WirePublic<P::PollandyBonusEnabled>(add, {this, [this](const bool& on) { ActivateBonus(on); }});
  Wire<M::HideWinnings>(add, {this, [this](const int& i) { ResetHandStats(i); }});
}

// The dealing system has to be found first, since both the button list and the flag count come
// from its Hands. Without one both stay empty.
void PollandyBonus::Start() {
  dealingSystem = dynamic_cast<PollandyDealingSystem*>(DealingSystem::GetInstance());
  LoadBonusCards();
  EnableBonusCards(false);
  const size_t hands = dealingSystem != nullptr ? dealingSystem->Hands.size() : 0;
  isBonusWin.assign(hands, false);
  usesSixthCard.assign(hands, false);
  Engine::GameObject* banner = bannerBonusInactive ? bannerBonusInactive->gameObject() : nullptr;
  if (banner != nullptr && banner->childCount() > 0) {
    increaseBetLegend = banner->GetChild(0)->GetComponentInChildren<Engine::Image>(true);
  }
}

void PollandyBonus::LoadBonusCards() {
  bonusCards.clear();
  if (dealingSystem == nullptr) return;
  for (const Engine::Ref<Hand>& hand : dealingSystem->Hands) {
    auto* view = hand ? dynamic_cast<PollandyNoSplitHandInterface*>(hand->GetInterface()) : nullptr;
    // A hand without a matching view still adds an empty entry, which keeps index i on hand i;
    // EnableBonusCards skips such entries.
    bonusCards.emplace_back(view != nullptr ? view->sixthCardButton.Get() : nullptr);
  }
}

void PollandyBonus::EnableBonusCards(bool enable) {
  for (const Engine::Ref<Engine::Button>& button : bonusCards) {
    if (button) button->interactable = enable;
  }
}

void PollandyBonus::SetShown(const Engine::Ref<Engine::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

void PollandyBonus::ActivateBonus(bool betMaxed) {
  ResetHandStats(0);
  bonusActive = betMaxed;
  Engine::Log::Info("Bonus State: ", bonusActive ? "True" : "False");
  SetShown(bannerBonusActive, bonusActive);
  SetShown(bG, bonusActive);
  SetShown(bannerBonusInactive, !bonusActive);
  SetShown(dimmedBG, !bonusActive);
  EnableBonusCards(bonusActive);
  // Runs after bonusActive is updated, because CheckBetLegend ignores a request to show while that
  // flag is set. Turning the bonus on needs no call, as the legend sits under the inactive banner
  // hidden above.
  if (!bonusActive) CheckBetLegend(true);
}

// The argument is ignored: a HideWinnings for one index clears the flags of every hand.
void PollandyBonus::ResetHandStats(int) {
  std::fill(isBonusWin.begin(), isBonusWin.end(), false);
  std::fill(usesSixthCard.begin(), usesSixthCard.end(), false);
}

// Hiding works in either bonus state, which lets the deal remove the legend without checking the
// bonus.
void PollandyBonus::CheckBetLegend(bool show) {
  if (show && bonusActive) return;
  SetShown(increaseBetLegend, show);
}

bool PollandyBonus::IsBonusWin(int hand) const { return FlagAt(isBonusWin, hand); }
bool PollandyBonus::UsesSixthCard(int hand) const { return FlagAt(usesSixthCard, hand); }
void PollandyBonus::SetBonusWin(int hand) { Set(isBonusWin, hand, true); }
void PollandyBonus::SetUsesSixthCard(int hand, bool on) { Set(usesSixthCard, hand, on); }

}  // namespace Poker::Pollandy
