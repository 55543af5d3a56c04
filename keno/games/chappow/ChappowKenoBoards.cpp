/*
 * Plays several keno boards on the same draw, each with its own marks, catch, win and multiplier.
 * Board 0 is the main board and board k + 1 is the entry k of its slaveBoards, a shift that runs
 * through all the code here. OnBoardButtonPressed closes the other dashboards, opens the chosen
 * one and records it in ActiveDashboard, which decides whose spots take presses. The Draw state
 * closes and locks the boards, DrawValue counts catches on each, and CollectWinnings lights the
 * winning borders and starts the cycle of win overlays. Border and multiplier flashes are timers
 * stepped from each board's Update.
 */
#include "keno/games/chappow/ChappowKenoBoards.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/io/Invariant.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/chappow/ChappowKenoPays.h"
#include "keno/games/chappow/ChappowKenoRound.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"

namespace Keno::Chappow {

namespace {

constexpr Engine::Color kFlash{1, 0.92156863f, 0.015686275f, 1};

int MaximumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->maximumPicks : 10;
}

int PerBoardBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

void Notify() {
  if (ChappowKenoGame* game = ChappowKenoGame::GetInstance()) game->OnPicksChanged();
}

// A factor of 1 leaves the win unchanged when there is no multiplier source.
int Multiplier(int boardIndex) {
  return ChappowKenoVornic::Instance != nullptr ? ChappowKenoVornic::Instance->GetCurrentMultiplierForBoard(boardIndex) : 1;
}

// Puts the display in its resting look with the given value: 3 reads as 3X, while 1 or less leaves
// a bare X. The highlight goes off even when there is no text.
void ShowMultiplier(Engine::Text* text, Engine::Color color, Engine::GameObject* highlight, int value) {
  if (highlight != nullptr) highlight->SetActive(false);
  if (text == nullptr) return;
  text->color = color;
  text->text = value > 1 ? Engine::Str(value, "X") : std::string("X");
}

// Ten cells chosen at random from the 80, in drawing order.
std::vector<int> TenRandomNumbers() {
  std::vector<int> cells(80);
  for (int i = 0; i < 80; ++i) cells[static_cast<size_t>(i)] = i + 1;
  std::vector<int> chosen;
  // Removing each chosen cell rules out repeats, and the range shrinks with the list: 80
  // candidates for the first number, 71 for the tenth.
  for (int i = 0; i < 10; ++i) {
    const size_t at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(cells.size())));
    chosen.push_back(cells[at]);
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return chosen;
}

}  // namespace

// ---------------------------------------------------------------- the win overlay and the hit flash

void ChappowKenoWinAnimation::OnEnable() {
  runCount = 1;
  if (auto* animator = GetComponent<Engine::Animator>()) {
    // The listener is added before the play flag is set, so the completion of the first play is
    // heard. Events with other names are ignored.
    listener_ = animator->animationEvent.Add([this](const std::string& name) {
      if (name == kCompleteEvent) OnAnimationComplete();
    });
    animator->SetBool(kPlayFlag, true);
  }
  Ostrel_Classic::OstrelGlendorKenoAudio::PlayBoardWin();
}

void ChappowKenoWinAnimation::OnDisable() {
  if (auto* animator = GetComponent<Engine::Animator>()) {
    animator->animationEvent.Remove(listener_);
    animator->SetBool(kPlayFlag, false);
  }
  listener_ = {};
}

// The play under way is already counted, since runCount starts at 1. With runAmount at 3, the
// first two completions raise it to 2 and 3 and the third ends the display.
void ChappowKenoWinAnimation::OnAnimationComplete() {
  if (runCount >= runAmount) {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool(kPlayFlag, false);
    // Switching the object off is the signal PlayWinOverlay waits for.
    gameObject()->SetActive(false);
    return;
  }
  ++runCount;
}

Engine::Routine PlayWinOverlay(Engine::Ref<Engine::GameObject> overlay) {
  if (!overlay) co_return;
  // An overlay without its own plays counted falls back to the cabinet's single play.
  if (overlay->GetComponent<ChappowKenoWinAnimation>() == nullptr) {
    overlay->SetActive(true);
    co_await Ostrel_Classic::WaitForSparkle(overlay);
    co_return;
  }
  // Waits for the overlay to switch itself off. The reference is tested again each frame because
  // the object may go away during the wait.
  overlay->SetActive(true);
  while (overlay && overlay->activeSelf()) co_await Engine::NextFrame();
}

// A negative borderLeft_ means that no flash is running, which is also the state a null border
// leaves.
void ChappowKenoFlashes::FlashBorder(Engine::GameObject* border) {
  border_ = Engine::Ref<Engine::GameObject>(border);
  borderLeft_ = border != nullptr ? kHitSeconds : -1;
  if (border != nullptr) border->SetActive(true);
}

// Starts the timed blink only when there is a highlight to blink; without one the text just takes
// its normal colour. A blink already running is cancelled in either case.
void ChappowKenoFlashes::FlashMultiplier(Engine::Text* text, Engine::Color color, Engine::GameObject* highlight) {
  multiplierAt_ = -1;
  if (text == nullptr) return;
  text->color = highlight != nullptr ? kFlash : color;
  if (highlight == nullptr) return;
  text_ = Engine::Ref<Engine::Text>(text);
  color_ = color;
  highlight_ = Engine::Ref<Engine::GameObject>(highlight);
  multiplierAt_ = 0;
}

// Advances two independent timers: the border's counts down to zero and the multiplier's counts up
// from zero. Both use -1 for idle, so a board may call this every frame.
void ChappowKenoFlashes::Step(float dt) {
  if (borderLeft_ >= 0) {
    borderLeft_ -= dt;
    if (borderLeft_ <= 0) {
      borderLeft_ = -1;
      if (border_) border_->SetActive(false);
    }
  }
  if (multiplierAt_ < 0) return;
  multiplierAt_ += dt;
  const float t = multiplierAt_;
  if (t >= kMultiplierSeconds) {
    multiplierAt_ = -1;
    if (highlight_) highlight_->SetActive(false);
    // The text kept its flash colour through the blinks, so its own colour comes back here.
    if (text_) text_->color = color_;
    return;
  }
  // A quarter second yellow, then three blinks of a tenth on and a tenth off, and a quarter second more.
  const bool lit = (t >= 0.25f && t < 0.35f) || (t >= 0.45f && t < 0.55f) || (t >= 0.65f && t < 0.75f);
  // Compared first so that SetActive is called on a change and not on every frame.
  if (highlight_ && highlight_->activeSelf() != lit) highlight_->SetActive(lit);
}

// ---------------------------------------------------------------- a board's dashboard

void ChappowKenoDashboard::Start() {
  if (clearButton) clearButton->onClick.AddListener([this] { OnClearPressed(); });
  if (autopickButton) autopickButton->onClick.AddListener([this] { OnAutopickPressed(); });
  if (exitButton) exitButton->onClick.AddListener([this] { OnExitPressed(); });
  // A dashboard that was shown before Start ran keeps its open look.
  if (!isVisible) {
    if (canvasGroup) {
      canvasGroup->alpha = 0;
      canvasGroup->interactable = false;
      canvasGroup->blocksRaycasts = false;
    }
    if (panel) panel->SetActive(false);
  }
}

// Gives null for board 0 as well as for a missing board; boardIndex 3 means entry 2 of the main
// board's list.
ChappowKenoSlaveBoard* ChappowKenoDashboard::Board() const {
  ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance();
  return main != nullptr && boardIndex > 0 ? main->GetSlaveAtIndex(boardIndex - 1) : nullptr;
}

void ChappowKenoDashboard::SetPicking(bool on) const {
  if (boardIndex == 0) {
    if (ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance()) {
      if (on) {
        main->EnablePicking();
      } else {
        main->DisablePicking();
      }
    }
  } else if (ChappowKenoSlaveBoard* board = Board()) {
    if (on) {
      board->EnablePicking();
    } else {
      board->DisablePicking();
    }
  }
}

void ChappowKenoDashboard::SetOpen(bool open) const {
  // A hidden panel is switched off as well as faded out: a closed fade group left active would make every
  // control's look ask the groups above it, every frame.
  if (panel) panel->SetActive(open);
  if (canvasGroup) {
    canvasGroup->alpha = open ? 1.0f : 0.0f;
    canvasGroup->interactable = open;
    canvasGroup->blocksRaycasts = open;
  }
  // A further board handles its own scale, outlines and order in Focus. The main board has no such
  // method, so its transform is scaled here.
  if (ChappowKenoSlaveBoard* board = Board()) {
    board->Focus(open);
  } else if (boardTransform) {
    const float scale = open ? ChappowKenoMainBoard::kOpenScale : 1.0f;
    boardTransform->transform.localScale = {scale, scale, 1};
  }
  if (expandButton) {
    expandButton->interactable = !open;
    // The expand button lies over the spots, so while the board is open it must let presses
    // through to them.
    if (auto* image = expandButton->GetComponent<Engine::Image>()) image->raycastTarget = !open;
  }
}

void ChappowKenoDashboard::Show(int index, std::function<void()> callback) {
  if (isVisible) return;
  isVisible = true;
  // Set before SetPicking and SetOpen, which both find their board through it. A call on a
  // dashboard already shown returns earlier and does not run its callback.
  boardIndex = index;
  SetPicking(true);
  SetOpen(true);
  if (callback) callback();
}

// Does nothing on a closed dashboard, so callers can hide all of them without asking which is
// open. The callback runs before the pays display is refreshed.
void ChappowKenoDashboard::Hide(std::function<void()> callback) {
  if (!isVisible) return;
  isVisible = false;
  SetPicking(false);
  SetOpen(false);
  if (callback) callback();
  if (boardIndex == 0) {
    if (ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance(); main != nullptr && main->boardPaysInfo) main->boardPaysInfo->OnUpdatePicks();
  } else if (ChappowKenoSlaveBoard* board = Board(); board != nullptr && board->boardPaysInfo) {
    board->boardPaysInfo->OnUpdatePicks();
  }
}

void ChappowKenoDashboard::OnClearPressed() {
  if (boardIndex == 0) {
    if (ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance()) main->EraseMyPicks();
  } else if (ChappowKenoSlaveBoard* board = Board()) {
    board->EraseAllPicks();
  }
  KenoAudio::ButtonPress();
}

void ChappowKenoDashboard::OnAutopickPressed() {
  if (boardIndex == 0) {
    if (ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance()) main->QuickPickMine();
  } else if (ChappowKenoSlaveBoard* board = Board()) {
    board->QuickPick();
  }
  KenoAudio::ButtonPress();
}

void ChappowKenoDashboard::OnExitPressed() {
  Hide({});
  // ActiveDashboard is reset only if it still names this board, so closing one dashboard cannot
  // undo the choice of another.
  if (ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance(); main != nullptr && main->ActiveDashboard == boardIndex) main->ActiveDashboard = 0;
  KenoAudio::ButtonPress();
}

// ---------------------------------------------------------------- the main board

ChappowKenoMainBoard* ChappowKenoMainBoard::GetInstance() { return dynamic_cast<ChappowKenoMainBoard*>(KenoBoard::instance()); }

void ChappowKenoMainBoard::Start() {
  OstrelGlendorKenoBoard::Start();
  for (size_t i = 0; i < boardButtons.size(); ++i) {
    // The index is captured by value because the listener runs long after the loop has ended.
    if (boardButtons[i]) boardButtons[i]->onClick.AddListener([this, i] { OnBoardButtonPressed(static_cast<int>(i)); });
  }
  if (boardPaysInfo) boardPaysInfo->SetBoardIndex(0);
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k);
    if (slave != nullptr && slave->boardPaysInfo) slave->boardPaysInfo->SetBoardIndex(k + 1);
  }
  ClearMultiplier();
}

// The marks of a new game come from its first quick pick, never from a stored board.
void ChappowKenoMainBoard::GetSavedBoard() { numQuickPicks = 10; }

// Balls reach the boards only through DrawValue.
void ChappowKenoMainBoard::OnChosenDrawn(int number) { (void)number; }

// Marks the drawn cell whether or not it was picked, but counts a catch only on a picked one.
// Value 1 is cell 0; a value outside the cells is ignored.
void ChappowKenoMainBoard::DrawValue(int value, bool drawSilent) {
  Ostrel_Classic::OstrelGlendorKenoBoardValue* cell = nullptr;
  if (value >= 1 && value <= static_cast<int>(values.size())) cell = dynamic_cast<Ostrel_Classic::OstrelGlendorKenoBoardValue*>(values[static_cast<size_t>(value - 1)].Get());
  if (cell == nullptr) return;
  cell->SetHit(true);
  if (!cell->isPicked) return;
  SetHits(Hits() + 1);
  if (!drawSilent) KenoAudio::Hit();
  if (boardPaysInfo) boardPaysInfo->OnHit(Hits());
  // Comes after SetHits, which switches hitOverlay off and would hide a flash started earlier.
  FlashHitBorder();
}

void ChappowKenoMainBoard::FlashHitBorder() {
  flashes_.StopBorder();
  if (hitOverlay) hitOverlay->SetActive(false);
  flashes_.FlashBorder(hitOverlay.Get());
}

void ChappowKenoMainBoard::Update() {
  OstrelGlendorKenoBoard::Update();
  flashes_.Step(Engine::Time::deltaTime());
}

void ChappowKenoMainBoard::ShowWin() {
  // A minimum of 0 stands for no paying catch; without this test a board with no hits would pass
  // the comparison.
  const int minimum = MinHitsForWin();
  if (hitOverlay && minimum > 0 && Hits() >= minimum) hitOverlay->SetActive(true);
}

void ChappowKenoMainBoard::SetHits(int numHits) {
  KenoBoard::SetHits(numHits);
  OstrelGlendorKenoBoard::SetHits(numHits);
  // The border lights only in the flash of a catch, and stays lit once the round's catch pays.
  if (hitOverlay) hitOverlay->SetActive(false);
  // Runs after the new count is stored, since the win is worked out from Hits().
  SetWins();
}

void ChappowKenoMainBoard::SetWins() {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  if (!hasWin() || manager == nullptr || game == nullptr || !winText_) return;
  // The bet goes in halved by whole-number division, as in myWinnings. A bet of 10 is passed as 5,
  // and winnings of 40 with a multiplier of 3 show as 120.
  winText_->text = Engine::Invariant::N0(manager->CalculateWinnings(numPicked, Hits(), PerBoardBet() / 2) * Multiplier(0));
}

void ChappowKenoMainBoard::EraseAllHits() {
  // Stopped before the overlay is switched off. The cycle takes an overlay going off as the end of
  // a play and would move on to the next one.
  StopRoutine(winCycle_);
  flashes_.StopBorder();
  if (winOverlay) winOverlay->SetActive(false);
  OstrelGlendorKenoBoard::EraseAllHits();
  ClearMultiplier();
}

void ChappowKenoMainBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::Draw) {
    ActiveDashboard = 0;
    HideAllBoards();
    DisableAllPicking();
    // Hiding the dashboards already unfocuses the boards they had open; this pass also reaches
    // boards that have no dashboard.
    for (int k = 0; k + 1 < kBoardCount; ++k) {
      if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k)) slave->Focus(false);
    }
  } else if (state == GameState::CollectWinnings) {
    // A catch late in the draw may still be flashing. Its countdown must end before ShowWin, or it
    // would switch the winning border off again.
    flashes_.StopBorder();
    if (hitOverlay) hitOverlay->SetActive(false);
    ShowWin();
    for (int k = 0; k + 1 < kBoardCount; ++k) {
      if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k)) slave->ShowWin();
    }
    StopRoutine(winCycle_);
    winCycle_ = StartRoutine(CycleWinAnimations());
  }
}

// Shows the main board's win on each turn and one further winner after it, in rotation. If the
// main board and boards 1 and 3 win, the order is main, 1, main, 3, main, 1, up to kWinCycleTurns
// turns. The winners are gathered once, at the start.
Engine::Routine ChappowKenoMainBoard::CycleWinAnimations() {
  std::vector<ChappowKenoSlaveBoard*> winners;
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k);
    if (slave != nullptr && slave->hasWin()) winners.push_back(slave);
  }
  size_t next = 0;
  for (int turn = 0; turn < kWinCycleTurns; ++turn) {
    bool shown = false;
    if (hasWin() && winOverlay) {
      co_await PlayWinOverlay(winOverlay);
      shown = true;
    }
    if (!winners.empty()) {
      ChappowKenoSlaveBoard* slave = winners[next];
      next = (next + 1) % winners.size();
      if (slave->winOverlay) {
        co_await PlayWinOverlay(slave->winOverlay);
        shown = true;
      }
    }
    // A turn in which nothing was played ends the cycle.
    if (!shown) co_return;
  }
}

void ChappowKenoMainBoard::FocusSlaveBoard(int index) { OnBoardButtonPressed(index + 1); }

void ChappowKenoMainBoard::OnPickPressed(KenoBoardValue* cell) {
  OstrelGlendorKenoBoard::OnPickPressed(cell);
  NotifyUpdatedPicks();
}

void ChappowKenoMainBoard::EraseAllPicks() {
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k)) slave->EraseAllPicks();
  }
  EraseMyPicks();
}

Engine::Routine ChappowKenoMainBoard::QuickPick(std::function<void()> onComplete) {
  // Completes without suspending, so onComplete finds the new marks on every board.
  QuickPickAll();
  if (onComplete) onComplete();
  NotifyUpdatedPicks();
  co_return;
}

void ChappowKenoMainBoard::OnBoardButtonPressed(int boardIndex) {
  // Boards can be opened only while marks may be placed.
  if (KenoGameStateManager::GetState() != GameState::Pick) return;
  const int chosen = std::max(0, boardIndex);
  // Hidden first, then shown: one dashboard is open at a time.
  if (chosen > 0 && myDashboard) myDashboard->Hide({});
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k);
    // The chosen board is left out so that it is not closed just before being opened.
    if (slave == nullptr || k + 1 == chosen) continue;
    if (slave->myDashboard) {
      slave->myDashboard->Hide({});
    } else {
      // A board without a dashboard gets the same effect directly: unfocused and closed to marks.
      slave->Focus(false);
      slave->DisablePicking();
    }
  }
  if (chosen == 0) {
    if (myDashboard) myDashboard->Show(0, {});
  } else if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(chosen - 1)) {
    if (slave->myDashboard) {
      slave->myDashboard->Show(chosen, {});
    } else {
      slave->Focus(true);
      slave->EnablePicking();
    }
  }
  RaiseBoard(chosen);
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
  KenoAudio::ButtonPress();
  // Hide and Show do not touch this number, so it is set here. Until it names a further board,
  // that board's OnSpotPressed refuses presses.
  ActiveDashboard = chosen;
}

// For index 0 no k + 1 matches, so all further boards drop to the closed order.
void ChappowKenoMainBoard::RaiseBoard(int index) {
  // The big board keeps its own order: no small board ever covers it.
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k)) slave->SetSortOrder(k + 1 == index ? kOpenSortOrder : kClosedSortOrder);
  }
}

// Null for an index out of range, an empty entry or a board of another class, so the loops over
// kBoardCount work with fewer boards in the scene.
ChappowKenoSlaveBoard* ChappowKenoMainBoard::GetSlaveAtIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(slaveBoards.size())) return nullptr;
  return dynamic_cast<ChappowKenoSlaveBoard*>(slaveBoards[static_cast<size_t>(index)].Get());
}

std::string ChappowKenoMainBoard::GetBallSpriteAtIndex(int index, bool bonus) const {
  const std::vector<std::string>& sprites = bonus ? bonusBallSprites : ballSprites;
  if (index < 0 || index >= static_cast<int>(sprites.size())) return {};
  return sprites[static_cast<size_t>(index)];
}

// Clears the cells singly and then sets the count to zero, so the count is right whatever
// ClearPick does to it.
void ChappowKenoMainBoard::EraseMyPicks() {
  for (const auto& cell : values) {
    if (cell && cell->isPicked) cell->ClearPick();
  }
  numPicked = 0;
  NotifyUpdatedPicks();
}

void ChappowKenoMainBoard::DisableAllPicking() {
  DisablePicking();
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k)) slave->DisablePicking();
  }
}

void ChappowKenoMainBoard::HideAllBoards() {
  if (myDashboard) myDashboard->Hide({});
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k);
    if (slave != nullptr && slave->myDashboard) slave->myDashboard->Hide({});
  }
}

void ChappowKenoMainBoard::NotifyUpdatedPicks() {
  if (boardPaysInfo) boardPaysInfo->OnUpdatePicks();
  Notify();
}

void ChappowKenoMainBoard::DrawMultiplier(int value) {
  ShowMultiplier(multiplierText.Get(), multiplierColor, multiplierHighlight.Get(), value);
  // Must follow ShowMultiplier, which sets the normal colour and would wipe out the flash colour.
  flashes_.FlashMultiplier(multiplierText.Get(), multiplierColor, multiplierHighlight.Get());
  ChappowKenoAudio::PlayMultiClip();
  // The win is recomputed from Multiplier(0), not from value, so the round's multiplier for this
  // board has to be in place before this call.
  SetWins();
}

void ChappowKenoMainBoard::ClearMultiplier() {
  // A blink still running would otherwise switch the highlight on again after the reset.
  flashes_.StopMultiplier();
  ShowMultiplier(multiplierText.Get(), multiplierColor, multiplierHighlight.Get(), 1);
}

void ChappowKenoMainBoard::QuickPickMine() {
  isQuickPicking = true;
  EraseMyPicks();
  EraseAllHits();
  for (int number : TenRandomNumbers()) {
    // Numbers run from 1 to 80, so number 80 reads entry 79 and values must hold 80 entries.
    KenoBoardValue* cell = values[static_cast<size_t>(number - 1)].Get();
    if (cell == nullptr) continue;
    cell->Pick(true, true);
  }
  isQuickPicking = false;
  NotifyUpdatedPicks();
}

void ChappowKenoMainBoard::QuickPickAll() {
  QuickPickMine();
  for (int k = 0; k + 1 < kBoardCount; ++k) {
    if (ChappowKenoSlaveBoard* slave = GetSlaveAtIndex(k)) slave->QuickPick();
  }
  NotifyUpdatedPicks();
}

// ---------------------------------------------------------------- the further boards

int ChappowKenoSlaveBoard::myWinnings() const {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? manager->CalculateWinnings(numPicked, numHits, PerBoardBet() / 2) : 0;
}

// Every board keeps its own marks.
void ChappowKenoSlaveBoard::OnValuePicked(int number, bool picked) {
  (void)number;
  (void)picked;
}

void ChappowKenoSlaveBoard::OnBetChanged(int bet) {
  if (!isActive) SetActive(true);
  if (betText_) betText_->text = std::to_string(bet);
}

void ChappowKenoSlaveBoard::DrawValue(int number, bool drawSilent) {
  Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue* spot = ValueFor(number);
  if (spot == nullptr) return;
  spot->SetHit(true);
  if (!spot->isPicked) return;
  ++numHits;
  // The order matters: SetHits decides hasWin for the new count, and SetWins writes an amount only
  // when that is true.
  SetHits(numHits);
  SetWins();
  if (!drawSilent) KenoAudio::Hit();
  if (boardPaysInfo) boardPaysInfo->OnHit(numHits);
  FlashHitBorder();
}

void ChappowKenoSlaveBoard::FlashHitBorder() {
  flashes_.StopBorder();
  if (hitOverlay) hitOverlay->SetActive(false);
  flashes_.FlashBorder(hitOverlay.Get());
}

void ChappowKenoSlaveBoard::Update() {
  OstrelGlendorKenoSlaveBoard::Update();
  flashes_.Step(Engine::Time::deltaTime());
}

void ChappowKenoSlaveBoard::ShowWin() {
  // A flash still counting down would later switch off the border that is set here.
  flashes_.StopBorder();
  if (hitOverlay) hitOverlay->SetActive(hasWin());
}

void ChappowKenoSlaveBoard::ResetHits() {
  flashes_.StopBorder();
  OstrelGlendorKenoSlaveBoard::ResetHits();
  if (winOverlay) winOverlay->SetActive(false);
  ClearMultiplier();
}

// Finds the smallest paying catch, where entry i pays for i + 1 hits: a row of 0, 0, 2, 5 gives 3.
// The result is 0 when there is no table or no entry pays.
int ChappowKenoSlaveBoard::MinHitsForWin() const {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoPaytable* table = manager != nullptr ? manager->GetPaytable() : nullptr;
  if (table == nullptr) return 0;
  const std::vector<int>& row = table->GetWinsForPick(numPicked);
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] != 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

void ChappowKenoSlaveBoard::SetHits(int hits) {
  if (hitOverlay) {
    const ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance();
    if (auto* image = hitOverlay->GetComponent<Engine::Image>(); image != nullptr && main != nullptr) {
      image->color = main->GetBorderOverlayColor(numPicked, hits);
    }
  }
  if (hitsText_) hitsText_->text = std::to_string(hits);
  const int minimum = MinHitsForWin();
  // Any catch from the minimum upwards counts as a win, and a minimum of 0 never does.
  SetHasWin(minimum > 0 && hits >= minimum);
}

void ChappowKenoSlaveBoard::SetWins() {
  // Without a win the text is left as it stands.
  if (hasWin() && winText_) winText_->text = Engine::Invariant::N0(myWinnings() * Multiplier(boardIndex));
}

// Every further board of this game always plays; its marks are its own.
void ChappowKenoSlaveBoard::SetActive(bool active) {
  (void)active;
  if (betOverlay) betOverlay->SetActive(false);
  if (betReminder) betReminder->SetActive(false);
  isActive = true;
}

void ChappowKenoSlaveBoard::SetSortOrder(int order) {
  if (canvas_) canvas_->sortingOrder = order;
}

void ChappowKenoSlaveBoard::Focus(bool focus) {
  SetSortOrder(focus ? ChappowKenoMainBoard::kOpenSortOrder : ChappowKenoMainBoard::kClosedSortOrder);
  for (const auto& outline : boardOutlines) {
    if (outline) outline->SetEnabled(focus);
  }
  // Worked out from defaultScale and not from the present scale, so repeated calls do not enlarge
  // the board further.
  const float scale = focus ? defaultScale * ChappowKenoMainBoard::kOpenScale : defaultScale;
  gameObject()->transform.localScale = {scale, scale, 1};
  isFocused = focus;
  SetSpotsTouchable(focus);
}

// Both the image's touch target and the button are switched, so the spots of a closed board
// neither catch presses nor react to them.
void ChappowKenoSlaveBoard::SetSpotsTouchable(bool touchable) {
  for (const auto& spot : Values) {
    if (!spot) continue;
    if (auto* image = spot->GetComponent<Engine::Image>()) image->raycastTarget = touchable;
    if (auto* button = spot->GetComponent<Engine::Button>()) button->SetEnabled(touchable);
  }
}

void ChappowKenoSlaveBoard::Shade(bool shade) { (void)shade; }

Engine::Routine ChappowKenoSlaveBoard::StartSparkleAnimation(std::function<void()> callback) {
  // There is no sparkle on these boards, so the callback runs at once and whoever waits for it can
  // go on.
  if (callback) callback();
  co_return;
}

// Asks whether one more mark fits: with a maximum of 10, a board with 9 accepts the tenth and one
// with 10 refuses.
bool ChappowKenoSlaveBoard::IsPickValid() const { return pickingEnabled && numPicked + 1 <= MaximumPicks(); }

void ChappowKenoSlaveBoard::EraseAllPicks() {
  for (const auto& spot : Values) {
    if (spot) spot->Pick(false);
  }
  numPicked = 0;
  NotifyPickChange();
}

void ChappowKenoSlaveBoard::QuickPick() {
  for (const auto& spot : Values) {
    if (spot) spot->Pick(false);
  }
  numPicked = 0;
  OstrelGlendorKenoSlaveBoard::EraseAllHits();
  for (int number : TenRandomNumbers()) {
    if (Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue* spot = ValueFor(number)) {
      spot->Pick(true);
      // Counted per spot found, so numPicked matches the marks even if a number has no spot on
      // this board.
      ++numPicked;
    }
  }
  NotifyPickChange();
}

void ChappowKenoSlaveBoard::EnablePicking() { pickingEnabled = true; }

void ChappowKenoSlaveBoard::DisablePicking() { pickingEnabled = false; }

void ChappowKenoSlaveBoard::OnSpotPressed(int number) {
  ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance();
  if (main == nullptr) return;
  // Only the open board is marked: a closed one is opened by its own button, which covers its spots.
  if (main->ActiveDashboard == 0 || main->ActiveDashboard != boardIndex) return;
  Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue* spot = ValueFor(number);
  if (spot == nullptr) return;
  if (!spot->isPicked) {
    if (!IsPickValid()) return;
    ++numPicked;
  } else {
    if (!IsUnpickValid()) return;
    --numPicked;
  }
  // The count is already new here, but the spot flips only at the end of the method; listeners
  // should go by numPicked.
  NotifyPickChange();
  KenoAudio::ButtonPress();
  spot->Pick(!spot->isPicked);
}

void ChappowKenoSlaveBoard::NotifyPickChange() {
  if (boardPaysInfo) boardPaysInfo->OnUpdatePicks();
  Notify();
}

void ChappowKenoSlaveBoard::DrawMultiplier(int value) {
  ShowMultiplier(multiplierText.Get(), multiplierColor, multiplierHighlight.Get(), value);
  // The colour set by ShowMultiplier is replaced by the flash colour, so the flash has to come
  // second.
  flashes_.FlashMultiplier(multiplierText.Get(), multiplierColor, multiplierHighlight.Get());
  ChappowKenoAudio::PlayMultiClip();
  SetWins();
}

void ChappowKenoSlaveBoard::ClearMultiplier() {
  flashes_.StopMultiplier();
  // A value of 1 brings back the bare X in the normal colour.
  ShowMultiplier(multiplierText.Get(), multiplierColor, multiplierHighlight.Get(), 1);
}

}  // namespace Keno::Chappow
