/*
 * Shows what the marked numbers can pay and what the boards have won. Events drive it: a change of
 * table, bet or marks rewrites the lines through UpdateDisplay, and the end of the rollup starts
 * the blinking and the timed group highlight, which run until StopDisplayingWins. The blinking
 * finds its lines by reading the hits texts back, so the lines must have been written for the
 * current marks first. The win table follows the draws instead and adds a row as a winning board's
 * draw ends. The help panel works apart from the boards.
 */
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/ui/KenoPlayBar.h"

// Index: what both pays tables share (handlers, the paying round, the blinking); the three-board lines; the
// ten-board lines; the ten-board win table; the help panel.

namespace Keno::Ostrel_Classic {

Engine::Event<bool> OstrelGlendorKenoPaytableBoard::OnPaytableFlash;
Engine::Event<bool> OstrelDravikKenoPaytableBoard::OnPaytableFlash;

namespace {

const bool registered = Engine::Statics::Register([] {
  OstrelGlendorKenoPaytableBoard::OnPaytableFlash.Clear();
  OstrelDravikKenoPaytableBoard::OnPaytableFlash.Clear();
});

constexpr const char* kHighlight = "HighlightHitGroups";
constexpr float kHighlightEvery = 5;

OstrelGlendorKenoBoard* Main() { return OstrelGlendorKenoBoard::GetInstance(); }

int MainMarks() {
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr ? board->numPicked : 0;
}

// Bet index 0 belongs to the main board. Without this family's betting system the plain one's
// current bet is used, and with neither the result is 0, which makes UpdateDisplay leave the lines
// alone.
int MainBet() {
  const OstrelGlendorKenoBettingSystem* betting = OstrelGlendorKenoBettingSystem::GetInstance();
  if (betting != nullptr) return betting->GetBetAtIndex(0);
  const KenoBettingSystem* plain = KenoBettingSystem::instance();
  return plain != nullptr ? plain->GetCurrentBet() : 0;
}

float GameMultiplier() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->Multiplier() : 1.0f;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->minimumPicks : 2;
}

void SetText(Engine::Text* text, const std::string& value) {
  if (text != nullptr) text->text = value;
}

void SetOutline(Engine::Text* text, bool on) {
  if (text == nullptr) return;
  for (Engine::Shadow* effect : text->gameObject()->GetComponents<Engine::Shadow>()) {
    if (effect->isOutline()) effect->SetEnabled(on);
  }
}

Engine::Text* ChildText(const Engine::GameObject* parent, const char* name) {
  const Engine::GameObject* child = parent != nullptr ? parent->Find(name) : nullptr;
  return child != nullptr ? child->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- shared: handlers

void OstrelKenoPaysBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::Draw) HideHitLabel();
}

void OstrelKenoPaysBoard::OnUpdatePaytable(const KenoPaytable* table) {
  paytable_ = table;
  UpdateDisplay(MainMarks(), MainBet(), GameMultiplier());
}

// The bet passed in is ignored: the lines are priced at the main board's own bet, which MainBet
// reads afresh.
void OstrelKenoPaysBoard::OnBetChanged(int bet) {
  (void)bet;
  UpdateDisplay(MainMarks(), MainBet(), GameMultiplier());
  HideHitLabel();
}

void OstrelKenoPaysBoard::OnUpdatePicks(int picks) {
  UpdateDisplay(picks, MainBet(), GameMultiplier());
  if (pickedLabel) pickedLabel->text = std::to_string(picks);
}

void OstrelKenoPaysBoard::OnClearLastGame() { StopDisplayingWins(); }

void OstrelKenoPaysBoard::FillLines(int picks, bool highestFirst,
                                    const std::function<void(size_t line, int hits, int pay)>& write) const {
  if (paytable_ == nullptr) return;
  const std::vector<int>& row = paytable_->GetWinsForPick(picks);
  const int count = static_cast<int>(row.size());
  size_t line = 0;
  for (int step = 0; step < count; ++step) {
    const int index = highestFirst ? count - 1 - step : step;
    const int pay = row[static_cast<size_t>(index)];
    if (hideNoWinHits && pay == 0) continue;
    write(line++, index + 1, pay);
  }
}

// Matches on the displayed text, so the answer holds for the lines as last written. Empty
// references are skipped without shifting the index, because the same index is used for winTexts.
int OstrelKenoPaysBoard::GetTextIndexForHits(int hits) const {
  for (size_t i = 0; i < hitTexts.size(); ++i) {
    if (!hitTexts[i]) continue;
    if (Engine::Invariant::ParseInt(hitTexts[i]->text) == hits) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------- shared: the paying round

void OstrelKenoPaysBoard::OnRollupComplete() {
  OstrelGlendorKenoBoard* board = Main();
  if (highlightWinningBoards && board != nullptr) {
    hitGroups.clear();
    const auto add = [this](int hits, int boardIndex) {
      auto group = std::find_if(hitGroups.begin(), hitGroups.end(), [hits](const auto& g) { return g.first == hits; });
      if (group == hitGroups.end()) {
        hitGroups.push_back({hits, {boardIndex}});
      } else {
        group->second.push_back(boardIndex);
      }
    };
    if (board->myWinnings() > 0) add(board->Hits(), -1);
    for (size_t i = 0; i < board->slaveBoards.size(); ++i) {
      const OstrelGlendorKenoSlaveBoard* slave = board->slaveBoards[i].Get();
      if (slave != nullptr && slave->isActive && slave->myWinnings() > 0) add(slave->numHits, static_cast<int>(i));
    }
    const OstrelGlendorKenoBettingSystem* betting = OstrelGlendorKenoBettingSystem::GetInstance();
    const size_t boards = betting != nullptr ? static_cast<size_t>(betting->totalBoardCount) : board->slaveBoards.size() + 1;
    // Every board of the game won alike: nothing to tell apart.
    const bool allAlike = hitGroups.size() == 1 && hitGroups.front().second.size() == boards;
    if (!hitGroups.empty() && !allAlike) {
      // The first group lights up at once and the repeat takes over after kHighlightEvery, so two
      // groups show at 0, 5 and 10 seconds as first, second, first.
      highlightIndex = 0;
      HighlightHitGroups();
      const Engine::Ref<OstrelKenoPaysBoard> self(this);
      InvokeRepeating(kHighlight, [self] {
        if (self) self->HighlightHitGroups();
      }, kHighlightEvery, kHighlightEvery);
    }
  }
  StartDisplayRoutine();
}

void OstrelKenoPaysBoard::HighlightHitGroups() {
  OstrelGlendorKenoBoard* board = Main();
  if (board == nullptr || hitGroups.empty()) return;
  // The clamp keeps a leftover index usable if hitGroups has shrunk; the step below wraps it, so
  // three groups run 0, 1, 2, 0. The step is taken even while the main board is inactive and no
  // highlight can start.
  highlightIndex = std::clamp(highlightIndex, 0, static_cast<int>(hitGroups.size()) - 1);
  if (board->gameObject()->activeInHierarchy()) {
    board->StartRoutine(board->HighlightSelectedBoards(hitGroups[static_cast<size_t>(highlightIndex)].second));
  }
  highlightIndex = (highlightIndex + 1) % static_cast<int>(hitGroups.size());
}

void OstrelKenoPaysBoard::EndHighlight() {
  CancelInvoke(kHighlight);
  if (OstrelGlendorKenoBoard* board = Main()) board->UnFocusBoards({});
}

// ---------------------------------------------------------------- shared: the blinking

void OstrelKenoPaysBoard::CollectFlashIndices(bool slaves) {
  flashIndices.clear();
  const OstrelGlendorKenoBoard* board = Main();
  if (board == nullptr) return;
  const auto add = [this](int hits) {
    const int line = GetTextIndexForHits(hits);
    if (line >= 0 && std::find(flashIndices.begin(), flashIndices.end(), line) == flashIndices.end()) flashIndices.push_back(line);
  };
  if (board->myWinnings() > 0) add(board->Hits());
  if (!slaves) return;
  for (const auto& slave : board->slaveBoards) {
    if (slave && slave->isActive && slave->myWinnings() > 0) add(slave->numHits);
  }
}

// flashIndices applies to both lists, so hits and wins must run in the same line order. Each list
// is bounds-checked on its own, since the lengths may differ.
void OstrelKenoPaysBoard::SetLines(const std::vector<Engine::Ref<Engine::Text>>& hits,
                                   const std::vector<Engine::Ref<Engine::Text>>& wins, bool lit, Engine::Color rest) {
  const Engine::Color color = lit ? hitTextFlashColor : rest;
  for (const int index : flashIndices) {
    for (const auto* texts : {&hits, &wins}) {
      if (index < 0 || index >= static_cast<int>(texts->size())) continue;
      Engine::Text* text = (*texts)[static_cast<size_t>(index)].Get();
      if (text == nullptr) continue;
      text->color = color;
      SetOutline(text, lit);
    }
  }
}

// Never ends by itself; StopFlashRoutine has to stop it. The lists are taken by value so the
// coroutine keeps its own copies across the waits, even if UpdateTexts refills the members. Step 0
// is lit as well, so the first lit stretch lasts 1 second plus flashRate.
Engine::Routine OstrelKenoPaysBoard::FlashLines(std::vector<Engine::Ref<Engine::Text>> hits,
                                                std::vector<Engine::Ref<Engine::Text>> wins) {
  SetLines(hits, wins, true, RestColor());
  RaisePaytableFlash(true);
  co_await Engine::Seconds(1);
  for (int step = 0;; ++step) {
    const bool lit = step % 2 == 0;
    SetLines(hits, wins, lit, RestColor());
    RaisePaytableFlash(lit);
    co_await Engine::Seconds(flashRate);
  }
}

Engine::Routine OstrelKenoPaysBoard::DisplayWinnings() {
  CollectFlashIndices(true);
  co_await FlashLines(hitTexts, winTexts);
}

// A running routine is stopped first so that two never drive the same lines. On an inactive object
// nothing starts and displaying_ stays false.
void OstrelKenoPaysBoard::StartDisplayRoutine() {
  StopFlashRoutine();
  if (!gameObject()->activeInHierarchy()) return;
  displayRoutine_ = StartRoutine(DisplayWinnings());
  displaying_ = true;
}

bool OstrelKenoPaysBoard::StopFlashRoutine() {
  if (!displaying_) return false;
  StopRoutine(displayRoutine_);
  displaying_ = false;
  return true;
}

// flashIndices still names the lines that blinked, so SetLines puts back just those. The routine
// must be stopped before this, or its next step could light them again.
void OstrelKenoPaysBoard::StopDisplayingWins() {
  if (!StopFlashRoutine()) return;
  SetLines(hitTexts, winTexts, false, RestColor());
  EndHighlight();
}

void OstrelKenoPaysBoard::OnEnable() {
  KenoPaytableBoard::OnEnable();
  rollupComplete_ = KenoPlayBar::OnRollupComplete.Add([this] { OnRollupComplete(); });
  clearLastGame_ = KenoGame::OnClearLastGame.Add([this] { OnClearLastGame(); });
}

// The handlers capture this directly, so the handles saved in OnEnable are needed to unhook them
// before the board can go away.
void OstrelKenoPaysBoard::OnDisable() {
  KenoPaytableBoard::OnDisable();
  KenoPlayBar::OnRollupComplete.Remove(rollupComplete_);
  KenoGame::OnClearLastGame.Remove(clearLastGame_);
}

// ---------------------------------------------------------------- the three-board lines

void OstrelGlendorKenoPaytableBoard::Awake() {
  KenoPaytableBoard::Awake();
  hitTextNormalColor_ = defaultTextColour;
}

Engine::Text* OstrelGlendorKenoPaytableBoard::SlotText(int slot, const char* name) const {
  if (slot < 0 || slot >= static_cast<int>(textGroups.size())) return nullptr;
  return ChildText(textGroups[static_cast<size_t>(slot)].Get(), name);
}

// Five marks use slots 0, 1 and 2; nine or ten marks skip 3 and 4 and go on at 5, 6 and 7. A count
// with no case gets no slots, so UpdateDisplay writes nothing for it.
std::vector<int> OstrelGlendorKenoPaytableBoard::GetTextGroupsTableLayout(int picks) const {
  switch (picks) {
    case 2: return {0};
    case 3: return {0, 1};
    case 4:
    case 5: return {0, 1, 2};
    case 6: return {0, 1, 2, 3};
    case 7:
    case 8: return {0, 1, 2, 3, 4};
    case 9:
    case 10: return {0, 1, 2, 5, 6, 7};
    default: return {};
  }
}

// Once the left column is too short, three lines are set aside for the right one: 5 lines give
// slots 0 to 4, 6 give 0, 1, 2, 5, 6, 7, and 7 give 0, 1, 2, 3, 5, 6, 7.
std::vector<int> OstrelGlendorKenoPaytableBoard::SlotsForLines(int lines) {
  constexpr int kLeft = 5, kRight = 3;
  std::vector<int> slots;
  if (lines <= 0) return slots;
  const int left = lines <= kLeft ? lines : std::max(0, lines - kRight);
  for (int slot = 0; slot < left; ++slot) slots.push_back(slot);
  for (int slot = kLeft; slot < kLeft + kRight && static_cast<int>(slots.size()) < lines; ++slot) slots.push_back(slot);
  return slots;
}

void OstrelGlendorKenoPaytableBoard::UpdateTexts(int picks) {
  hitTexts.clear();
  winTexts.clear();
  for (const int slot : GetTextGroupsTableLayout(picks)) {
    hitTexts.emplace_back(SlotText(slot, kHitsName));
    winTexts.emplace_back(SlotText(slot, kWinName));
  }
  std::reverse(hitTexts.begin(), hitTexts.end());
  std::reverse(winTexts.begin(), winTexts.end());
}

// Blanks all the slots, not just those in hitTexts: going from ten marks to four would otherwise
// leave old lines in slots 5 to 7.
void OstrelGlendorKenoPaytableBoard::ClearBoard() {
  for (int slot = 0; slot < static_cast<int>(textGroups.size()); ++slot) {
    SetText(SlotText(slot, kHitsName), "");
    SetText(SlotText(slot, kWinName), "");
  }
}

void OstrelGlendorKenoPaytableBoard::UpdateDisplay(int picks, int bet, float multi) {
  // With no bet or no table the old lines stay up. Too few marks, checked after ClearBoard, leave
  // the table blank.
  if (bet == 0 || paytable_ == nullptr) return;
  ClearBoard();
  if (picks < MinimumPicks()) return;
  UpdateTexts(picks);
  FillLines(picks, false, [this, bet, multi](size_t line, int hits, int pay) {
    if (line >= hitTexts.size()) return;
    SetText(hitTexts[line].Get(), std::to_string(hits));
    SetText(winTexts[line].Get(), PayText(static_cast<float>(bet * pay) * multi));
  });
}

// ---------------------------------------------------------------- the ten-board lines

void OstrelDravikKenoPaytableBoard::UpdateDisplay(int picks, int bet, float multi) {
  if (bet == 0 || paytable_ == nullptr) return;
  ClearBoard();
  if (picks == 0 && !hideNoWinHits) return;
  FillLines(picks, true, [this, bet, multi](size_t line, int hits, int pay) {
    if (line >= hitTexts.size() || line >= winTexts.size()) return;
    SetText(hitTexts[line].Get(), std::to_string(hits));
    SetText(winTexts[line].Get(), PayText(static_cast<float>(bet * pay) * multi));
  });
}

// ---------------------------------------------------------------- the ten-board win table

bool OstrelDravikKenoWintableBoard::WinOfDrawJustEnded(int& hits, int& winnings) const {
  const OstrelGlendorKenoBoard* board = Main();
  if (board == nullptr) return false;
  if (drawCompleteIndex < 0) {
    hits = board->Hits();
    winnings = board->myWinnings();
  } else {
    const OstrelGlendorKenoSlaveBoard* slave = board->SlaveAt(drawCompleteIndex);
    if (slave == nullptr) return false;
    hits = slave->numHits;
    winnings = slave->myWinnings();
  }
  return winnings > 0;
}

// Reports the board drawCompleteIndex points at, then moves the index on. After the main draw of a
// round with extra boards the game's slave index is already 0, so the next event is read as slave
// board 0. Filling the row must therefore come before the index is updated.
void OstrelDravikKenoWintableBoard::OnDrawComplete() {
  int hits = 0, winnings = 0;
  if (WinOfDrawJustEnded(hits, winnings)) {
    if (tableHeader) tableHeader->SetActive(true);
    FillRow(GetInactiveRow(), MainMarks(), hits, winnings);
  }
  const OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
  drawCompleteIndex = game != nullptr ? game->CurrentSlaveIndex() : -1;
}

void OstrelDravikKenoWintableBoard::FillRow(Engine::GameObject* row, int picks, int hits, int winnings) {
  SetRowData(row, true, picks, hits, winnings);
}

void OstrelDravikKenoWintableBoard::OnClearLastGame() {
  if (tableHeader) tableHeader->SetActive(false);
  for (const auto& row : tableRows) {
    if (row) row->SetActive(false);
  }
  // Back to the main draw, or the first event of the next round would be read as a slave board's.
  drawCompleteIndex = -1;
}

// A row's active flag doubles as its taken mark, so rows fill in list order. With all of them
// taken the result is null and SetRowData drops the win.
Engine::GameObject* OstrelDravikKenoWintableBoard::GetInactiveRow() const {
  for (const auto& row : tableRows) {
    if (row && !row->activeSelf()) return row.Get();
  }
  return nullptr;
}

// For 3 catches of 5 marks the hits text reads "3 of 5". The overlay colour's alpha is raised to 1
// so the row image is tinted at full strength. Activation comes last, so a row appears with its
// new contents already in place.
void OstrelDravikKenoWintableBoard::SetRowData(Engine::GameObject* row, bool activate, int picks, int hits, int winnings) {
  if (row == nullptr) return;
  if (auto* image = row->GetComponent<Engine::Image>()) {
    if (const OstrelGlendorKenoBoard* board = Main()) {
      Engine::Color color = board->GetBorderOverlayColor(picks, hits);
      color.a = 1;
      image->color = color;
    }
  }
  SetText(ChildText(row, "TXT_Hits"), Engine::Invariant::Format("{0} of {1}", hits, picks));
  SetText(ChildText(row, "TXT_Winnings"), Engine::Invariant::N0(winnings));
  if (activate) row->SetActive(true);
}

void OstrelDravikKenoWintableBoard::OnEnable() {
  drawComplete_ = OstrelGlendorKenoGame::OnDrawComplete.Add([this] { OnDrawComplete(); });
  clearLastGame_ = KenoGame::OnClearLastGame.Add([this] { OnClearLastGame(); });
}

void OstrelDravikKenoWintableBoard::OnDisable() {
  OstrelGlendorKenoGame::OnDrawComplete.Remove(drawComplete_);
  KenoGame::OnClearLastGame.Remove(clearLastGame_);
}

// ---------------------------------------------------------------- the help panel

void OstrelGlendorKenoGameInfo::Wire(const Engine::Ref<Engine::Button>& button, void (OstrelGlendorKenoGameInfo::*call)()) {
  if (!button) return;
  button->onClick.AddListener([self = Engine::Ref<OstrelGlendorKenoGameInfo>(this), call] {
    if (self) (self.Get()->*call)();
  });
}

void OstrelGlendorKenoGameInfo::Start() {
  if (canChangeBet) {
    Wire(betDownButton, &OstrelGlendorKenoGameInfo::LowerBet);
    Wire(betUpButton, &OstrelGlendorKenoGameInfo::RaiseBet);
  } else {
    if (betDownButton) betDownButton->interactable = false;
    if (betUpButton) betUpButton->interactable = false;
  }
  Wire(helpButton, &OstrelGlendorKenoGameInfo::ShowHelp);
  Wire(seePaysButton, &OstrelGlendorKenoGameInfo::ShowSeePays);
  Wire(closeButton, &OstrelGlendorKenoGameInfo::CloseWithSound);
  Wire(helpPrevPageButton, &OstrelGlendorKenoGameInfo::PreviousPage);
  Wire(helpNextPageButton, &OstrelGlendorKenoGameInfo::NextPage);
  Wire(helpExitButton, &OstrelGlendorKenoGameInfo::ExitHelp);
  UpdateMode(currentMode);
  SwitchPage(currentHelpPageIndex);
  OnBetChanged(1);
  Close(false);
}

void OstrelGlendorKenoGameInfo::LowerBet() { BetDown(); }
void OstrelGlendorKenoGameInfo::RaiseBet() { BetUp(); }
void OstrelGlendorKenoGameInfo::ShowHelp() { UpdateMode(GameInfoMode::Help); }
void OstrelGlendorKenoGameInfo::ShowSeePays() { UpdateMode(GameInfoMode::SeePays); }
void OstrelGlendorKenoGameInfo::CloseWithSound() { Close(true); }

void OstrelGlendorKenoGameInfo::PreviousPage() {
  currentHelpPageIndex = std::max(0, currentHelpPageIndex - 1);
  SwitchPage(currentHelpPageIndex);
  KenoAudio::ButtonPress();
}

void OstrelGlendorKenoGameInfo::NextPage() {
  // With three pages the index stops at 2. With no pages this line gives -1, which the next one
  // lifts to 0.
  currentHelpPageIndex = std::min(static_cast<int>(helpPages.size()) - 1, currentHelpPageIndex + 1);
  currentHelpPageIndex = std::max(0, currentHelpPageIndex);
  SwitchPage(currentHelpPageIndex);
  KenoAudio::ButtonPress();
}

void OstrelGlendorKenoGameInfo::ExitHelp() {
  currentHelpPageIndex = 0;
  SwitchPage(0);
  UpdateMode(GameInfoMode::SeePays);
}

// Does not store the index; callers set currentHelpPageIndex themselves. With three pages, page 0
// disables the previous button and page 2 the next one; with no pages, index 0 disables both.
void OstrelGlendorKenoGameInfo::SwitchPage(int pageIndex) {
  for (size_t i = 0; i < helpPages.size(); ++i) {
    if (helpPages[i]) helpPages[i]->SetActive(static_cast<int>(i) == pageIndex);
  }
  if (helpPrevPageButton) helpPrevPageButton->interactable = pageIndex > 0;
  if (helpNextPageButton) helpNextPageButton->interactable = pageIndex < static_cast<int>(helpPages.size()) - 1;
}

void OstrelGlendorKenoGameInfo::SetSeePaysMode() { ShowPage(GameInfoMode::SeePays, true, true); }

void OstrelGlendorKenoGameInfo::SetHelpMode() { ShowPage(GameInfoMode::Help, true, true); }

}  // namespace Keno::Ostrel_Classic
