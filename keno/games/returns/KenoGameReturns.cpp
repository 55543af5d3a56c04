// Sections: the odds - the features - the game in the loaded scene - loading and printing.
#include "keno/games/returns/KenoGameReturns.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/games/chappow/ChappowKenoRound.h"
#include "keno/games/drennow/DrennowKeno.h"
#include "keno/games/fazzerin/FazzerinKeno.h"
#include "keno/games/halvory/HalvoryKeno.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoRound.h"
#include "keno/games/scorvel/ScorvelKeno.h"
#include "keno/games/triplescorvel/TripleScorvelKeno.h"
#include "keno/games/vornic/VornicKeno.h"
#include "keno/games/wubblet/WubbletKeno.h"
#include "keno/games/wubbletplus/WubbletPlusKeno.h"
#include "keno/games/yendrickisamire/YendrickIsamireKeno.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKeno.h"

namespace Keno {

namespace {

// ---- the odds ---------------------------------------------------------------------------------------------------

double Choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  k = std::min(k, n - k);
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// k of the `marked` among `population` fall in a sample of `drawn`.
double Hypergeometric(int population, int marked, int drawn, int k) {
  const double all = Choose(population, drawn);
  return all > 0 ? Choose(marked, k) * Choose(population - marked, drawn - k) / all : 0;
}

// The draw a game makes: `drawn` balls from the bag of `bag`.
struct Draw {
  int bag = KenoGame::kBagSize;
  int drawn = 20;
  double Catch(int spots, int hits) const { return Hypergeometric(bag, spots, drawn, hits); }
  int Left() const { return bag - drawn; }
};

// The pay per credit for `hits` of `spots`, as the engine's rule reads the table (none beyond the row).
double Pay(const KenoPaytable& table, int spots, int hits) { return table.PayFor(spots, hits); }

double BaseReturn(const KenoPaytable& table, const Draw& draw, int spots) {
  double sum = 0;
  for (int h = 1; h <= spots; ++h) sum += draw.Catch(spots, h) * Pay(table, spots, h);
  return sum;
}

// ---- the features -----------------------------------------------------------------------------------------------

// The value of a catch of h (per credit of the round's bet) given the game's feature; the return of a spot count
// is the sum of these over the odds of each catch.
using CatchValue = std::function<double(int spots, int hits)>;

double ReturnOf(const Draw& draw, int spots, const CatchValue& value) {
  double sum = 0;
  for (int h = 0; h <= spots; ++h) sum += draw.Catch(spots, h) * value(spots, h);
  return sum;
}

// Odds that the last ball lies on a mark when h of the drawn balls did.
double LastBallOnMark(const Draw& draw, int hits) { return static_cast<double>(hits) / draw.drawn; }

// `balls` more from the balls left: the expected value of the pay for the catch they make up.
double ExtraBalls(const KenoPaytable& table, const Draw& draw, int spots, int hits, int balls) {
  double sum = 0;
  for (int k = 0; k <= balls; ++k) sum += Hypergeometric(draw.Left(), spots - hits, balls, k) * Pay(table, spots, hits + k);
  return sum;
}

struct Eggs {
  int laid = 3;
  double two = 4, three = 8;
  int extraBalls = 0;  // given when the draw pays with two or more hatched
  double Multiplier(int hatched) const { return hatched >= 3 ? three : hatched == 2 ? two : 1; }
};

// Eggs lie on unmarked cells; the 20 - h balls that missed the marks fall among those 80 - s cells.
double EggValue(const KenoPaytable& table, const Draw& draw, const Eggs& eggs, int spots, int hits) {
  const int unmarked = draw.bag - spots, missed = draw.drawn - hits;
  double sum = 0;
  for (int e = 0; e <= eggs.laid; ++e) {
    const double odds = Hypergeometric(unmarked, eggs.laid, missed, e);
    if (odds == 0) continue;
    const double pay = Pay(table, spots, hits);
    if (eggs.extraBalls == 0 || pay == 0 || e < 2) {
      sum += odds * pay * eggs.Multiplier(e);
      continue;
    }
    // The extra balls come from the 60 left: s - h marks, the eggs not hatched, and the rest.
    const int marksLeft = spots - hits, eggsLeft = eggs.laid - e, left = draw.Left();
    const double all = Choose(left, eggs.extraBalls);
    double bonus = 0;
    for (int k = 0; k <= eggs.extraBalls; ++k) {
      for (int j = 0; j + k <= eggs.extraBalls; ++j) {
        const double ways = Choose(marksLeft, k) * Choose(eggsLeft, j) *
                            Choose(left - marksLeft - eggsLeft, eggs.extraBalls - k - j);
        bonus += ways / all * Pay(table, spots, hits + k) * eggs.Multiplier(e + j);
      }
    }
    sum += odds * bonus;
  }
  return sum;
}

// A paying draw whose last ball lies on a mark adds `rounds` free draws on the same marks at `multiplier`, which
// never start more; each is worth the base return.
double FreeDrawsReturn(const KenoPaytable& table, const Draw& draw, int spots, int rounds, double multiplier) {
  const double base = BaseReturn(table, draw, spots);
  double trigger = 0;
  for (int h = 1; h <= spots; ++h) {
    if (Pay(table, spots, h) > 0) trigger += draw.Catch(spots, h) * LastBallOnMark(draw, h);
  }
  return base + trigger * rounds * multiplier * base;
}

// ---- the game in the loaded scene -------------------------------------------------------------------------------

std::string Range(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

std::string SpotsLabel(int spots) { return std::to_string(spots) + (spots == 1 ? " spot" : " spots"); }

struct Game {
  const KenoPaytable* table = nullptr;
  Draw draw;
  int fewest = 2, most = 10;  // spots a player may mark
  std::string bets;           // the bets one line covers: "bets 1-5"
  std::vector<BetReturn> out;

  // A line per spot count that pays at all (a row of zeros is no bet a player would choose).
  void PerSpotsReturn(double payPerCredit, const std::function<double(int)>& perCredit) {
    for (int s = fewest; s <= most; ++s) {
      if (BaseReturn(*table, draw, s) == 0) continue;
      out.push_back({.label = SpotsLabel(s) + ", " + bets, .percent = 100 * payPerCredit * perCredit(s)});
    }
  }
  void PerSpots(const CatchValue& value, double payPerCredit = 1) {
    PerSpotsReturn(payPerCredit, [&](int s) { return ReturnOf(draw, s, value); });
  }
};

std::string SingleCardBets(const KenoBettingSystem* betting) {
  if (betting == nullptr) return "every bet";
  return "bets " + Range(betting->initialBet + 1, betting->maxBet);
}

void Fazzerin(Game& g) {
  const KenoPaytable& table = *g.table;
  const Draw& draw = g.draw;
  enum class Choice { WhenItPays, Always, Never };
  const auto figure = [&](int s, Choice choice) {
    double paid = 0, charged = 1;
    for (int h = 0; h <= s; ++h) {
      const double odds = draw.Catch(s, h), pay = Pay(table, s, h);
      if (Fazzerin::FazzerinKenoGame::ShouldTriggerFazzerin(&table, s, h)) {
        const double bought = ExtraBalls(table, draw, s, h, Fazzerin::kBoughtBalls);
        // The balls cost the round's bet again and the round then pays the whole catch once.
        const bool buy = choice == Choice::Always || (choice == Choice::WhenItPays && bought - 1 > pay);
        if (buy) {
          paid += odds * bought;
          charged += odds;
          continue;
        }
      }
      paid += odds * pay;
    }
    return paid / charged;
  };
  for (int s = g.fewest; s <= g.most; ++s) {
    if (BaseReturn(table, draw, s) == 0) continue;
    const std::string spots = SpotsLabel(s) + ", " + g.bets;
    g.out.push_back({.label = spots + ", balls bought when worth it", .percent = 100 * figure(s, Choice::WhenItPays)});
    g.out.push_back({.label = spots + ", every offer bought", .percent = 100 * figure(s, Choice::Always), .goodPlay = false});
    g.out.push_back({.label = spots + ", no offer bought", .percent = 100 * figure(s, Choice::Never), .goodPlay = false});
  }
}

void Ways(Game& g, const Drennow::DrennowKenoPaytableBoard& ways) {
  double sum = 0;
  int bet = 0;
  for (const auto& way : ways.paytableValues) {
    if (!way) continue;
    ++bet;
    sum += BaseReturn(*g.table, g.draw, way->marksForWin);
    g.out.push_back({.label = "bet " + std::to_string(bet) + " (" + std::to_string(bet) + (bet == 1 ? " way)" : " ways)"),
                     .percent = 100 * sum / bet});
  }
}

double MeanMultiplier(const std::vector<Halvory::HalvoryMultiplierWeight>& weights) {
  double total = 0, sum = 0;
  for (const auto& w : weights) {
    total += w.Weight;
    sum += static_cast<double>(w.Weight) * w.Val;
  }
  return total > 0 ? sum / total : 1;
}

std::vector<BetReturn> Evaluate() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  KenoGame* game = KenoGame::Instance();
  if (manager == nullptr || game == nullptr) return {};
  Game g;
  g.table = manager->GetPaytable();
  if (g.table == nullptr) return {};
  g.draw.drawn = game->numDrawnNumbers;
  g.fewest = std::max(1, game->minimumPicks);
  g.most = std::min(KenoPaytable::kRows, game->maximumPicks);
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  g.bets = SingleCardBets(betting);
  const KenoPaytable& table = *g.table;
  const Draw& draw = g.draw;
  const auto plain = [&](int s, int h) { return Pay(table, s, h); };

  // Subclasses before the classes they build on.
  if (dynamic_cast<Fazzerin::FazzerinKenoGame*>(game) != nullptr) {
    Fazzerin(g);
  } else if (dynamic_cast<TripleScorvel::TripleScorvelKenoGame*>(game) != nullptr) {
    g.PerSpots([&](int s, int h) {
      const double last = h > 0 ? LastBallOnMark(draw, h) : 0;
      return (1 - last) * Pay(table, s, h) +
             last * TripleScorvel::kBonusMultiplier * ExtraBalls(table, draw, s, h, TripleScorvel::kFreeBalls);
    });
  } else if (dynamic_cast<Scorvel::ScorvelKenoGame*>(game) != nullptr) {
    g.PerSpots([&](int s, int h) {
      return Pay(table, s, h) * (1 + (Scorvel::kLastBallMultiplier - 1) * LastBallOnMark(draw, h));
    });
  } else if (auto* eggs = dynamic_cast<Wubblet::WubbletKenoGame*>(game)) {
    const bool plus = dynamic_cast<WubbletPlus::WubbletPlusKenoGame*>(game) != nullptr;
    const Eggs rule{.laid = eggs->maxEggs, .two = Wubblet::kTwoEggMultiplier, .three = Wubblet::kThreeEggMultiplier,
                    .extraBalls = plus ? WubbletPlus::kExtraBalls : 0};
    g.PerSpots([&](int s, int h) { return EggValue(table, draw, rule, s, h); });
  } else if (auto* bonus = dynamic_cast<Isamire::IsamireKenoGame*>(game)) {
    g.PerSpotsReturn(1, [&](int s) { return FreeDrawsReturn(table, draw, s, bonus->numberBonusRounds, Isamire::kFreeDrawMultiplier); });
  } else if (dynamic_cast<Drennow::DrennowKenoGame*>(game) != nullptr) {
    if (const auto* ways = Drennow::DrennowKenoPaytableBoard::GetInstance()) Ways(g, *ways);
  } else if (auto* random = dynamic_cast<Halvory::HalvoryKenoGame*>(game)) {
    // One level plays the four cards and charges level x 5; each card pays level x its pay x the multiplier.
    g.bets = "levels " + Range(1, betting != nullptr ? betting->maxBet : 1);
    g.PerSpots(plain, static_cast<double>(Vornic::kCards) / Halvory::kCreditsPerLevel * MeanMultiplier(random->MultiplierWeights));
  } else if (auto* next = dynamic_cast<Vornic::VornicKenoGame*>(game)) {
    // Played on at one level and pick count, a card carries the multiplier its last catch earned; the draws are
    // independent, so the mean multiplier is the table's over the odds of that catch.
    g.bets = "levels " + Range(1, betting != nullptr ? betting->maxBet : 1);
    g.PerSpotsReturn(static_cast<double>(Vornic::kCards) / Vornic::kCreditsPerLevel, [&](int s) {
      double multiplier = 0;
      for (int h = 0; h <= s; ++h) multiplier += draw.Catch(s, h) * next->GetMultiplier(s, h);
      return BaseReturn(table, draw, s) * multiplier;
    });
  } else if (auto* cards = dynamic_cast<YendrickIsamire::YendrickIsamireKenoGame*>(game)) {
    g.bets = "card bets " + Range(1, betting != nullptr ? betting->maxBet : 1);
    g.PerSpotsReturn(1, [&](int s) {
      return FreeDrawsReturn(table, draw, s, cards->numberBonusRounds, YendrickIsamire::kFreeDrawMultiplier);
    });
  } else if (dynamic_cast<YendrickWubbletPlus::YendrickWubbletPlusKenoGame*>(game) != nullptr ||
             Engine::GameObject::FindObjectOfType<YendrickWubblet::YendrickWubbletKenoCard>() != nullptr) {
    const bool plus = dynamic_cast<YendrickWubbletPlus::YendrickWubbletPlusKenoGame*>(game) != nullptr;
    const Eggs rule{.laid = YendrickWubblet::kEggsPerCard, .two = YendrickWubblet::kTwoEggMultiplier,
                    .three = YendrickWubblet::kThreeEggMultiplier, .extraBalls = plus ? YendrickWubbletPlus::kExtraBalls : 0};
    g.bets = "card bets " + Range(1, betting != nullptr ? betting->maxBet : 1);
    g.PerSpots([&](int s, int h) { return EggValue(table, draw, rule, s, h); });
  } else if (dynamic_cast<Chappow::ChappowKenoGame*>(game) != nullptr) {
    // Every board pays its catch per 2-credit unit of its bet, times its board multiplier, drawn by weight.
    const auto& weights = Chappow::ChappowKenoVornic::multiplierDrawWeights;
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    double mean = 0;
    for (int r = 0; r < total; ++r) mean += Chappow::ChappowKenoVornic::MultiplierForDraw(r);
    mean /= total;
    g.bets = "board bets " + Range(Chappow::ChappowKenoPlayBar::kBetStep, betting != nullptr ? betting->maxBet : 10);
    g.PerSpotsReturn(mean / Chappow::ChappowKenoPlayBar::kBetStep, [&](int s) { return BaseReturn(table, draw, s); });
  } else if (auto* cabinet = dynamic_cast<Ostrel_Isamire::OstrelGlendorIsamireKenoGame*>(game)) {
    // A board that triggers adds free draws on the main board, which carries the same marks and bet.
    g.bets = "board bets " + Range(1, betting != nullptr ? betting->maxBet : 1);
    g.PerSpotsReturn(1, [&](int s) {
      return FreeDrawsReturn(table, draw, s, cabinet->numberBonusRounds, Ostrel_Isamire::kFreeDrawMultiplier);
    });
  } else if (dynamic_cast<Ostrel_Wubblet::OstrelGlendorWubbletKenoGame*>(game) != nullptr) {
    const Eggs rule{.laid = Ostrel_Wubblet::kEggsPerBoard, .two = Wubblet::kTwoEggMultiplier,
                    .three = Wubblet::kThreeEggMultiplier};
    g.bets = "board bets " + Range(1, betting != nullptr ? betting->maxBet : 1);
    g.PerSpots([&](int s, int h) { return EggValue(table, draw, rule, s, h); });
  } else {
    // The plain tables: one card, several cards or many on one draw, or boards with draws of their own: every
    // card and board pays its own catch at its own bet.
    if (dynamic_cast<Ostrel_Classic::OstrelGlendorKenoGame*>(game) != nullptr) {
      g.bets = "board bets " + Range(1, betting != nullptr ? betting->maxBet : 1);
    } else if (dynamic_cast<Yendrick::YendrickKenoGame*>(game) != nullptr) {
      g.bets = "card bets " + Range(1, betting != nullptr ? betting->maxBet : 1);
    }
    g.PerSpots(plain);
  }
  return g.out;
}

}  // namespace

// ---- loading and printing ---------------------------------------------------------------------------------------

std::vector<BetReturn> LoadedGameReturns() { return Evaluate(); }

std::vector<BetReturn> GameReturns(const std::string& sceneName, long long /*rounds*/, uint64_t /*seed*/) {
  if (!Engine::SceneManager::IsRegistered(sceneName)) return {};
  auto load = Engine::SceneManager::LoadScene(sceneName);
  for (int frame = 0; load && !load->isDone() && frame < 600; ++frame) Engine::Runtime::Step(1.0 / 60.0);
  // The game's components wake with the scene; the pay table is selected when the manager starts.
  Engine::Runtime::Step(1.0 / 60.0);
  return Evaluate();
}

void PrintReturns(std::ostream& out, const std::string& sceneName, const std::vector<BetReturn>& returns) {
  for (const BetReturn& r : returns) {
    char figure[96];
    if (r.exact) {
      std::snprintf(figure, sizeof figure, "%8.2f %%  exact", r.percent);
    } else {
      std::snprintf(figure, sizeof figure, "%8.2f %% +- %.2f over %lld rounds", r.percent, r.halfWidth, r.rounds);
    }
    out << sceneName << "  " << r.label << "  " << figure << (r.goodPlay ? "" : "  (not the best play)") << '\n';
  }
}

}  // namespace Keno
