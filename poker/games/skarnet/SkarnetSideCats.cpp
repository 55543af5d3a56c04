/*
 * Fills the side columns with pay rows and colours each row by its hand category. A new paytable
 * reaches SkarnetSideCatConfigs, which compares its game type with the last one: the same type
 * only asks the controller to set the bets again, while a new type looks up a configuration and
 * has the controller destroy its rows and build others. The controller's dictionary and the static
 * fallback in GetWinColour are both filled from one colour table. The controller must have woken
 * and registered itself before Instance can find it.
 */
#include "poker/games/skarnet/SkarnetSideCats.h"

#include <algorithm>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Skarnet {

namespace {
using M = Common::Core::MessengerMessageType;
using R = HandResultType;
using Engine::Color;

// One colour shared by several categories; FilledColours turns these rows into a map with one
// entry per category.
struct ColourRow {
  std::vector<R> categories;
  Color colour;
};

// Built on first use and kept for the rest of the run, so the returned reference stays valid.
const std::vector<ColourRow>& ColourTable() {
  static const std::vector<ColourRow> table = {
      {{R::RoyalFlush, R::RoyalFlush_Wild}, Color::FromBytes(252, 136, 60, 255)},
      {{R::RoyalFlush_NoWild, R::FourOfAKind_234Kicker}, Color::FromBytes(48, 204, 170, 255)},
      {{R::FiveK, R::FiveOfAKind_6ThruK, R::FiveOfAKind_3Thru5, R::FourOfAKind_234}, Color::FromBytes(196, 196, 196, 255)},
      {{R::FourW, R::FourOfAKind_AceKicker}, Color::FromBytes(153, 0, 187, 255)},
      {{R::FourTwoPlusAce, R::ThreeOfAKind}, Color::FromBytes(255, 204, 40, 255)},
      {{R::FourOfAKind_Aces, R::Straight}, Color::FromBytes(255, 0, 255, 255)},
      {{R::FourOfAKind_JQK}, Color::FromBytes(0, 255, 255, 255)},
      {{R::FourOfAKind, R::FourOfAKind_5ThruK, R::FourOfAKind_2ThruT}, Color::FromBytes(255, 153, 153, 255)},
      {{R::StraightFlush}, Color::FromBytes(204, 0, 153, 255)},
      {{R::FullHouse}, Color::FromBytes(0, 0, 255, 255)},
      {{R::Flush}, Color::FromBytes(0, 168, 0, 255)},
      {{R::TwoPair}, Color::FromBytes(64, 170, 255, 255)},
      {{R::JacksOrBetter, R::KingsOrBetter}, Color::FromBytes(168, 120, 255, 255)},
      {{R::FourOfAKind_Natural}, Color::FromBytes(252, 250, 60, 255)},
      {{R::FiveK_1Deuce}, Color::FromBytes(28, 140, 196, 255)},
      {{R::FiveOfAKind_Aces, R::FiveOfAKind_2Thru4, R::FiveOfAKind_5ThruK, R::FiveOfAKind_JQK, R::FiveOfAKind_5Thru10,
        R::FiveDeuces},
       Color::FromBytes(255, 0, 0, 255)},
  };
  return table;
}

std::unordered_map<R, Color> FilledColours() {
  std::unordered_map<R, Color> colours;
  for (const ColourRow& row : ColourTable()) {
    // Assignment through the index means that a category listed in two rows would take the later
    // row's colour.
    for (R category : row.categories) colours[category] = row.colour;
  }
  return colours;
}

// The rows only the bonus bet's jokers can make.
bool NeedsTheBonusBet(R category) {
  // SetBet hides the pay of these four while the bonus bet is off; a category not named here shows
  // its number at any bet.
  return category == R::FiveOfAKind_Aces || category == R::FiveDeuces || category == R::FiveOfAKind_2Thru4 ||
         category == R::FiveOfAKind_5ThruK;
}
}  // namespace

// ================================================================ the configurations

void SkarnetSideCatConfigs::Awake() { Controller = gameObject()->GetComponent<SkarnetSideCatController>(); }

void SkarnetSideCatConfigs::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { PaytableSet(paytable); }});
}

void SkarnetSideCatConfigs::PaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  Engine::Log::Info("OnPTSet ", paytable->gameObject()->name());
  const GameType type = PokerFamilies::GetGameType(paytable->family);
  // ActiveFamily starts as None, so the first paytable of any other type falls through to the
  // build below.
  if (type == ActiveFamily) {
    if (SkarnetSideCatController* controller = Controller.Get()) controller->SetInitialBet();
    return;
  }
  ActiveFamily = type;
  OnGameTypeChanged(type);
}

void SkarnetSideCatConfigs::OnGameTypeChanged(GameType type) {
  // The first entry with the type wins if the list holds it twice.
  const auto found = std::ranges::find(configurations, type, &GameTypeConfiguration::familyType);
  // A game type without a configuration shows empty columns.
  ActiveConfiguration = found != configurations.end() ? *found : GameTypeConfiguration{type, {}, {}, {}};
  if (SkarnetSideCatController* controller = Controller.Get()) controller->OnGameTypeChanged(ActiveConfiguration);
}

// ================================================================ the controller

SkarnetSideCatController* SkarnetSideCatController::Instance() {
  return Engine::InstanceSlot<SkarnetSideCatController>::Get();
}

void SkarnetSideCatController::Awake() {
  Engine::InstanceSlot<SkarnetSideCatController>::Set(this);
  SetSideCatColours();
}

void SkarnetSideCatController::OnDestroy() { Engine::InstanceSlot<SkarnetSideCatController>::Release(this); }

void SkarnetSideCatController::SetSideCatColours() { bgColourDictionary = FilledColours(); }

Color SkarnetSideCatController::ColourOf(HandResultType category) const {
  const auto found = bgColourDictionary.find(category);
  return found != bgColourDictionary.end() ? found->second : kDefaultColour;
}

// The static copy is built once, on the first call made without a controller, and does not follow
// later changes to a controller's dictionary.
Color SkarnetSideCatController::GetWinColour(HandResultType category) {
  if (const SkarnetSideCatController* controller = Instance()) return controller->ColourOf(category);
  static const std::unordered_map<R, Color> table = FilledColours();
  const auto found = table.find(category);
  return found != table.end() ? found->second : kDefaultColour;
}

void SkarnetSideCatController::OnGameTypeChanged(const SkarnetSideCatConfigs::GameTypeConfiguration& config) {
  // A row may already be gone, hence the test; the list is emptied afterwards so that no reference
  // to a destroyed row stays in it.
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    if (SideCat* row = ref.Get()) Engine::Destroy(row->gameObject());
  }
  sideCats.clear();
  ActiveSkarnetConfig = config;
  // The base configuration is given the type and the left and right lists; the bonus list is kept
  // in ActiveSkarnetConfig.
  ActiveConfig = {config.familyType, config.leftSideCatConfig, config.rightSideCatConfig};
  BuildWildsSideCats(config);
  OnBetChanged();
}

void SkarnetSideCatController::BuildWildsSideCats(const SkarnetSideCatConfigs::GameTypeConfiguration& config) {
  const size_t n = config.leftSideCatConfig.size() + config.rightSideCatConfig.size();
  // Bonus rows are not counted. Five left and four right rows make 9 and give 0.9, 10 or 11 give
  // 0.85, and 12 or more give 0.7.
  sideCatScale = n < 10 ? 0.9f : n < 12 ? 0.85f : 0.7f;
  for (const auto* column : {&bonusColumn, &leftColumn, &rightColumn}) {
    if (Engine::GameObject* c = column->Get()) c->transform.localScale = {scale, scale, scale};
  }
  const auto build = [this](const std::vector<SideCatInfo>& list, Engine::GameObject* column) {
    for (const SideCatInfo& info : list) {
      BuildSideCat(info.size == SideCatSize::Double ? doubleSideCat : singleSideCat, column, info.eval);
    }
  };
  build(config.bonusSideCatConfig, bonusColumn.Get());
  build(config.leftSideCatConfig, leftColumn.Get());
  build(config.rightSideCatConfig, rightColumn.Get());
  // Runs 0.1 seconds later, so after OnGameTypeChanged has returned and its OnBetChanged call is
  // done.
  Invoke([this] { SetInitialBet(); }, 0.1f);
}

// ================================================================ rows

void SkarnetSideCat::Initialise(HandResultType category) {
  SideCat::Initialise(category);
  SetBackgroundColour(category);
}

void SkarnetSideCat::SetBackgroundColour(HandResultType category) {
  if (Engine::Image* background = sideCatBackground.Get()) {
    background->color = SkarnetSideCatController::GetWinColour(category);
  }
}

void SkarnetSideCat::SetBet(int bet) {
  Engine::Text* label = winLabel.Get();
  if (label == nullptr) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the bonus bet counts as off, so FiveDeuces reads kAtMaxBet whatever
  // the bet, while Flush still shows PayAt(bet).
  const bool bonusBet = bets != nullptr && bets->IsBonusBetActive(0);
  label->text = NeedsTheBonusBet(Eval) && !bonusBet ? std::string(kAtMaxBet) : std::to_string(PayAt(bet));
}

}  // namespace Poker::Skarnet
