#include "app/returns/VerticalHolds.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "app/returns/FeatureHolds.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace GameReturns {

namespace {

using Common::Stoplight::HoldValues;
using Poker::Delvoni::DelvoniHand;
using Poker::Delvoni::DelvoniVerticalPayTable;

constexpr int kRows = 5;
// Columns drawn to price one: enough that the rare five of a kind (2,000 credits, about 1 in 28,000 columns) leaves
// the price good to about a percent.
constexpr int kColumnSamples = 400000;

// What an open column pays before the multiplier, on average: each of its five cards comes from another row's pack,
// so it is five cards drawn independently, scored by the game's own evaluator and column rule. The few cards hand 0
// was dealt are left in the packs, which moves the price only a little.
double ColumnPrice(const Poker::Paytable& paytable, const DelvoniVerticalPayTable& pays) {
  // By family, as the scene builds each paytable's column pays from its family: a pointer may be reused by the
  // next table a process loads.
  static std::map<Poker::GameFamily, double> priced;
  if (const auto found = priced.find(paytable.family); found != priced.end()) return found->second;
  const Poker::GameType type = paytable.GetGameType(Poker::Paytable::PaytableType::Standard);
  const std::vector<int> wilds = DelvoniHand::IsDeucesGame(type) ? std::vector<int>{0, 13, 26, 39} : std::vector<int>{-1};
  std::mt19937 random(147);
  std::uniform_int_distribution<int> card(0, 51);
  Poker::HandResultType answer = Poker::HandResultType::Nothing;
  Poker::EvaluationHand request;
  std::array<int, kRows> codes{};
  double total = 0;
  for (int n = 0; n < kColumnSamples; ++n) {
    DelvoniHand::Column column{};
    for (int row = 0; row < kRows; ++row) {
      const int c = card(random);
      column[static_cast<size_t>(row)] = Poker::Card(static_cast<Poker::Card::Value>(c % 13), static_cast<Poker::Card::Suit>(c / 13));
      codes[static_cast<size_t>(row)] = column[static_cast<size_t>(row)].ToEval();
    }
    request.SetHand(codes, wilds, [&answer](Poker::HandResultType r) { answer = r; }, 0);
    answer = Poker::HandResultType::Nothing;
    Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::DelvoniEvaluateHand>::Broadcast(request);
    total += DelvoniHand::Classify(answer, column, type, pays).win;
  }
  const double price = total / kColumnSamples;
  if (std::getenv("QUENDRAL_RETURNS_TRACE") != nullptr)
    std::fprintf(stderr, "%s: an open column pays %.3f credits before the multiplier\n", Poker::ToString(paytable.family).c_str(), price);
  return priced[paytable.family] = price;
}

// The multiplier a hold of `held` cards draws on average (none held draws none).
double MeanMultiplier(const DelvoniVerticalPayTable& pays, int held) {
  if (held == 0) return 1;
  double sum = 0;
  for (int r = 0; r < 100; ++r) sum += pays.MultiplierFor(held, r);
  return sum / 100;
}

}  // namespace

std::optional<int> VerticalHandsHold(Poker::Hand& hand0) {
  const auto* view = dynamic_cast<const Poker::Delvoni::DelvoniHandInterface*>(hand0.GetInterface());
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const DelvoniVerticalPayTable* pays =
      paytable != nullptr ? paytable->gameObject()->GetComponent<DelvoniVerticalPayTable>() : nullptr;
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  if (view == nullptr || !view->bVerticalBet || pays == nullptr || values == nullptr || !dealt) return std::nullopt;
  const double column = ColumnPrice(*paytable, *pays);
  std::array<double, HoldValues::kPatterns> ev = values->Holds(*dealt);
  for (int pattern = 0; pattern < HoldValues::kPatterns; ++pattern) {
    const int held = std::popcount(static_cast<unsigned>(pattern));
    ev[static_cast<size_t>(pattern)] =
        kRows * ev[static_cast<size_t>(pattern)] + MeanMultiplier(*pays, held) * (kRows - held) * column;
  }
  return BestOf(ev);
}

}  // namespace GameReturns
