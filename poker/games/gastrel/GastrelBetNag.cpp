/*
 * Shows or hides its own image in answer to bet messages, in one of two modes set by
 * listenToBonusBetChangeOnly. In the wider mode it keeps the last announced total and compares it
 * with a full bet worked out when a paytable is announced.
 */
#include "poker/games/gastrel/GastrelBetNag.h"

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Gastrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

// With a maximum of 5, a bonus of 5 and 3 hands this gives (5 + 5) x 3 = 30.
int GastrelBetNag::FullBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return 0;
  return (bets->MaximumBetPerHand + bets->BonusBetPerHand) * bets->NumberOfHandsAvailable;
}

void GastrelBetNag::Awake() { thisImage = gameObject()->GetComponent<Engine::Image>(); }

void GastrelBetNag::Show(bool shown) {
  if (Engine::Image* image = thisImage.Get()) image->SetEnabled(shown);
}

void GastrelBetNag::ShowNag() { Show(true); }

// The mode is read both when adding and when removing listeners, so it must not change while the
// component is enabled.
void GastrelBetNag::Listen(bool add) {
  if (listenToBonusBetChangeOnly) {
    WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { Show(on); }});
    return;
  }
  Wire<M::AnnouncePayTable>(add, {this, [this](const float&) { maxTotalBet = FullBet(); }});
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) {
                               totalBet = total;
                               Show(total != maxTotalBet);
                             }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const&) { Show(maxTotalBet != totalBet); }});
}

}  // namespace Poker::Gastrel
