#include "poker/games/tessaly/ComboHalvory25WinIndicatorController.h"

#include "engine/core/Time.h"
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
  ++ResultIndex;
}

void ComboHalvory25WinIndicatorController::CreateWinIndicator(R result, int winnings) {
  Engine::Ref<Morvane::Morvane_DoubleWinIndicator>& open = WinIndicatorDictionary[result];
  if (open) {
    open->AddInstance(false);
  } else if (Morvane::Morvane_DoubleWinIndicator* line = GetDoubleWinIndicator(GetIndicatorIndex(result))) {
    const int n = IndicatorsDisplayed;
    line->Show(result, winnings);
    Place(*line, doubleXPos, kRowY[n % 3]);
    open = line;
    WinIndicators.emplace_back(line);
    ++IndicatorsDisplayed;
    line->AddInstance(false);
    if (IndicatorsDisplayed > 3) line->Hide();
  } else {
    WinIndicatorDictionary.erase(result);
  }
  // Pages stand still while results keep coming.
  FlipPageTime = 0;
}

void ComboHalvory25WinIndicatorController::SetPage(int page) {
  for (size_t k = 0; k < WinIndicators.size(); ++k) {
    Morvane::Morvane_DoubleWinIndicator* line = WinIndicators[k].Get();
    if (line == nullptr) continue;
    const int index = static_cast<int>(k);
    if (index >= 3 * page - 3 && index < 3 * page) {
      line->Show(R::Nothing, 0);
    } else {
      line->Hide();
    }
  }
}

void ComboHalvory25WinIndicatorController::Update() {
  if (IndicatorsDisplayed < 4) return;
  FlipPageTime += Engine::Time::deltaTime();
  if (FlipPageTime <= kPageSeconds) return;
  FlipPageTime = 0;
  ++PageIndex;
  if (PageIndex > (IndicatorsDisplayed + 2) / 3) PageIndex = 1;
  SetPage(PageIndex);
}

}  // namespace Games::Poker::Tessaly
