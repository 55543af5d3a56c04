// quendral-morvanewheel-prizes: writes the prize asset of every paytable the hundred-hand wheel game plays (its
// root's and every chooser variant's: one table per game type), "<family>.json" in the given folder (the game
// reads assets/games/morvanewheel/; a test compares what this writes with the committed files). Each asset holds eleven
// distinct segment prizes and their draw weights, chosen so that the bonus coin returns what the paytable returns:
// a qualifying hand (a four of a kind of the game type's family) adds 1 to the wheels' multipliers, so the
// expected prize of one base spin must be the paytable's return per credit divided by the frequency of the
// qualifying hands under optimal play.
//
// The frequency is exact: optimal play is valued once as it is and once with a tiny extra value on the
// qualifying rows; the difference of the two averages over all dealt hands, divided by the extra value, is the
// chance that the optimal hold ends in a qualifying hand.
//
//   quendral-morvanewheel-prizes FOLDER
//
// Prints one line a family: family, game type, frequency, mean base prize, the bonus coin's return. Exit status 0,
// 1 when a file cannot be written or a family cannot be priced, 2 for a wrong command line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelWeights.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/HoldValues.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "shell/menu/GameVariants.h"

namespace {

using Games::Poker::MorvaneWheel::MorvaneWheelMultiplierManager;
using Games::Poker::MorvaneWheel::MorvaneWheelWheelWeights;

// The wheel's prizes in segment order before scaling (the wheel's built-in layout).
constexpr int kBasePrizes[MorvaneWheelWheelWeights::kSegments] = {800, 2000, 400, 300, 1000, 200,
                                                                   700, 3000, 600, 4000, 500};
constexpr double kMark = 1e-3;       // the extra value on a qualifying row, in credits
constexpr int kTotalWeight = 100000;  // the weights' sum
// The mean prize stays below this share of the plain average of the prizes, so the small prizes come up most.
constexpr double kMeanShare = 0.8;

uint64_t Binomial(int n, int k) {
  uint64_t result = 1;
  for (int i = 1; i <= k; ++i) result = result * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
  return result;
}

struct Priced {
  double frequency = 0;  // of a qualifying final hand, per dealt hand
  double returns = 0;    // of the paytable per credit staked
};

std::optional<Priced> Price(Poker::GameFamily family, Common::Stoplight::OptimalReturn& optimal) {
  const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family);
  const std::optional<Common::Stoplight::HoldValues> values = Common::Stoplight::PaytableReturn::ValuesOf(family);
  if (!stake || !values) return std::nullopt;
  const Poker::GameType type = Poker::PokerFamilies::GetGameType(family);
  const int pack = values->packSize();
  const uint64_t hands = Binomial(pack, 5);
  std::vector<std::uint8_t> categories(hands);
  std::vector<double> categoryValues(stake->rows.size() + 1, 0.0);
  std::vector<bool> seen(categoryValues.size(), false);
  for (uint64_t rank = 0; rank < hands; ++rank) {
    const int category = values->CategoryAt(static_cast<int>(rank));
    categories[rank] = static_cast<std::uint8_t>(category);
    if (!seen[static_cast<size_t>(category)]) {
      seen[static_cast<size_t>(category)] = true;
      categoryValues[static_cast<size_t>(category)] = values->HandValueAt(static_cast<int>(rank));
    }
  }
  std::vector<double> marked = categoryValues;
  for (size_t row = 0; row < stake->rows.size(); ++row) {
    if (MorvaneWheelMultiplierManager::Qualifies(type, stake->rows[row].eval)) marked[row + 1] += kMark;
  }
  const Common::Stoplight::HoldValues markedValues(pack, std::move(categories), std::move(marked));
  const double plain = optimal.Of(*values, stake->staked);
  const double withMark = optimal.Of(markedValues, stake->staked);
  return Priced{(withMark - plain) * stake->staked / kMark, plain};
}

// Weights of the prizes falling off by `q` per step up the prizes' order; their mean prize.
std::vector<double> Shares(const std::vector<int>& prizes, double q) {
  std::vector<int> order(prizes.size());
  for (size_t i = 0; i < prizes.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return prizes[static_cast<size_t>(a)] < prizes[static_cast<size_t>(b)]; });
  std::vector<double> shares(prizes.size());
  double sum = 0;
  for (size_t step = 0; step < order.size(); ++step) sum += shares[static_cast<size_t>(order[step])] = std::pow(q, static_cast<double>(step));
  for (double& share : shares) share /= sum;
  return shares;
}

double Mean(const std::vector<int>& prizes, const std::vector<double>& shares) {
  double mean = 0;
  for (size_t i = 0; i < prizes.size(); ++i) mean += prizes[i] * shares[i];
  return mean;
}

MorvaneWheelWheelWeights Design(double targetMean) {
  double plainMean = 0;
  for (int prize : kBasePrizes) plainMean += prize;
  plainMean /= MorvaneWheelWheelWeights::kSegments;
  const int scale = std::max(1, static_cast<int>(std::ceil(targetMean / (kMeanShare * plainMean))));
  MorvaneWheelWheelWeights weights;
  for (int prize : kBasePrizes) weights.awardedWin.push_back(prize * scale);
  double low = 1e-4, high = 1e4;
  for (int step = 0; step < 200; ++step) {
    const double q = std::sqrt(low * high);
    (Mean(weights.awardedWin, Shares(weights.awardedWin, q)) < targetMean ? low : high) = q;
  }
  for (double share : Shares(weights.awardedWin, std::sqrt(low * high)))
    weights.winWeight.push_back(std::max(1, static_cast<int>(std::lround(share * kTotalWeight))));
  return weights;
}

// Every paytable the game can be played with, each once: the root's own, then each chooser variant's in order. The
// root plays one table and the chooser the others, so taking the root's alone would leave three games unpriced.
std::vector<Poker::GameFamily> PlayedFamilies() {
  std::vector<Poker::GameFamily> families = Games::Poker::MorvaneWheel::MorvaneWheelTableDesign().paytables;
  for (const auto& tab : Games::Poker::MorvaneWheel::MorvaneWheelChooser().tabs)
    for (const auto& variant : tab.variants)
      for (Poker::GameFamily family : Common::Core::UI::GameVariants::Paytables(variant))
        if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
  return families;
}

}  // namespace

constexpr const char* kUsage =
    "usage: quendral-morvanewheel-prizes FOLDER\n"
    "Writes the prize asset of every paytable the hundred-hand wheel game plays (its root's and each chooser\n"
    "variant's) into FOLDER.\n";

int main(int argc, char** argv) {
  if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
  if (argc != 2) {
    std::cerr << kUsage;
    return 2;
  }
  if (Engine::CommandLine::IsOption(argv[1])) return Engine::CommandLine::Refuse("quendral-morvanewheel-prizes", argv[1], kUsage);
  const std::filesystem::path folder = argv[1];
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  Poker::PaytableValues::CreatePaytables();
  Common::Stoplight::OptimalReturn optimal;
  int status = 0;
  for (Poker::GameFamily family : PlayedFamilies()) {
    const std::string name = Poker::ToString(family);
    const std::optional<Priced> priced = Price(family, optimal);
    if (!priced || priced->frequency <= 0) {
      std::cerr << "quendral-morvanewheel-prizes: " << name << " cannot be priced\n";
      status = 1;
      continue;
    }
    const MorvaneWheelWheelWeights weights = Design(priced->returns / priced->frequency);
    if (const std::string why = weights.Validate(); !why.empty()) {
      std::cerr << "quendral-morvanewheel-prizes: " << name << ": " << why << "\n";
      status = 1;
      continue;
    }
    double mean = 0;
    for (size_t i = 0; i < weights.awardedWin.size(); ++i) mean += static_cast<double>(weights.awardedWin[i]) * weights.winWeight[i];
    mean /= weights.TotalWeight();
    std::ofstream out(folder / (name + ".json"));
    out << weights.ToJson();
    out.close();
    if (!out) {
      std::cerr << "quendral-morvanewheel-prizes: cannot write " << (folder / (name + ".json")).string() << "\n";
      status = 1;
      continue;
    }
    char line[256];
    std::snprintf(line, sizeof line, "%s\t%s\t1 in %.1f\tmean prize %.1f\tbonus coin returns %.2f%% (paytable %.2f%%)",
                  name.c_str(), Poker::PokerFamilies::GetFormattedFamilyName(Poker::PokerFamilies::GetGameType(family), false).c_str(),
                  1 / priced->frequency, mean, 100 * priced->frequency * mean, 100 * priced->returns);
    std::cout << line << "\n";
  }
  return status;
}
