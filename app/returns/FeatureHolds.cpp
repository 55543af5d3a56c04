#include "app/returns/FeatureHolds.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "app/returns/BonusCoinHolds.h"
#include "app/returns/GameReturns.h"
#include "app/returns/HobrennHolds.h"
#include "app/returns/LadderHolds.h"
#include "app/returns/MelquadeOfferHold.h"
#include "app/returns/VerticalHolds.h"
#include "app/returns/WildJokerHolds.h"
#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/cards/Pack.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/gastrel/SuperGastrelBurn.h"
#include "poker/games/gastrel/SuperGastrelGameStateController.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/skarnet/SkarnetDealingSystem.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/vornic/VornicReturns.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakReturns.h"
#include "poker/games/vornicwheel/VornicWheelReturns.h"
#include "poker/games/pollandy/PollandyReturns.h"
#include "poker/games/vornicyorrel/VornicYorrelReturns.h"
#include "poker/games/zindrel/ZindrelColumnValues.h"
#include "poker/games/zindrel/ZindrelMultiplierManager.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace GameReturns {

using Common::Stoplight::HoldValues;
using Common::Stoplight::PaytableReturn;

const HoldValues* ActiveValues() {
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  return paytable != nullptr ? FamilyValues(paytable->family) : nullptr;
}

std::optional<std::array<int, 5>> Dealt(Poker::Hand& hand) {
  std::array<int, 5> dealt{};
  for (int i = 0; i < 5; ++i) {
    const auto& card = hand.GetCard(i);
    if (!card) return std::nullopt;
    dealt[static_cast<size_t>(i)] = card->ToEval();
  }
  return dealt;
}

namespace {

// The round was dealt with the bonus bet, which arms each of these features.
bool BonusBetRound() {
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

// The peek game shows the top card of hand 0's pack, which is the hand's first
// replacement card: hold for it.
std::optional<int> PeekHold(Poker::Hand& hand0) {
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  const Poker::Pack* pack = hand0.GetPack();
  if (!BonusBetRound() || values == nullptr || !dealt || pack == nullptr || pack->Cards.empty()) return std::nullopt;
  return BestOf(values->HoldsKnowing(*dealt, pack->Cards.front().ToEval(), true));
}

// The super peek game takes the card out of the packs and lets the player keep
// it as the first replacement or burn it: both are valued, and the better one
// is chosen on the burn control before the hold.
std::optional<int> SuperPeekHold(Poker::Hand& hand0) {
  using Poker::SuperGastrel::SuperGastrelBurn;
  auto* controller =
      dynamic_cast<Poker::SuperGastrel::SuperGastrelGameStateController*>(Poker::GameStateController::GetInstance());
  SuperGastrelBurn* burn = SuperGastrelBurn::Instance();
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  if (!BonusBetRound() || controller == nullptr || !controller->peekCard || burn == nullptr || values == nullptr || !dealt)
    return std::nullopt;
  const int peek = controller->peekCard->ToEval();
  const auto keep = values->HoldsKnowing(*dealt, peek, true);
  const auto burned = values->HoldsKnowing(*dealt, peek, false);
  const int keepBest = BestOf(keep);
  const int burnBest = BestOf(burned);
  const bool burnIt = burned[static_cast<size_t>(burnBest)] > keep[static_cast<size_t>(keepBest)];
  if (burn->BurnCard() != burnIt) burn->SetBurnCard(burnIt);
  return burnIt ? burnBest : keepBest;
}

// The best-of-three-hands game plays the hand standing at the main position: the first hold copies its cards
// into every hand, slot for slot, so the hold is chosen on its cards, not on hand 0's own deal.
std::optional<int> FeaturedHandHold(Poker::Hand&) {
  using Poker::Crandish::CrandishBonusManager;
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  const HoldValues* values = ActiveValues();
  if (manager == nullptr || !manager->IsBonusActive() || !manager->canSwapHands || values == nullptr)
    return std::nullopt;
  for (int real = 0; real < static_cast<int>(manager->hands.size()); ++real) {
    Poker::Hand* hand = manager->hands[static_cast<size_t>(real)].Get();
    if (hand == nullptr || manager->GetCurrentHandPosition(real) != 0) continue;
    const auto dealt = Dealt(*hand);
    return dealt ? std::optional<int>(BestOf(values->Holds(*dealt))) : std::nullopt;
  }
  return std::nullopt;
}

// The card-turn game turns the card that pays the most at once; UNFLIP turns it back, which is worth it where the
// dealt hand draws to more (the turned card is back in the pack either way). Both hands are valued and the better
// one's best hold is kept.
std::optional<int> TurnedCardHold(Poker::Hand& hand0) {
  using Poker::Grevasse::GrevasseBonusFeature;
  GrevasseBonusFeature* feature = GrevasseBonusFeature::Instance();
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  if (!BonusBetRound() || feature == nullptr || values == nullptr || !dealt || !feature->LastRoundFlipped() ||
      feature->Flipping())
    return std::nullopt;
  const auto slot = static_cast<size_t>(feature->flipCardIndex);
  if ((*dealt)[slot] != feature->cardFlip.ToEval()) return std::nullopt;
  std::array<int, 5> original = *dealt;
  original[slot] = feature->cardOriginal.ToEval();
  const auto turned = values->Holds(*dealt);
  const auto back = values->Holds(original);
  const int turnedBest = BestOf(turned);
  const int backBest = BestOf(back);
  if (back[static_cast<size_t>(backBest)] <= turned[static_cast<size_t>(turnedBest)]) return turnedBest;
  feature->Unflip();
  return backBest;
}

bool TurnSettled() {
  const auto* feature = Poker::Grevasse::GrevasseBonusFeature::Instance();
  return feature == nullptr || !feature->Flipping();
}

// The sticky trigger-card game: two or three trigger cards dealt with the bonus bet award a stack of bonus hands,
// but only to a hold of exactly those cards. The stack is worth far more than anything the base hold keeps beside
// them (a full house, two pair, four to a royal), so the triggers are held alone.
std::optional<int> StickyTriggerHold(Poker::Hand& hand0) {
  const Poker::DelvoniHigh::DelvoniHighDealer* dealer = Poker::DelvoniHigh::DelvoniHighDealer::Instance();
  if (dealer == nullptr || !dealer->BonusAvailableThisRound) return std::nullopt;
  int pattern = 0;
  for (int i = 0; i < 5; ++i) {
    const auto& card = hand0.GetCard(i);
    if (card && card->GetValue() == dealer->BonusCardRank()) pattern |= 16 >> i;
  }
  return pattern;
}

// The category-multiplier game shows the drawn column beside the pay guides before the hold: hold for the pays it
// makes (each column's values built once a process).
std::optional<int> ColumnMultiplierHold(Poker::Hand& hand0) {
  using Poker::Zindrel::ZindrelMultiplierManager;
  const ZindrelMultiplierManager* manager = ZindrelMultiplierManager::GetInstance();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const auto dealt = Dealt(hand0);
  if (!BonusBetRound() || manager == nullptr || manager->multiplierTable.Get() == nullptr || paytable == nullptr || !dealt)
    return std::nullopt;
  static std::map<std::pair<Poker::GameFamily, int>, std::optional<HoldValues>> built;
  const auto key = std::make_pair(paytable->family, manager->multiplierSelection);
  auto found = built.find(key);
  if (found == built.end())
    found = built.emplace(key, Poker::Zindrel::ZindrelColumnValues(paytable->family, *manager->multiplierTable.Get(),
                                                                   manager->multiplierSelection)).first;
  if (!found->second) return std::nullopt;
  return BestOf(found->second->Holds(*dealt));
}

// Skarnet shuffles the jokers won into the packs: hand 0 holds for the draw of its own pack, the jokers still in it
// included, once any were won (a deal without one draws to them too), and every final hand that holds jokers is
// paid as the scene's own evaluator and paytable pay it (the five of a kinds the jokers make, which the family's
// rows have no place for).
std::optional<int> PackJokerHold(Poker::Hand& hand0) {
  const Poker::Skarnet::SkarnetDealingSystem* dealer = Poker::Skarnet::SkarnetDealingSystem::Instance();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  if (dealer == nullptr || dealer->wildsWon <= 0 || paytable == nullptr || values == nullptr || !dealt) return std::nullopt;
  // One table a family (a worker plays one scene), its pays read at once while the scene stands.
  static std::map<Poker::GameFamily, std::unique_ptr<WildJokerHolds>> built;
  auto found = built.find(paytable->family);
  if (found == built.end()) {
    const auto evaluators = Engine::GameObject::FindObjectsOfType<Poker::EvalManagerBehaviour>();
    const Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
    if (evaluators.empty() || bets == nullptr) return std::nullopt;
    Poker::EvalManagerBehaviour* evaluator = evaluators.front();
    const int stake = bets->GetMaximumBetPerHand(false);  // the family's values are in the five-coin pays
    auto holds = std::make_unique<WildJokerHolds>(*values, [evaluator, paytable, stake](const std::array<int, 5>& codes) {
      Poker::HandResultType result = Poker::HandResultType::Nothing;
      const int wilds[] = {Poker::Card::JokerCode};
      evaluator->Evaluate(Poker::EvaluationHand(codes, wilds, [&result](Poker::HandResultType r) { result = r; }, 0));
      return static_cast<double>(
          const_cast<Poker::Paytable*>(paytable)->CalculateWinnings(result, stake, Poker::Paytable::PaytableType::Standard, false));
    });
    found = built.emplace(paytable->family, std::move(holds)).first;
  }
  const int jokers = static_cast<int>(std::count(dealt->begin(), dealt->end(), Poker::Card::JokerCode));
  const auto ev = found->second->Holds(*dealt, std::max(0, dealer->wildsWon - jokers));
  if (!ev) return std::nullopt;
  return BestOf(*ev);
}

// The sixth-card game deals every hand one more card after the draw at the full bet and pays the six together: hold
// for them (the active paytable's six-card values, built once a process: a few seconds).
std::optional<int> SixthCardHold(Poker::Hand& hand0) {
  using Poker::Pollandy::PollandySixCards;
  const Poker::Pollandy::PollandyBonus* bonus = Poker::Pollandy::PollandyBonus::GetInstance();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const auto dealt = Dealt(hand0);
  if (bonus == nullptr || !bonus->IsBonusActive() || paytable == nullptr || !dealt) return std::nullopt;
  static std::map<Poker::GameFamily, Common::Stoplight::SixCardHoldValues> built;
  auto found = built.find(paytable->family);
  if (found == built.end()) {
    const std::vector<Poker::PaytableValue>& rows = paytable->GetValues(Poker::Paytable::PaytableType::Bonus);
    found = built.emplace(paytable->family, PollandySixCards(paytable->family, rows).Values(rows)).first;
  }
  return BestOf(found->second.Holds(*dealt));
}

// The reel multiplier game: each line's result earns a multiplier for its next bonus spin. The hold is chosen from
// the dealt cards alone, each hold valued by its pays and the multipliers its results earn for the next spin, as
// its stated figure is (EarnedMultiplierHolds, built once a process for the active paytable). It does not look at
// the multipliers shown beside the pays, which this spin's lines pay by: a player who holds for those as well gains
// about 0.03 points, so the figure stands.
std::optional<int> EarnedMultiplierHold(Poker::Hand& hand0) {
  using Common::Stoplight::EarnedMultiplierHolds;
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const auto dealt = Dealt(hand0);
  if (!BonusBetRound() || paytable == nullptr || !dealt) return std::nullopt;
  static Common::Stoplight::OptimalReturn returns;
  static std::map<Poker::GameFamily, std::optional<EarnedMultiplierHolds>> built;
  auto found = built.find(paytable->family);
  if (found == built.end())
    found = built.emplace(paytable->family, Poker::VornicYorrel::VornicYorrelHolds(paytable->family, returns)).first;
  if (!found->second) return std::nullopt;
  return found->second->Hold(*dealt);
}

// The next-hand multiplier games: each hand's result earns a multiplier for the same hand in the next game (the
// table shown in the pays window, the wheel's mean for the wheel result, a streak's list), and every hand holds as
// hand 0 does: hold for the multipliers as well as the pays, as the stated figures do (built once a process for
// each paytable and hand count played). Returns: the game's VornicReturns or its like.
template <class Returns>
std::optional<int> NextHandMultiplierHold(Poker::Hand& hand0) {
  using Common::Stoplight::EarnedMultiplierHolds;
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  const auto dealt = Dealt(hand0);
  if (!BonusBetRound() || paytable == nullptr || bets == nullptr || !dealt) return std::nullopt;
  static Returns returns;
  static std::map<std::pair<Poker::GameFamily, int>, std::optional<EarnedMultiplierHolds>> built;
  const auto key = std::make_pair(paytable->family, bets->NumberOfHandsAvailable);
  auto found = built.find(key);
  if (found == built.end())
    found = built.emplace(key, returns.Holds(paytable->GetGameType(Poker::Paytable::PaytableType::Standard),
                                             paytable->family, bets->NumberOfHandsAvailable)).first;
  if (!found->second) return std::nullopt;
  return found->second->Hold(*dealt);
}

}  // namespace

const HoldValues* FamilyValues(Poker::GameFamily family) {
  static std::map<Poker::GameFamily, std::optional<HoldValues>> built;
  auto found = built.find(family);
  if (found == built.end()) found = built.emplace(family, PaytableReturn::ValuesOf(family)).first;
  return found->second ? &*found->second : nullptr;
}

int BestOf(const std::array<double, HoldValues::kPatterns>& ev) {
  return static_cast<int>(std::ranges::max_element(ev) - ev.begin());
}

void AddFeatureHolds() {
  static const bool added = [] {
    AddHoldHook("SuperGastrel", SuperPeekHold);
    AddHoldHook("Gastrel", PeekHold);
    AddHoldHook("Crandish", FeaturedHandHold);
    AddHoldHook("Hobrenn", RackHold);
    AddHoldHook("Grevasse", TurnedCardHold, TurnSettled);
    AddHoldHook("Melquade", MelquadeOfferHold);
    AddHoldHook("DelvoniHigh", StickyTriggerHold);  // before Delvoni, whose name it starts with
    AddHoldHook("Delvoni", VerticalHandsHold);
    AddHoldHook("SuperGlendor", BonusCoinHold);  // and SuperGlendorJackpots
    AddHoldHook("Zindrel", ColumnMultiplierHold);
    AddHoldHook("Skarnet", PackJokerHold);
    AddHoldHook("Pollandy", SixthCardHold);
    AddHoldHook("VornicYorrel", EarnedMultiplierHold);
    AddHoldHook("Vornic_", NextHandMultiplierHold<Poker::Vornic::VornicReturns>);  // the base game's scenes alone
    AddHoldHook("VornicWheel", NextHandMultiplierHold<Poker::VornicWheel::VornicWheelReturns>);
    AddHoldHook("VornicGold", LadderHold);
    AddHoldHook("VornicBonusStreak", NextHandMultiplierHold<Poker::VornicBonusStreak::VornicBonusStreakReturns>);
    return true;
  }();
  (void)added;
}

}  // namespace GameReturns
