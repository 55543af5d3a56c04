/*
 * Keeps one guide row's plain pay in winnings and redraws its label, from the paytable when the
 * bets change and as a multiple of that pay when a multiplier message arrives.
 */
#include "poker/games/halvory/HalvoryHandGuideBehaviour.h"

#include <string>

#include "engine/core/Log.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/paytables/Paytable.h"

namespace Games::Poker::Halvory {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void HalvoryHandGuideBehaviour::Listen(bool add) {
  ::Poker::WirePublic<P::HalvorySetTotalMultiplier>(add, {this, [this](const int& m) { OnSetMultiplier(m); }});
  ::Poker::WirePublic<P::HalvoryResetMultiplier>(add, {this, [this](const int& m) { OnSetMultiplier(m); }});
}

void HalvoryHandGuideBehaviour::UpdatePaytable(const std::vector<int>& bets, ::Poker::Paytable* paytable,
                                               const std::vector<int>& calculateBets, bool useBonusPaytable) {
  (void)calculateBets, (void)useBonusPaytable;
  if (paytable == nullptr) {
    Engine::Log::Info("Paytable is null");
    return;
  }
  if (bets.empty()) return;
  // The second entry is the stake when there is one: {3, 5} is looked up at 5, and {5} alone also
  // at 5.
  const int stake = bets.size() > 1 ? bets[1] : bets[0];
  winnings = paytable->CalculateWinnings(Hand, stake, ::Poker::Paytable::PaytableType::Standard);
  if (Winnings) Winnings->text = std::to_string(winnings);
}

// winnings itself stays unmultiplied, so messages do not compound: a pay of 25 shows 100 at 4 and
// 25 again at 1.
void HalvoryHandGuideBehaviour::OnSetMultiplier(int m) {
  if (Winnings) Winnings->text = std::to_string(m * winnings);
}

}  // namespace Games::Poker::Halvory
