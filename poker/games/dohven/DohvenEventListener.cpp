/*
 * Shows the deal and draw multipliers and keeps their running total in multiplier. A draw reveal
 * is passed to the same handler as a deal reveal, and OnSetMultiplier later tells them apart by
 * the game state. It updates the hands, labels, centre message and spot, then broadcasts the
 * total. Bet changes, rounds without deal winnings and ResetMultiplier bring the display back to
 * its resting look.
 */
#include "poker/games/dohven/DohvenEventListener.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Games::Poker::Dohven {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Games::Poker::Halvory::HalvoryBackgroundAnimation;
using Games::Poker::Halvory::HalvoryCardMultiply;
using Games::Poker::Halvory::HalvoryEventListener;
std::string X(int m) { return std::to_string(m) + "X"; }
}  // namespace

void DohvenEventListener::OnEnable() {
  HalvoryEventListener::OnEnable();
  Listen(true);
}

void DohvenEventListener::OnDisable() {
  Listen(false);
  HalvoryEventListener::OnDisable();
}

void DohvenEventListener::Listen(bool add) {
  ::Poker::WirePublic<P::DohvenTriggerMultiplier>(
      add, {this, [this](const HalvoryCardMultiply& d) { OnDohvenTriggerMultiplier(d); }});
}

void DohvenEventListener::SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (Engine::Text* t = label.Get()) t->text = text;
}

void DohvenEventListener::Start() {
  HalvoryEventListener::Start();
  SetLabel(DealLabel, "1X");
  SetLabel(DrawLabel, "0X");
  // Without a dealer or a hand 0, mainHandInterface keeps its earlier value.
  if (::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance()) {
    if (::Poker::Hand* hand0 = dealer->GetHand(0)) mainHandInterface = hand0->GetInterface();
  }
  HideDealDrawBox(true);
}

void DohvenEventListener::HideDealDrawBox(bool hide) {
  if (Engine::GameObject* box = DealDrawBox.Get()) box->SetActive(!hide);
}

void DohvenEventListener::OnDohvenTriggerMultiplier(const HalvoryCardMultiply& data) { OnTriggerMultiplier(data); }

// The free game's pictures come first, then the extra ones, matched by index: 6 is value 0 and
// takes picture 0. A number in neither list, such as 17, gives null.
const Engine::Prefab* DohvenEventListener::MultiplySprite(int m) const {
  if (const Engine::Prefab* plain = HalvoryEventListener::MultiplySprite(m)) return plain;
  for (size_t i = 0; i < kMoreSpriteValues.size(); ++i) {
    if (kMoreSpriteValues[i] == m) return &moreMultiplySprites[i];
  }
  return nullptr;
}

void DohvenEventListener::OnSetMultiplier(int m) {
  if (::Poker::GameStateManagerBehaviour::GetState() == ::Poker::GameStateType::Dealing) {
    Engine::Log::Info("---ON SET MULTIPLIER");
    // The deal multiplier replaces the total, so it must land before the draw one is added.
    multiplier = m;
    SetHandMultipliers(m);
    SetLabel(DealLabel, X(m));
    SetCentre("DEAL: " + X(m));
  } else {
    SetLabel(DrawLabel, X(m));
    // A total of 1 means no deal multiplier, so a draw of 3 makes the total 3 and not 4.
    if (multiplier == 1) {
      SetCentre("DRAW:" + X(m));
      multiplier = m;
      SpawnFlyingX();
    } else {
      SetCentre("DEAL: " + X(multiplier) + " DRAW:" + X(m));
      // Deal 5 and draw 3 give 8. The message is built first because it still needs the deal's own
      // 5.
      multiplier += m;
      HideDealDrawBox(false);
    }
    SetHandMultipliers(multiplier);
  }
  AnimateBonusMultiply(multiplier);
  // Reached by a royal's 20 and also by 10 on the deal plus 10 on the draw.
  if (multiplier == 20) {
    if (Engine::GameObject* spot = multiplyStatic.Get()) spot->SetActive(false);
  }
  bonusCardInstance = nullptr;  // it destroys itself
  Common::Core::PublicMessengerMessage<P::HalvorySetTotalMultiplier>::Broadcast(multiplier);
}

void DohvenEventListener::OnUpdateBetPreviews(float) {
  const int coins = MultiplyBet();
  if (coins == 1) {
    SetBackground(HalvoryBackgroundAnimation::kBonus);
    SetCentre(kBetPrompt);
  } else if (coins == 2) {
    SetBackground(HalvoryBackgroundAnimation::kBonus);
    SetCentre(BetMaxMessage);
  } else {
    SetBackground(HalvoryBackgroundAnimation::kStatic);
    // Without multiplier coins the spot goes back to 1 as well. With coins bet it is left as it
    // is.
    AnimateBonusMultiply(1);
    SetCentre(kBetPrompt);
  }
}

void DohvenEventListener::OnZeroDealWinnings(int) {
  const int coins = MultiplyBet();
  SetBackground(coins == 1 || coins == 2 ? HalvoryBackgroundAnimation::kBonus : HalvoryBackgroundAnimation::kStatic);
  AnimateBonusMultiply(1);
  SetCentre(std::string());
  SetLabel(DealLabel, "1X");
  SetLabel(DrawLabel, "0X");
  HideDealDrawBox(true);
}

void DohvenEventListener::ResetMultiplier(float) {
  // The total is read before it returns to 1, since it decides between the paid background and the
  // betting message.
  if (multiplier > 1) {
    SetBackground(HalvoryBackgroundAnimation::kPaid);
  } else {
    SetCentre(MultiplyBet() == 2 ? BetMaxMessage : std::string(kBetPrompt));
  }
  multiplier = 1;
}

}  // namespace Games::Poker::Dohven
