/*
 * Fills the pay rows beside the hands and keeps their numbers in step with the paytable and the
 * bet. A paytable message reaches SideCatConfigs, which picks a layout and passes it to its
 * SideCatController; the controller destroys the old rows, instantiates new ones and pushes the
 * current bet into each. Rows keep their category but no pay, which is worked out from the active
 * paytable whenever a bet is set. The onBetChanged event and the UpdateBetNumbers message both end
 * in OnBetChanged(bool), the overload the split controller overrides to tell a low and a high bet
 * apart.
 */
#include "poker/core/side/SideCats.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Poker {

namespace {
using M = Common::Core::MessengerMessageType;

// An empty reference makes these helpers do nothing, so a row template may leave out labels it
// does not use.
void SetText(const Engine::Ref<Engine::Text>& text, int value) {
  if (Engine::Text* t = text.Get()) t->text = std::to_string(value);
}
void SetShown(const Engine::Ref<Engine::Text>& text, bool shown) {
  if (Engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
// Returns 0 without a betting system, a value the controller's bet never equals because it raises
// 0 to 1.
int MaximumWithBonus() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0;
}
}  // namespace

// ================================================================ rows

int SideCat::PayAt(int stake) const {
  // The paytable is fetched on every call, so a number already on a label goes stale when the
  // paytable changes until a bet is set again.
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  return paytable != nullptr ? paytable->CalculateWinnings(Eval, stake, Paytable::PaytableType::Standard) : 0;
}

// Eval must be set before any bet reaches the row, since PayAt looks the pay up by it. The "0"
// stays only until the controller's next refresh.
void SideCat::Initialise(HandResultType category) {
  Eval = category;
  if (Engine::Text* label = evalLabel.Get()) {
    label->text = std::string(EvalManagerBehaviour::GetHandName(category, GameStateManagerBehaviour::GetActivePaytable()));
  }
  if (Engine::Text* label = winLabel.Get()) label->text = "0";
}

void SideCat::SetBet(int bet) { SetText(winLabel, PayAt(bet)); }
void SideCat::SetMaxBet() { SetText(winLabel, PayAt(MaximumWithBonus())); }
// The multiplier scales the pay, not the stake: a maximum-bet pay of 250 with a multiplier of 3
// shows 750.
void SideCat::SetMultiplier(int multiplier) { SetText(winLabel, multiplier * PayAt(MaximumWithBonus())); }

// The single pay and the low and high pays exclude each other, so all three labels are switched
// together with the background.
void SplitSideCat::SetSplitSideCat(bool split) {
  if (Engine::Image* image = background.Get()) image->sprite = split ? splitBackground : nonSplitBackground;
  SetShown(winLabel, !split);
  SetShown(lowBetLabel, split);
  SetShown(highBetLabel, split);
}

void SplitSideCat::Initialise(HandResultType category) {
  SideCat::Initialise(category);
  SetSplitSideCat(false);
}

void SplitSideCat::SetBet(int bet) {
  // The layout is reset on every call because the previous bet may have left the row split, with
  // winLabel hidden.
  SetSplitSideCat(false);
  SetText(winLabel, PayAt(bet));
}

void SplitSideCat::SetBet(int low, int high) {
  SetSplitSideCat(true);
  SetText(lowBetLabel, PayAt(low));
  SetText(highBetLabel, PayAt(high));
}

void SplitSideCat::SetMaxBet() {
  SetSplitSideCat(false);
  BettingSystem* bets = BettingSystem::GetInstance();
  SetText(winLabel, PayAt(bets != nullptr ? bets->MaximumBetPerHand : 0));
}

// ================================================================ the controller

void SideCatController::OnEnable() {
  Listen(true);
  // The handle must be kept, as OnDisable needs it to remove this very subscription; the lambda
  // captures this and should not outlive the enabled state.
  betHandle_ = BettingSystem::onBetChanged.Add([this] { OnBetChanged(); });
}

void SideCatController::OnDisable() {
  Listen(false);
  BettingSystem::onBetChanged.Remove(betHandle_);
}

void SideCatController::Listen(bool add) {
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { OnBetChanged(b); }});
}

// Forwards to the virtual bool overload, so a subclass that overrides only that one also receives
// the event.
void SideCatController::OnBetChanged() { OnBetChanged(false); }

void SideCatController::OnBetChanged(bool) {
  BettingSystem* bets = BettingSystem::GetInstance();
  int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  // With no bet placed the rows show the pays for a stake of 1 rather than for 0.
  if (bet == 0) bet = 1;
  const bool maximum = bet == MaximumWithBonus();
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    if (SideCat* row = ref.Get()) {
      if (maximum) {
        row->SetMaxBet();
      } else {
        row->SetBet(bet);
      }
    }
  }
}

SideCat* SideCatController::BuildSideCat(const Engine::Prefab& row, Engine::GameObject* column,
                                         HandResultType category) {
  // A template without a build function or a missing column yields no row, and the remaining rows
  // are still built.
  if (!row.build || column == nullptr) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(row, column);
  object->transform.localScale = {sideCatScale, sideCatScale, 1};
  SideCat* sideCat = object->GetComponent<SideCat>();
  if (sideCat == nullptr) return nullptr;
  sideCat->Initialise(category);
  // Only rows entered in this list are refreshed on a bet change and destroyed on a game-type
  // change.
  sideCats.emplace_back(sideCat);
  return sideCat;
}

void SideCatController::BuildSideCats(const GameTypeConfiguration& config) {
  for (const auto* column : {&leftColumn, &rightColumn}) {
    if (Engine::GameObject* c = column->Get()) c->transform.localScale = {scale, scale, scale};
  }
  for (const SideCatInfo& info : config.leftSideCatConfig) {
    BuildSideCat(info.size == SideCatSize::Double ? doubleSideCat : singleSideCat, leftColumn.Get(), info.eval);
  }
  for (const SideCatInfo& info : config.rightSideCatConfig) {
    BuildSideCat(info.size == SideCatSize::Double ? doubleSideCat : singleSideCat, rightColumn.Get(), info.eval);
  }
  // A second refresh shortly after the build, besides the immediate one in OnGameTypeChanged. It
  // captures only this, so the config reference need not live that long.
  Invoke([this] { SetInitialBet(); }, 0.1f);
}

void SideCatController::OnGameTypeChanged(const GameTypeConfiguration& config) {
  // The old row objects go before the list is cleared, because the list is how the controller
  // reaches them.
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    if (SideCat* row = ref.Get()) Engine::Destroy(row->gameObject());
  }
  ActiveConfig = config;
  sideCats.clear();
  BuildSideCats(config);
  OnBetChanged();
}

void SplitSideCatBetHeader::SetBet(int bet) {
  SetShown(nonSplit, true);
  SetShown(split, false);
  SetText(nonSplitBetLabel, bet);
}

void SplitSideCatBetHeader::SetBet(int low, int high) {
  SetShown(split, true);
  SetShown(nonSplit, false);
  SetText(splitBetLabel_Lower, low);
  SetText(splitBetLabel_Higher, high);
}

void SplitSideCatController::BuildSideCats(const GameTypeConfiguration& config) {
  SideCatController::BuildSideCats(config);
  for (const Engine::Ref<SplitSideCatBetHeader>& header : betHeaders) {
    if (SplitSideCatBetHeader* h = header.Get()) h->gameObject()->SetActive(true);
  }
}

void SplitSideCatController::OnBetChanged(bool) {
  // Without rows the bet headers are left as they are too.
  if (sideCats.empty()) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (bets == nullptr) return;
  const int bet = bets->GetCurrentBet(0);
  const bool split = bets->IsBetSplit();
  const int high = bet;
  // Hand 0 gives the high bet and the first hand with a different bet gives the low one: bets of
  // 5, 5, 4, 4 give high 5 and low 4. If no hand differs, or there is no dealer, low stays equal
  // to high.
  int low = high;
  if (split && dealer != nullptr) {
    for (int hand = 0; hand < dealer->HandCount(); ++hand) {
      if (bets->GetCurrentBet(hand) != high) {
        low = bets->GetCurrentBet(hand);
        break;
      }
    }
  }
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    // The list holds base-class references, so a row built from a template with a plain SideCat is
    // skipped here, as is an empty reference.
    auto* row = dynamic_cast<SplitSideCat*>(ref.Get());
    if (row == nullptr) continue;
    if (split) {
      row->SetBet(low, high);
    } else if (bet == bets->MaximumBetPerHand) {
      row->SetMaxBet();
    } else {
      row->SetBet(bet);
    }
  }
  for (const Engine::Ref<SplitSideCatBetHeader>& ref : betHeaders) {
    if (SplitSideCatBetHeader* header = ref.Get()) {
      if (split) {
        header->SetBet(low, high);
      } else {
        header->SetBet(bet);
      }
    }
  }
}

// ================================================================ the layouts

void SideCatConfigs::Awake() {
  // A controller already assigned in the scene is kept; the lookup only fills an empty reference.
  if (!Controller) Controller = gameObject()->GetComponent<SideCatController>();
}

void SideCatConfigs::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

void SideCatConfigs::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  Engine::Log::Info("OnPTSet ", gameObject()->name());
  const GameType type = PokerFamilies::GetGameType(paytable->family);
  SideCatController* controller = Controller.Get();
  // Same game type, possibly a different paytable: the rows stay, but their pays must be worked
  // out again.
  if (type == ActiveFamily) {
    if (controller != nullptr) controller->OnBetChanged(false);
    return;
  }
  // Stored before the layout search, so a type without a layout is remembered as well and its
  // warning is not repeated for each further paytable of that type.
  ActiveFamily = type;
  const auto found = std::find_if(configurations.begin(), configurations.end(),
                                  [type](const GameTypeConfiguration& c) { return c.familyType == type; });
  // Points into the configurations vector, so adding or removing layouts afterwards can leave it
  // dangling.
  ActiveConfiguration = found != configurations.end() ? &*found : nullptr;
  if (controller == nullptr) return;
  if (ActiveConfiguration == nullptr) {
    // No layout for this game type: the rows of the previous type go and none are built.
    Engine::Log::Warning("SideCatConfigs: no layout for game type ", static_cast<int>(type));
    // Passing a temporary is fine here, as the controller copies the configuration into
    // ActiveConfig.
    controller->OnGameTypeChanged(GameTypeConfiguration{type, {}, {}});
    return;
  }
  controller->OnGameTypeChanged(*ActiveConfiguration);
}

const std::unordered_map<HandResultType, Engine::Color>& SharedSideCatWinColours() {
  using R = HandResultType;
  using Engine::Color;
  // Built once on the first call and kept for the rest of the run, so callers may hold on to the
  // returned reference.
  static const std::unordered_map<HandResultType, Color> colours = {
      {R::RoyalFlush, Color::FromBytes(255, 0, 0)},
      {R::RoyalFlush_Wild, Color::FromBytes(252, 136, 60)},
      {R::RoyalFlush_NoWild, Color::FromBytes(48, 204, 170)},
      {R::FiveK, Color::FromBytes(196, 196, 196)},
      {R::FiveOfAKind_6ThruK, Color::FromBytes(196, 196, 196)},
      {R::FiveOfAKind_Aces, Color::FromBytes(252, 152, 152)},
      {R::FiveOfAKind_3Thru5, Color::FromBytes(0, 255, 255)},
      {R::FourOfAKind_234Kicker, Color::FromBytes(48, 204, 170)},
      {R::FourW, Color::FromBytes(153, 0, 187)},
      {R::FourTwoPlusAce, Color::FromBytes(0, 240, 0)},
      {R::FourOfAKind_AceKicker, Color::FromBytes(153, 0, 187)},
      {R::FourOfAKind_Aces, Color::FromBytes(252, 152, 152)},
      {R::FourOfAKind_234, Color::FromBytes(196, 196, 196)},
      {R::FourOfAKind_JQK, Color::FromBytes(0, 255, 255)},
      {R::FourOfAKind, Color::FromBytes(255, 153, 153)},
      {R::FourOfAKind_5ThruK, Color::FromBytes(255, 153, 153)},
      {R::FourOfAKind_2ThruT, Color::FromBytes(255, 153, 153)},
      {R::StraightFlush, Color::FromBytes(204, 0, 153)},
      {R::FullHouse, Color::FromBytes(0, 0, 255)},
      {R::Flush, Color::FromBytes(0, 168, 0)},
      {R::Straight, Color::FromBytes(255, 0, 255)},
      {R::ThreeOfAKind, Color::FromBytes(255, 204, 40)},
      {R::TwoPair, Color::FromBytes(64, 170, 255)},
      {R::JacksOrBetter, Color::FromBytes(168, 120, 255)},
      {R::KingsOrBetter, Color::FromBytes(168, 120, 255)},
      {R::FourOfAKind_Natural, Color::FromBytes(252, 250, 60)},
      {R::FiveK_1Deuce, Color::FromBytes(28, 140, 196)},
  };
  return colours;
}

}  // namespace Poker
