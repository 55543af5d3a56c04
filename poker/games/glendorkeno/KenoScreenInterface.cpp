/*
 * Runs the keno view from public messages: marks, hits and drawn balls go to the big board, while
 * the bet and the mark count go to the pay column and the prompt. _hitDrawnList remembers the last
 * draw, so that later marks on those balls show as hits and ClearKenoBoard knows which spots to
 * restore. Spots are 1-based in the messages but 0-based in that list. Erase, QuickPick and
 * ShowPoker don't draw on the board themselves; they broadcast messages, some of which come back
 * to this class through Listen.
 */
#include "poker/games/glendorkeno/KenoScreenInterface.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/glendorkeno/KenoShowPart.h"
#include "poker/games/glendorkeno/KenoBoardBig.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "poker/games/glendorkeno/KenoPayTable.h"
#include "poker/games/glendorkeno/KenoPlayInterfaceBehaviour.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

}  // namespace

std::string KenoScreenInterface::Prompt(int marked, bool kenoBetPlaced, int minimumSpots, int maximumSpots) {
  // With limits 2 and 10, one mark asks for more spots whatever the bet, five marks without a bet
  // give "MARK 2 TO 10 SPOTS AND BET", and ten marks with a bet give "CHANGE SPOTS OR PRESS DEAL".
  if (marked < minimumSpots) return "MARK 2 TO 10 SPOTS";
  if (marked == maximumSpots) return kenoBetPlaced ? "CHANGE SPOTS OR PRESS DEAL" : "CHANGE SPOTS AND BET";
  return kenoBetPlaced ? "MARK 2 TO 10 SPOTS OR PRESS DEAL" : "MARK 2 TO 10 SPOTS AND BET";
}

void KenoScreenInterface::Awake() {
  // A reference set beforehand is kept. The cast gives null when there is no play screen yet or it
  // is of another type, and Open tries the lookup again.
  if (!playInterface) {
    playInterface = dynamic_cast<KenoPlayInterfaceBehaviour*>(PlayScreenInterfaceBehaviour::GetInstance());
  }
}

void KenoScreenInterface::Start() {
  _hitDrawnList.clear();
  if (Engine::Text* prompt = textBoardPrompt.Get()) prompt->text = "MARK 2 TO 10 SPOTS";
  if (Engine::Button* back = buttonShowPoker.Get()) {
    // The listener holds a reference that it checks on each press, not a raw this, so a press
    // after the screen has gone does nothing.
    Engine::Ref<KenoScreenInterface> self(this);
    back->onClick.AddListener([self] {
      if (KenoScreenInterface* screen = self.Get()) screen->ShowPoker();
    });
  }
  // Starts the screen hidden. sharedIndex_ is still -1 unless an Open came first, in which case
  // the saved sibling position is put back.
  Close();
}

// Some of these messages are sent by this class itself: the KenoClearBoard from Erase arrives at
// ClearKenoBoard, and the KenoScreenClose from ShowPoker arrives at Close.
void KenoScreenInterface::Listen(bool add) {
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) { Open(); }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) { Close(); }});
  WirePublic<P::KenoMarkBall>(add, {this, [this](const int& spot) { MarkBall(spot); }});
  WirePublic<P::KenoUnMarkBall>(add, {this, [this](const int& spot) { UnMarkBall(spot); }});
  WirePublic<P::KenoErasePick>(add, {this, [this](const float&) { Erase(); }});
  WirePublic<P::KenoQuickPick>(add, {this, [this](const float&) { QuickPick(); }});
  WirePublic<P::KenoClearBoard>(add, {this, [this](const float&) { ClearKenoBoard(); }});
  WirePublic<P::KenoNumberSpotsMarked>(add, {this, [this](const int& count) { SpotsMarked(count); }});
  WirePublic<P::KenoSetBet>(add, {this, [this](const int& credits) { KenoBet(credits); }});
  WirePublic<P::KenoBallDrawn>(add, {this, [this](const int& ball) { BallDrawn(ball); }});
  WirePublic<P::KenoBallHit>(add, {this, [this](const int& ball) { BallHit(ball); }});
}

void KenoScreenInterface::ShowParts(bool shown) {
  ShowPart(background, shown);
  ShowPart(textBoardPrompt, shown);
  if (Engine::GameObject* label = MultiplyText.Get()) label->SetActive(shown);
  if (KenoPayTable* pays = kenoPayTable.Get()) {
    if (shown) {
      pays->Show();
    } else {
      pays->Hide();
    }
  }
  if (KenoBoardBig* board = kenoBoardBig.Get()) {
    if (shown) {
      board->Show();
    } else {
      board->Hide();
    }
  }
}

void KenoScreenInterface::Open() {
  // Must be set before CheckUI runs below, which returns at once while the flag is false.
  kenoScreenOpen = true;
  if (!playInterface) playInterface = dynamic_cast<KenoPlayInterfaceBehaviour*>(PlayScreenInterfaceBehaviour::GetInstance());
  // The screen draws over the table, the shared controls over the screen.
  gameObject()->SetAsLastSibling();
  KenoPlayInterfaceBehaviour* play = playInterface.Get();
  if (Engine::GameObject* shared = play != nullptr ? play->sharedInterface.Get() : nullptr) {
    // Saved only when nothing is saved yet. A second Open without a Close would otherwise record
    // the last position, and the original place would be lost.
    if (sharedIndex_ < 0) sharedIndex_ = shared->GetSiblingIndex();
    shared->SetAsLastSibling();
  }
  ShowParts(true);
  CheckUI();
}

void KenoScreenInterface::Close() {
  kenoScreenOpen = false;
  KenoPlayInterfaceBehaviour* play = playInterface.Get();
  // A negative index means no position is saved, so a repeated Close doesn't move the shared
  // controls.
  if (Engine::GameObject* shared = play != nullptr ? play->sharedInterface.Get() : nullptr; shared != nullptr && sharedIndex_ >= 0) {
    shared->SetSiblingIndex(sharedIndex_);
    sharedIndex_ = -1;
  }
  ShowParts(false);
  // Handled apart from ShowParts because opening doesn't always show this button: CheckUI shows it
  // only once enough spots are marked.
  ShowPart(buttonShowPoker, false);
}

void KenoScreenInterface::CheckUI() {
  if (!kenoScreenOpen) return;
  const KenoManager* manager = kenoManager.Get();
  const KenoConfig* config = manager != nullptr ? manager->kenoConfig.Get() : nullptr;
  // The limits fall back to 2 and 10 when the manager or its config isn't there.
  const int fewest = config != nullptr ? config->minimumSpots : 2;
  const int most = config != nullptr ? config->maximumSpots : 10;
  ShowPart(buttonShowPoker, _marked >= fewest);
  if (Engine::Text* prompt = textBoardPrompt.Get()) prompt->text = Prompt(_marked, _kenoBet > 0, fewest, most);
}

void KenoScreenInterface::NoteMarksChanged() {
  const KenoManager* manager = kenoManager.Get();
  // Asks the manager's open state, not this class's own flag. Changes made while the manager
  // reports the screen closed don't count, and neither do changes without a manager.
  if (manager != nullptr && manager->kenoScreenOpen()) _marksChanged = true;
}

void KenoScreenInterface::MarkBall(int spot) {
  KenoBoardBig* board = kenoBoardBig.Get();
  if (board == nullptr) return;
  // The list is 0-based, so spot 7 is looked up as 6. A spot that was drawn in the last round is
  // shown as a hit straight away instead of as a plain mark.
  if (std::ranges::find(_hitDrawnList, spot - 1) != _hitDrawnList.end()) {
    board->SetHit(spot);
  } else {
    board->Mark(spot, true);
  }
  // Spot 1 writes index 0; a spot outside 1 to the size of the array skips the write.
  if (spot >= 1 && spot <= static_cast<int>(board->marked.size())) board->marked[static_cast<size_t>(spot - 1)] = true;
  NoteMarksChanged();
}

void KenoScreenInterface::UnMarkBall(int spot) {
  if (KenoBoardBig* board = kenoBoardBig.Get()) board->Mark(spot, false);
  NoteMarksChanged();
}

void KenoScreenInterface::BallHit(int ball) {
  if (KenoBoardBig* board = kenoBoardBig.Get()) board->SetHit(ball);
  // Hits and plain drawn balls share one list, because clearing the board has to restore both
  // kinds.
  _hitDrawnList.push_back(ball - 1);
}

void KenoScreenInterface::BallDrawn(int ball) {
  if (KenoBoardBig* board = kenoBoardBig.Get()) board->SetDrawn(ball);
  _hitDrawnList.push_back(ball - 1);
}

void KenoScreenInterface::KenoBet(int credits) {
  _kenoBet = credits;
  if (KenoPayTable* pays = kenoPayTable.Get()) pays->SetBet(credits);
  CheckUI();
}

void KenoScreenInterface::SpotsMarked(int count) {
  // Stored even while the screen is closed. CheckUI does nothing then, but Open calls it again and
  // the prompt picks up this count.
  _marked = count;
  if (KenoPayTable* pays = kenoPayTable.Get()) pays->SetMarked(count);
  CheckUI();
}

void KenoScreenInterface::ClearKenoBoard() {
  // With no balls on view there is nothing to restore, and the marks-changed flag is left as it
  // is.
  if (_hitDrawnList.empty()) return;
  if (KenoBoardBig* board = kenoBoardBig.Get()) {
    // These entries go to ClearSpot as stored, 0-based, whereas Mark, SetHit and SetDrawn are
    // given the 1-based spot.
    for (int index : _hitDrawnList) board->ClearSpot(index);
  }
  _hitDrawnList.clear();
  _marksChanged = false;
}

void KenoScreenInterface::Erase() {
  _marked = 0;
  PublicMessengerMessage<P::KenoClearMarks>::Broadcast(0.0f);
  PublicMessengerMessage<P::KenoClearBoard>::Broadcast(0.0f);
}

void KenoScreenInterface::QuickPick() {
  const KenoManager* manager = kenoManager.Get();
  if (manager == nullptr) return;
  std::vector<int> candidates;
  for (int spot = 1; spot <= manager->numBalls; ++spot) candidates.push_back(spot);
  // Repeats the number of spots already marked, so five marks give five new ones; with none marked
  // the manager's quickPick applies, and the result is at least 2. It is read before the
  // KenoClearMarks broadcast, so it reflects the marks the player had.
  const int n = std::max(2, manager->marked() > 0 ? manager->marked() : manager->quickPick);
  PublicMessengerMessage<P::KenoClearMarks>::Broadcast(0.0f);
  for (int i = 0; i < n && !candidates.empty(); ++i) {
    const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
    const int spot = candidates[pick];
    // Removing the chosen spot keeps the picks distinct: with 80 balls the second pick is made
    // from 79. The loop also stops if the candidates run out.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    PublicMessengerMessage<P::KenoSelectBall>::Broadcast(spot);
  }
}

void KenoScreenInterface::ShowPoker() {
  RoundServices::Get().PlayButtonClick();
  PublicMessengerMessage<P::KenoScreenClose>::Broadcast(0.0f);
  // With unchanged marks no clear is sent, so the last round's balls are still on the board at the
  // next opening.
  if (_marksChanged) PublicMessengerMessage<P::KenoClearBoard>::Broadcast(0.0f);
}

}  // namespace Poker::GlendorKeno
