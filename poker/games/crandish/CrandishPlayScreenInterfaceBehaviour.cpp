/*
 * Runs the play screen's buttons, bet nag, win meter and credit display. Deal and Draw move the
 * round's state, and the dealing that follows reports totals to RollUpWinnings, which counts them
 * up frame by frame. Three flags tie the parts together: RollingUp keeps the count's loop alive,
 * canJam says whether it may be cut short, and rollupComplete keeps the jam button from coming
 * back after the count. In a bonus round the draw button also waits until DisplaysBusy reports
 * that swaps, counts, win sounds and sliding plates are over.
 */
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/CreditMath.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishDealingSystem.h"
#include "poker/games/crandish/CrandishSplitHandInterfaceBehaviour.h"

namespace Poker::Crandish {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

bool BonusOn() {
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  return manager != nullptr && manager->IsBonusActive();
}

bool SwapRunning() {
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  return manager != nullptr && manager->IsSwappingHands();
}

}  // namespace

CrandishPlayScreenInterfaceBehaviour* CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance() {
  // Gives null when the current play screen is of another type, so callers have to test the
  // result.
  return dynamic_cast<CrandishPlayScreenInterfaceBehaviour*>(GetInstance());
}

// ---- start and layout ------------------------------------------------------------------------------------------

void CrandishPlayScreenInterfaceBehaviour::OnStart() {
  if (betNagAnimator) betNagAnimator->Play("DefaultBlank");
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (int i = 0; i < 3; ++i) {
      Hand* hand = dealer->GetHand(i);
      // A missing hand or a view of another type leaves null here, which is why the loops over
      // handInterfaces test each entry.
      handInterfaces[static_cast<size_t>(i)] =
          hand != nullptr ? dynamic_cast<CrandishSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    }
  }
  if (dealInactiveGraphics) dealInactiveGraphics->SetAsFirstSibling();
}

void CrandishPlayScreenInterfaceBehaviour::LayerJamButton() {
  if (buttonDeal) buttonDeal->gameObject()->SetSiblingIndex(0);
  if (buttonJam) buttonJam->gameObject()->SetSiblingIndex(1);
  if (buttonDraw) buttonDraw->gameObject()->SetSiblingIndex(2);
}

// ---- the bet nag -----------------------------------------------------------------------------------------------

void CrandishPlayScreenInterfaceBehaviour::SetBetMax(bool betMax) {
  // Stored before the nag is touched, because NagLoopAfterIntro reads it after its pause to learn
  // whether the nag is still wanted.
  isBetMax = betMax;
  if (betMax) {
    SwitchOffBetNag();
    return;
  }
  PlayBetNagIntro();
  if (CrandishBonusManager* manager = CrandishBonusManager::GetInstance()) manager->HideAllLeftAnimators();
}

void CrandishPlayScreenInterfaceBehaviour::PlayBetNagIntro() {
  if (!betNagAnimator) return;
  betNagAnimator->gameObject()->SetActive(true);
  betNagAnimator->SetEnabled(true);
  betNagAnimator->Play("NagIntro");
  StartRoutine(NagLoopAfterIntro());
}

Engine::Routine CrandishPlayScreenInterfaceBehaviour::NagLoopAfterIntro() {
  co_await Engine::Seconds(kNagLoopAfter);
  // The bet may have reached the maximum during the pause; without this test the loop would be
  // started on a nag that was already switched off.
  if (!isBetMax) PlayBetNagLoop();
}

void CrandishPlayScreenInterfaceBehaviour::PlayBetNagLoop() {
  if (betNagAnimator) betNagAnimator->Play("NagLoop");
}

void CrandishPlayScreenInterfaceBehaviour::SwitchOffBetNag() {
  if (!betNagAnimator) return;
  betNagAnimator->SetEnabled(false);
  betNagAnimator->gameObject()->SetActive(false);
}

// ---- buttons ---------------------------------------------------------------------------------------------------

void CrandishPlayScreenInterfaceBehaviour::Deal() {
  if (!bInitialized) return;
  const GameStateType state = Manager::GetState();
  if (state != GameStateType::WaitingForDeal) {
    Engine::Log::Info("GameMode is :", NameOf(state));
    return;
  }
  // SetJamButtonEnabled does nothing while this is true, so a flag left over from the last round
  // would keep the jam button away in this one.
  rollupComplete = false;
  // Too few credits end the press here, with the state still WaitingForDeal and the button still
  // live.
  if (Manager::GetCash() < Manager::GetTotalBet()) return;
  SetInteractable(buttonDeal, false);
  Manager::SetState(GameStateType::Dealing);
  PublicMessengerMessage<P::SollarinDeal>::Broadcast(0.0f);
}

void CrandishPlayScreenInterfaceBehaviour::Draw() {
  Engine::Log::Info("Draw Clicked");
  // Hands still changing places must not be drawn to, so the press is dropped, not queued.
  if (SwapRunning()) {
    Engine::Log::Info("Still swapping tho");
    return;
  }
  const GameStateType state = Manager::GetState();
  DealingSystem* dealer = DealingSystem::GetInstance();
  // One button serves two presses: the first starts the draw if the dealer agrees, and a press
  // during Drawing finishes the remaining cards at once.
  if (state == GameStateType::WaitingForDraw && dealer != nullptr && dealer->ContinueDraw()) {
    ReallyDraw(0);
  } else if (state == GameStateType::Drawing) {
    JamDraw();
  }
}

void CrandishPlayScreenInterfaceBehaviour::ReallyDraw(float) {
  Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  Manager::SetState(GameStateType::Drawing);
}

void CrandishPlayScreenInterfaceBehaviour::JamDraw() {
  SetInteractable(buttonDraw, false);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->FinishDrawingInstantly();
}

void CrandishPlayScreenInterfaceBehaviour::EnableDealButton(float) {
  canJam = false;
  if (!buttonDeal) return;
  SetInteractable(buttonDeal, true);
  SetShown(buttonDeal, true);
  SetInteractable(buttonDraw, false);
  SetShown(buttonDraw, false);
  // The two state flags record what the buttons should be, so that RestoreAllControls can bring
  // the same choice back later.
  DrawButtonState = false;
  DealButtonState = true;
}

bool CrandishPlayScreenInterfaceBehaviour::DisplaysBusy() const {
  if (SwapRunning() || dealRollingUp) return true;
  if (CrandishAudioManager* audio = CrandishAudioManager::Current(); audio != nullptr && audio->IsWinSourcePlaying()) return true;
  return std::any_of(handInterfaces.begin(), handInterfaces.end(),
                     [](const auto& view) { return view && view->IsSlidingDrawIndicator(); });
}

void CrandishPlayScreenInterfaceBehaviour::ShowDrawHideDeal() {
  Engine::Log::Info("Enable Draw Button");
  SetInteractable(buttonDeal, false);
  SetShown(buttonDeal, false);
  SetInteractable(buttonDraw, true);
  SetShown(buttonDraw, true);
  DrawButtonState = true;
  DealButtonState = false;
}

void CrandishPlayScreenInterfaceBehaviour::EnableDrawButton(float) {
  if (BonusOn()) {
    // A dealt win goes through the waiting routine even if nothing is busy at this moment, so the
    // kDrawAfter pause still separates it from the draw button.
    const bool dealtResult = std::any_of(handInterfaces.begin(), handInterfaces.end(), [](const auto& view) {
      return view && view->GetDealResult() != HandResultType::Nothing;
    });
    if (dealtResult || DisplaysBusy()) {
      StartRoutine(WaitToEnableDrawButton());
      return;
    }
  }
  if (buttonDraw) ShowDrawHideDeal();
}

Engine::Routine CrandishPlayScreenInterfaceBehaviour::WaitToEnableDrawButton() {
  Engine::Log::Info("Wait to enable draw button");
  while (DisplaysBusy()) co_await Engine::NextFrame();
  co_await Engine::Seconds(kDrawAfter);
  if (!buttonDraw) co_return;
  // Set before the button appears: from here on SetJamButtonEnabled returns early and can't hide
  // the draw button again.
  rollupComplete = true;
  ShowDrawHideDeal();
  SetJamButtonDisabled(0);
}

void CrandishPlayScreenInterfaceBehaviour::RestoreAllControls() {
  Engine::Log::Info("RestoreAllControls");
  SetInteractable(buttonDraw, DrawButtonState);
  SetInteractable(buttonDeal, DealButtonState);
  SetInteractable(buttonJam, JamButtonState);
  SetInteractable(buttonSpeed, SpeedButtonState);
  SetInteractable(buttonVolume, VolumeButtonState);
  // Between rounds this button comes back on even if its remembered state was off.
  if (Manager::GetState() == GameStateType::WaitingForDeal) MoreGamesButtonState = true;
  SetInteractable(buttonMoreGames, MoreGamesButtonState);
  SetInteractable(buttonSeePays, SeePaysButtonState);
  SetInteractable(buttonBigMoreGames, BigMoreGamesButtonState);
  // The pick button is only ever switched off here; a remembered true leaves it as it is.
  if (!PickButtonState) SetInteractable(buttonPick, false);
}

// ---- jam -------------------------------------------------------------------------------------------------------

void CrandishPlayScreenInterfaceBehaviour::JamRollup() {
  if (!RollingUp) return;
  Engine::Log::Info("Jamming on Deal");
  PlayScreenInterfaceBehaviour::Jam();
}

void CrandishPlayScreenInterfaceBehaviour::Jam() {
  // In a bonus round a jam needs canJam, except at WaitingForDraw. Outside it, jams are always let
  // through.
  if (BonusOn() && !canJam && Manager::GetState() != GameStateType::WaitingForDraw) return;
  PlayScreenInterfaceBehaviour::Jam();
  Engine::Log::Info("Jamming on Draw");
  canJam = false;
  // Ends the count by its loop condition, not by stopping the routine: its closing steps still run
  // and write the full win and credits.
  RollingUp = false;
  if (CrandishAudioManager* audio = CrandishAudioManager::Current()) audio->StopCoinShower();
}

void CrandishPlayScreenInterfaceBehaviour::SetJamButtonEnabled(float) {
  if (rollupComplete) return;
  // Before jamming is allowed the button is shown but dead, and the deal and draw buttons are left
  // alone; only a live jam button replaces them.
  if (!canJam) {
    SetShown(buttonJam, true);
    SetInteractable(buttonJam, false);
    return;
  }
  if (!buttonJam) return;
  Engine::Log::Info("Jam enabled");
  SetShown(buttonJam, true);
  SetInteractable(buttonJam, true);
  SetShown(buttonDeal, false);
  SetShown(buttonDraw, false);
}

void CrandishPlayScreenInterfaceBehaviour::SetJamButtonDisabled(float) {
  if (!buttonJam) return;
  Engine::Log::Info("Jam Disabled");
  SetInteractable(buttonJam, false);
  SetShown(buttonJam, false);
}

// ---- roll-up and credits ---------------------------------------------------------------------------------------

void CrandishPlayScreenInterfaceBehaviour::SetNoRollup() {
  Engine::Log::Info("Set No Rollup");
  // Marks the count as done though none ran, which keeps later calls from showing the jam button.
  rollupComplete = true;
}

bool CrandishPlayScreenInterfaceBehaviour::AreAllHandsNoWin() const {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return true;
  for (int i = 0; i < 3; ++i) {
    if (Hand* hand = dealer->GetHand(i); hand != nullptr && hand->GetResult() != HandResultType::Nothing) return false;
  }
  return true;
}

void CrandishPlayScreenInterfaceBehaviour::RollUpWinnings(const WinningsInfo& info) {
  if (info.Win <= 0) return;
  ShowWinDisplay(true);
  // One count at a time: a total that arrives while the deal's count still runs takes over the meter.
  if (rollup_) {
    StopRoutine(rollup_);
    // A stopped routine never reaches the line that clears this flag, and DisplaysBusy would then
    // stay true and hold the draw button back for good.
    dealRollingUp = false;
  }
  rollup_ = StartRoutine(RollUpWinnings(info, false));
}

// Counts the meter from its start to info.Win over info.Duration seconds, and at CollectWinnings
// the credits with it. After the loop, whether it ran out or was jammed, the exact end values are
// written, the sounds stopped, RollUpFinished sent and the buttons set.
Engine::Routine CrandishPlayScreenInterfaceBehaviour::RollUpWinnings(WinningsInfo info, bool) {
  ShowStartWin(info.Win);
  rollupComplete = false;
  RollingUp = true;
  const bool collecting = Manager::GetState() == GameStateType::CollectWinnings;
  DealingSystem* dealer = DealingSystem::GetInstance();
  int start = 0;
  if (collecting) {
    for (int i = 0; dealer != nullptr && i < dealer->HandCount(); ++i) {
      // The meter goes on from the deal's winnings instead of zero: with 20 dealt and a total of
      // 120 it starts at 20 and reads 70 halfway.
      if (Hand* hand = dealer->GetHand(i)) start += hand->GetDealWinnings();
    }
  } else {
    Engine::Log::Info("Setting DealRollup = true");
    dealRollingUp = true;
    if (winImage) winImage->gameObject()->SetActive(true);
    // The deal's count can be jammed from its first frame; the final one has to wait for
    // SetCanJam.
    canJam = true;
    SetJamButtonEnabled(0);
  }
  // A dealt royal's pays went to the credits when it was paid: its final roll-up only counts the meter.
  const bool creditsMove = collecting && (dealer == nullptr || !dealer->GetRoyalFlushesDealt());
  const int fromCredits = Manager::GetCash();
  const int toCredits = CreditMath::Add(fromCredits, info.Win);
  if (collecting && info.Win > 0) StartRoutine(SetCanJam());
  float elapsed = 0;
  // A duration of zero skips the loop, so the division below never sees it. The clamp keeps a long
  // last frame from counting past the total.
  while (RollingUp && elapsed < info.Duration) {
    elapsed += Engine::Time::deltaTime();
    const float t = std::clamp(elapsed / info.Duration, 0.0f, 1.0f);
    ShowWinMoneyLabel(static_cast<int>(static_cast<float>(start) + static_cast<float>(info.Win - start) * t));
    if (creditsMove) {
      // Redraws the number only. The stored cash changes once, after the loop, so fromCredits
      // stays valid as the base throughout.
      SetCash(static_cast<int>(static_cast<float>(fromCredits) + static_cast<float>(toCredits - fromCredits) * t));
    }
    co_await Engine::NextFrame();
  }
  if (!collecting) {
    Engine::Log::Info("Setting DealRollup = false");
    dealRollingUp = false;
  }
  ShowWinMoneyLabel(info.Win);
  ShowFinalWin(info.Win);
  if (creditsMove) Manager::SetCash(toCredits);
  RoundServices::Get().SkipRollUpSound();
  CrandishAudioManager* audio = CrandishAudioManager::Current();
  if (audio != nullptr) audio->SkipDealRollupSound();
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  if (audio != nullptr) audio->StopCoinShower();
  SetJamButtonDisabled(0);
  // Comes after dealRollingUp is cleared; otherwise DisplaysBusy would make the draw button wait
  // on this very count.
  if (Manager::GetState() == GameStateType::WaitingForDraw) EnableDrawButton(0);
  RollingUp = false;
  rollupComplete = true;
  Engine::Log::Info("RollupComplete");
}

Engine::Routine CrandishPlayScreenInterfaceBehaviour::SetCanJam() {
  Engine::Log::Info("Set Can Jam");
  co_await Engine::Seconds(kJamAfter);
  while (DisplaysBusy()) co_await Engine::NextFrame();
  const GameStateType state = Manager::GetState();
  // The count may have ended or the round moved on during the waits, and a jam button enabled then
  // would have nothing to cut short.
  if (!rollupComplete && RollingUp && state != GameStateType::WaitingForDeal && state != GameStateType::WaitingForDraw) {
    Engine::Log::Info("Can Jam = true");
    canJam = true;
    SetJamButtonEnabled(0);
  } else {
    Engine::Log::Info("Rollup already finished, no need to set jam!");
  }
}

void CrandishPlayScreenInterfaceBehaviour::SetCash(int credits) {
  if (!UseSpritesForNumbers) {
    if (textCredit) textCredit->text = std::to_string(credits);
    return;
  }
  for (const Engine::Ref<Engine::GameObject>& digit : CreditsSprites) {
    if (digit) {
      // Hidden before it is destroyed, so an old digit can't show among the new ones.
      digit->SetActive(false);
      Engine::Destroy(digit.Get());
    }
  }
  CreditsSprites.clear();
  if (!creditsImage) return;
  const Engine::Image* zero = numberImages[0].Get();
  // A negative amount is drawn as 0, which also keeps a minus sign out of the digit lookup below.
  const std::string digits = std::to_string(std::max(credits, 0));
  // The digits ride on the credits image, so they stay beside the caption when the bar's width changes (a
  // resized window, the frame's arrival): set in the bar's own space they kept the width of their making.
  Engine::GameObject* image = creditsImage->gameObject();
  const float left = 0.5f * creditsImage->rectTransform()->size().x + (zero != nullptr ? zero->rectTransform()->size().x : 0);
  for (int k = 0; k < kCreditDigits && k < static_cast<int>(digits.size()); ++k) {
    const Engine::Image* source = numberImages[static_cast<size_t>(digits[static_cast<size_t>(k)] - '0')].Get();
    // A digit without an image leaves its place empty; the later ones keep their positions, since
    // these come from k.
    if (source == nullptr) continue;
    Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), image);
    digit->SetActive(true);
    digit->transform.localScale = {1, 1, 1};
    const float width = source->rectTransform()->size().x;
    // Digits stand 1.2 widths apart. With a caption 200 wide and all digits 20 wide, left is 120
    // and they sit at 120, 144 and 168.
    digit->transform.localPosition = {left + 1.2f * width * static_cast<float>(k), 0, 0};
    CreditsSprites.emplace_back(digit);
  }
}

}  // namespace Poker::Crandish
