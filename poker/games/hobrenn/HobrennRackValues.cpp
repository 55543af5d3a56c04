/*
 * Prices the holds of a dealt hand as expected paytable pay plus expected rack awards, and
 * averages the best hold over the deals into a return percentage. RackHolds::Of does the heavy
 * work once: it sorts the pack's five-card hands into rack categories and builds one value table
 * for the pays and one chance table per category with awards. Holds then only reads those tables
 * and asks the eligibility verdicts which categories a hold lights. Return runs Holds over classes
 * of dealt hands, and ExactFigures repeats that for the paytables the chooser offers. Rack index k
 * is the thread through it all: the category list, the awards, the verdicts and the counted codes
 * (as k + 1) must keep the same order.
 */
#include "poker/games/hobrenn/HobrennRackValues.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennEligibility.h"
#include "poker/games/hobrenn/HobrennHand.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/trainer/returns/DealtHandClasses.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/SuitSymmetry.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Hobrenn {

namespace {

using Common::Stoplight::HoldValues;
constexpr int kPatterns = HoldValues::kPatterns;
constexpr int kAllHeld = kPatterns - 1;

// The wild tables say what they check on the log; valuing every hold of every dealt hand would say it millions
// of times.
class QuietLog {
 public:
  // The level is global to the log, so it is saved here for the destructor to put back. The max
  // keeps a threshold that already stands above Error.
  QuietLog() : before_(Engine::Log::MinimumLevel()) {
    Engine::Log::SetMinimumLevel(std::max(before_, Engine::LogLevel::Error));
  }
  ~QuietLog() { Engine::Log::SetMinimumLevel(before_); }
  // A copy would restore the level a second time, at the end of its own life.
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  Engine::LogLevel before_;
};

// What a category's awards are worth when each of `hands` hands finishes in it with chance p. A category never
// hit pays nothing, whatever its first entry says.
double ExpectedAward(const HobrennHandResultData& entry, int hands, double p) {
  // P(k hits) = C(hands, k) p^k q^(hands - k), walked up from P(0) = q^hands; a certain hit has no such walk.
  const double q = 1 - p;
  // The walk below divides by q, so p = 1 is answered directly with the award for every hand
  // hitting.
  if (q <= 0) return entry.GetWinning(hands);
  double chance = std::pow(q, hands);
  double expected = 0;
  for (int k = 1; k <= hands; ++k) {
    // Each step turns P(k - 1) into P(k). With 2 hands and p = 0.5 the chance goes 0.25, 0.5,
    // 0.25; awards of 10 and 25 for one and two hits then give 5 + 6.25 = 11.25.
    chance *= static_cast<double>(hands - k + 1) / static_cast<double>(k) * p / q;
    expected += chance * entry.GetWinning(k);
  }
  return expected;
}

}  // namespace

const std::array<HandResultType, 6>& RackHolds::CategoriesOf(bool deuces) {
  return deuces ? kDeucesCategories : kNaturalCategories;
}

RackHolds::RackHolds(bool deuces, int hands, Rack rack, std::vector<HoldValues> values, std::vector<int> lit)
    : deuces_(deuces), hands_(hands), rack_(std::move(rack)), values_(std::move(values)), lit_(std::move(lit)) {}

RackHolds::Rack RackHolds::AwardsOf(GameFamily family) {
  const std::vector<HobrennHandResultData> awards =
      HobrennAwards(PokerFamilies::GetGameType(family));
  const auto& categories = CategoriesOf(PokerFamilies::IsDeucesGame(family));
  Rack rack;
  for (size_t k = 0; k < categories.size(); ++k) {
    const auto entry = std::ranges::find(awards, categories[k], &HobrennHandResultData::handResult);
    // A slot left empty here gets no chance table in Of, so Holds never looks at it.
    if (entry != awards.end() && !entry->BonusAwarded.empty()) rack[k] = *entry;
  }
  return rack;
}

std::optional<RackHolds> RackHolds::Of(GameFamily family, const Rack& rack, int hands) {
  std::optional<HoldValues> base = Common::Stoplight::PaytableReturn::ValuesOf(family);
  const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family);
  if (!base || !stake) return std::nullopt;
  const bool deuces = PokerFamilies::IsDeucesGame(family);
  const GameType type = PokerFamilies::GetGameType(family);
  const auto& categories = CategoriesOf(deuces);
  // Each hand of the pack as the rack counts it: the paytable row it meets (the base values' category is that
  // row + 1), mapped as the hand reports it, on the first category that takes it.
  const auto count =
      static_cast<uint32_t>(HandCategoryTable::Binomial[5][static_cast<size_t>(base->packSize())]);
  std::vector<std::uint8_t> counted(count, 0);
  for (uint32_t rank = 0; rank < count; ++rank) {
    const int row = base->CategoryAt(static_cast<int>(rank)) - 1;
    // Category 0 is a hand that meets no paying row; its code stays 0, which belongs to no rack
    // category.
    if (row < 0) continue;
    int aces = 0;
    // The aces are the codes with remainder 12, such as 12 and 25; the range test keeps a joker
    // out whatever its remainder.
    for (int code : HandCategoryTable::CardsOfRank(rank))
      aces += code < Card::JokerCode && code % 13 == 12;
    const HandResultType result =
        HobrennHand::RackCategory(type, stake->rows[static_cast<size_t>(row)].eval, aces);
    // The first match ends the search, so a hand counts in one category at most. Categories
    // without awards are passed over, which leaves the hand free for a later one.
    for (size_t k = 0; k < categories.size(); ++k)
      if (rack[k] && HobrennBonusManager::CountsOn(categories[k], result)) {
        counted[rank] = static_cast<std::uint8_t>(k + 1);
        break;
      }
  }
  std::vector<HoldValues> values;
  // The base values are moved from here on; read the pack size from values.front(), not from base.
  values.push_back(std::move(*base));
  std::vector<int> lit;
  for (size_t k = 0; k < categories.size(); ++k) {
    if (!rack[k]) continue;
    // Paying 1 for code k + 1 and 0 for the others makes a hold's expected value its chance of
    // that category: if 9 of 47 draws finish there, the hold is worth 9/47.
    std::vector<double> chance(categories.size() + 1, 0.0);
    chance[k + 1] = 1;
    values.emplace_back(values.front().packSize(), counted, std::move(chance));
    // Pushed together with the table above, so that lit_[j] always names the category of values_[j
    // + 1].
    lit.push_back(static_cast<int>(k));
  }
  return RackHolds(deuces, hands, rack, std::move(values), std::move(lit));
}

std::array<double, kPatterns> RackHolds::Holds(const std::array<int, 5>& dealt) const {
  std::array<double, kPatterns> round = values_.front().Holds(dealt);
  // Expected pays add up over the hands, so one hand's value times their number is enough; the
  // awards don't scale this way and go through ExpectedAward.
  for (double& value : round) value *= hands_;
  std::vector<std::array<double, kPatterns>> chances;
  chances.reserve(lit_.size());
  for (size_t j = 0; j < lit_.size(); ++j) chances.push_back(values_[j + 1].Holds(dealt));
  QuietLog quiet;
  std::vector<Card> held, discarded;
  // Every hand is held alike; holding all five draws nothing and counts no hit.
  for (int pattern = 0; pattern < kAllHeld; ++pattern) {
    held.clear();
    discarded.clear();
    // The first card is the high bit: pattern 20 (10100) holds cards 0 and 2. The same pattern
    // indexes round and chances, so the bit order must match that of HoldValues.
    for (int i = 0; i < 5; ++i)
      ((pattern & (16 >> i)) != 0 ? held : discarded).emplace_back(dealt[static_cast<size_t>(i)]);
    const Verdicts verdicts =
        deuces_ ? DeucesVerdicts(held, discarded) : NaturalVerdicts(held, discarded);
    for (size_t j = 0; j < lit_.size(); ++j) {
      const auto k = static_cast<size_t>(lit_[j]);
      const auto at = static_cast<size_t>(pattern);
      // A category the hold does not light adds nothing, even when its draws could finish there.
      if (verdicts[k]) round[at] += ExpectedAward(*rack_[k], hands_, chances[j][at]);
    }
  }
  return round;
}

double RackHolds::Return() const {
  using Common::Stoplight::SuitSymmetry;
  // One hand stands for its whole class, which is right only while pays, categories and verdicts
  // treat the suits alike.
  const Common::Stoplight::DealtHandClasses classes(values_.front().packSize(), SuitSymmetry::AnySuits());
  long double total = 0, dealt = 0;
  for (const auto& hand : classes.classes()) {
    const auto holds = Holds(hand.hand);
    // The best hold is chosen per hand before averaging, and the weight counts the deals that the
    // class stands for.
    total += static_cast<long double>(hand.weight) * *std::max_element(holds.begin(), holds.end());
    dealt += hand.weight;
  }
  const double stake = static_cast<double>(hands_) * HobrennBonusManager::kRackBet;
  // A mean of 57 credits on a stake of 60 gives 95.
  return static_cast<double>(total / dealt) / stake * 100;
}

Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::ExactFigures figures;
  for (const auto& tab : HobrennChooser().tabs)
    for (const auto& variant : tab.variants)
      for (const GameFamily family : Common::Core::UI::GameVariants::Paytables(variant)) {
        // Variants can share a family; the check saves valuing it again and keeps its figure
        // single. A family that Of can't price gets no figure.
        if (std::ranges::any_of(figures, [&](const Common::Stoplight::ExactFigure& f) { return f.family == family; })) continue;
        if (const auto holds = RackHolds::Of(family, RackHolds::AwardsOf(family), kHands))
          figures.push_back({family, holds->Return()});
      }
  return figures;
}

}  // namespace Poker::Hobrenn
