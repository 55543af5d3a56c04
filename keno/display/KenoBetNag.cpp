/*
 * Prompts the player for the next step of a ticket by flashing a text in turn with an optional
 * banner. Events from the state manager, betting system, board and play bar reach the On handlers,
 * which choose a State. UpdateState records it, UpdateText turns it into words, and StartFlash
 * runs the AltFlash routine that swaps the two pictures. A credit refusal bypasses the states: it
 * overwrites the text and sets refusalShown_, which the next UpdateText clears.
 */
#include "keno/display/KenoBetNag.h"

#include "engine/core/Str.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBoard.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Classic {

namespace {

int CurrentBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

// Chooses between the two wordings of the PreBet and Bet prompts by the game state that came
// before the present one.
bool RightAfterARound() {
  const GameState prior = KenoGameStateManager::GetPrior();
  return prior == GameState::CollectWinnings || prior == GameState::ServerConnection;
}

}  // namespace

std::string KenoBetNag::WithNumber(std::string text, int number) {
  // Replaces the first "{0}" only: "Mark {0} more" with 2 becomes "Mark 2 more". A text without
  // the marker comes back unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

// ---------------------------------------------------------------- states

void KenoBetNag::UpdateState(State newState) {
  // A repeated state would only restart the flash, so it is dropped, unless a refusal covers the
  // prompt and has to be replaced.
  if (newState == currentState_ && !refusalShown_) return;
  priorState_ = currentState_;
  currentState_ = newState;
  UpdateText();
}

void KenoBetNag::UpdateText() {
  refusalShown_ = false;
  const bool afterRound = RightAfterARound();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const bool betMax = betting != nullptr && betting->IsBetMax();
  const std::string* shown = nullptr;
  bool append = false;
  switch (currentState_) {
    case State::PreBet:
      shown = afterRound ? &preBetTextRD : &preBetText;
      append = afterRound ? appendPreBetTextRD : appendPreBetText;
      break;
    case State::Bet:
      shown = afterRound ? &betTextRD : &betText;
      append = afterRound ? appendBetTextRD : appendBetText;
      break;
    case State::Pick: shown = &pickText, append = appendPickText; break;
    case State::PickMinSpots: {
      shown = &pickMinSpotsReachedText, append = appendPickMinSpotsReachedText;
      const KenoGame* game = KenoGame::Instance();
      const KenoBoard* board = KenoBoard::instance();
      if (!pickMoreSpotsText.empty() && game != nullptr && board != nullptr) {
        // With a minimum of 2 and 1 spot marked the number is 1. The result is kept in a member
        // because shown points to it after this block has ended.
        moreSpotsText_ = WithNumber(pickMoreSpotsText, game->minimumPicks - board->numPicked);
        shown = &moreSpotsText_;
      }
      break;
    }
    case State::PickMaxSpots: shown = &pickMaxSpotsReachedText, append = appendPickMaxSpotsReachedText; break;
    case State::Game:
      if (text_) text_->text = gameText;
      StopFlash();
      return;
  }
  // A state without a case above leaves the pointer null, and the nag goes blank.
  if (shown == nullptr) {
    if (text_) text_->text.clear();
    StopFlash();
    return;
  }
  if (text_) text_->text = *shown + (append && !betMax ? appendText : std::string());
  StartFlash();
}

// ---------------------------------------------------------------- flashing

void KenoBetNag::SetBannerPicture(bool on) {
  if (!alternatingBetNag) return;
  // Switches the graphics and not the object, so the flash can hide the banner without touching
  // the active flag that StopFlash and the max-bet rule use.
  for (Engine::Graphic* graphic : alternatingBetNag->GetComponentsInChildren<Engine::Graphic>(true)) graphic->SetEnabled(on);
}

void KenoBetNag::SetTextShown(bool on) {
  if (text_) text_->SetEnabled(on);
}

bool KenoBetNag::TextShown() const { return text_ && text_->enabled(); }

void KenoBetNag::StartFlash() {
  // A rate of zero or less means a steady text: nothing is started.
  if (flashRate <= 0) return;
  // Ends a running routine first; two at once would both toggle the same text.
  StopFlash();
  IsFlashing = true;
  SetTextShown(true);
  SetBannerPicture(false);
  if (alternatingBetNag && BannerAllowed()) alternatingBetNag->SetActive(true);
  flashRoutine_ = StartRoutine(AltFlash(flashRate));
}

Engine::Routine KenoBetNag::AltFlash(float rate) {
  while (IsFlashing) {
    Flash();
    co_await Engine::Seconds(rate);
  }
}

void KenoBetNag::Flash() {
  // The text's own enabled flag is the memory of the phase. StartFlash leaves the text on, so the
  // first call turns to the banner; at a rate of 0.5 a full cycle takes one second.
  const bool textOn = !TextShown();
  SetTextShown(textOn);
  SetBannerPicture(!textOn);
}

void KenoBetNag::StopFlash() {
  if (!IsFlashing) return;
  StopRoutine(flashRoutine_);
  IsFlashing = false;
  if (alternatingBetNag) alternatingBetNag->SetActive(false);
  SetTextShown(false);
}

// ---------------------------------------------------------------- the round's events

void KenoBetNag::OnGameStateBegins(GameState state) {
  if (state == GameState::Pick) {
    UpdateState(State::PreBet);
    SetBannerPicture(true);
    // UpdateState does nothing if the prompt was already PreBet, yet the state before this one may
    // now call for the other wording, so the text is chosen again.
    UpdateText();
  } else if (state == GameState::Draw) {
    UpdateState(State::Game);
    UpdateText();
  } else {
    UpdateText();
  }
}

void KenoBetNag::OnBetChanged(int bet) {
  if (bet <= 0) return;
  if (disableBannerOnMaxBet) {
    // Each new bet lifts the max-bet hiding, then a bet equal to maxBet puts it back. With a
    // maxBet of 4, a bet of 3 shows the banner and 4 hides it. This is settled before UpdateState,
    // which may start a new flash.
    if (bannerDisabled_ && alternatingBetNag) alternatingBetNag->SetActive(true);
    bannerDisabled_ = false;
    const KenoBettingSystem* betting = KenoBettingSystem::instance();
    if (betting != nullptr && bet == betting->maxBet) OnBetMaxPressed();
  }
  UpdateState(State::Bet);
}

void KenoBetNag::OnBetMaxPressed() {
  if (!disableBannerOnMaxBet) return;
  if (alternatingBetNag) alternatingBetNag->SetActive(false);
  bannerDisabled_ = true;
}

void KenoBetNag::OnPick(int numPicks) {
  // Marks do not change the prompt before a bet is placed, nor while a quick pick is placing them.
  if (quickPickActive_ || CurrentBet() <= 0) return;
  const KenoGame* game = KenoGame::Instance();
  const int maximum = game != nullptr ? game->maximumPicks : 10;
  const int minimum = game != nullptr ? game->minimumPicks : 2;
  // With limits of 2 and 10, a count of 0 or 1 asks for more spots, 2 to 9 gives the Pick prompt
  // and 10 the maximum one.
  if (numPicks == maximum) {
    UpdateState(State::PickMaxSpots);
  } else if (numPicks < minimum) {
    // Read before UpdateState changes currentState_. On first entry UpdateState writes the number
    // itself; on a repeat it returns early and the old number would stay.
    const bool counting = currentState_ == State::PickMinSpots && !pickMoreSpotsText.empty();
    UpdateState(State::PickMinSpots);
    // The count of spots still to mark changes with every mark.
    if (counting) UpdateText();
  } else {
    UpdateState(State::Pick);
  }
}

void KenoBetNag::OnQuickpickBegan() {
  StopFlash();
  quickPickActive_ = true;
}

void KenoBetNag::OnQuickpickEnded() {
  // Must be cleared before OnPick, which returns at once while it is set; the final count then
  // chooses one prompt for the whole quick pick.
  quickPickActive_ = false;
  const KenoBoard* board = KenoBoard::instance();
  OnPick(board != nullptr ? board->numPicked : 0);
}

void KenoBetNag::OnCreditsInsufficient(int cost) {
  if (insufficientCreditsText.empty() || !text_) return;
  // Written straight to the text with currentState_ left alone, so UpdateText can bring the
  // earlier prompt back.
  text_->text = WithNumber(insufficientCreditsText, cost);
  refusalShown_ = true;
  refusedCost_ = cost;
  StartFlash();
}

// ---------------------------------------------------------------- lifecycle

void KenoBetNag::Awake() {
  text_ = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
  if (alternatingBetNag) alternatingBetNag->SetActive(false);
}

void KenoBetNag::Start() { StartFlash(); }

void KenoBetNag::OnEnable() {
  // Through the virtual slots, so a variant's override is what listens.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  picks_ = KenoBoard::OnUpdatePicks.Add([this](int picks) { OnPick(picks); });
  betMax_ = KenoBettingSystem::OnBetMaxPressed.Add([this] { OnBetMaxPressed(); });
  quickBegan_ = KenoPlayBar::OnQuickpickBegan.Add([this] { OnQuickpickBegan(); });
  quickEnded_ = KenoPlayBar::OnQuickpickEnded.Add([this] { OnQuickpickEnded(); });
  creditsRefused_ = KenoGameStateManager::OnCreditsInsufficient.Add([this](int cost) { OnCreditsInsufficient(cost); });
  // A refill that covers the refused bet answers the refusal: the prompt goes back to what the ticket asks.
  creditsChanged_ = KenoGameStateManager::OnUpdateCredits.Add([this](int credits) {
    // After a refused cost of 20, credits of 15 keep the refusal on screen and 20 remove it.
    if (refusalShown_ && credits >= refusedCost_) UpdateText();
  });
}

// Every Add in OnEnable needs its Remove here: the handlers capture this, and one left behind
// would still be called on a disabled or destroyed nag.
void KenoBetNag::OnDisable() {
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  KenoBoard::OnUpdatePicks.Remove(picks_);
  KenoBettingSystem::OnBetMaxPressed.Remove(betMax_);
  KenoPlayBar::OnQuickpickBegan.Remove(quickBegan_);
  KenoPlayBar::OnQuickpickEnded.Remove(quickEnded_);
  KenoGameStateManager::OnCreditsInsufficient.Remove(creditsRefused_);
  KenoGameStateManager::OnUpdateCredits.Remove(creditsChanged_);
}

}  // namespace Keno::Classic
