/*
 * Decides what the See Pays button opens, steps the pays window through the bets, switches the
 * help between its two modes and plays the feature's sounds. The round's state steers it: SeePays
 * and the help each test whether a deal is awaited. The pays window copies the current bet into
 * Bet on opening; each later step changes Bet first and then redraws marks, buttons and columns
 * from it. Opening the pays window pauses the round, and the help can do so too.
 */
#include "poker/games/heliorn/HeliornScreens.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/TableSounds.h"

namespace Poker::Heliorn {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;
using R = HandResultType;

// A missing source or an unset clip leaves everything as it was, so callers need not test for
// either. A second call on the same source replaces the clip set by the first.
void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const Engine::AudioClip& clip) {
  Engine::AudioSource* s = source.Get();
  if (s == nullptr || !clip) return;
  s->clip = clip;
  s->Play();
}
}  // namespace

// ---- the play screen

void HeliornPlayScreenInterfaceBehaviour::SeePays() {
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  } else {
    MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  }
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
  Audio::PlayButtonClick();
}

void HeliornPlayScreenInterfaceBehaviour::DisableMoreGamesButtons(float ignored) {
  // The base call must come first: it switches buttons off, and See Pays is switched back on after
  // it.
  PlayScreenInterfaceBehaviour::DisableMoreGamesButtons(ignored);
  if (Engine::Button* button = buttonSeePays.Get()) button->interactable = true;
}

void HeliornPlayScreenInterfaceBehaviour::Jam() {
  // The dealt-win wait: the roll-up has not begun yet.
  if (Audio::IsDealWinSoundPlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

// ---- the pays window

int HeliornScrollingSeePaysTable::Maximum() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->MaximumBetPerHand : 10;
}

void HeliornScrollingSeePaysTable::MarkAndButtons() {
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  // Bet 3 marks column n[2] = 2, bets 5 to 9 all mark column 3, and bet 10 marks column 4. The
  // clamp keeps the index inside the ten entries of n.
  ShowMark(n[static_cast<size_t>(std::clamp(Bet, 1, 10) - 1)], true);
  ShowButton(buttonBetUp, Bet != Maximum());
  ShowButton(buttonBetDown, Bet > 1);
}

void HeliornScrollingSeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // A hand with no bet yet opens at 1. The inner max keeps the upper bound from falling below the
  // lower one, which std::clamp requires.
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBet(0) : 1, 1, std::max(1, Maximum()));
  Manager::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  MarkAndButtons();
  UpdateColumnDisplay();
  ShowBet();
}

void HeliornScrollingSeePaysTable::BetUp() {
  // From 4 the step goes to 5, and from 5 straight to the maximum. A window opened at 7 also goes
  // up to the maximum.
  Bet = Bet < 5 ? Bet + 1 : Maximum();
  MarkAndButtons();
  Audio::PlayButtonClick();
  UpdateColumnDisplay();
  ShowBet();
}

void HeliornScrollingSeePaysTable::BetDown() {
  if (Bet <= 1) return;
  // Mirrors BetUp at the top: with a maximum of 10, 10 steps to 5 and then 5 to 4.
  Bet = Bet == Maximum() ? 5 : Bet - 1;
  MarkAndButtons();
  Audio::PlayButtonClick();
  UpdateColumnDisplay();
  ShowBet();
}

void HeliornScrollingSeePaysTable::UpdateColumnDisplay() {
  if (Bet >= Maximum()) return;
  // Bet 3 shows stakes 1 to 4 and bet 7 shows 4 to 7, so the column MarkAndButtons marks is the
  // one that shows the bet. A change to FirstStake needs a matching change to n.
  const int first = FirstStake(Bet);
  for (size_t c = 0; c < columnHeadings.size(); ++c) {
    if (Engine::Text* heading = columnHeadings[c].Get()) heading->text = std::to_string(first + static_cast<int>(c));
  }
  for (int k = 0; k < NumCategories; ++k) {
    for (int c = 0; c < 4; ++c) {
      // The texts lie row by row, four to a category: category 2, column 3 is entry 11. Entries
      // absent from the scene are skipped.
      const size_t i = static_cast<size_t>(k * 4 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text != nullptr) text->text = std::to_string(Pay(PayList[static_cast<size_t>(k)], first + c, false));
    }
  }
}

// ---- the help

void HeliornHelpScreen::Open(float) {
  bFlashState = true;
  bIsOpen = true;
  fNextFlashInterval = Engine::Time::time() + fHelpFlashInterval;
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    iPage = 0;
    ShowPage(0);
  } else if (inGameHelpPage) {
    inGameHelpPage->SetActive(true);
  } else {
    return;
  }
  PublicMessengerMessage<P::SollarinHideAds>::Broadcast(0);
  if (bPauseOnOpening) Manager::Pause();
}

void HeliornHelpScreen::ExitHelp() {
  // The state is read again on closing. Between hands the base class closes the paged help; during
  // a hand only the single in-game page is put away and the round resumed here.
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    HelpScreen::ExitHelp();
    return;
  }
  if (!inGameHelpPage) return;
  bIsOpen = false;
  PublicMessengerMessage<P::SollarinShowAds>::Broadcast(0);
  Audio::PlayButtonClick();
  Manager::Unpause();
  inGameHelpPage->SetActive(false);
}

// ---- the sounds

HeliornAudioManagerBehaviour* HeliornAudioManagerBehaviour::Instance() {
  // Null when the scene's manager is of another kind or there is none, so callers must test the
  // result.
  return dynamic_cast<HeliornAudioManagerBehaviour*>(Audio::Instance());
}

int HeliornAudioManagerBehaviour::EvalWinSlot(HandResultType result) { return EvalWinClipEntry(result); }

void HeliornAudioManagerBehaviour::PlayEvalWinSound(HandResultType result) {
  const int slot = EvalWinSlot(result);
  // A negative slot means no win and has its own clip; a slot past the end of the list plays
  // nothing.
  if (slot < 0) {
    PlayOn(evalWinSource, evalNoWinSound);
  } else if (static_cast<size_t>(slot) < evalWinSounds.size()) {
    PlayOn(evalWinSource, evalWinSounds[static_cast<size_t>(slot)]);
  }
}

void HeliornAudioManagerBehaviour::PlayBonusClip() {
  // Uses the second source, so it does not replace a pick or dealt-win clip, which share the
  // first.
  if (Source2 && bonusClip) PlayOn(Source2, bonusClip);
}

void HeliornAudioManagerBehaviour::HeliornPicked() { PlayOn(Source, heliornPicked); }

void HeliornAudioManagerBehaviour::PlayDealtWin() { PlayOn(Source, DealWinSound); }

}  // namespace Poker::Heliorn
