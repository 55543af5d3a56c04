/*
 * Lays out the win lines in pages while results arrive, then walks a highlight over them.
 * EvaluationsBegin resets the paging and stops the walk, and LineOpened turns pages as lines are
 * added. Once the roll-up ends or is jammed, StartFlash begins at the first line and Update moves
 * on when its time is due. Each step broadcasts the line's result and runs a routine that greys
 * the others for a while.
 */
#include "poker/games/hobrenn/HobrennWinIndicators.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/hobrenn/HobrennHandInterface.h"

namespace Poker::Hobrenn {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
}  // namespace

void HobrennWinIndicators::OnEnable() {
  Morvane_WinIndicatorController::OnEnable();
  ListenForRollUp(true);
}

void HobrennWinIndicators::OnDisable() {
  Morvane_WinIndicatorController::OnDisable();
  ListenForRollUp(false);
}

void HobrennWinIndicators::ListenForRollUp(bool add) {
  // Either message starts the cycle from the first line, so a second one restarts it.
  Wire<M::RollUpFinished>(add, {this, [this](const float&) { StartFlash(); }});
  Wire<M::JamRollup>(add, {this, [this](const bool&) { StartFlash(); }});
}

HobrennDoubleWinIndicator* HobrennWinIndicators::Listed(size_t k) const {
  return k < WinIndicators.size() ? dynamic_cast<HobrennDoubleWinIndicator*>(WinIndicators[k].Get()) : nullptr;
}

void HobrennWinIndicators::EvaluationsBegin(bool ignored) {
  Morvane_WinIndicatorController::EvaluationsBegin(ignored);
  PageIndex = 1;
  flash = false;
  // The stopped routine may have left lines grey, so the loop below lights them all again.
  StopRoutine(flashRoutine_);
  for (const auto& ref : DoubleWinIndicators) {
    if (auto* line = dynamic_cast<HobrennDoubleWinIndicator*>(ref.Get())) line->SetLit(true);
  }
}

void HobrennWinIndicators::PlaceLine(Games::Poker::Morvane::Morvane_DoubleWinIndicator& line, int n) {
  Place(line, n % kPerPage < 3 ? kLeftColumnX : kRightColumnX, indicatorY[n % 3]);
}

void HobrennWinIndicators::LineOpened() {
  const int n = IndicatorsDisplayed - 1;
  if (n + 1 <= kPerPage) return;
  if (n % kPerPage == 0) ++PageIndex;
  SetPage(PageIndex);
  Engine::Log::Info("Page ", PageIndex);
}

void HobrennWinIndicators::SetPage(int page) {
  // Page 2 starts at entry 6 and covers entries 6 to 11.
  const size_t first = static_cast<size_t>(kPerPage * (page - 1));
  for (size_t k = 0; k < WinIndicators.size(); ++k) {
    auto* line = WinIndicators[k].Get();
    if (line == nullptr) continue;
    if (k >= first && k < first + kPerPage) {
      line->Show(R::Nothing, 0);
    } else {
      line->Hide();
    }
  }
  // A line listed twice (two results of one slot) is one object: the place it is shown in wins.
  for (size_t k = first; k < WinIndicators.size() && k < first + kPerPage; ++k) {
    if (auto* line = WinIndicators[k].Get()) line->Show(R::Nothing, 0);
  }
}

void HobrennWinIndicators::StartFlash() {
  nextIndicatorDelay = 2 * HobrennHandInterface::timeToDisplay;
  indicatorIndex = 0;
  flash = true;
  nextIndicatorTime = Engine::Time::time() + nextIndicatorDelay;
  SetPage(1);
  if (!WinIndicators.empty()) Highlight(0);
}

void HobrennWinIndicators::Update() {
  if (!flash || WinIndicators.empty() || Engine::Time::time() < nextIndicatorTime) return;
  nextIndicatorTime = Engine::Time::time() + nextIndicatorDelay;
  ++indicatorIndex;
  if (indicatorIndex >= static_cast<int>(WinIndicators.size())) {
    indicatorIndex = 0;
    SetPage(1);
  }
  if (indicatorIndex == kPerPage) SetPage(2);
  Highlight(indicatorIndex);
}

// The index must lie within WinIndicators; StartFlash and Update both rule out an empty list
// first.
void HobrennWinIndicators::Highlight(int index) {
  const auto* line = WinIndicators[static_cast<size_t>(index)].Get();
  if (line == nullptr) return;
  const R shown = line->ResultShown;
  Common::Core::PublicMessengerMessage<P::HobrennHighlight>::Broadcast(shown);
  // An earlier routine still waiting would otherwise relight every line in the middle of this
  // highlight.
  StopRoutine(flashRoutine_);
  flashRoutine_ = StartRoutine(FlashIndicators(shown));
}

Engine::Routine HobrennWinIndicators::FlashIndicators(R shown) {
  for (size_t k = 0; k < WinIndicators.size(); ++k) {
    if (HobrennDoubleWinIndicator* line = Listed(k)) line->SetLit(line->ResultShown == shown);
  }
  co_await Engine::Seconds(HobrennHandInterface::timeToDisplay);
  for (size_t k = 0; k < WinIndicators.size(); ++k) {
    if (HobrennDoubleWinIndicator* line = Listed(k)) line->SetLit(true);
  }
}

}  // namespace Poker::Hobrenn
