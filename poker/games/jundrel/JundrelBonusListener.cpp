/*
 * Turns hand 0's dealt result into a bonus award. The active paytable's family and the result give
 * a level, the level and the number of base hands give the count of bonus hands, and a budget is
 * spread over them as random multipliers. Two flags carry the state: isBonusEligible follows the
 * bet, while isBonusActive is set by DecideAward and cleared by EndBonusRound. DecideAward hands
 * the finished award to the dealing system, and on the normal path the held state change is
 * released after that.
 */
#include "poker/games/jundrel/JundrelBonusListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/jundrel/JundrelDealingSystem.h"

namespace Poker::Jundrel {

namespace {

using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;
using F = GameFamily;
using Table = JundrelBonusListener::LevelTable;

// Each row: a result and its level in the columns' families.
struct Row {
  R result;
  // One level per family, in the order of the families passed with the row; AddColumns indexes it
  // unchecked, so a shorter list would read past its end.
  std::vector<int> levels;
};

// Turns rows into one table per family. With the families F1SF1 and F1SF2, the Flush row {5, 6}
// stores 5 in the first table and 6 in the second. A result added twice for a family keeps the
// later level.
void AddColumns(std::map<F, Table>& tables, const std::vector<F>& families, const std::vector<Row>& rows) {
  for (size_t c = 0; c < families.size(); ++c) {
    Table& table = tables[families[c]];
    for (const Row& row : rows) table[row.result] = row.levels[c];
  }
}

// Row 0 serves 3 or 5 base hands, row 1 any other number. The column is the level minus 2, so
// level 2 is the first entry.
constexpr int kCounts[2][8] = {{3, 6, 9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9, 9, 9}};

}  // namespace

JundrelBonusListener* JundrelBonusListener::GetInstance() { return Engine::InstanceSlot<JundrelBonusListener>::Get(); }

std::map<GameFamily, JundrelBonusListener::LevelTable> JundrelBonusListener::LevelTables() {
  std::map<F, Table> t;
  AddColumns(t, {F::F0SF1, F::F0SF3, F::F0SF4, F::F0SF5},
             {{R::RoyalFlush, {2, 2, 2, 2}}, {R::StraightFlush, {2, 2, 2, 2}}, {R::FourOfAKind, {2, 2, 4, 4}},
              {R::FullHouse, {9, 9, 9, 9}}, {R::Flush, {8, 8, 8, 8}}, {R::Straight, {6, 7, 7, 7}},
              {R::ThreeOfAKind, {4, 4, 4, 4}}, {R::TwoPair, {3, 3, 3, 3}}, {R::JacksOrBetter, {2, 2, 2, 2}}});
  AddColumns(t, {F::F2SF1, F::F2SF2, F::F2SF3, F::F2SF4},
             {{R::RoyalFlush, {2, 2, 2, 2}}, {R::StraightFlush, {2, 2, 2, 2}}, {R::FourOfAKind, {2, 2, 3, 3}},
              {R::FullHouse, {7, 7, 7, 7}}, {R::Flush, {6, 6, 6, 6}}, {R::Straight, {5, 5, 5, 5}},
              {R::ThreeOfAKind, {4, 4, 4, 4}}, {R::TwoPair, {3, 3, 3, 3}}, {R::JacksOrBetter, {2, 2, 2, 2}}});
  AddColumns(t, {F::F1SF1, F::F1SF2},
             {{R::RoyalFlush, {2, 2}}, {R::StraightFlush, {2, 2}}, {R::FourOfAKind_Aces, {2, 2}},
              {R::FourOfAKind_234, {2, 2}}, {R::FourOfAKind_5ThruK, {2, 2}}, {R::FullHouse, {7, 7}},
              {R::Flush, {5, 6}}, {R::Straight, {5, 5}}, {R::ThreeOfAKind, {5, 5}}, {R::TwoPair, {3, 3}},
              {R::JacksOrBetter, {2, 2}}});
  AddColumns(t, {F::F3SF2, F::F3SF3, F::F3SF7},
             {{R::RoyalFlush, {2, 2, 2}}, {R::StraightFlush, {2, 2, 2}}, {R::FourOfAKind_Aces, {2, 2, 2}},
              {R::FourOfAKind_234, {2, 2, 2}}, {R::FourOfAKind_5ThruK, {2, 2, 2}}, {R::FullHouse, {8, 7, 7}},
              {R::Flush, {6, 6, 6}}, {R::Straight, {5, 5, 5}}, {R::ThreeOfAKind, {4, 4, 4}},
              {R::TwoPair, {3, 3, 3}}, {R::JacksOrBetter, {2, 2, 2}}});
  // Shared by the two groups below. Its rows have four levels, so each group that uses it must
  // name four families.
  const std::vector<Row> kickers = {
      {R::RoyalFlush, {2, 2, 2, 2}},       {R::StraightFlush, {2, 2, 2, 2}},   {R::FourOfAKind_AceKicker, {2, 2, 2, 2}},
      {R::FourOfAKind_234Kicker, {2, 2, 2, 2}}, {R::FourOfAKind_Aces, {2, 2, 2, 2}}, {R::FourOfAKind_234, {2, 2, 2, 2}},
      {R::FourOfAKind_5ThruK, {2, 2, 2, 2}}};
  std::vector<Row> doubleDouble = kickers;
  doubleDouble.insert(doubleDouble.end(), {{R::FullHouse, {7, 7, 7, 7}}, {R::Flush, {6, 6, 7, 7}},
                                           {R::Straight, {5, 5, 5, 5}}, {R::ThreeOfAKind, {4, 4, 4, 4}},
                                           {R::TwoPair, {3, 3, 3, 3}}, {R::JacksOrBetter, {2, 2, 2, 2}}});
  AddColumns(t, {F::F4SF2, F::F4SF3, F::F4SF4, F::F4SF5}, doubleDouble);
  std::vector<Row> tripleDouble = kickers;
  tripleDouble.insert(tripleDouble.end(), {{R::FullHouse, {6, 6, 6, 6}}, {R::Flush, {5, 5, 5, 5}},
                                           {R::Straight, {4, 4, 4, 4}}, {R::ThreeOfAKind, {4, 4, 4, 4}},
                                           {R::TwoPair, {3, 3, 3, 3}}, {R::JacksOrBetter, {2, 2, 2, 2}}});
  AddColumns(t, {F::F7SF1, F::F7SF2, F::F7SF3, F::F7SF4}, tripleDouble);
  // This group and the next have no rows for two pair or jacks or better, so those results get
  // level 0 and earn no bonus hands.
  AddColumns(t, {F::F9SF3, F::F9SF6, F::F9SF7},
             {{R::RoyalFlush_NoWild, {2, 2, 2}}, {R::FourW, {2, 2, 2}}, {R::RoyalFlush_Wild, {9, 9, 9}},
              {R::FiveK, {8, 8, 7}}, {R::StraightFlush, {7, 7, 7}}, {R::FourOfAKind, {6, 6, 6}},
              {R::FullHouse, {5, 5, 5}}, {R::Flush, {4, 4, 4}}, {R::Straight, {3, 3, 3}},
              {R::ThreeOfAKind, {2, 2, 2}}});
  AddColumns(t, {F::F10SF2, F::F10SF3, F::F10SF4},
             {{R::RoyalFlush_NoWild, {2, 2, 2}}, {R::FourTwoPlusAce, {2, 2, 2}}, {R::FourW, {2, 2, 2}},
              {R::RoyalFlush_Wild, {2, 2, 2}}, {R::FiveOfAKind_Aces, {2, 2, 2}}, {R::FiveOfAKind_3Thru5, {2, 2, 2}},
              {R::FiveOfAKind_6ThruK, {2, 2, 2}}, {R::StraightFlush, {7, 7, 7}}, {R::FourOfAKind, {6, 6, 6}},
              {R::FullHouse, {5, 4, 5}}, {R::Flush, {3, 3, 3}}, {R::Straight, {3, 3, 2}},
              {R::ThreeOfAKind, {2, 2, 2}}});
  return t;
}

int JundrelBonusListener::BonusHandsFor(int level, int baseHands) {
  // Also guards the array index below. Level 3 with 5 base hands reads kCounts[0][1] = 6; level 0,
  // an unknown result, stops here.
  if (level < 2 || level > 9) return 0;
  return kCounts[baseHands == 3 || baseHands == 5 ? 0 : 1][level - 2];
}

void JundrelBonusListener::Awake() { Engine::InstanceSlot<JundrelBonusListener>::Set(this); }

void JundrelBonusListener::OnDestroy() { Engine::InstanceSlot<JundrelBonusListener>::Release(this); }

void JundrelBonusListener::Start() {
  dealingSystem = JundrelDealingSystem::GetInstance();
  // Until the tables are filled LevelOf finds no family and answers 0, so no award can be given.
  bonusHandsDictionary = LevelTables();
  EnableMachineTopScreen(false);
}

void JundrelBonusListener::OnEnable() { Listen(true); }

void JundrelBonusListener::OnDisable() { Listen(false); }

void JundrelBonusListener::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

int JundrelBonusListener::BaseHands() const {
  const JundrelDealingSystem* dealer = dealingSystem.Get();
  // Covers calls made before Start has stored the dealer. With no dealer at all the game counts as
  // one hand.
  if (dealer == nullptr) dealer = JundrelDealingSystem::GetInstance();
  return dealer != nullptr ? dealer->HandCount() : 1;
}

int JundrelBonusListener::LevelOf(HandResultType result) const {
  const Paytable* paytable = Manager::GetActivePaytable();
  if (paytable == nullptr) return 0;
  const auto family = bonusHandsDictionary.find(paytable->family);
  if (family == bonusHandsDictionary.end()) return 0;
  const auto level = family->second.find(result);
  return level != family->second.end() ? level->second : 0;
}

void JundrelBonusListener::InterceptWaitingForDrawState(bool) {
  DecideAward();
  // Runs even when DecideAward returned early; otherwise the held change would stay held and the
  // player could not draw.
  ContinueGameState();
}

void JundrelBonusListener::DecideAward() {
  if (!isBonusEligible) return;
  JundrelDealingSystem* dealer = dealingSystem.Get();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  dealResult = hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing;
  const JundrelAward award = GetBonusHandsNumber(dealResult);
  // Ending the round here clears what an earlier award left behind. The eligibility stays, since
  // the bet is still complete.
  if (dealResult == HandResultType::Nothing || award.H() == 0) {
    EndBonusRound();
    return;
  }
  // From here holds are mirrored to the bonus hands and the deal bet follows the hand's own bet.
  isBonusActive = true;
  if (dealer != nullptr) dealer->SetBonusRound(award.H(), award.multipliers);
  EnableMachineTopScreen(true);
}

JundrelAward JundrelBonusListener::GetBonusHandsNumber(HandResultType result) {
  return AwardFor(LevelOf(result), BaseHands());
}

JundrelAward JundrelBonusListener::AwardFor(int level, int baseHands) {
  JundrelAward award;
  const int H = BonusHandsFor(level, baseHands);
  award.hands[0] = H;
  if (H == 0) return award;
  const int N = std::max(1, baseHands);
  // Level 4 with 5 base hands gives 9 hands and a budget of 3 x 5 = 15. The budget cannot exceed H
  // x N for any level, so a split with values of 1 to N exists.
  const int budget = (level - 1) * N;
  award.multipliers.assign(static_cast<size_t>(H), 1);
  // Too little to raise any hand above 1: level 2 with 3 base hands has 3 hands and a budget of 3.
  if (budget <= H) return award;
  int remaining = budget;
  for (int i = 0; i < H - 1; ++i) {
    const int toCome = H - 1 - i;
    // The bounds keep the rest solvable: lo leaves no more than N for each hand to come, hi leaves
    // at least 1. Level 9 with 3 base hands starts with 24 for 9 hands. After a 2 and a 1, 21
    // remain for 7 hands, so lo is 21 - 6 x 3 = 3 and every remaining hand gets 3.
    const int lo = std::max(1, remaining - toCome * N);
    const int hi = std::min(N, remaining - toCome);
    const float r = Engine::Random::Range(0.0f, 1.0f);
    // Rounds down: with lo 1 and hi 3, an r of 0.25 gives 1 and 0.75 gives 2.
    const int m = static_cast<int>(std::floor(static_cast<float>(lo) + r * static_cast<float>(hi - lo)));
    award.multipliers[static_cast<size_t>(i)] = m;
    remaining -= m;
    award.cap[0] = hi;
  }
  // The last hand takes what is left, so the multipliers add up to the budget exactly.
  award.multipliers.back() = remaining;
  // The bounds tighten towards the end of the loop, so forced values gather in the later places;
  // the shuffle spreads them.
  ShuffleMultiplierArray(award.multipliers);
  return award;
}

std::vector<int>& JundrelBonusListener::ShuffleMultiplierArray(std::vector<int>& a) {
  const int n = static_cast<int>(a.size());
  if (n < 2) return a;
  // With 9 entries k is drawn between 9 and 27 and k - 1 swaps run. Entries are only exchanged, so
  // their sum stays the same.
  const int k = Engine::Random::Range(n, 3 * n);
  for (int s = 0; s < k - 1; ++s) {
    const int i = Engine::Random::Range(0, n - 1), j = Engine::Random::Range(0, n - 1);
    std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
  }
  return a;
}

// Despite its name this sets the eligibility; isBonusActive is left to DecideAward.
void JundrelBonusListener::SetBonusActive(bool active) {
  Engine::Log::Info("Setting bonus active: ", active ? "True" : "False");
  isBonusEligible = active;
}

// Leaves isBonusEligible and dealResult alone, so a bet that stays complete can earn an award at
// the next deal.
void JundrelBonusListener::EndBonusRound() {
  isBonusActive = false;
  if (JundrelDealingSystem* dealer = dealingSystem.Get()) dealer->DisableBonusHands();
  EnableMachineTopScreen(false);
}

void JundrelBonusListener::EnableMachineTopScreen(bool shown) {
  if (Engine::GameObject* top = machineTopScreenObject.Get()) top->SetActive(shown);
}

void JundrelBonusListener::ContinueGameState() {
  GameStateController* controller = gameStateController.Get();
  if (controller == nullptr) controller = GameStateController::GetInstance();
  if (controller != nullptr) controller->Continue();
}

// The bonus hands belong to the old paytable and go. The new one need not be stored, because
// LevelOf asks for the active paytable at each award.
void JundrelBonusListener::OnPaytableSet(Paytable*) {
  if (JundrelDealingSystem* dealer = dealingSystem.Get()) dealer->DisableBonusHands();
  EnableMachineTopScreen(false);
}

}  // namespace Poker::Jundrel
