/*
 * Extends the base play screen with the spin button, its prompt, the bet reminder and a win
 * count-up of its own. Bet, deal and roll-up events all end in ShowNag, most of them after
 * comparing the total bet with maxBet, which OnPaytableSet works out. A draw enters the Drawing
 * state at once or from a routine that first waits for a sound. ManualRollup and Jam share
 * RollingUp: the count runs while it is set, and a jam ends it by clearing it.
 */
#include "poker/games/fendrix/FendrixPlayScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrix/FendrixAudioManager.h"

namespace Poker::Fendrix {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;
}  // namespace

FendrixPlayScreen* FendrixPlayScreen::Instance() {
  return dynamic_cast<FendrixPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

// ---- set-up ----------------------------------------------------------------------------------------------------

void FendrixPlayScreen::OnStart() {
  if (Engine::GameObject* label = WheelWinLabel.Get()) label->SetActive(false);
  if (Engine::Button* button = spinButton.Get()) button->onClick.AddListener([this] { SpinButtonClicked(); });
  ActivatePressToSpin(false);
}

void FendrixPlayScreen::LayerJamButton() {
  PlayScreenInterfaceBehaviour::LayerJamButton();
  // Done after the base call so that index 0, the first place among its siblings, is where the
  // spin button ends up whatever the base layering did.
  if (Engine::Button* button = spinButton.Get()) button->gameObject()->SetSiblingIndex(0);
}

void FendrixPlayScreen::CreateWinMoneySprites() {
  Engine::GameObject* parent = winNumberParent.Get();
  // The win image's object is only a fallback for an unset parent; with neither present, null is
  // passed on.
  if (parent == nullptr && winImage) parent = winImage->gameObject();
  MakeWinMoneySprites(parent);
}

void FendrixPlayScreen::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
}

void FendrixPlayScreen::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  if (const BettingSystem* bets = BettingSystem::GetInstance()) {
    // With a maximum of 6 including the bonus and 3 hands, this gives 18 and the text reads "Play
    // 18 CREDITS". Without a betting system maxBet keeps its earlier value, 0 at first.
    maxBet = bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable();
  }
  if (Engine::Text* text = handBetNagText.Get()) text->text = "Play " + std::to_string(maxBet) + " CREDITS";
}

// ---- the spin button and its prompt ----------------------------------------------------------------------------

void FendrixPlayScreen::SpinButtonClicked() { PublicMessengerMessage<P::FendrixSpinButtonClicked>::Broadcast(true); }

void FendrixPlayScreen::ActivatePressToSpin(bool active) {
  for (const Engine::Ref<Engine::Image>& image : pressToSpinSprites) {
    if (Engine::Image* prompt = image.Get()) prompt->gameObject()->SetActive(active);
  }
}

void FendrixPlayScreen::SetPressToSpinAlpha(bool full) {
  for (const Engine::Ref<Engine::Image>& image : pressToSpinSprites) {
    if (Engine::Image* prompt = image.Get()) prompt->color = full ? Engine::Color::white() : kPromptDimmed;
  }
}

// ---- the bet-max reminder --------------------------------------------------------------------------------------

void FendrixPlayScreen::ShowNag(bool shown) {
  if (Engine::GameObject* nag = handBetNag.Get()) nag->SetActive(shown);
}

void FendrixPlayScreen::SetTotalBet(int32_t total) {
  if (!handBetNag) return;
  // The state test means a bet change outside the wait for the deal hides the reminder rather than
  // showing it. With maxBet 18, a total of 15 shows it while waiting and 18 hides it.
  ShowNag(Manager::GetState() == GameStateType::WaitingForDeal && total != maxBet);
}

// Asks the manager for the total because its callers receive no bet. It does not test the game
// state, so it belongs at moments when betting is open again, such as the end of a roll-up or the
// deal button's return.
void FendrixPlayScreen::CheckOnBetMaxNag() {
  if (!handBetNag) return;
  ShowNag(Manager::GetTotalBet() != maxBet);
}

void FendrixPlayScreen::OnDeal(float) { ShowNag(false); }

void FendrixPlayScreen::RollUpFinished(float) { CheckOnBetMaxNag(); }

void FendrixPlayScreen::EnableDealButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  CheckOnBetMaxNag();
}

void FendrixPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  // Clears the reminder before the count starts; a zero win leaves it as it is. RollUpFinished
  // decides afresh afterwards.
  if (info.Win > 0) ShowNag(false);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

// ---- the round's controls --------------------------------------------------------------------------------------

void FendrixPlayScreen::Deal() {
  Audio::PlayButtonClick();
  PlayScreenInterfaceBehaviour::Deal();
  ShowNag(false);
}

void FendrixPlayScreen::ReallyDraw(float) {
  Audio::PlayButtonClick();
  // Disabled before the branch, since the sound routine can hold back the state change for many
  // frames and the button would otherwise stay pressable meanwhile.
  if (buttonDraw) buttonDraw->interactable = false;
  const DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  // Only hand 0 is tested: it must have a result and all its cards held. A dealt pair with two
  // cards held therefore draws at once.
  if (hand0 != nullptr && hand0->GetResult() != HandResultType::Nothing && hand0->AreAllCardsHeld()) {
    StartRoutine(WaitForDealtWinnerSoundAndDraw());
  } else {
    Manager::SetState(GameStateType::Drawing);
  }
}

Engine::Routine FendrixPlayScreen::WaitForDealtWinnerSoundAndDraw() {
  // Without this game's audio manager the wait is skipped, yet the state below is still set, so
  // the round goes on either way.
  if (FendrixAudioManager* audio = FendrixAudioManager::Instance()) {
    audio->PlayDealtWin();
    while (audio->IsDealtWinPlaying()) co_await Engine::NextFrame();
  }
  Manager::SetState(GameStateType::Drawing);
}

void FendrixPlayScreen::Jam() {
  Engine::Log::Info("Jam");
  Audio::SkipRollUpSound();
  // Ends a running ManualRollup: its loop sees the cleared flag at its next wake and jumps to the
  // final amount.
  RollingUp = false;
  MessengerMessage<M::JamRollup>::Broadcast(true);
}

// ---- the wheel's own count-up ----------------------------------------------------------------------------------

Engine::Routine FendrixPlayScreen::ManualRollup(int32_t startCash, int32_t finishCash, float time) {
  if (Engine::GameObject* label = WheelWinLabel.Get()) label->SetActive(true);
  float elapsed = 0;
  RollingUp = true;
  while (RollingUp && elapsed < time) {
    elapsed += Engine::Time::deltaTime();
    const float t = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
    // Linear between the two amounts: from 100 to 300 over 2 seconds, 0.5 seconds in gives t =
    // 0.25 and shows 150. The clamp on t keeps a long last frame from overshooting.
    const int value = static_cast<int>(static_cast<float>(startCash) + static_cast<float>(finishCash - startCash) * t);
    ShowWinMoneyLabel(std::min(value, finishCash));
    co_await Engine::NextFrame();
  }
  // Shows the exact total after a full run, after a jam, and when time is zero and the loop never
  // runs.
  ShowWinMoneyLabel(finishCash);
  // A count that ran its time is over as much as a jammed one: the wheel's sequence and the next round wait on
  // RollingUp, which would otherwise stay set until a later roll-up cleared it.
  RollingUp = false;
}

}  // namespace Poker::Fendrix
