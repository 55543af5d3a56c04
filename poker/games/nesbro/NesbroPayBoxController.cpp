/*
 * Collects the winning lines of a draw and shows them one by one on a timer. Reset counts the bet
 * lines and clears the last round, OnHandAnalyze queues lines in whatever order they come, and
 * Update calls ShowNextLine, which picks them in grid and line order. When the queue runs empty,
 * the held game state is released and a routine waits for the roll-up before it asks for the
 * highlights. The queue, the walk's position and nextLineTime carry the progress from frame to
 * frame.
 */
#include "poker/games/nesbro/NesbroPayBoxController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/lines/LineAudioManager.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/games/nesbro/NesbroGameStateController.h"

namespace Poker::Nesbro {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using State = GameStateManagerBehaviour;

constexpr float kShowLinesTime = 0.25f;
// The constant exists for its initialiser, which registers a function that puts both statics back
// to their starting values; nothing reads it.
[[maybe_unused]] const bool kStaticsRegistered = Engine::Statics::Register([] {
  NesbroPayBoxController::ShowLinesTime = kShowLinesTime;
  NesbroPayBoxController::nextLineTime = 0;
});

struct Tier {
  R result;
  int tier;
};
// Each result is listed once, so the order of the rows does not matter. Results on one tier share
// a template but not a box: Straight and FiveOfAKind_Aces both use entry 12, yet are counted
// apart.
constexpr Tier kTierTable[] = {
    {R::RoyalFlush_NoWild, 1},     {R::FourOfAKind_JQK, 1},      {R::RoyalFlush, 2},        {R::RoyalFlush_Wild, 2},
    {R::FourW, 3},                 {R::FourOfAKind_AceKicker, 3}, {R::FourOfAKind_234Kicker, 3},
    {R::FiveOfAKind_6ThruK, 4},    {R::FiveK, 4},                {R::FourOfAKind_234, 4},   {R::FourOfAKind_Aces, 5},
    {R::FiveOfAKind_3Thru5, 6},    {R::FourTwoPlusAce, 7},       {R::StraightFlush, 8},     {R::FourOfAKind_5ThruK, 9},
    {R::FourOfAKind, 9},           {R::FullHouse, 10},           {R::Flush, 11},            {R::FiveOfAKind_Aces, 12},
    {R::Straight, 12},             {R::ThreeOfAKind, 13},        {R::TwoPair, 14},          {R::JacksOrBetterOr2Pair, 15},
    {R::JacksOrBetter, 15}};

// The grids' lines as the bet model bets them.
int LinesPerGrid() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? std::max(bets->GetMaximumLinesPerHand(), 1) : 9;
}
}  // namespace

float NesbroPayBoxController::ShowLinesTime = kShowLinesTime;
float NesbroPayBoxController::nextLineTime = 0;

NesbroPayBoxController* NesbroPayBoxController::GetInstance() {
  // Null when there is no instance and also when the instance is of another kind, so callers have
  // to test it.
  return dynamic_cast<NesbroPayBoxController*>(Yorrel::NesbroPayBoxes::Instance());
}

int NesbroPayBoxController::TierOf(HandResultType result) {
  for (const Tier& t : kTierTable) {
    if (t.result == result) return t.tier;
  }
  return 0;
}

void NesbroPayBoxController::Start() {
  if (Engine::Image* marker = PayBoxTopMarker.Get()) marker->gameObject()->SetActive(false);
  if (!gameStateController) {
    // Looked up only when the scene has not set it, on the state manager's own object. If it is
    // not found the reference stays empty and ShowNextLine skips the release.
    if (State* manager = State::GetInstance()) gameStateController = manager->gameObject()->GetComponent<NesbroGameStateController>();
  }
}

void NesbroPayBoxController::Listen(bool add) {
  WirePublic<P::SpinResetPayBoxes>(add, {this, [this](const bool&) { Reset(); }});
  WirePublic<P::SpinHandAnalyze>(add, {this, [this](const HandMask& m) { OnHandAnalyze(m); }});
  // Only the draw's lines count: the dealt hand's own evaluation is no bet line.
  WirePublic<P::SpinNoWins>(add, {this, [this](const int&) {
                                  if (State::GetState() == GameStateType::Drawing) OnNoWins();
                                }});
  Wire<M::RollUpFinished>(add, {this, [this](const float&) { RollUpComplete(); }});
}

void NesbroPayBoxController::SetShowPayboxes(bool show) {
  canShowPayboxes = show;
  // Puts the first line one interval after the moment showing is allowed. Lines that were analysed
  // earlier wait in payBoxEvals until then.
  if (show) nextLineTime = Engine::Time::time() + ShowLinesTime;
}

void NesbroPayBoxController::StopDelayCoroutine() {
  if (delayRunning_) StopRoutine(delay_);
  delayRunning_ = false;
}

void NesbroPayBoxController::Reset() {
  // This count and iTotalHandLinesBet are compared by NesbroGameStateController, so both have to
  // start afresh together.
  iNoWins = 0;
  waitForRollup = true;
  iTotalHandLinesBet = 0;
  if (BettingSystem* bets = BettingSystem::GetInstance()) {
    const int grids = bets->GetHandsBet();
    const int lines = bets->GetMaximumLinesPerHand();
    for (int g = 0; g < grids; ++g) {
      // Grid g's bets are read at hand index 3 * g, so 0, 3 and 6, the indexes the walk also uses.
      // Three grids with nine lines bet on each give 27.
      for (int l = 0; l < lines; ++l) iTotalHandLinesBet += bets->GetCurrentBet(3 * g, l) > 0 ? 1 : 0;
    }
  }
  // The walk starts at grid 0 line 0 whatever the last round left (also a round whose wins had no box).
  iCurrentHandIndex = 0;
  iCurrentLine = 0;
  if (payBoxEvals.empty() && payBoxDisplay.empty()) return;
  payBoxEvals.clear();
  for (const PayBoxDisplay& shown : payBoxDisplay) {
    // The boxes are destroyed before the list is cleared, as the list is what leads to them.
    if (NesbroPayBox* box = shown.payBox.Get()) Engine::Destroy(box->gameObject());
  }
  payBoxDisplay.clear();
  handsAnalyzed = false;
}

void NesbroPayBoxController::OnHandAnalyze(const HandMask& mask) {
  payBoxEvals.push_back(mask);
  handsAnalyzed = true;
}

void NesbroPayBoxController::Update() {
  if (!canShowPayboxes || !handsAnalyzed || payBoxEvals.empty() || Engine::Time::time() < nextLineTime) return;
  ShowNextLine();
}

void NesbroPayBoxController::ShowNextLine() {
  const int lines = LinesPerGrid();
  const int lastHand = 3 * 2;  // the centre row of the third grid
  auto found = payBoxEvals.end();
  while (iCurrentHandIndex <= lastHand) {
    found = std::find_if(payBoxEvals.begin(), payBoxEvals.end(), [this](const HandMask& m) {
      return m.iHandIndex == iCurrentHandIndex && m.iLine == iCurrentLine;
    });
    if (found != payBoxEvals.end()) break;
    if (++iCurrentLine >= lines) {
      iCurrentLine = 0;
      iCurrentHandIndex += 3;
    }
  }
  if (found == payBoxEvals.end()) {
    // Past the last grid: what is left can never be reached.
    Engine::Log::Warning("NesbroPayBoxController: ", payBoxEvals.size(), " lines outside the grids dropped");
    payBoxEvals.clear();
  } else {
    // Copied first, because erase invalidates the iterator and the mask is still needed below.
    const HandMask mask = *found;
    payBoxEvals.erase(found);
    LineAudioManager::PlayWinSoundFromResult(mask.result);
    PublicMessengerMessage<P::SpinShowHandMask>::Broadcast(mask);
    AddHand(mask);
    // In turbo the default 0.25 becomes about 0.083.
    nextLineTime = Engine::Time::time() + (State::IsTurboSpeed() ? ShowLinesTime / 3 : ShowLinesTime);
  }
  // Reached after the last line was shown and also after unreachable lines were dropped, so the
  // held state is released in both cases.
  if (!payBoxEvals.empty()) return;
  if (NesbroGameStateController* controller = gameStateController.Get()) controller->ContinueWithCollectWinnings();
  StopDelayCoroutine();
  // Set before the routine starts, because the routine clears it at its end; set afterwards, it
  // could stay true if the routine had already run through.
  delayRunning_ = true;
  delay_ = StartRoutine(DelayShowHandHighlights());
}

void NesbroPayBoxController::AddHand(const HandMask& mask) {
  for (PayBoxDisplay& shown : payBoxDisplay) {
    if (shown.rResult != mask.result) continue;
    // Three lines with a flush make one box with the count 3; the pay label is left alone.
    ++shown.iCount;
    if (NesbroPayBox* box = shown.payBox.Get()) {
      if (Engine::Text* count = box->HandCountLabel.Get()) count->text = std::to_string(shown.iCount);
    }
    return;
  }
  const int tier = TierOf(mask.result);
  // Tier 0, a tier past the list and an empty entry all give no template. The result then gets no
  // box, although ShowNextLine has already played its sound and broadcast its mask.
  NesbroPayBox* type = tier > 0 && tier < static_cast<int>(payBoxTypes.size()) ? payBoxTypes[static_cast<size_t>(tier)].Get() : nullptr;
  if (type == nullptr) return;
  Engine::GameObject* copy = Engine::Instantiate(*type->gameObject(), gameObject());
  copy->transform.localScale = {1, 1, 1};
  auto* box = copy->GetComponent<NesbroPayBox>();
  PayBoxDisplay shown{mask.result, 1, box};
  if (box != nullptr) {
    // The copy's labels are its own children, found by the names the template gave them.
    const auto own = [copy](const Engine::Ref<Engine::Text>& label) -> Engine::Text* {
      Engine::Text* text = label.Get();
      // The lookup goes by name, so the template's three labels need different names. A label that
      // is not found becomes null and is skipped below.
      Engine::GameObject* child = text != nullptr ? copy->Find(text->gameObject()->name()) : nullptr;
      return child != nullptr ? child->GetComponent<Engine::Text>() : nullptr;
    };
    box->HandCountLabel = own(box->HandCountLabel);
    box->HandTypeLabel = own(box->HandTypeLabel);
    box->HandPaysLabel = own(box->HandPaysLabel);
    if (Engine::Text* count = box->HandCountLabel.Get()) count->text = "1";
    if (Engine::Text* name = box->HandTypeLabel.Get()) name->text = std::string(PayCategories::GetHandName(mask.result, false));
    if (Engine::Text* pays = box->HandPaysLabel.Get()) pays->text = std::to_string(mask.iWinnings);
  }
  if (Engine::Image* marker = PayBoxTopMarker.Get()) {
    Engine::RectTransform& rect = Engine::RectTransform::On(*copy);
    const Engine::RectTransform& top = Engine::RectTransform::On(*marker->gameObject());
    // The new box is not in the list yet, so this is the number of boxes above it. With a marker
    // height of 40 and a divider of 1, the first box sits on the marker, the second 41 below it
    // and the third 81.
    const float count = static_cast<float>(payBoxDisplay.size());
    const float height = top.sizeDelta.y;
    Engine::Vector2 at = top.anchoredPosition();
    at.y -= height * count + (payBoxDisplay.empty() ? 0 : payboxDivider);
    rect.anchorMin = top.anchorMin;
    rect.anchorMax = top.anchorMax;
    rect.pivot = top.pivot;
    rect.SetAnchoredPosition(at);
  }
  // Switched on last, when its texts and place are set.
  copy->SetActive(true);
  payBoxDisplay.push_back(shown);
}

Engine::Routine NesbroPayBoxController::DelayShowHandHighlights() {
  Engine::Log::Info("Delay Show Hand Highlights ", Engine::Time::time());
  while (waitForRollup) co_await Engine::NextFrame();
  // Cleared before the broadcast, so a listener that asks HighlightsPending finds nothing pending
  // and StopDelayCoroutine does not try to stop a routine that is finishing.
  delayRunning_ = false;
  PublicMessengerMessage<P::SpinShowHandHighlights>::Broadcast(true);
}

}  // namespace Poker::Nesbro
