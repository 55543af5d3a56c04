/*
 * Chooses the line of the flashing prompt from the current state, the view shown and the state the
 * game came from, and starts or stops the flash to match. Bet changes and card switches settle on
 * a state and hand it to UpdateState, which records it and has UpdateText write the line. Bets and
 * marks are read afresh from the betting system and the card manager, so the prompt follows their
 * values at the moment of the call.
 */
#include "keno/games/yendrick/YendrickKenoBetNag.h"

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

namespace {

// A missing card manager counts as the overview, so a false result also tells the caller that the
// manager exists.
bool InOverview() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  return cards == nullptr || cards->ActiveIndex == -1;
}

// Looks at the state the game has left, not the one it is in. The answer selects the RD texts for
// PreBet and for Bet on a card; Bet in the overview goes by CanStartRound instead.
bool RightAfterARound() {
  const GameState prior = KenoGameStateManager::GetPrior();
  return prior == GameState::CollectWinnings || prior == GameState::ServerConnection;
}

}  // namespace

YendrickKenoBetNag* YendrickKenoBetNag::Instance() { return Engine::InstanceSlot<YendrickKenoBetNag>::Get(); }

// ---------------------------------------------------------------- states

void YendrickKenoBetNag::UpdateState(State newState) {
  // The old state is saved before it is overwritten, and UpdateText comes last because it reads
  // currentState_. Setting the same state twice leaves both fields equal.
  priorState_ = currentState_;
  currentState_ = newState;
  UpdateText();
}

void YendrickKenoBetNag::UpdateText() {
  refusalShown_ = false;
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  const bool afterRound = RightAfterARound();
  // Null means no flashing prompt: Game then shows gameText without a flash, and a state the
  // switch does not name shows no text.
  const std::string* shown = nullptr;
  bool append = false;
  switch (currentState_) {
    case State::PreBet:
      shown = afterRound ? &preBetTextRD : &preBetText;
      append = afterRound ? appendPreBetTextRD : appendPreBetText;
      break;
    case State::Bet:
      if (InOverview()) {
        const bool canStart = betting != nullptr && betting->CanStartRound();
        shown = canStart ? &betTextBoardRD : &betTextBoard;
        append = canStart ? appendBetTextBoardRD : appendBetTextBoard;
      } else {
        shown = afterRound ? &betTextRD : &betText;
        append = afterRound ? appendBetTextRD : appendBetText;
      }
      break;
    case State::Pick: shown = &pickText, append = appendPickText; break;
    case State::PickMinSpots: shown = &pickMinSpotsReachedText, append = appendPickMinSpotsReachedText; break;
    case State::PickMaxSpots: shown = &pickMaxSpotsReachedText, append = appendPickMaxSpotsReachedText; break;
    case State::Game: break;
  }
  if (shown == nullptr) {
    if (text_) text_->text = currentState_ == State::Game ? gameText : std::string();
    StopFlash();
    return;
  }
  // IsBetMax looks at one card's bet even in the overview, where it is the card last shown. With
  // maxBet 4 and that card at 4, appendText is left off although the total may be lower.
  const bool betMax = betting != nullptr && betting->IsBetMax();
  if (text_) text_->text = *shown + (append && !betMax ? appendText : std::string());
  StartFlash();
}

// ---------------------------------------------------------------- the bets and the cards

void YendrickKenoBetNag::OnBetChanged(int bet) {
  (void)bet;
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  if (betting == nullptr) return;
  // The argument is ignored and the bet read again for the view shown. At 0 or less the prompt and
  // the banner stay as they are.
  const int relevant = InOverview() ? betting->GetTotalBet() : betting->GetCurrentBet();
  if (relevant <= 0) return;
  if (!betting->IsTotalMax() && alternatingBetNag && !betMaxImage.empty()) {
    if (auto* image = alternatingBetNag->GetComponent<Engine::Image>()) image->SetSprite(betMaxImage);
  }
  if (disableBannerOnMaxBet) {
    // The banner comes back only if this class hid it. The flag is cleared before the maximum is
    // tested, so a total still at the maximum hides the banner again and a lower one leaves it
    // showing.
    if (bannerDisabled_ && alternatingBetNag) alternatingBetNag->SetActive(true);
    bannerDisabled_ = false;
    if (betting->IsTotalMax()) OnBetMaxPressed();
  }
  UpdateState(State::Bet);
}

// Bet max on one card need not reach the total maximum: with four cards and maxBet 4 the banner
// goes only at a total of 16.
void YendrickKenoBetNag::OnBetMaxPressed() {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  if (betting == nullptr || !betting->IsTotalMax() || !disableBannerOnMaxBet) return;
  if (alternatingBetNag) alternatingBetNag->SetActive(false);
  bannerDisabled_ = true;
}

void YendrickKenoBetNag::OnCardSwitched() {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (betting == nullptr || cards == nullptr) return;
  if (InOverview()) {
    UpdateState(betting->GetTotalBet() >= 1 ? State::Bet : State::PreBet);
    return;
  }
  if (betting->GetCurrentBet() < 1) {
    UpdateState(State::PreBet);
    return;
  }
  const YendrickKenoCard* card = cards->ActiveCard.Get();
  const KenoGame* game = KenoGame::Instance();
  const int minimum = game != nullptr ? game->minimumPicks : 2;
  // A card with a bet and enough marks sets no state here, so the prompt already showing stays.
  if (card == nullptr || card->Picks < minimum) UpdateState(State::PickMinSpots);
}

// ---------------------------------------------------------------- lifecycle

void YendrickKenoBetNag::Awake() {
  KenoBetNag::Awake();
  Engine::InstanceSlot<YendrickKenoBetNag>::Set(this);
}

void YendrickKenoBetNag::Start() {
  KenoBetNag::Start();
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  // The number is put into appendText itself, so the maximum is fixed from here on. It is the bet
  // list's size times maxBet, and the betting system fills that list in its Awake; asked before
  // that, it would be 0.
  appendText = WithNumber(appendText, betting != nullptr ? betting->GetMaximumBet() : 0);
  UpdateText();
}

void YendrickKenoBetNag::OnEnable() {
  // The engine prompt's subscriptions (the state machine, bets, bet max, quick picks, refused credits), then the
  // cards'; the engine board never raises a mark of its own in this family.
  KenoBetNag::OnEnable();
  // The handlers capture this, so the handles are kept for OnDisable to remove them.
  cardSwitched_ = YendrickKenoCardManager::OnCardSwitched.Add([this] { OnCardSwitched(); });
  cardPicked_ = YendrickKenoCardManager::OnCardValuePicked.Add([this](int picks) { OnPick(picks); });
}

void YendrickKenoBetNag::OnDisable() {
  KenoBetNag::OnDisable();
  YendrickKenoCardManager::OnCardSwitched.Remove(cardSwitched_);
  YendrickKenoCardManager::OnCardValuePicked.Remove(cardPicked_);
}

void YendrickKenoBetNag::OnDestroy() { Engine::InstanceSlot<YendrickKenoBetNag>::Release(this); }

}  // namespace Keno::Yendrick
