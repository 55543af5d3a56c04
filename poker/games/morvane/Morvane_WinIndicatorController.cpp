#include "poker/games/morvane/Morvane_WinIndicatorController.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Games::Poker::Morvane {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = ::Poker::HandResultType;

// The slot of each category that has one of its own; every other category (and any value past Nothing) is slot 0.
struct SlotOf {
  R result;
  int slot;
};
constexpr SlotOf kSlotTable[] = {
    {R::RoyalFlush, 2},         {R::RoyalFlush_NoWild, 1},    {R::FourTwoPlusAce, 7},      {R::FourW, 3},
    {R::RoyalFlush_Wild, 2},    {R::FiveOfAKind_Aces, 5},     {R::FiveOfAKind_3Thru5, 6},  {R::FiveOfAKind_6ThruK, 4},
    {R::FiveK_1Deuce, 0},       {R::FiveK, 4},                {R::StraightFlush, 8},       {R::FourOfAKind_AceKicker, 3},
    {R::FourOfAKind_234Kicker, 1}, {R::FourOfAKind_Aces, 5},  {R::FourOfAKind_234, 4},     {R::FourOfAKind_5ThruK, 9},
    {R::FourOfAKind, 9},        {R::FullHouse, 10},           {R::Flush, 11},              {R::Straight, 12},
    {R::ThreeOfAKind, 13},      {R::TwoPair, 14},             {R::JacksOrBetter, 15},
};
}  // namespace

int Morvane_WinIndicatorController::GetIndicatorIndex(R result) {
  if (static_cast<int>(result) > static_cast<int>(R::Nothing)) return 0;
  for (const SlotOf& entry : kSlotTable) {
    if (entry.result == result) return entry.slot;
  }
  return 0;
}

void Morvane_WinIndicatorController::Listen(bool add) {
  ::Poker::WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { EvaluationsBegin(b); }});
  ::Poker::WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const R& r) { EvaluationReceived(r); }});
  ::Poker::WirePublic<P::DealEvaluationReceived>(add, {this, [this](const R& r) { DealEvaluationReceived(r); }});
  ::Poker::WirePublic<P::HideWinIndicators>(add, {this, [this](const int& hand) { HideIndicator(hand); }});
  ::Poker::WirePublic<P::HideAllWinIndicators>(add, {this, [this](const bool& b) { HideAllIndicators(b); }});
  ::Poker::Wire<M::OnPaytableSet>(add, {this, [this](::Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

Morvane_DoubleWinIndicator* Morvane_WinIndicatorController::GetDoubleWinIndicator(int slot) const {
  return slot >= 0 && slot < static_cast<int>(DoubleWinIndicators.size()) ? DoubleWinIndicators[static_cast<size_t>(slot)].Get()
                                                                          : nullptr;
}

Morvane_SingleWinIndicator* Morvane_WinIndicatorController::GetSingleWinIndicator(int slot) const {
  return slot >= 0 && slot < static_cast<int>(SingleWinIndicators.size()) ? SingleWinIndicators[static_cast<size_t>(slot)].Get()
                                                                          : nullptr;
}

namespace {
// A reference is its object's id and nothing else, so a list of references is compared with remembered ids as
// bytes: the list asks two hundred times a round whether it is unchanged, and id by id that was a good part of it.
template <class T>
bool SameIds(const std::vector<Engine::Ref<T>>& refs, const Engine::ObjectId* ids) {
  static_assert(sizeof(Engine::Ref<T>) == sizeof(Engine::ObjectId) && std::is_standard_layout_v<Engine::Ref<T>>);
  static_assert(std::has_unique_object_representations_v<Engine::ObjectId>);
  return refs.empty() || std::memcmp(refs.data(), ids, refs.size() * sizeof(Engine::ObjectId)) == 0;
}
}  // namespace

bool Morvane_WinIndicatorController::UnchangedSinceHidden() const {
  if (hiddenIndicators_.empty() || WinListShows() != hiddenAtShows_) return false;
  if (hiddenIndicators_.size() != SingleWinIndicators.size() + DoubleWinIndicators.size()) return false;
  return SameIds(SingleWinIndicators, hiddenIndicators_.data()) &&
         SameIds(DoubleWinIndicators, hiddenIndicators_.data() + SingleWinIndicators.size());
}

void Morvane_WinIndicatorController::HideAllIndicators(bool) {
  if (!UnchangedSinceHidden()) {
    hiddenIndicators_.clear();
    for (const auto& single : SingleWinIndicators) {
      if (single) single->Hide();
      hiddenIndicators_.push_back(single.id());
    }
    for (const auto& line : DoubleWinIndicators) {
      if (line) line->Hide();
      hiddenIndicators_.push_back(line.id());
    }
    hiddenAtShows_ = WinListShows();
  }
  EvaluationsBegin(true);
}

void Morvane_WinIndicatorController::HideIndicator(int hand) {
  if (hand == 0 && SelectedSingleIndicator) SelectedSingleIndicator->Hide();
}

void Morvane_WinIndicatorController::EvaluationsBegin(bool) {
  IndicatorsDisplayed = 0;
  ResultIndex = 0;
  WinIndicatorDictionary.clear();
  WinIndicators.clear();
  for (const auto& ref : DoubleWinIndicators) {
    if (Morvane_DoubleWinIndicator* line = ref.Get()) line->ZeroInstances();  // one registry look-up, not two
  }
}

int Morvane_WinIndicatorController::OneHandPay(R result) const {
  // A list that missed the paytable's announcement reads the active one rather than failing.
  ::Poker::Paytable* table = paytable != nullptr ? paytable : ::Poker::GameStateManagerBehaviour::GetActivePaytable();
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  if (table == nullptr || bets == nullptr) return 0;
  return table->CalculateWinnings(result, bets->GetCurrentBet(0), ::Poker::Paytable::PaytableType::Standard, true);
}

void Morvane_WinIndicatorController::DealEvaluationReceived(R result) {
  if (result != R::Nothing) ShowHandZeroWinIndicator(result, OneHandPay(result));
}

bool Morvane_WinIndicatorController::TakeResultIndex(R result) {
  const ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  if (ResultIndex >= hands) {
    Engine::Log::Warning("Result Index too large", ResultIndex, " ", ::Poker::ToString(result));
    return false;
  }
  return true;
}

void Morvane_WinIndicatorController::EvaluationReceived(R result) {
  if (!TakeResultIndex(result)) return;
  result = CheatResults(result);
  if (result != R::Nothing) {
    const int amount = OneHandPay(result);
    if (ResultIndex == 0) ShowHandZeroWinIndicator(result, amount);
    CreateWinIndicator(result, amount);
  }
  ++ResultIndex;
}

void Morvane_WinIndicatorController::ShowHandZeroWinIndicator(R result, int amount) {
  const int slot = MapResultToIndex(result);
  Engine::Log::Info("Single:", slot);
  SelectedSingleIndicator = GetSingleWinIndicator(slot);
  if (SelectedSingleIndicator) SelectedSingleIndicator->Show(result, amount);
}

void Morvane_WinIndicatorController::Place(Morvane_DoubleWinIndicator& line, float x, float y) {
  if (Engine::RectTransform* rect = line.gameObject()->GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition({x, y});
  }
}

void Morvane_WinIndicatorController::CreateWinIndicator(R result, int winnings) {
  Engine::Ref<Morvane_DoubleWinIndicator>& open = WinIndicatorDictionary[result];
  if (!open) {
    Morvane_DoubleWinIndicator* line = GetDoubleWinIndicator(MapResultToIndex(result));
    if (line == nullptr) {
      WinIndicatorDictionary.erase(result);
      Engine::Log::Error("Morvane_WinIndicatorController: no line for slot ", MapResultToIndex(result));
      return;
    }
    const int n = IndicatorsDisplayed;
    line->SetScale(kLineWidth, kLineHeight);
    line->SetInstancesLabelX(-48);
    line->SetResultLabelX(15);
    line->SetWinLabelX(15);
    line->Show(result, winnings);
    PlaceLine(*line, n);
    open = line;
    WinIndicators.emplace_back(line);
    ++IndicatorsDisplayed;
    LineOpened();
  }
  open->AddInstance(false);
  InstanceAdded();
}

void Morvane_WinIndicatorController::PlaceLine(Morvane_DoubleWinIndicator& line, int n) {
  Place(line, n < 3 ? leftX : rightX, kRowY[n % 3]);
}

void Morvane_WinIndicatorController::LineOpened() {
  // The first line of a new right-column page shows that page at once. Its number comes from the line count,
  // so a page left turned by the last round does not hide the new line.
  if (IndicatorsDisplayed >= 7 && (IndicatorsDisplayed - 7) % 3 == 0) PageIndex = (IndicatorsDisplayed - 1) / 3;
}

void Morvane_WinIndicatorController::InstanceAdded() {
  if (IndicatorsDisplayed >= 7) SetPage(PageIndex);
}

void Morvane_WinIndicatorController::SetPage(int page) {
  for (size_t k = 3; k < WinIndicators.size(); ++k) {
    Morvane_DoubleWinIndicator* line = WinIndicators[k].Get();
    if (line == nullptr) continue;
    const int index = static_cast<int>(k);
    if (index >= 3 * page && index <= 3 * page + 2) {
      Engine::Log::Info("Show:", index);
      line->Show(R::Nothing, 0);
    } else {
      Engine::Log::Info("Hide:", index);
      line->Hide();
    }
  }
}

void Morvane_WinIndicatorController::Update() {
  if (IndicatorsDisplayed < 7) return;
  FlipPageTime += Engine::Time::deltaTime();
  if (FlipPageTime <= kPageSeconds) return;
  FlipPageTime = 0;
  PageIndex = IndicatorsDisplayed < 3 * PageIndex + 4 ? 1 : PageIndex + 1;
  SetPage(PageIndex);
}

}  // namespace Games::Poker::Morvane
