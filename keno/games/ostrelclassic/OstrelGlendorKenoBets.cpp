/*
 * Keeps one bet per board, sets the play bar's buttons from the bets and marks, and runs the
 * blinking prompt and the family's sounds. A bet button calls the betting system, which changes
 * currentBets, refreshes the bar's label and then calls OnBetChange. The OnBetChanged handlers of
 * the bar and the prompt ignore the value they are passed and ask the betting system for totals
 * instead. Pressing SKIP sets a flag on the draw animation, which the bar's roll-up methods read
 * back later. Lookups of other instances are tested for null and fall back to a default or do
 * nothing.
 */
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"

#include <numeric>

#include "engine/core/InstanceSlot.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBoard.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/games/ostrelclassic/OstrelMenu.h"

// Index: the bets; the play bar; the prompt; the sounds.

namespace Keno::Ostrel_Classic {

namespace {

bool Skipping() {
  const OstrelGlendorKenoDrawAnimation* animation = OstrelGlendorKenoDrawAnimation::GetInstance();
  return animation != nullptr && animation->IsSkippingAnimations();
}

int Marked() {
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr ? board->numPicked : 0;
}

}  // namespace

// ---------------------------------------------------------------- the bets

OstrelGlendorKenoBettingSystem* OstrelGlendorKenoBettingSystem::GetInstance() {
  // Null when the current betting system is of another type, so callers have to test the result.
  return dynamic_cast<OstrelGlendorKenoBettingSystem*>(KenoBettingSystem::instance());
}

void OstrelGlendorKenoBettingSystem::Awake() {
  // Sized before the base Awake runs, so an override called from there would already find its
  // entries. One entry is kept even for a totalBoardCount of 0, because IncreaseBet uses front().
  currentBets.assign(static_cast<size_t>(std::max(1, totalBoardCount)), 0);
  currentBoard = 0;
  KenoBettingSystem::Awake();
}

// Fills in the floor, then adds one credit the normal way: three boards and a floor of 0 give
// 1-0-0. This counts on currentBoard being 0, as Awake leaves it, so that the credit lands on the
// main board.
void OstrelGlendorKenoBettingSystem::SetInitialBet() {
  std::fill(currentBets.begin(), currentBets.end(), initialBet);
  IncreaseBet(1);
  currentBoard = 1;
}

// Three cases, tried in order: fill the next board, wrap at the maximum, or raise the boards
// together. With three boards at 5, 1-1-0 has total 2 and currentBoard 2, so the third board is
// filled; 1-1-1 has total 3 and becomes 2-2-2; 5-5-5 has total 15 and becomes 1-0-0.
bool OstrelGlendorKenoBettingSystem::IncreaseBet(int amount) {
  const int total = GetTotalBet();
  if (total < totalBoardCount && currentBoard < static_cast<int>(currentBets.size())) {
    // The boards are being filled, one credit each, in board order.
    currentBets[static_cast<size_t>(currentBoard)] += amount;
    ++currentBoard;
  } else if (total >= GetMaximumBet()) {
    std::fill(currentBets.begin(), currentBets.end(), 0);
    currentBets.front() = 1;
    // Board 0 already holds its credit, so the next one belongs to board 1.
    currentBoard = 1;
  } else {
    // The cap matters for amounts above 1: with a maxBet of 5, a bet of 4 raised by 3 stops at 5.
    for (int& bet : currentBets) bet = std::min(maxBet, bet + amount);
    currentBoard = 0;
  }
  DisplayBet();
  OnBetChange();
  return true;
}

// currentBoard can stay as it is: the total is now the maximum, so the next IncreaseBet wraps and
// sets it anew.
void OstrelGlendorKenoBettingSystem::MaxBet() {
  std::fill(currentBets.begin(), currentBets.end(), maxBet);
  DisplayBet();
  OnBetChange();
  OnBetMaxPressed.Raise();
}

int OstrelGlendorKenoBettingSystem::GetCurrentBet() const { return currentBets.empty() ? 0 : currentBets.front(); }

int OstrelGlendorKenoBettingSystem::GetMaximumBet() const { return totalBoardCount * maxBet; }

int OstrelGlendorKenoBettingSystem::GetTotalBet() const { return std::accumulate(currentBets.begin(), currentBets.end(), 0); }

bool OstrelGlendorKenoBettingSystem::IsBetMax() const { return GetTotalBet() == GetMaximumBet(); }

void OstrelGlendorKenoBettingSystem::DisplayBet() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->SetBetLabel(GetTotalBet());
}

int OstrelGlendorKenoBettingSystem::GetBetAtIndex(int index) const {
  return index >= 0 && index < static_cast<int>(currentBets.size()) ? currentBets[static_cast<size_t>(index)] : 0;
}

// ---------------------------------------------------------------- the play bar

OstrelGlendorKenoPlayBar* OstrelGlendorKenoPlayBar::GetInstance() {
  return dynamic_cast<OstrelGlendorKenoPlayBar*>(KenoPlayBar::Instance());
}

void OstrelGlendorKenoPlayBar::SetupButtons() {
  KenoPlayBar::SetupButtons();
  // The listener tests this Ref at each press, so a press after the bar is gone does nothing.
  const Engine::Ref<OstrelGlendorKenoPlayBar> self(this);
  for (const auto& skip : skipButtons) {
    if (!skip) continue;
    skip->onClick.AddListener([self] {
      if (self) self->SkipButtonPressed();
    });
  }
  if (menuButton) {
    menuButton->onClick.AddListener([] {
      if (OstrelMenuManagement* strip = OstrelMenuManagement::Instance()) strip->Show(true);
    });
  }
}

// The buttons go first, so SKIP can be pressed once a round. The flag set here is what Skipping()
// reports to the roll-up methods below.
void OstrelGlendorKenoPlayBar::SkipButtonPressed() {
  ShowSkipButtons(false);
  if (OstrelGlendorKenoDrawAnimation* animation = OstrelGlendorKenoDrawAnimation::GetInstance()) {
    animation->SetSkippingAnimations(true);
  }
}

// In a scene without skip buttons QUICK PICK is left alone, since nothing takes its place.
void OstrelGlendorKenoPlayBar::ShowSkipButtons(bool shown) {
  for (const auto& skip : skipButtons) {
    if (skip) skip->gameObject()->SetActive(shown);
  }
  // SKIP stands in QUICK PICK's place, which is locked while the boards draw: put away under it, its label no
  // longer lies under SKIP's.
  if (quickPickButton && !skipButtons.empty()) quickPickButton->gameObject()->SetActive(!shown);
}

void OstrelGlendorKenoPlayBar::QuickPickButtonPressed() {
  // The last game is cleared before the base call starts new marks. While a quick pick is already
  // running the clearing is left out, so a second press does not disturb it.
  if (KenoGameStateManager::GetState() == GameState::Pick && !(KenoBoard::instance() != nullptr && KenoBoard::instance()->isQuickPicking)) {
    if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
  }
  KenoPlayBar::QuickPickButtonPressed();
}

void OstrelGlendorKenoPlayBar::EnablePlayBarButtons() {
  KenoPlayBar::EnablePlayBarButtons();
  ShowSkipButtons(false);
  if (menuButton) menuButton->interactable = true;
}

void OstrelGlendorKenoPlayBar::DisablePlayBarButtons() {
  KenoPlayBar::DisablePlayBarButtons();
  // SKIP follows the lock of the bar: locking shows it, and EnablePlayBarButtons puts it away
  // again.
  ShowSkipButtons(true);
  if (menuButton) menuButton->interactable = false;
}

void OstrelGlendorKenoPlayBar::BetOneButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->IncreaseBet(1);
  const KenoBoard* board = KenoBoard::instance();
  // QUICK PICK is opened only while spots may be marked and no quick pick is running.
  if (KenoGameStateManager::GetState() == GameState::Pick && !(board != nullptr && board->isQuickPicking)) EnableQuickPickButtons();
  OstrelGlendorKenoAudio::PlayBetOne();
}

void OstrelGlendorKenoPlayBar::BetMaxButtonPressed() {
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->MaxBet();
  const KenoBoard* board = KenoBoard::instance();
  if (KenoGameStateManager::GetState() == GameState::Pick && !(board != nullptr && board->isQuickPicking)) EnableQuickPickButtons();
  OstrelGlendorKenoAudio::PlayBetMax();
}

void OstrelGlendorKenoPlayBar::OnBetChanged(int bet) {
  (void)bet;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const KenoGame* game = KenoGame::Instance();
  const KenoBoard* board = KenoBoard::instance();
  // The quick pick's end sets ERASE and START from its marks.
  if (board != nullptr && board->isQuickPicking) {
    DisableEraseButton();
    DisableStartButton();
    return;
  }
  // Compared with the floor and not with 0, so a floor above 0 would not count as a bet.
  const bool betSet = betting != nullptr && betting->GetTotalBet() > betting->initialBet;
  const int picked = Marked();
  if (!betSet) {
    DisableQuickPickButtons();
    DisableEraseButton();
  } else {
    EnableQuickPickButtons();
    if (picked >= 1) {
      EnableEraseButton();
    } else {
      DisableEraseButton();
    }
  }
  // START needs a bet and enough marks. With a minimum of 2 and a total of 1, one mark opens ERASE
  // but leaves START locked; the second mark opens it.
  if (!betSet || picked < (game != nullptr ? game->minimumPicks : 2)) {
    DisableStartButton();
  } else {
    EnableStartButton();
  }
}

void OstrelGlendorKenoPlayBar::Rollup(int winnings) {
  KenoPlayBar::Rollup(winnings);
  // A skipped round lets nothing wait on the player.
  if (Skipping()) DisableJamButton();
}

void OstrelGlendorKenoPlayBar::RollupCredits(int totalWinnings) {
  KenoPlayBar::RollupCredits(totalWinnings);
  // The base call comes first; then the jam button is pressed in code, in the player's place, so
  // the count ends at once.
  if (Skipping()) JamButtonPressed();
}

// ---------------------------------------------------------------- the prompt

void OstrelGlendorKenoBetNag::Awake() {
  betNagText_ = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
  betNagTextFirstIndex = 0;
  betNagTextIndex = 0;
}

void OstrelGlendorKenoBetNag::Start() {
  CreateContent();
  StartFlash();
}

void OstrelGlendorKenoBetNag::OnEnable() {
  // The listeners hold a bare pointer to this object, so OnDisable must remove them by these
  // handles.
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  picks_ = KenoBoard::OnUpdatePicks.Add([this](int picks) { OnUpdatePicks(picks); });
}

void OstrelGlendorKenoBetNag::OnDisable() {
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  KenoBoard::OnUpdatePicks.Remove(picks_);
}

void OstrelGlendorKenoBetNag::OnBetChanged(int bet) {
  (void)bet;
  StopFlash();
  CreateContent();
  StartFlash();
}

// At or above the minimum the running prompt is left alone. Below it the prompt restarts, which
// covers the step between 0 and 1 mark, where MARK and CHANGE swap.
void OstrelGlendorKenoBetNag::OnUpdatePicks(int picks) {
  const KenoGame* game = KenoGame::Instance();
  if (picks >= (game != nullptr ? game->minimumPicks : 2)) return;
  StopFlash();
  CreateContent();
  StartFlash();
}

void OstrelGlendorKenoBetNag::CreateContent() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const bool atMaximum = betting != nullptr && betting->IsBetMax();
  // Starting at index 1 leaves out the credits message; the wrap in FlashRoutine returns to this
  // same index, so it stays out.
  betNagTextFirstIndex = betNagTextIndex = atMaximum ? 1 : 0;
  const int maximum = betting != nullptr ? betting->GetMaximumBet() : 0;
  // The list keeps three entries even when a format is empty, so the indexes hold their meaning.
  betNagTextContent = {
      nagMessageCredits.empty() ? std::string() : Engine::Invariant::Format(nagMessageCredits, maximum),
      nagMessagePick.empty() ? std::string() : Engine::Invariant::Format(nagMessagePick, Marked() > 0 ? "CHANGE" : "MARK"),
      nagMessageBet,
  };
  if (betNagText_) betNagText_->text = betNagTextContent[static_cast<size_t>(betNagTextIndex)];
}

void OstrelGlendorKenoBetNag::StartFlash() {
  // A rate of 0 or less means no blinking: the text set by CreateContent stays as it is.
  if (flashRate <= 0) return;
  StopFlash();
  // Set before the routine starts, because its loop runs only while this flag is true.
  isFlashing = true;
  if (betNagText_) betNagText_->SetEnabled(true);
  flashRoutine_ = StartRoutine(FlashRoutine(flashRate));
}

// Leaves the text hidden; StartFlash shows it again. The early return makes a second call
// harmless.
void OstrelGlendorKenoBetNag::StopFlash() {
  if (!isFlashing) return;
  StopRoutine(flashRoutine_);
  if (betNagText_) betNagText_->SetEnabled(false);
  isFlashing = false;
}

// Each pass waits one rate and flips the text, so a message takes two passes. At a rate of 1 the
// three messages take 6 seconds: 1 shown and 1 hidden for each.
Engine::Routine OstrelGlendorKenoBetNag::FlashRoutine(float rate) {
  while (isFlashing) {
    co_await Engine::Seconds(rate);
    if (!betNagText_) co_return;
    const bool shown = !betNagText_->enabled();
    betNagText_->SetEnabled(shown);
    if (shown) continue;
    // Hidden: the next message is loaded, so each shows for a whole blink.
    betNagText_->text = betNagTextContent[static_cast<size_t>(betNagTextIndex)];
    ++betNagTextIndex;
    // At the maximum bet the order is 1, 2, 1, 2; otherwise 0, 1, 2, 0.
    if (betNagTextIndex >= static_cast<int>(betNagTextContent.size())) betNagTextIndex = betNagTextFirstIndex;
  }
}

// ---------------------------------------------------------------- the sounds

OstrelGlendorKenoAudio* OstrelGlendorKenoAudio::GetInstance() { return dynamic_cast<OstrelGlendorKenoAudio*>(KenoAudio::Instance()); }

void OstrelGlendorKenoAudio::PlayBetOne() {
  if (OstrelGlendorKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->betOneClip);
}

void OstrelGlendorKenoAudio::PlayBetMax() {
  if (OstrelGlendorKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->betMaxClip);
}

Engine::AudioSource* OstrelGlendorKenoAudio::PlayBoardWin() {
  OstrelGlendorKenoAudio* audio = GetInstance();
  return audio != nullptr ? PlaySoundOnce(audio->boardWinClip) : nullptr;
}

// The index is the catch count less 1. A catch of 0 gives -1 and, like a count past the list,
// plays nothing.
void OstrelGlendorKenoAudio::PlayBoardWinClip(int index) {
  OstrelGlendorKenoAudio* audio = GetInstance();
  if (audio != nullptr && index >= 0 && index < static_cast<int>(audio->boardWinClips.size())) {
    PlaySoundOnce(audio->boardWinClips[static_cast<size_t>(index)]);
  }
}

void OstrelGlendorKenoAudio::PlayBoardWinAltClip(int index) {
  OstrelGlendorKenoAudio* audio = GetInstance();
  if (audio != nullptr && index >= 0 && index < static_cast<int>(audio->boardWinAltClips.size())) {
    PlaySoundOnce(audio->boardWinAltClips[static_cast<size_t>(index)]);
  }
}

}  // namespace Keno::Ostrel_Classic
