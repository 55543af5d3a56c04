/*
 * Puts four chosen cards on the pick screen for the next deal and, for one of the two buttons,
 * arms the jackpot on a wheel. Both buttons go through ForceFourOfAKind, which checks the
 * permission, the active paytable and the pick screen before it changes anything.
 */
#include "poker/games/superglendorjackpots/SuperGlendorForceJackpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using M = Common::Core::MessengerMessageType;
// Hands count from 0, so this is the third one.
constexpr int kJackpotHand = 2;
}  // namespace

// Names four cards and leaves the fifth open. The suits are the same for every type; the type
// picks the value alone.
std::optional<std::vector<Card>> ForcedFour(GameType type) {
  Card::Value value;
  switch (type) {
    case GameType::Jacks:
    case GameType::BonusDeluxe:
    case GameType::Bonus:
    case GameType::DoubleBonus:
    case GameType::DoubleDoubleBonus:
    case GameType::TripleDoubleBonus: value = Card::Value::Ace; break;
    case GameType::Deuces:
    case GameType::DeucesWildBonus: value = Card::Value::Two; break;
    default: return std::nullopt;
  }
  using S = Card::Suit;
  return std::vector<Card>{Card(value, S::Clubs), Card(value, S::Spades), Card(value, S::Hearts), Card(value, S::Diamonds)};
}

bool ForceFourOfAKind() {
  if (!Common::Core::GaffChecker::CanGaff()) return false;
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) return false;
  const auto cards = ForcedFour(paytable->GetGameType(Paytable::PaytableType::Standard));
  PickScreenInterfaceBehaviour* pick = PickScreenInterfaceBehaviour::GetInstance();
  // A missing pick screen leaves by this exit too, with the same log line.
  if (!cards || pick == nullptr) {
    Engine::Log::Info("SuperGlendorForceJackpot: no forced cards for this game type");
    return false;
  }
  pick->SetPickedCards(*cards);
  return true;
}

void SuperGlendorForceJackpot::Awake() {
  button = gameObject()->GetComponent<Engine::Button>();
  if (Engine::Button* b = button.Get()) {
    // The listener keeps a Ref and tests it at the press, since the button may still call it when
    // this component is gone.
    b->onClick.AddListener([self = Engine::Ref<SuperGlendorForceJackpot>(this)] {
      if (auto* force = self.Get()) force->ButtonPressed();
    });
  }
}

void SuperGlendorForceJackpot::ButtonPressed() {
  // When the four cards could not be set, the jackpot is not armed and the board stays open.
  if (!ForceFourOfAKind()) return;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(kJackpotHand) : nullptr;
  // A missing hand, or one with another kind of view, skips the arming; the board still closes.
  if (auto* view = hand != nullptr ? dynamic_cast<SuperGlendorJackpotSplitHandInterface*>(hand->GetInterface()) : nullptr) {
    view->ForceJackpotOnNextRound();
  }
  Common::Core::MessengerMessage<M::ClosePickScreen>::Broadcast(0.0f);
}

void SuperGlendorJackpotForce4K::Awake() {
  if (auto* b = gameObject()->GetComponent<Engine::Button>()) {
    b->onClick.AddListener([self = Engine::Ref<SuperGlendorJackpotForce4K>(this)] {
      if (auto* force = self.Get()) force->OnButtonClicked();
    });
  }
}

// The result is not needed: this button leaves the board open either way.
void SuperGlendorJackpotForce4K::OnButtonClicked() { ForceFourOfAKind(); }

}  // namespace Poker::SuperGlendorJackpots
