/*
 * Follows the multiplier through a round by answering bus messages. A trigger starts the reveal
 * over its card. The set message then gives the value to the hands, swaps the bare spot for the
 * value's sprite and passes the total on. Bet changes, a new paytable and zeroed winnings bring
 * the bare spot back and choose the background again. The flying X is one object made at the start
 * and reused, and the per-frame update moves it only while its flag is up.
 */
#include "poker/games/halvory/HalvoryEventListener.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory/HalvoryNoSplitHandInterface.h"

namespace Games::Poker::Halvory {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Common::Core::PublicMessengerMessage;

// Gives null for a missing view, a slot outside the view's buttons or an empty button, so callers
// test the result alone.
Engine::GameObject* CardButton(::Poker::HandInterfaceBehaviour* view, int slot) {
  if (view == nullptr || slot < 0 || slot >= static_cast<int>(view->cardButtons.size())) return nullptr;
  Engine::Button* button = view->cardButtons[static_cast<size_t>(slot)].Get();
  return button != nullptr ? button->gameObject() : nullptr;
}
}  // namespace

// One list serves both enabling and disabling, so a handler added here is also taken off. The
// zero-winnings message carries a bool the handler has no use for, so a plain 0 is passed on.
void HalvoryEventListener::Listen(bool add) {
  ::Poker::WirePublic<P::HalvorySetMultiplier>(add, {this, [this](const int& m) { OnSetMultiplier(m); }});
  ::Poker::Wire<M::UpdateBetPreviews>(add, {this, [this](const float& f) { OnUpdateBetPreviews(f); }});
  ::Poker::WirePublic<P::HalvoryTriggerMultiplier>(
      add, {this, [this](const HalvoryCardMultiply& d) { OnTriggerMultiplier(d); }});
  ::Poker::Wire<M::ZeroDealWinnings>(add, {this, [this](const bool&) { OnZeroDealWinnings(0); }});
  ::Poker::WirePublic<P::SelectWinIndicator>(
      add, {this, [this](const ::Poker::HandResultInfo& info) { SelectWinIndicator(info); }});
  ::Poker::Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float& f) { ResetMultiplier(f); }});
  ::Poker::Wire<M::OnPaytableSet>(add, {this, [this](::Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

// Reads the coins chosen per hand, not the sum over the hands; 0 when another kind of betting
// system is running.
int HalvoryEventListener::MultiplyBet() const {
  const HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  return bets != nullptr ? bets->MultiplyBet : 0;
}

void HalvoryEventListener::SetCentre(const std::string& text) {
  if (Engine::Text* centre = centerMessage.Get()) centre->text = text;
}

void HalvoryEventListener::SetBackground(int state) {
  if (HalvoryBackgroundAnimation* background = backgroundAnimation.Get()) background->PlayAnim(state);
}

// Only the hands being bet get the value. The dealer's own reset walks the same range to put them
// back to 1.
void HalvoryEventListener::SetHandMultipliers(int m) {
  ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  const int handsBet = dealer->GetHandsBet();
  for (int i = 0; i < handsBet; ++i) dealer->SetHandMultiplier(i, m);
}

// Everything here is measured from the static spot, so without one neither the prompt nor the
// flying X is set up.
void HalvoryEventListener::Start() {
  Engine::GameObject* spot = multiplyStatic.Get();
  if (spot == nullptr) return;
  // The X flies left, so its end lies multiplyDistance below the spot's x. It is worked out once,
  // and a spot moved later does not shift it.
  multiplyFlyX = spot->position().x - multiplyDistance;
  ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
  const int hands = dealer != nullptr ? dealer->HandCount() : 1;
  // The full cost of one hand at its highest bet: with 3 hands, a maximum of 5 and 1 multiplier
  // coin, the prompt reads "Play 18 Credits".
  const int perHand = bets != nullptr ? bets->MaximumBetPerHand + bets->MultiplyMax : 0;
  PlayXCreditMessage = "Play " + std::to_string(hands * perHand) + " Credits";
  SetCentre(BetPrompt());
  // Made once and kept hidden; SpawnFlyingX only moves it back and shows it. An unset template
  // leaves the instance empty, and the spawn then does nothing.
  if (multiplyAnimated.build) {
    Engine::GameObject* x = Engine::Instantiate(multiplyAnimated, spot->parent());
    Engine::Vector3 at = spot->position();
    at.z -= flyingXZOffset;
    x->SetPosition(at);
    x->SetActive(false);
    multiplyXInstance = x;
  }
}

void HalvoryEventListener::Update() {
  if (!flyingX) return;
  Engine::GameObject* x = multiplyXInstance.Get();
  // The object can be destroyed during a flight; dropping the flag ends the per-frame work.
  if (x == nullptr) {
    flyingX = false;
    return;
  }
  Engine::Vector3 at = x->position();
  // Scaled by frame time, so the speed is in units per second: at a distance of 100 and a speed of
  // 100 the flight lasts about one second at any frame rate.
  at.x -= flySpeed * Engine::Time::deltaTime();
  x->SetPosition(at);
  if (at.x < multiplyFlyX) {
    x->SetActive(false);
    flyingX = false;
  }
}

void HalvoryEventListener::SpawnFlyingX() {
  Engine::GameObject* spot = multiplyStatic.Get();
  Engine::GameObject* x = multiplyXInstance.Get();
  if (spot == nullptr || x == nullptr) return;
  spot->SetActive(false);
  HalvoryAudioManager::PlayMultiplyXHitClip();
  Engine::Vector3 at = spot->position();
  at.z -= flyingXZOffset;
  // Starts from the spot again each time, since the last flight left the X at its far end.
  x->SetPosition(at);
  x->SetActive(true);
  flyingX = true;
  Engine::Log::Warning("Spawn flying X");
}

void HalvoryEventListener::OnTriggerMultiplier(const HalvoryCardMultiply& data) {
  // One reveal at a time: one still running is destroyed before the next is made, even if no new
  // one can be built.
  if (HalvoryBonusCardAnimationController* running = bonusCardInstance.Get()) Engine::Destroy(running->gameObject());
  Engine::Log::Info("Trigger multiplier ", data.multiply);
  if (!bonusCardAnimation.build) return;
  ::Poker::HandInterfaceBehaviour* view = mainHandInterface.Get();
  // May be null, for example when the view has no button at that position; the reveal then runs
  // where it was created.
  Engine::GameObject* card = CardButton(view, data.card);
  Engine::GameObject* reveal = Engine::Instantiate(bonusCardAnimation, gameObject());
  // The reveal takes the card's size, so it covers the card it stands for.
  if (Engine::GameObject* first = CardButton(view, 0)) {
    Engine::RectTransform::On(*reveal).sizeDelta = Engine::RectTransform::On(*first).size();
  }
  auto* controller = reveal->GetComponent<HalvoryBonusCardAnimationController>();
  if (controller == nullptr) return;
  bonusCardInstance = controller;
  controller->ChooseMultiply(data.multiply);
  if (card != nullptr) {
    Engine::Vector3 at = card->position();
    // The z offset sets the reveal apart from the card, so the two do not lie in the same plane.
    at.z -= MultiplyZOffset;
    reveal->SetPosition(at);
  }
  // Hands the controller the spot's position as it is now.
  if (Engine::GameObject* spot = multiplyStatic.Get()) controller->staticXPosition = spot->position();
}

// The hands get the value before the total is broadcast, so a listener that looks at them finds it
// already in place.
void HalvoryEventListener::OnSetMultiplier(int m) {
  multiplier = m;
  SetHandMultipliers(m);
  bonusCardInstance = nullptr;  // it destroys itself
  AnimateBonusMultiply(m);
  PublicMessengerMessage<P::HalvorySetTotalMultiplier>::Broadcast(multiplier);
}

// Clears the old sprite first, so calls can repeat without piling sprites up. A value of 1 means
// no multiplier and shows the bare spot. A value above 1 hides the spot and puts its sprite there,
// and one without a sprite leaves the place empty.
void HalvoryEventListener::AnimateBonusMultiply(int m) {
  if (Engine::GameObject* shown = multiplySpriteInstance.Get()) Engine::Destroy(shown);
  multiplySpriteInstance = nullptr;
  Engine::GameObject* spot = multiplyStatic.Get();
  if (spot != nullptr) spot->SetActive(false);
  if (m == 1) {
    if (spot != nullptr) spot->SetActive(true);
    return;
  }
  const Engine::Prefab* prefab = MultiplySprite(m);
  if (prefab == nullptr || !prefab->build) return;
  Engine::GameObject* sprite = Engine::Instantiate(*prefab, gameObject());
  if (spot != nullptr) {
    // The same pivot as the spot, so the sprite covers the spot rather than sitting on its pivot point.
    Engine::RectTransform::On(*sprite).pivot = Engine::RectTransform::On(*spot).pivot;
    sprite->SetPosition(spot->position());
  }
  multiplySpriteInstance = sprite;
}

const Engine::Prefab* HalvoryEventListener::MultiplySprite(int m) const {
  // The two arrays share their index: 8 is entry 4 of kSpriteValues, so it takes
  // multiplySprites[4]. Reordering one means reordering the other.
  for (size_t i = 0; i < kSpriteValues.size(); ++i) {
    if (kSpriteValues[i] == m) return &multiplySprites[i];
  }
  return nullptr;
}

// Both branches return to the bare spot, since a changed bet ends the display of the last
// multiplier. The prompt is dropped only when the coin is on and every hand is bet; otherwise
// there is still more to bet.
void HalvoryEventListener::OnUpdateBetPreviews(float) {
  if (MultiplyBet() == 1) {
    SetBackground(HalvoryBackgroundAnimation::kBonus);
    AnimateBonusMultiply(1);
    ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
    const HalvoryHandBettingSystem* bets = HalvoryHandBettingSystem::GetInstance();
    const bool everyHand = dealer != nullptr && bets != nullptr && bets->HandsBet == dealer->HandCount();
    SetCentre(everyHand ? std::string() : BetPrompt());
  } else {
    SetBackground(HalvoryBackgroundAnimation::kStatic);
    AnimateBonusMultiply(1);
    SetCentre(BetPrompt());
  }
}

void HalvoryEventListener::ResetMultiplier(float) {
  // Must be tested before the next line sets the value to 1, or the paid background would never be
  // chosen. The hands' own multipliers are reset by the dealer, which hears the same message.
  if (multiplier > 1) SetBackground(HalvoryBackgroundAnimation::kPaid);
  multiplier = 1;
  SetCentre(MultiplyBet() != 0 ? std::string() : BetPrompt());
}

// Clears the display for a new deal but leaves the multiplier field as it is; that goes back to 1
// in ResetMultiplier.
void HalvoryEventListener::OnZeroDealWinnings(int) {
  SetBackground(MultiplyBet() == 1 ? HalvoryBackgroundAnimation::kBonus : HalvoryBackgroundAnimation::kStatic);
  AnimateBonusMultiply(1);
  SetCentre(std::string());
}

void HalvoryEventListener::OnPaytableSet(::Poker::Paytable*) { OnZeroDealWinnings(0); }

void HalvoryEventListener::SelectWinIndicator(const ::Poker::HandResultInfo& info) {
  ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  ::Poker::Hand* hand = dealer != nullptr ? dealer->GetHand(info.HandIndex) : nullptr;
  // Only this family's hand view has the indicator; for a missing hand or another kind of view the
  // cast gives null and the message is ignored.
  auto* view = dynamic_cast<HalvoryNoSplitHandInterface*>(hand != nullptr ? hand->GetInterface() : nullptr);
  if (view != nullptr) view->SetHandIndicatorColor(info.Result);
}

}  // namespace Games::Poker::Halvory
