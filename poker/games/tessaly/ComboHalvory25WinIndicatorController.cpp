/*
 * Turns final results, arriving hand by hand, into one line per result type. EvaluationReceived
 * prices a result and passes it to CreateWinIndicator, which opens a line or adds an instance to
 * the open one. Update turns the pages through SetPage, which reads WinIndicators and Spots by the
 * same index.
 */
#include "poker/games/tessaly/ComboHalvory25WinIndicatorController.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"

namespace Games::Poker::Tessaly {

namespace {
using R = ::Poker::HandResultType;
}  // namespace

void ComboHalvory25WinIndicatorController::EvaluationReceived(R result) {
  if (!TakeResultIndex(result)) return;
  result = CheatResults(result);
  if (result != R::Nothing) {
    ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
    const ::Poker::Hand* hand = dealer != nullptr ? dealer->GetHand(ResultIndex) : nullptr;
    CreateWinIndicator(result, OneHandPay(result) * (hand != nullptr ? hand->GetMultiplier() : 1));
  }
  // Advances for Nothing too, since the index also names the hand whose multiplier is read next.
  ++ResultIndex;
}

void ComboHalvory25WinIndicatorController::CreateWinIndicator(R result, int winnings) {
  Engine::Ref<Morvane::Morvane_DoubleWinIndicator>& open = WinIndicatorDictionary[result];
  if (open) {
    open->AddInstance(false);
  } else if (Morvane::Morvane_DoubleWinIndicator* line = GetDoubleWinIndicator(GetIndicatorIndex(result))) {
    line->Show(result, winnings);
    FitName(*line);
    const LineSpot& spot = NextSpot(Engine::RectTransform::On(*line->gameObject()).sizeDelta.y, 1);
    Place(*line, doubleXPos, CentreY(spot));
    const bool later = spot.page > 1;  // a later page shows when the pages turn
    open = line;
    WinIndicators.emplace_back(line);
    ++IndicatorsDisplayed;
    line->AddInstance(false);
    if (later) line->Hide();
  } else {
    // The lookup above already added an empty entry, so it is removed when no line is available.
    WinIndicatorDictionary.erase(result);
  }
  // Pages stand still while results keep coming.
  FlipPageTime = 0;
}

void ComboHalvory25WinIndicatorController::SetPage(int page) {
  for (size_t k = 0; k < WinIndicators.size() && k < Spots.size(); ++k) {
    Morvane::Morvane_DoubleWinIndicator* line = WinIndicators[k].Get();
    if (line == nullptr) continue;
    if (Spots[k].page == page) {
      line->Show(R::Nothing, 0);
    } else {
      line->Hide();
    }
  }
}

void ComboHalvory25WinIndicatorController::Update() {
  if (Pages() < 2) return;
  FlipPageTime += Engine::Time::deltaTime();
  if (FlipPageTime <= kPageSeconds) return;
  FlipPageTime = 0;
  ++PageIndex;
  // Pages count from 1: with three pages, 4 wraps to 1.
  if (PageIndex > Pages()) PageIndex = 1;
  SetPage(PageIndex);
}

}  // namespace Games::Poker::Tessaly
