/*
 * Applies the keno multiplier to a hand's winnings and refreshes its view. Both messages arrive
 * only while the hand is enabled; the reset forgets the stored base amount so that the next round
 * takes its own.
 */
#include "poker/games/glendorkeno/KenoHand.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker::GlendorKeno {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void KenoHand::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void KenoHand::OnDisable() {
  Listen(false);
  Hand::OnDisable();
}

void KenoHand::Listen(bool add) {
  WirePublic<P::KenoMultiplier>(add, {this, [this](const int& m) { SetKenoMultiplier(m); }});
  Wire<M::ResetAnyBetButtonPressed>(add, {this, [this](const float&) { ResetMultiplier(); }});
}

void KenoHand::ResetMultiplier() {
  Multiplier = 1;
  unmultiplied_.reset();
}

void KenoHand::SetKenoMultiplier(int multiplier) {
  Multiplier = multiplier;
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (HandInterfaceBehaviour* view = GetInterface()) {
    if (Result == HandResultType::Nothing) {
      const Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
      // A hand with no result of its own borrows hand 0's, but only after a dealt royal.
      if (dealer != nullptr && dealer->GetRoyalFlushesDealt() && hand0 != nullptr) view->ShowFinalEvaluation(hand0->Result);
    } else {
      view->ShowFinalEvaluation(Result);
    }
  }
  if (!unmultiplied_) unmultiplied_ = Winnings;
  // With draw winnings 20, deal winnings 5 and multiplier 3 this stores 3 * 25 - 5 = 70, and
  // adding the deal winnings back gives 75. A later multiplier of 2 starts from 20 again and
  // stores 45.
  Winnings = multiplier * (*unmultiplied_ + DealWinnings) - DealWinnings;
}

}  // namespace Poker::GlendorKeno
