/*
 * Presents one row of a reel grid: its bet markers and labels, its hold marks and, on the middle
 * row, the repeating display of winning lines. Bus messages wired in Listen mostly set state, and
 * Update acts on it. During a draw, ShowFinalEvaluation collects the results, OnHandAnalyze
 * collects the matching masks in the highlight object and sets the flag that lets Update run, and
 * ShowNextResult then steps both lists together. OnPeekDrawBegin and OnPeekDealBegin reset this
 * state for the next draw and deal.
 */
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"
#include "poker/games/yorrel/YorrelDeluxeBetIndicatorFlash.h"
#include "poker/games/yorrel/YorrelHandWinFlash.h"
#include "poker/games/yorrel/YorrelLineManager.h"
#include "poker/games/yorrel/YorrelNesbroPayBoxes.h"
#include "poker/games/yorrel/YorrelPayBox.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"

namespace Poker::Yorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using State = GameStateManagerBehaviour;

constexpr int kLastLine = 8;
// Tint of a marker without a bet in nesbro mode, where markers are dimmed instead of hidden.
constexpr Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);

// Gives null for an index out of range and for an unset reference alike, so callers need one
// check.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}

// Switches the whole object, not just the component, so whatever else sits on it goes with it.
void SetShown(Engine::Component* component, bool shown) {
  if (component != nullptr) component->gameObject()->SetActive(shown);
}

bool IsRoyal(HandResultType result) {
  return result == HandResultType::RoyalFlush || result == HandResultType::RoyalFlush_NoWild;
}
}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

void YorrelHandInterfaceBehaviour::Listen(bool add) {
  // The base is wired first and unwired last. The lines between serve both directions, so a
  // message added here is also removed here; the handlers capture this and must not outlive the
  // object.
  if (add) LineHandInterfaceBehaviour::Listen(true);
  WirePublic<P::SpinShowHandMask>(add, {this, [this](const HandMask& m) { OnShowHandMask(m); }});
  WirePublic<P::SpinShowHandHighlights>(add, {this, [this](const bool&) { OnShowHandHighlights(); }});
  WirePublic<P::SpinSelectGame>(add, {this, [this](const int& n) { selectGame = n; }});
  WirePublic<P::FinalCardDrawn>(add, {this, [this](const bool&) { OnFinalCardDrawn(); }});
  WirePublic<P::FinalCardDealt>(add, {this, [this](const bool& b) { OnFinalCardDealt(b); }});
  WirePublic<P::PeekDealBegins>(add, {this, [this](const bool&) { OnPeekDealBegin(); }});
  WirePublic<P::PeekDrawBegins>(add, {this, [this](const bool&) { OnPeekDrawBegin(); }});
  WirePublic<P::SpinHandAnalyzeBegin>(add, {this, [this](const int& i) { OnHandAnalyzeBegin(i); }});
  WirePublic<P::SpinHandAnalyze>(add, {this, [this](const HandMask& m) { OnHandAnalyze(m); }});
  WirePublic<P::SpinStopBetIndicatorFlash>(add, {this, [this](const bool& b) { StopBetIndicatorFlashing(b); }});
  WirePublic<P::SpinHideWinIndicators>(add, {this, [this](const bool& b) { OnHideWinIndicators(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  if (!add) LineHandInterfaceBehaviour::Listen(false);
}

void YorrelHandInterfaceBehaviour::Start() {
  LineHandInterfaceBehaviour::Start();
  for (const auto* markers : {&DiamondLeft, &DiamondRight}) {
    for (const Engine::Ref<Engine::Image>& marker : *markers) {
      // Nesbro markers stay visible from the start, because SetMarker shows their state by colour.
      if (!nesbro) SetShown(marker.Get(), false);
    }
  }
  for (const auto* labels : {&BetLabels, &BetLabelsRight}) {
    for (const Engine::Ref<Engine::Text>& label : *labels) SetShown(label.Get(), false);
  }
  if (GetHandIndex() == 0) ShowDealLabel(false);
  for (const Engine::Ref<YorrelPayBox>& box : PayBoxes) {
    if (box) box->Hide(true);
  }
  SetShown(HandWinMessage.Get(), false);
}

void YorrelHandInterfaceBehaviour::SetManager(DealingSystem* dealer) {
  LineHandInterfaceBehaviour::SetManager(dealer);
  // The reels take their cards from a dealer too, so a change of dealer has to reach the spindle
  // as well as this row.
  if (YorrelReelSpindleController* spindle = spindleController.Get()) spindle->SetManager(dealer);
}

void YorrelHandInterfaceBehaviour::ShowDealLabel(bool shown) {
  SetShown(DealWinLabelBackground.Get(), shown);
  SetShown(DealHandIndicatorLabel.Get(), shown);
}

// The position is an index into FinalEvaluationList, not a line number. Before the first result it
// is -1, which gives null, as does a result whose line has no pay box.
YorrelPayBox* YorrelHandInterfaceBehaviour::PayBoxOf(int position) const {
  if (position < 0 || position >= static_cast<int>(FinalEvaluationList.size())) return nullptr;
  return FinalEvaluationList[static_cast<size_t>(position)].payBox.Get();
}

void YorrelHandInterfaceBehaviour::SetNesbroPayBoxes(bool show) {
  if (NesbroPayBoxes* boxes = NesbroPayBoxes::Instance()) boxes->SetShowPayboxes(show);
}

// ---- bets --------------------------------------------------------------------------------------------------------

void YorrelHandInterfaceBehaviour::OnPaytableSet(Paytable*) {
  if (!IsCenter()) return;
  const int grid = GetHandIndex() / 3;
  BettingSystem* bets = BettingSystem::GetInstance();
  // A grid that is not bet on is left alone: with two grids bet, hand 6 belongs to grid 2 and
  // returns here.
  if (nesbro && bets != nullptr && grid >= bets->GetHandsBet()) return;
  OnHideWinIndicators(true);
  YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  if (highlight == nullptr) return;
  highlight->HideAll(true);
  // Without a betting system the count is 0, so the highlights are reset and no bet line is shown.
  const int lines = bets != nullptr ? bets->GetLinesBet() : 0;
  for (int line = 0; line < lines; ++line) highlight->ShowBetLine(line);
}

void YorrelHandInterfaceBehaviour::SetMarker(const std::vector<Engine::Ref<Engine::Image>>& markers, int line, bool bet) {
  Engine::Image* marker = At(markers, line);
  if (marker == nullptr) return;
  if (nesbro) {
    marker->color = bet ? Engine::Color::white() : kGrey;
  } else {
    SetShown(marker, bet);
  }
}

// The text changes only for a bet of at least 1; otherwise the label is hidden with its old number
// still in it.
void YorrelHandInterfaceBehaviour::SetBetLabel(const std::vector<Engine::Ref<Engine::Text>>& labels, int line, int bet) {
  Engine::Text* label = At(labels, line);
  if (label == nullptr) return;
  if (bet >= 1) label->text = std::to_string(bet);
  SetShown(label, bet >= 1);
}

void YorrelHandInterfaceBehaviour::SetCurrentBet(int line, int bet) {
  if (nesbro) SetNesbroPayBoxes(false);
  YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  if (highlight != nullptr) highlight->isShowingHighlights = false;
  const int index = GetHandIndex();
  if ((index == 0 || index == 3 || index == 6) && !hasReset) {
    hasReset = true;
    if (highlight != nullptr) highlight->HideAll(true);
  }
  if (line >= 0 && line < static_cast<int>(Bets.size())) Bets[static_cast<size_t>(line)] = bet;
  SetMarker(DiamondLeft, line, bet >= 1);
  SetMarker(DiamondRight, line, bet >= 1);
  SetBetLabel(BetLabels, line, bet);
  SetBetLabel(BetLabelsRight, line, bet);
  if (highlight == nullptr) return;
  if (bet >= 1) {
    highlight->ShowBetLine(line);
  } else {
    highlight->HideBetLine(line);
  }
}

// ---- the deal ----------------------------------------------------------------------------------------------------

void YorrelHandInterfaceBehaviour::OnPeekDealBegin() {
  hasReset = false;
  YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  if (highlight != nullptr) {
    for (const Engine::Ref<YorrelLineManager>& manager : highlight->lineManagers) {
      if (YorrelLineManager* m = manager.Get()) {
        // The managers are cleared before the list below, so no win line of the previous draw
        // remains set up when new masks arrive.
        m->HideAll(false);
        m->ClearWinLine();
      }
    }
    highlight->Clear();
  }
  // Goes back to -1 along with the highlight's own cursor, so both loops start again at entry 0.
  iNextResultLine = -1;
  for (const auto* markers : {&DiamondLeft, &DiamondRight}) {
    for (const Engine::Ref<Engine::Image>& marker : *markers) {
      auto* flash = marker ? marker->gameObject()->GetComponent<YorrelDeluxeBetIndicatorFlash>() : nullptr;
      if (flash == nullptr) break;
      flash->StopFlash();
    }
  }
  HideAllHeldIndicators(0);
}

void YorrelHandInterfaceBehaviour::OnFinalCardDealt(bool) {
  if (GetHandIndex() != 0) return;
  swipeZones.clear();
  for (size_t slot = 0; slot < cardButtons.size(); ++slot) {
    Engine::GameObject* face = GetCardSpriteTransform(static_cast<int>(slot));
    // The card face is the preferred swipe zone, then the button's object. An entry is added even
    // when neither exists, so a zone's index remains its slot number and cardSwiping has the same
    // length.
    swipeZones.emplace_back(face != nullptr ? face : (cardButtons[slot] ? cardButtons[slot]->gameObject() : nullptr));
  }
  cardSwiping.assign(swipeZones.size(), false);
}

void YorrelHandInterfaceBehaviour::OnFinalCardDrawn() {
  if (GetHandIndex() != 0) return;
  // Once the draw is complete there are no zones left to swipe.
  swipeZones.clear();
  cardSwiping.clear();
}

void YorrelHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  // The label names the hand as dealt, so it is set on hand 0 during the deal only; a royal is
  // left out.
  if (GetHandIndex() != 0 || State::GetState() != GameStateType::Dealing || IsRoyal(result)) return;
  ShowDealLabel(true);
  const std::string name = SetHandIndicatorLabel(result);
  if (Engine::Text* label = DealHandIndicatorLabel.Get()) label->text = name;
}

// ---- cards ---------------------------------------------------------------------------------------------------------

void YorrelHandInterfaceBehaviour::Click(int index) {
  Engine::Log::Warning("Click!");
  if (!HasHeldMarks() || Manager == nullptr) return;
  if (Hand* hand = Manager->GetHand(GetHandIndex())) hand->Click(index);
}

// Flips the hold mark and returns the new state. The mark on screen is what decides: if slot 2 is
// unmarked, the first call marks it and returns true, and the second unmarks it and returns false.
bool YorrelHandInterfaceBehaviour::ToggleHold(int index, const Card&) {
  if (index < 0 || index >= static_cast<int>(heldIndicators.size())) return false;
  const bool shown = !IsHeldIndicatorShown(index);
  if (shown) {
    ShowHeldIndicators(index);
  } else {
    HideHeldIndicators(index);
  }
  // Holding a column takes the card backs off that column in the other hands, and releasing it
  // puts them back. With a dealer of another type only the mark changes.
  if (auto* dealer = dynamic_cast<YorrelDealingSystem*>(Manager)) {
    if (shown) {
      dealer->HideCardBack(index);
    } else {
      dealer->ShowCardBack(index);
    }
  }
  return shown;
}

void YorrelHandInterfaceBehaviour::HideCard(int index) {
  if (Engine::Image* face = GetCardSprite(index)) face->gameObject()->SetActive(false);
  // The hold marks of a dealt royal stay up while its cards are being hidden.
  const bool royal = Manager != nullptr && Manager->GetRoyalFlushesDealt();
  if (!royal) HideHeldIndicators(index);
}

void YorrelHandInterfaceBehaviour::SetCardSprite(int index, const Card& card) {
  LineHandInterfaceBehaviour::SetCardSprite(index, card);
  Engine::Image* face = GetCardSprite(index);
  if (face == nullptr) return;
  // The face is made fully transparent but stays active, since it still has to receive touches.
  // This follows the base call so that a colour set there does not last.
  face->color = Engine::Color(0, 0, 0, 0);
  // The middle row's card backs are hidden while the reels show the cards: the face takes the touch that holds.
  face->raycastTarget = true;
}

void YorrelHandInterfaceBehaviour::HideAllCards() {
  LineHandInterfaceBehaviour::HideAllCards();
  HideAllHeldIndicators(0);
}

void YorrelHandInterfaceBehaviour::HideHandIndicator() {
  LineHandInterfaceBehaviour::HideHandIndicator();
  // The outer rows stop after the base's part; the labels, message and pay boxes below are handled
  // by the middle row.
  if (!IsCenter()) return;
  ShowDealLabel(false);
  // Clearing the flag is what stops Update from bringing up further results.
  ShowFinalEvaluationFlag = false;
  if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) highlight->isShowingHighlights = false;
  if (Engine::Text* message = HandWinMessage.Get()) {
    // The flash is ended before its object is switched off.
    if (auto* flash = message->gameObject()->GetComponent<YorrelHandWinFlash>()) flash->StopFlash();
    SetShown(message, false);
  }
  OnHideWinIndicators(true);
  PublicMessengerMessage<P::SpinResetPayBoxes>::Broadcast(true);
}

void YorrelHandInterfaceBehaviour::OnHideWinIndicators(bool) {
  for (const Engine::Ref<YorrelPayBox>& box : PayBoxes) {
    if (box) box->Hide(true);
  }
}

// ---- the win display -------------------------------------------------------------------------------------------

void YorrelHandInterfaceBehaviour::OnPeekDrawBegin() {
  // The results of the previous draw go before new ones are appended. Setting bShowWinLines starts
  // the phase in which all winning lines show together, and the flag below keeps Update idle until
  // OnHandAnalyze raises it.
  FinalEvaluationList.clear();
  if (nesbro) SetNesbroPayBoxes(false);
  bShowWinLines = true;
  ShowFinalEvaluationFlag = false;
}

// Called once per winning line; the order of the calls is the order in which the results are later
// shown. A line outside 0 to 8 is ignored.
void YorrelHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result, int line) {
  if (line < 0 || line > kLastLine) return;
  const int pay = Manager != nullptr ? Manager->GetLineHandWin(GetHandIndex(), line) : 0;
  HandWinDisplayData data;
  data.iLine = line;
  const std::string name = SetHandIndicatorLabel(result);
  if (YorrelPayBox* box = At(PayBoxes, line)) {
    // Stays unset when the grid has no box for this line; ShowNextResult then shows the message
    // alone.
    data.payBox = box;
    if (Engine::Text* label = box->PayLabel.Get()) label->text = std::to_string(pay);
    if (Engine::Text* label = box->HandLabel.Get()) label->text = name;
  }
  // A pay of 40 gives the hand's name followed by " PAYS 40"; without a dealer the pay reads 0.
  data.WinningMessage = name + " PAYS " + std::to_string(pay);
  if (line < static_cast<int>(LineColors.size())) data.WinColor = LineColors[static_cast<size_t>(line)];
  FinalEvaluationList.push_back(data);
  if (nesbro) {
    SetNesbroPayBoxes(true);
  } else {
    ActivateBetLine(line);
  }
  if (Engine::Text* message = HandWinMessage.Get()) {
    // The message is switched on empty, and ShowNextResult fills it when the first result comes
    // up.
    message->text.clear();
    SetShown(message, true);
  }
}

void YorrelHandInterfaceBehaviour::ActivateBetLine(int line) {
  if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) {
    if (YorrelLineManager* manager = highlight->Line(line)) manager->ShowBetLine();
  }
}

void YorrelHandInterfaceBehaviour::OnHandAnalyzeBegin(int index) {
  if (index != GetHandIndex()) return;
  // Both cursors restart together here, this one and the highlight's through Clear, before the
  // masks of this hand arrive.
  iNextResultLine = -1;
  if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) highlight->Clear();
  ShowDealLabel(false);
}

void YorrelHandInterfaceBehaviour::OnHandAnalyze(const HandMask& mask) {
  if (mask.iHandIndex != GetHandIndex()) return;
  if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) highlight->AddHand(mask);
  ShowFinalEvaluationFlag = true;
  // The deadline moves with each mask, so the time for showing all lines together counts from the
  // last one.
  NextResultTime = Engine::Time::time() + ShowWinLinesTime;
}

void YorrelHandInterfaceBehaviour::OnShowHandMask(const HandMask& mask) {
  if (mask.iHandIndex != GetHandIndex()) return;
  ActivateBetLine(mask.iLine);
}

// Ends the phase of showing all lines at once: the plain lines are hidden and the deadline is set
// to now, so the next Update that passes its checks brings up a result. In nesbro mode this waits
// for permission from the pay boxes.
void YorrelHandInterfaceBehaviour::OnShowHandHighlights() {
  if (nesbro) {
    NesbroPayBoxes* boxes = NesbroPayBoxes::Instance();
    if (boxes == nullptr || !boxes->CanShowPayboxes()) return;
  }
  if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) {
    for (const Engine::Ref<YorrelLineManager>& manager : highlight->lineManagers) {
      if (manager) manager->HideBetLine();
    }
  }
  NextResultTime = Engine::Time::time();
  bShowWinLines = false;
}

void YorrelHandInterfaceBehaviour::Update() {
  const GameStateType state = State::GetState();
  if (state == GameStateType::Dealing || state == GameStateType::WaitingForDraw) UpdateSwipes();
  // Both lists are needed for the loop, but the results list is the one indexed directly, so
  // ShowNextResult may run only when it is not empty.
  if (!IsCenter() || !ShowFinalEvaluationFlag || FinalEvaluationList.empty()) return;
  if (nesbro) {
    UpdateNesbro();
  } else {
    UpdateSpin();
  }
}

// Works in two phases. While bShowWinLines is set, all winning lines stay up until the deadline,
// then are hidden; the first single result follows on the next update, as the deadline has already
// passed. If the last mask came at 10 s and ShowWinLinesTime were 2, the lines would go at 12 s.
void YorrelHandInterfaceBehaviour::UpdateSpin() {
  const float now = Engine::Time::time();
  if (bShowWinLines) {
    if (now < NextResultTime) return;
    bShowWinLines = false;
    if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) {
      for (const Engine::Ref<YorrelLineManager>& manager : highlight->lineManagers) {
        if (manager) manager->HideBetLine();
      }
    }
    return;
  }
  if (now < NextResultTime) return;
  ShowNextResult(false);
}

void YorrelHandInterfaceBehaviour::UpdateNesbro() {
  // Nothing here clears bShowWinLines, so the loop starts only after OnShowHandHighlights has done
  // so.
  if (bShowWinLines || Engine::Time::time() < NextResultTime) return;
  ShowNextResult(true);
}

// Moves to the next result and wraps: with three results the index runs -1, 0, 1, 2, 0. The
// highlight's ShowNext is called once on either path, so message and highlighted line agree as
// long as both lists hold the same lines in the same order.
void YorrelHandInterfaceBehaviour::ShowNextResult(bool framesFirst) {
  // The old box is hidden before the index moves, since the index is what finds it; with a single
  // result the same box is then shown again.
  if (YorrelPayBox* box = PayBoxOf(iNextResultLine)) box->Hide(true);
  ++iNextResultLine;
  if (iNextResultLine >= static_cast<int>(FinalEvaluationList.size())) iNextResultLine = 0;
  const HandWinDisplayData& data = FinalEvaluationList[static_cast<size_t>(iNextResultLine)];
  if (YorrelPayBox* box = data.payBox.Get()) box->Hide(false);
  YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  if (framesFirst && highlight != nullptr) highlight->ShowNext();
  if (Engine::Text* message = HandWinMessage.Get()) {
    message->color = data.WinColor;
    message->text = data.WinningMessage;
    SetShown(message, true);
    if (auto* flash = message->gameObject()->GetComponent<YorrelHandWinFlash>()) flash->StartFlash();
  }
  // The markers of the previous line stop first, so only the current line's pair flashes.
  StopBetIndicatorFlashing(true);
  FlashMarkers(DiamondLeft, data.iLine);
  FlashMarkers(DiamondRight, data.iLine);
  if (!framesFirst && highlight != nullptr) highlight->ShowNext();
  // Counted from now and not from the old deadline, so a late frame does not make results rush to
  // catch up.
  NextResultTime = Engine::Time::time() + DelayBetweenResults;
}

void YorrelHandInterfaceBehaviour::FlashMarkers(const std::vector<Engine::Ref<Engine::Image>>& markers, int line) {
  Engine::Image* marker = At(markers, line);
  if (marker == nullptr) return;
  // A marker without the flash component stays as it is.
  if (auto* flash = marker->gameObject()->GetComponent<YorrelDeluxeBetIndicatorFlash>()) flash->StartFlash();
}

void YorrelHandInterfaceBehaviour::StopMarkers(const std::vector<Engine::Ref<Engine::Image>>& markers) {
  for (const Engine::Ref<Engine::Image>& marker : markers) {
    auto* flash = marker ? marker->gameObject()->GetComponent<YorrelDeluxeBetIndicatorFlash>() : nullptr;
    if (flash != nullptr) flash->StopFlash();
  }
}

void YorrelHandInterfaceBehaviour::StopBetIndicatorFlashing(bool) {
  // With no results listed the markers are not touched; OnPeekDealBegin stops them without
  // consulting the list.
  if (FinalEvaluationList.empty()) return;
  StopMarkers(DiamondLeft);
  StopMarkers(DiamondRight);
}

void YorrelHandInterfaceBehaviour::HideWinLines() {
  // Empties the highlight's list, so its ShowNext and ShowLast do nothing until AddHand is called
  // again.
  if (YorrelCardHighlightBehaviour* highlight = cardHighlight.Get()) highlight->Clear();
}

bool YorrelHandInterfaceBehaviour::WinMessageShown() const {
  const Engine::Text* message = HandWinMessage.Get();
  // Reads the object's own active flag, the one SetShown sets; without a message object the answer
  // is false.
  return message != nullptr && message->gameObject()->activeSelf();
}

}  // namespace Poker::Yorrel
