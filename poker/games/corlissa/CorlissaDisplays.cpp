/*
 * Turns hand 0's bet into what the player sees: stage badges and flames on the guides, the staged
 * mark on each hand's result, and the columns of the pays window. On each bet preview message the
 * guides manager looks up a stage per guide in the bonus's entries and passes it to that guide's
 * SetStage. Hand views read the bet when their indicator is shown, while the pays window copies it
 * on opening and then steps its own Bet, leaving the real one alone.
 */
#include "poker/games/corlissa/CorlissaDisplays.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/corlissa/CorlissaBonus.h"
#include "poker/games/corlissa/CorlissaInitialSplitBetBettingSystem.h"

namespace Poker::Corlissa {

namespace {
using M = Common::Core::MessengerMessageType;

// Hides by alpha, so the object stays active and its components keep running; the canvas group is
// added on first use.
void Fade(Engine::GameObject* group, float alpha) {
  if (group == nullptr) return;
  Engine::CanvasGroup* canvasGroup = group->GetComponent<Engine::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = group->AddComponent<Engine::CanvasGroup>();
  canvasGroup->alpha = alpha;
}

// An index outside the list hides every group.
void ShowOnly(const std::vector<Engine::Ref<Engine::GameObject>>& groups, int shown) {
  for (size_t i = 0; i < groups.size(); ++i) Fade(groups[i].Get(), static_cast<int>(i) == shown ? 1.f : 0.f);
}
}  // namespace

// ================================================================ guide

void CorlissaHandGuideBehaviour::DoStart() {
  if (indicatorStages.empty()) return;
  Engine::GameObject* last = indicatorStages.back().Get();
  if (last == nullptr) return;
  // The last stage's mark sits one unit inside the edge it hangs from, so its outline is not cut by the guide.
  Engine::RectTransform& rect = Engine::RectTransform::On(*last);
  Engine::Vector2 position = rect.anchoredPosition();
  if (rect.pivot.x == 0) {
    position.x = 1;
  } else if (rect.pivot.x == 1) {
    position.x = -1;
  } else {
    return;
  }
  rect.SetAnchoredPosition(position);
}

// The flame counts rises, not stages. Raising the bet through stages 1, 2, 3, 4 moves it to steps
// 1, 2, 3, 4, but a jump from 0 to 3 moves it only to step 1. A drop to a stage still above 0
// leaves it where it is, and stage 0 sends it back to step 0. lastStageIndex must be updated last,
// since the comparison needs the previous stage.
void CorlissaHandGuideBehaviour::SetStage(int stageIndex) {
  const int lastStep = static_cast<int>(flameXPositions.size()) - 1;
  if (stageIndex < 1) {
    Fade(groupFlame.Get(), 0);
    Fade(groupStage.Get(), 0);
    thisFlameIndex = 0;
  } else {
    Fade(groupFlame.Get(), 1);
    Fade(groupStage.Get(), 1);
    for (size_t i = 0; i < indicatorStages.size(); ++i) {
      if (Engine::GameObject* object = indicatorStages[i].Get()) object->SetActive(static_cast<int>(i) == stageIndex - 1);
    }
    // Stage 5 goes straight to the last step, however few rises came before, as when the maximum
    // is bet at once.
    if (stageIndex == 5) {
      thisFlameIndex = lastStep;
    } else if (stageIndex > lastStageIndex) {
      // A rise after a drop steps again: the flame stops at its last place.
      thisFlameIndex = std::min(thisFlameIndex + 1, lastStep);
    }
  }
  PlaceFlame();
  lastStageIndex = stageIndex;
}

// SetStage keeps thisFlameIndex within 0 to 4, which makes the array access valid. Step 0 also
// puts the flame's y at 0; the other steps keep the y it has.
void CorlissaHandGuideBehaviour::PlaceFlame() {
  Engine::RectTransform* flame = transformFlame.Get();
  if (flame == nullptr) return;
  const Engine::Vector2 position = flame->anchoredPosition();
  flame->SetAnchoredPosition({flameXPositions[static_cast<size_t>(thisFlameIndex)], thisFlameIndex == 0 ? 0 : position.y});
}

// ================================================================ guides manager

CorlissaHandGuidesInterfaceBehaviour* CorlissaHandGuidesInterfaceBehaviour::GetInstance() {
  return dynamic_cast<CorlissaHandGuidesInterfaceBehaviour*>(HandGuidesInterfaceBehaviour::GetInstance());
}

void CorlissaHandGuidesInterfaceBehaviour::Awake() {
  HandGuidesInterfaceBehaviour::Awake();
  for (const auto& ref : HandGuides) {
    if (auto* guide = dynamic_cast<CorlissaHandGuideBehaviour*>(ref.Get())) guide->SetStage(0);
  }
}

void CorlissaHandGuidesInterfaceBehaviour::OnEnable() {
  HandGuidesInterfaceBehaviour::OnEnable();
  ListenBets(true);
}

void CorlissaHandGuidesInterfaceBehaviour::OnDisable() {
  HandGuidesInterfaceBehaviour::OnDisable();
  ListenBets(false);
}

void CorlissaHandGuidesInterfaceBehaviour::ListenBets(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float& f) { UpdateBetPreviews(f); }});
}

void CorlissaHandGuidesInterfaceBehaviour::UpdateBetPreviews(float) {
  CorlissaBonusBehaviour* bonus = CorlissaBonusBehaviour::Instance();
  if (bonus == nullptr) return;
  const auto entries = bonus->GetBonusStageEntries();
  if (!entries) return;
  const int bet = HandZeroBet();
  const int guides = static_cast<int>(HandGuides.size());
  for (int j = 0; j < guides; ++j) {
    auto* guide = dynamic_cast<CorlissaHandGuideBehaviour*>(HandGuides[static_cast<size_t>(j)].Get());
    // Entries run opposite to the guides: with 9 guides, guide 0 reads entry 8 and guide 8 reads
    // entry 0. A guide without an entry is skipped and keeps the stage it shows.
    const int entry = guides - 1 - j;
    if (guide == nullptr || entry >= static_cast<int>(entries->size())) continue;
    // Before any bet there is no stage to read: the guides rest at stage 0.
    const bool known = bet >= 1 && bet <= kBonusBets;
    guide->SetStage(known ? (*entries)[static_cast<size_t>(entry)].entryValues[static_cast<size_t>(bet - 1)] : 0);
  }
}

int CorlissaHandGuidesInterfaceBehaviour::GetGuideIndexForResult(HandResultType result) {
  for (size_t j = 0; j < HandGuides.size(); ++j) {
    const HandGuideBehaviour* guide = HandGuides[j].Get();
    if (guide != nullptr && guide->Hand == result) return static_cast<int>(j) + 1;
  }
  return 0;
}

// ================================================================ hand view

void CorlissaSplitHandInterfaceBehaviour::Awake() {
  StandardSplitHandInterfaceBehaviour::Awake();
  SetStage(0);
}

void CorlissaSplitHandInterfaceBehaviour::Start() {
  SetGold(startIndicatorGold);
  SetCurrentBet(GetHandIndex() == 0 ? 1 : 0);
  StartBase();
}

void CorlissaSplitHandInterfaceBehaviour::ShowHandIndicator() {
  auto* bets = CorlissaInitialSplitBetBettingSystem::GetInstance();
  const int minStaged = bets != nullptr ? bets->minCorlissaBet : 6;
  // Hand 0's bet decides for every hand's view, whatever that hand itself has bet.
  if (HandZeroBet() < minStaged || indicatorStages.empty()) {
    SetStage(0);
  } else {
    const Hand* hand = gameObject()->GetComponent<Hand>();
    CorlissaBonusBehaviour* bonus = CorlissaBonusBehaviour::Instance();
    const bool exempt = hand != nullptr && bonus != nullptr && bonus->HandIsExempt(hand->Result);
    // The last group is the top stage: with two groups, a result that is not exempt shows index 1.
    // A view without a Hand or a scene without a bonus counts as not exempt.
    SetStage(exempt ? 0 : static_cast<int>(indicatorStages.size()) - 1);
  }
  StandardSplitHandInterfaceBehaviour::ShowHandIndicator();
}

void CorlissaSplitHandInterfaceBehaviour::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, false);
  if (Winnings > 0) SetWinningIndicator(Winnings);
}

void CorlissaSplitHandInterfaceBehaviour::SetStage(int stageIndex) {
  stage = stageIndex;
  ShowOnly(indicatorStages, stageIndex);
}

// ================================================================ pays window

int CorlissaScrollingSeePaysTable::FirstCoins(int bet, int maximum) {
  // With a maximum of 10, bets 1 to 4 start at 1 coin; bets 5 to 9 start at bet - 3, so the fourth
  // column is the bet itself (bet 7 shows 4, 5, 6, 7); bet 10 starts at 6, giving 6 to 9 before
  // the maximum's own column.
  int a = 0;
  if (bet >= maximum) {
    a = 5;
  } else if (bet >= 5) {
    a = bet - 4;
  }
  return a + 1;
}

// The inner max keeps the upper bound from falling below 1, as std::clamp needs its bounds in
// order.
void CorlissaScrollingSeePaysTable::Open(float) {
  // Before the first bet the window opens at a bet of 1.
  Bet = std::clamp(HandZeroBet(), 1, std::max(1, Paytable::MaximumBetPerHand()));
  Engine::Log::Warning("Bet is ", Bet);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  ShowColumns();
}

void CorlissaScrollingSeePaysTable::BetUp() {
  if (Bet >= Paytable::MaximumBetPerHand()) return;
  ++Bet;
  RoundServices::Get().PlayButtonClick();
  ShowColumns();
}

void CorlissaScrollingSeePaysTable::BetDown() {
  if (Bet <= 1) return;
  --Bet;
  RoundServices::Get().PlayButtonClick();
  ShowColumns();
}

void CorlissaScrollingSeePaysTable::ShowColumns() {
  // All marks are cleared first, since the last bet's mark may be on another column. The index is
  // clamped to n, so a bet past its end marks the last column.
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  ShowMark(n[static_cast<size_t>(std::clamp(Bet, 1, static_cast<int>(n.size())) - 1)], true);
  ShowButton(buttonBetUp, Bet != Paytable::MaximumBetPerHand());
  ShowButton(buttonBetDown, Bet > 1);
  UpdateColumnDisplay();
  ShowBet();
}

void CorlissaScrollingSeePaysTable::UpdateColumnDisplay() {
  const int first = FirstCoins(Bet, Paytable::MaximumBetPerHand());
  // The coin headings follow the scrolled columns; the last column is the maximum bet's.
  Engine::GameObject* panel = window.Get() != nullptr ? window->Find("Panel") : nullptr;
  for (int c = 0; c < 5 && panel != nullptr; ++c) {
    Engine::GameObject* heading = panel->Find("Coin" + std::to_string(c));
    Engine::Text* text = heading != nullptr ? heading->GetComponent<Engine::Text>() : nullptr;
    if (text != nullptr) text->text = std::to_string(c < 4 ? first + c : Paytable::MaximumBetPerHand());
  }
  for (int r = 0; r < NumCategories; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Cells are stored row by row, four to a category: row 2, column 1 is element 9. Missing
      // cells are skipped. The maximum's column is not written here; only its heading is.
      const size_t i = static_cast<size_t>(r * 4 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text == nullptr) continue;
      text->text = std::to_string(Pay(PayList[static_cast<size_t>(r)], first + c, false));
    }
  }
}

}  // namespace Poker::Corlissa
