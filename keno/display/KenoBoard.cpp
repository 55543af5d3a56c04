/*
 * Keeps the marks of one keno card and counts the catch as numbers are drawn. A cell changes its
 * own mark and reports back through instance(), so numPicked follows those reports whether the
 * change came from a press, a quick pick or an erase. Drawn numbers arrive through
 * KenoDrawAnimation's event while the board is enabled; each one that has a cell colours it and
 * plays a sound, and on a marked cell also raises OnHit. Start restores the stored marks and then
 * closes picking; destroying the board stores them again.
 */
#include "keno/display/KenoBoard.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoDrawAnimation.h"

namespace Keno {

Engine::Event<int> KenoBoard::OnUpdatePicks;
Engine::Event<int> KenoBoard::OnHit;

namespace {

// Both events belong to the class, so listeners left on them would outlast a board; this
// registered function drops them.
const bool registered = Engine::Statics::Register([] {
  KenoBoard::OnUpdatePicks.Clear();
  KenoBoard::OnHit.Clear();
});

// The keno game's value, or the default of a new keno game when the scene has none.
int MaximumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->maximumPicks : KenoGame{}.maximumPicks;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->minimumPicks : KenoGame{}.minimumPicks;
}

// Once the round has left Pick nothing changes the board (a scene without a machine has no round to leave).
bool RoundLeftPick() {
  return KenoGameStateManager::Instance() != nullptr && KenoGameStateManager::GetState() != GameState::Pick;
}

int DefaultQuickPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->defaultNumQuickPicks : KenoGame{}.defaultNumQuickPicks;
}

}  // namespace

KenoBoard* KenoBoard::instance() { return Engine::InstanceSlot<KenoBoard>::Get(); }

// ---------------------------------------------------------------- marking

bool KenoBoard::IsPickValid() const { return pickingEnabled && numPicked + 1 <= MaximumPicks(); }

void KenoBoard::OnPicked(KenoBoardValue* cell) {
  // The cell must have flipped isPicked already, and must call only on a real change: a repeated
  // report would count the same mark twice.
  numPicked += cell->isPicked ? 1 : -1;
  OnUpdatePicks.Raise(numPicked);
}

void KenoBoard::OnPickPressed(KenoBoardValue* cell) {
  // Runs after the cell's Pick, so numPicked already includes this press. With a quick count of 5
  // and 5 cells marked, a sixth mark makes numPicked 6, which differs from 5, so the quick count
  // becomes 6.
  if (numPicked == numQuickPicks) {
    numQuickPicks += cell->isPicked ? 1 : -1;
  } else {
    numQuickPicks = numPicked;
  }
}

bool KenoBoard::IsChosenAHit(int number) const {
  return std::any_of(values.begin(), values.end(),
                     [number](const auto& cell) { return cell && cell->isPicked && cell->number == number; });
}

void KenoBoard::EnablePicking() {
  pickingEnabled = true;
  for (const auto& cell : values) {
    if (cell) cell->EnablePicking();
  }
}

void KenoBoard::DisablePicking() {
  pickingEnabled = false;
  for (const auto& cell : values) {
    if (cell) cell->DisablePicking();
  }
}

void KenoBoard::EraseAllPicks() {
  for (const auto& cell : values) {
    if (cell) cell->ClearPick();
  }
}

void KenoBoard::EraseAllHits() {
  for (const auto& cell : values) {
    if (cell) cell->SetHit(false);
  }
  hits_ = 0;
}

// ---------------------------------------------------------------- the draw

void KenoBoard::OnChosenDrawn(int number) {
  auto it = std::find_if(values.begin(), values.end(), [number](const auto& cell) { return cell && cell->number == number; });
  // A number without a cell is dropped here, with neither sound nor count.
  if (it == values.end()) return;
  (*it)->SetHit(true);
  if (IsChosenAHit(number)) {
    KenoAudio::Hit();
    Hit(number);
  } else {
    KenoAudio::Miss();
  }
}

void KenoBoard::Hit(int number) {
  (void)number;
  ++hits_;
  OnHit.Raise(hits_);
}

// ---------------------------------------------------------------- quick pick

KenoBoardValue* KenoBoard::RandomCell(bool picked) const {
  const bool exists = std::any_of(values.begin(), values.end(),
                                  [picked](const auto& cell) { return cell && cell->isPicked == picked; });
  // The loop below ends only on a qualifying cell, so without this test it would spin forever on a
  // full or an empty card.
  if (!exists) return nullptr;
  // Drawn among all cells until one qualifies, so each qualifying cell is equally likely.
  while (true) {
    const auto& cell = values[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(values.size())))];
    if (cell && cell->isPicked == picked) return cell.Get();
  }
}

KenoBoardValue* KenoBoard::GetRandomUnpickedValue() const { return RandomCell(false); }

KenoBoardValue* KenoBoard::GetRandomPickedValue() const { return RandomCell(true); }

Engine::Routine KenoBoard::QuickPick(std::function<void()> onComplete) {
  if (RoundLeftPick()) {
    if (onComplete) onComplete();
    co_return;
  }
  // Only the flag is cleared, so the buttons keep their look while presses are refused. The marks
  // below still go through, because Pick does not consult the flag.
  pickingEnabled = false;
  isQuickPicking = true;
  // Each cleared cell reports through OnPicked, which brings numPicked down to zero; the loop
  // below counts up from there by the same route.
  EraseAllPicks();
  if (numQuickPicks < MinimumPicks()) numQuickPicks = DefaultQuickPicks();
  while (numPicked < numQuickPicks) {
    // The round can move on during the wait between two marks, so it is tested again before each
    // one; the marks made so far stay.
    if (RoundLeftPick()) break;
    KenoBoardValue* cell = GetRandomUnpickedValue();
    if (cell == nullptr) break;  // every cell is marked: a count beyond the board can never be reached
    if (quickPickSpeed > 0) {
      cell->Pick(true, false);
      co_await Engine::Seconds(quickPickSpeed);
    } else {
      cell->Pick(true, true);
    }
  }
  pickingEnabled = true;
  isQuickPicking = false;
  if (onComplete) onComplete();
}

// ---------------------------------------------------------------- the stored board

std::string KenoBoard::BoardKey() const {
  const KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? manager->BoardKey() : std::string();
}

void KenoBoard::GetSavedBoard() {
  const std::string key = BoardKey();
  if (key.empty() || !Engine::Prefs::HasKey(key)) {
    numQuickPicks = DefaultQuickPicks();
    return;
  }
  const Engine::JsonValue stored = Engine::Json::Parse(Engine::Prefs::GetString(key)).value_or(Engine::JsonValue());
  const int maximum = MaximumPicks();
  int marked = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!values[i]) continue;
    const bool wanted = Engine::Json::GetBool(stored, std::to_string(i));
    if (wanted) ++marked;
    // Cells past the limit are unmarked rather than skipped, so the first ones in board order win.
    // With a maximum of 10 and 12 stored marks, the eleventh and twelfth stay clear and marked is
    // cut from 12 to 10 below.
    values[i]->Pick(wanted && marked <= maximum, true);
  }
  marked = std::min(marked, maximum);
  if (marked > 0) {
    // Set outright, although the Pick calls above have already reported their changes, so the
    // count does not depend on what it was before the restore.
    numPicked = marked;
    numQuickPicks = marked;
  } else {
    numPicked = 0;
    numQuickPicks = DefaultQuickPicks();
  }
}

void KenoBoard::SaveBoard() {
  const std::string key = KenoGameStateManager::Instance() != nullptr ? BoardKey() : startKey_;
  if (key.empty()) {
    Engine::Log::Error("Not saving Keno Board");
    return;
  }
  Engine::JsonValue board = Engine::JsonValue::object();
  // An empty slot is written as false, which keeps every later cell under its own index.
  for (size_t i = 0; i < values.size(); ++i) board[std::to_string(i)] = values[i] && values[i]->isPicked;
  Engine::Prefs::SetString(key, Engine::Json::Write(board));
  Engine::Prefs::Save();
}

// ---------------------------------------------------------------- lifecycle

void KenoBoard::Awake() { Engine::InstanceSlot<KenoBoard>::Set(this); }

void KenoBoard::Start() {
  startKey_ = BoardKey();
  // GetSavedBoard assigns the count on each of its paths, so this value lasts only where an
  // override leaves it alone.
  numQuickPicks = MaximumPicks();
  GetSavedBoard();
  // Picking is off until the round's first bet press; the cells show it.
  DisablePicking();
}

void KenoBoard::OnEnable() {
  chosenDrawn_ = KenoDrawAnimation::OnChosenDrawn.Add([this](int number) { OnChosenDrawn(number); });
}

void KenoBoard::OnDisable() { KenoDrawAnimation::OnChosenDrawn.Remove(chosenDrawn_); }

void KenoBoard::OnDestroy() {
  SaveBoard();
  Engine::InstanceSlot<KenoBoard>::Release(this);
}

}  // namespace Keno
