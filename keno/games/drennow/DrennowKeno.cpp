/*
 * Plays keno in which the marked cells belong to groups and each credit bets one more combination
 * of groups. Picking a cell takes a group index from the board, a hit records that index, and the
 * pay display turns the hits per group into a payout kept on each way's row. The collect state and
 * the game's winnings both sum those stored payouts, so the display has to handle the hits before
 * collecting starts. The GetInstance functions cast the base singletons and give null when another
 * class is in place, which callers treat as zero or as nothing to do.
 */
#include "keno/games/drennow/DrennowKeno.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/display/KenoAudio.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Drennow {

namespace {

// Without a betting system the bet counts as 0, so loops bounded by it touch no row.
int CurrentBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

}  // namespace

// ---------------------------------------------------------------- the game and the machine

int DrennowKenoGame::Winnings() const {
  // Goes through the manager so that this figure and the collected amount come from the same sum.
  const DrennowKenoGameStateManager* manager = DrennowKenoGameStateManager::GetInstance();
  return manager != nullptr ? manager->CollectWinnings() : 0;
}

DrennowKenoGameStateManager* DrennowKenoGameStateManager::GetInstance() {
  return dynamic_cast<DrennowKenoGameStateManager*>(KenoGameStateManager::Instance());
}

// Sums the payouts that OnHit left on the rows, limited to the rows covered by the game's stored
// bet. With a stored bet of 3 and payouts 10, 2, 0, 5 the result is 12: the fourth row is not
// counted.
int DrennowKenoGameStateManager::CollectWinnings() const {
  const DrennowKenoPaytableBoard* column = DrennowKenoPaytableBoard::GetInstance();
  const KenoGame* game = KenoGame::Instance();
  if (column == nullptr || game == nullptr) return 0;
  const int rows = std::min(column->RowCount(), game->GetStored_Bet());
  int total = 0;
  for (int row = 0; row < rows; ++row) {
    if (const auto& way = column->paytableValues[static_cast<size_t>(row)]) total += way->currentPayout;
  }
  return total;
}

// The flag is set after the base Awake, so nothing done there can override it.
void DrennowKenoGameStateManager::Awake() {
  KenoGameStateManager::Awake();
  suppressStateLogging = true;
}

// Only the collect state is replaced; every other state comes from the base manager.
std::shared_ptr<KenoGameState> DrennowKenoGameStateManager::MakeState(GameState state) {
  if (state == GameState::CollectWinnings) return std::make_shared<CollectWinsDrennowKenoGameState>();
  return KenoGameStateManager::MakeState(state);
}

// Collects the sum of the ways, each already priced at 1 credit, so no further multiplication by
// the bet takes place here.
void CollectWinsDrennowKenoGameState::OnStateBegins() {
  const DrennowKenoGameStateManager* manager = DrennowKenoGameStateManager::GetInstance();
  Collect(manager != nullptr ? manager->CollectWinnings() : 0);
}

// ---------------------------------------------------------------- the board

DrennowKenoBoard* DrennowKenoBoard::GetInstance() { return dynamic_cast<DrennowKenoBoard*>(KenoBoard::instance()); }

// Takes the lowest free group, since remainingValues is kept sorted, or gives -1 when none is
// left. Indices repeat, one entry for each spot of a group.
int DrennowKenoBoard::GetAvailableIndex() {
  if (remainingValues.empty()) return -1;
  const int group = remainingValues.front();
  remainingValues.erase(remainingValues.begin());
  return group;
}

// Sorting again lets a returned group be the next one handed out: giving 0 back to {1, 2, 2} makes
// {0, 1, 2, 2}, and the next pick gets 0.
void DrennowKenoBoard::SetAvailableIndex(int index) {
  remainingValues.push_back(index);
  std::sort(remainingValues.begin(), remainingValues.end());
}

// Counts the recorded hits per group. The -1 entries, for cells without a group, are skipped: {0,
// 0, -1, 2} counts two hits for group 0 and one for group 2.
std::array<int, kGroups> DrennowKenoBoard::GetIndexHitCounts() const {
  std::array<int, kGroups> counts{};
  for (int group : hitValues) {
    if (group >= 0 && group < kGroups) ++counts[static_cast<size_t>(group)];
  }
  return counts;
}

void DrennowKenoBoard::Start() {
  hitValues.clear();
  KenoBoard::Start();
}

// hitValues has to be emptied along with the base hits, or the next draw would add to the old
// group counts.
void DrennowKenoBoard::EraseAllHits() {
  KenoBoard::EraseAllHits();
  hitValues.clear();
}

void DrennowKenoBoard::Hit(int number) {
  // Cells sit at index number - 1.
  const auto index = static_cast<size_t>(number - 1);
  // For number 0 the index wraps to a huge value and fails the size test, so the cell is null and
  // -1 is recorded.
  const auto* cell = index < values.size() ? dynamic_cast<const DrennowKenoBoardValue*>(values[index].Get()) : nullptr;
  // Recorded before the base Hit runs, so that group counts read during that call already include
  // this number.
  hitValues.push_back(cell != nullptr ? cell->drennowIndex : -1);
  KenoBoard::Hit(number);
}

// Replaces all picks with random ones, one every quickPickSpeed seconds, until the game's minimum
// is reached. isQuickPicking stays set across the waits. With no game the minimum is 0, so nothing
// is picked, but onComplete still runs.
Engine::Routine DrennowKenoBoard::QuickPick(std::function<void()> onComplete) {
  isQuickPicking = true;
  EraseAllPicks();
  const KenoGame* game = KenoGame::Instance();
  const int minimum = game != nullptr ? game->minimumPicks : 0;
  while (numPicked < minimum) {
    KenoBoardValue* cell = GetRandomUnpickedValue();
    // No free cell is left; without this exit the loop could not end.
    if (cell == nullptr) break;
    cell->Pick(true, false);
    co_await Engine::Seconds(quickPickSpeed);
  }
  isQuickPicking = false;
  if (onComplete) onComplete();
}

// Settles the cell's group and badge before the base class does the pick itself. A picked cell
// keeps its group until it is unpicked, which returns the index to the board. If no group is free,
// drennowIndex stays -1 and the badge is left as it was.
void DrennowKenoBoardValue::Pick(bool doPick, bool silent) {
  DrennowKenoBoard* board = DrennowKenoBoard::GetInstance();
  // A cell holds at most one group: picking a picked cell again takes nothing more.
  if (doPick && drennowIndex < 0 && board != nullptr) {
    drennowIndex = board->GetAvailableIndex();
  } else if (!doPick && drennowIndex >= 0) {
    if (board != nullptr) board->SetAvailableIndex(drennowIndex);
    drennowIndex = -1;
  }
  if (pickBadge && board != nullptr && drennowIndex >= 0) {
    if (auto* badge = pickBadge->GetComponent<Engine::Image>()) {
      const auto group = static_cast<size_t>(drennowIndex);
      if (group < board->valueSprites.size()) badge->SetSprite(board->valueSprites[group]);
      if (group < board->valueColors.size()) badge->color = board->valueColors[group];
    }
  }
  KenoBoardValue::Pick(doPick, silent);
}

// ---------------------------------------------------------------- the draw

void DrennowKenoDrawAnimation::BeginAnimation() {
  const KenoGame* game = KenoGame::Instance();
  // Clamped at 0 because a negative count converted to size_t would ask for an enormous vector.
  chosenInstances_.assign(static_cast<size_t>(std::max(0, game != nullptr ? game->numDrawnNumbers : 0)), {});
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
}

void DrennowKenoDrawAnimation::DrawChosen(int index, int number) {
  (void)index;
  OnChosenDrawn.Raise(number);
}

// Releases the drawn numbers one at a time after an opening delay, then reports completion. The
// speed is read again before each number, so a change takes effect in the middle of a draw.
Engine::Routine DrennowKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy, since the loop is suspended between numbers and must not depend on the game's list
  // staying unchanged.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen : std::vector<int>{};
  // Runs from the last number to the first: with 20 numbers, from index 19 down to 0. Testing
  // before the decrement keeps the unsigned index from wrapping inside the body and skips an empty
  // list.
  for (size_t i = chosen.size(); i-- > 0;) {
    co_await Engine::Seconds(KenoGameStateManager::GetGameSpeed());
    DrawChosen(static_cast<int>(i), chosen[i]);
  }
  AnimationComplete();
  isDrawing_ = false;
}

// ---------------------------------------------------------------- the pay display

DrennowKenoPaytableBoard* DrennowKenoPaytableBoard::GetInstance() {
  return dynamic_cast<DrennowKenoPaytableBoard*>(KenoPaytableBoard::instance());
}

namespace {

// Accepts null, so a row lacking one of its parts can still be refreshed.
void SetShown(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

Engine::Text* TextAt(Engine::GameObject* row, std::string_view path) {
  Engine::GameObject* object = row != nullptr ? row->Find(path) : nullptr;
  return object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

// Redraws one row from the values passed in; it does not store the payout. A row without a bet
// shows its notification in place of the hits.
void DrennowKenoPaytableBoard::RefreshRow(int rowIndex, bool hasBet, int hits, int payout) {
  if (rowIndex < 0 || rowIndex >= RowCount() || !paytableValues[static_cast<size_t>(rowIndex)]) return;
  Engine::GameObject* row = paytableValues[static_cast<size_t>(rowIndex)]->gameObject()->Find("GRP_Row");
  if (row == nullptr) return;
  if (auto* picture = row->GetComponent<Engine::Image>()) {
    // A bet row with hits but no pay keeps rowBetColor; only a payout of 1 or more gives
    // rowWinColor.
    picture->color = !hasBet ? rowDefColor : payout >= 1 ? rowWinColor : rowBetColor;
  }
  if (Engine::Text* spots = TextAt(row, "TXT_Spots")) {
    const std::string prefix = static_cast<size_t>(rowIndex) < rowPrefixes.size() ? rowPrefixes[static_cast<size_t>(rowIndex)] : "";
    // The leading digit is the credit on this way, 1 or 0, not the total bet.
    spots->text = Engine::Str(hasBet ? 1 : 0, prefix);
  }
  SetShown(row->Find("GRP_Hits"), hasBet);
  if (Engine::Text* hitsText = TextAt(row, "GRP_Hits/TXT_Hits")) {
    hitsText->gameObject()->SetActive(hits > 0);
    hitsText->text = Engine::Str(hits, " HIT", hits >= 2 ? "S" : "");
  }
  if (Engine::Text* payoutText = TextAt(row, "GRP_Hits/TXT_Payout")) {
    payoutText->gameObject()->SetActive(payout > 0);
    payoutText->text = std::to_string(payout);
  }
  SetShown(row->Find("TXT_Notification"), !hasBet);
}

// Recolours just the hit and payout texts, which lets the win flash run without touching the rest
// of the row.
void DrennowKenoPaytableBoard::RefreshRow(int rowIndex, Engine::Color rowColor) {
  if (rowIndex < 0 || rowIndex >= RowCount() || !paytableValues[static_cast<size_t>(rowIndex)]) return;
  Engine::GameObject* row = paytableValues[static_cast<size_t>(rowIndex)]->gameObject()->Find("GRP_Row");
  for (const char* path : {"GRP_Hits/TXT_Hits", "GRP_Hits/TXT_Payout"}) {
    if (Engine::Text* text = TextAt(row, path)) text->color = rowColor;
  }
}

// Works out every bet way again from the full group counts and overwrites its payout, so repeated
// calls during a draw do not add up. The hits argument is the board's total and is only stored; a
// way's pay depends on the hits in its own groups.
void DrennowKenoPaytableBoard::OnHit(int hits) {
  hits_ = hits;
  const DrennowKenoBoard* board = DrennowKenoBoard::GetInstance();
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  if (board == nullptr || manager == nullptr) return;
  const std::array<int, kGroups> groupHits = board->GetIndexHitCounts();
  const int rows = std::min(RowCount(), CurrentBet());
  for (int row = 0; row < rows; ++row) {
    DrennowKenoPaytableBoardValue* way = paytableValues[static_cast<size_t>(row)].Get();
    if (way == nullptr) continue;
    const int wayHits = way->winCombination.HitsOf(groupHits);
    // The last argument prices the way at 1 credit, because a higher bet adds ways instead of
    // raising the pay of each.
    way->currentPayout = manager->CalculateWinnings(way->marksForWin, wayHits, 1);
    RefreshRow(row, true, wayHits, way->currentPayout);
  }
}

// Resets payouts and texts for a new bet or draw. A bet of 3 marks rows 0 to 2 as bet and the rest
// as not bet. The flash is stopped first, or it would go on recolouring the cleared rows.
void DrennowKenoPaytableBoard::ClearBoard(int currentBet) {
  StopDisplayingWins();
  for (int row = 0; row < RowCount(); ++row) {
    if (paytableValues[static_cast<size_t>(row)]) paytableValues[static_cast<size_t>(row)]->currentPayout = 0;
    RefreshRow(row, row < currentBet, 0, 0);
    RefreshRow(row, Engine::Color::white());
  }
}

// Shows every row as not bet, whatever the current bet is.
void DrennowKenoPaytableBoard::ClearBoard() {
  for (int row = 0; row < RowCount(); ++row) {
    if (paytableValues[static_cast<size_t>(row)]) paytableValues[static_cast<size_t>(row)]->currentPayout = 0;
    RefreshRow(row, false, 0, 0);
  }
}

void DrennowKenoPaytableBoard::OnBetChanged(int bet) {
  ClearBoard(bet);
  for (int row = 0; row < std::min(bet, RowCount()); ++row) RefreshRow(row, true, 0, 0);
}

void DrennowKenoPaytableBoard::OnUpdatePaytable(const KenoPaytable* table) { paytable_ = table; }

void DrennowKenoPaytableBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::CollectWinnings) {
    // Ends an earlier flash before display_ is overwritten, since its handle is the only means of
    // stopping it.
    StopDisplayingWins();
    display_ = StartRoutine(DisplayWinnings());
    displayStarted_ = true;
  } else if (state == GameState::Draw) {
    ClearBoard(CurrentBet());
  }
}

void DrennowKenoPaytableBoard::HideHitLabel() {
  hits_ = 0;
  StopDisplayingWins();
}

// Flashes the paying rows, white on even steps and hitTextFlashColor on odd ones. The rows are
// gathered once at the start, so payouts must be final by then. The loop has no end of its own;
// StopDisplayingWins stops it.
Engine::Routine DrennowKenoPaytableBoard::DisplayWinnings() {
  std::vector<int> winning;
  for (int row = 0; row < RowCount(); ++row) {
    if (paytableValues[static_cast<size_t>(row)] && paytableValues[static_cast<size_t>(row)]->currentPayout > 0) {
      winning.push_back(row);
    }
  }
  for (int step = 0;; ++step) {
    for (int row : winning) RefreshRow(row, step % 2 == 0 ? Engine::Color::white() : hitTextFlashColor);
    co_await Engine::Seconds(flashRate);
  }
}

void DrennowKenoPaytableBoard::StopDisplayingWins() {
  // display_ holds a running routine only while this flag is set.
  if (!displayStarted_) return;
  StopRoutine(display_);
  displayStarted_ = false;
  // The flash may have been stopped on its coloured step, so the texts are put back to white.
  for (int row = 0; row < RowCount(); ++row) RefreshRow(row, Engine::Color::white());
}

void DrennowKenoPaytableBoard::OnEnable() {
  // The ways display follows the bet, the pay table, the hits and the round; marks and multiplier change no way.
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  paytableChanged_ = KenoGameStateManager::OnUpdatePaytable.Add([this](const KenoPaytable* t) { OnUpdatePaytable(t); });
  hit_ = KenoBoard::OnHit.Add([this](int hits) { OnHit(hits); });
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
}

// The handlers capture this, so each one added in OnEnable is removed here through its saved
// handle; one left behind could call a destroyed display.
void DrennowKenoPaytableBoard::OnDisable() {
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  KenoGameStateManager::OnUpdatePaytable.Remove(paytableChanged_);
  KenoBoard::OnHit.Remove(hit_);
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
}

// ---------------------------------------------------------------- the prompt

void DrennowKenoBetNag::OnBetChanged(int bet) {
  // A bet of 0 or less is ignored altogether, and the base prompt is not told of it either.
  if (bet <= 0) return;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  // The bet-max picture is set only below the maximum: with a maxBet of 7, a bet of 6 sets it and
  // a bet of 7 leaves the banner's sprite alone.
  if (betting != nullptr && bet < betting->maxBet && alternatingBetNag && !betMaxImage.empty()) {
    if (auto* banner = alternatingBetNag->GetComponent<Engine::Image>()) banner->SetSprite(betMaxImage);
  }
  KenoBetNag::OnBetChanged(bet);
}

}  // namespace Keno::Drennow
