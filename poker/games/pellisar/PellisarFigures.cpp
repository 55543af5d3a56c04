// Pellisar's stated figures, exactly: the return at the full bet of every dealt hand's best hold (the multiplier
// scales every pay of the round alike, so the best hold is the plain game's) times the multiplier's mean for its
// number of aces, the pays at 5 of the 10 coins a hand stakes. Every set of k aces comes with the same deals of
// non-aces and, the pays keeping the suits' symmetry, the same hold values, so a hand of k aces has the mean of the
// k-sets' cells.
#include <array>
#include <optional>

#include "poker/games/pellisar/PellisarMultiplierTables.h"
#include "poker/games/pellisar/PellisarScenes.h"
#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/returns/DealtHandClasses.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/SuitSymmetry.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Pellisar {

namespace {

double BagMean(const std::vector<int32_t>& bag) {
  double sum = 0;
  for (int32_t value : bag) sum += value;
  return sum / static_cast<double>(bag.size());
}

double FullBetReturn(GameFamily family, const MultiplierTable& table, Common::Stoplight::OptimalReturn& returns) {
  using namespace Common::Stoplight;
  std::array<double, 5> mean{1, 0, 0, 0, 0};
  std::array<int, 5> sets{};
  for (int set = 1; set < 16; ++set) {
    int aces = 0, high = -1;
    for (int suit = 0; suit < 4; ++suit) {
      if (set & (1 << suit)) ++aces, high = suit;
    }
    mean[static_cast<size_t>(aces)] += BagMean(table.GetRow(high).GetCell(aces - 1).GetValues());
    ++sets[static_cast<size_t>(aces)];
  }
  for (size_t aces = 1; aces < mean.size(); ++aces) mean[aces] /= sets[aces];
  const std::optional<HoldValues> values = PaytableReturn::ValuesOf(family);
  if (!values) return 0;
  const DealtHandClasses& classes = returns.ClassesFor(values->packSize(), SuitSymmetry::LargestGroupKeeping(*values));
  long double total = 0;
  for (const DealtHandClasses::Class& dealt : classes.classes()) {
    size_t aces = 0;
    for (int code : dealt.hand) aces += code % 13 == 12 ? 1 : 0;
    total += static_cast<long double>(dealt.weight) * values->Best(dealt.hand) * mean[aces];
  }
  const double paid = static_cast<double>(total / static_cast<long double>(Colex::Binomial(values->packSize(), 5)));
  return paid / (kMaximumBet + kBonusBet) * 100;
}

}  // namespace

Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::OptimalReturn returns;
  const MultiplierTables tables = BuildPellisarMultiplierTables();
  Common::Stoplight::ExactFigures figures;
  for (const auto& tab : PellisarChooser().tabs)
    for (const auto& variant : tab.variants)
      for (const GameFamily family : Common::Core::UI::GameVariants::Paytables(variant))
        if (const auto table = tables.find(family); table != tables.end())
          figures.push_back({family, FullBetReturn(family, *table->second, returns)});
  return figures;
}

}  // namespace Poker::Pellisar
