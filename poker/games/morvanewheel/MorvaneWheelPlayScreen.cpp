/*
 * Runs the play screen's deal and draw buttons, its message label and the two win roll-ups of the
 * wheel rounds. Deal resets the jam and game-over flags, Draw starts the draw or, pressed again
 * while it runs, jams it, and SetDealButtonEnabled brings up the game-over display with its
 * blinking message. The flags gameOverActive and isJammingDraw make the last two act once until a
 * deal that the credits cover clears them. RollUpOnlyWin and RollUpOnlyCredits are coroutines that
 * advance frame by frame while RollingUp stays set.
 */
#include "poker/games/morvanewheel/MorvaneWheelPlayScreen.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelAnimationController.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelGameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = ::Poker::GameStateManagerBehaviour;
// The same key starts and cancels the repeating call, so both places must use it.
constexpr const char* kFlash = "FlashGameOverText";
}  // namespace

MorvaneWheelPlayScreen* MorvaneWheelPlayScreen::Instance() { return Engine::InstanceSlot<MorvaneWheelPlayScreen>::Get(); }

void MorvaneWheelPlayScreen::Awake() {
  PlayScreenInterfaceBehaviour::Awake();
  Engine::InstanceSlot<MorvaneWheelPlayScreen>::Set(this);
}

void MorvaneWheelPlayScreen::OnDestroy() {
  Engine::InstanceSlot<MorvaneWheelPlayScreen>::Release(this);
  PlayScreenInterfaceBehaviour::OnDestroy();
}

void MorvaneWheelPlayScreen::OnStart() { SetInfoShown(false); }

// Switches the label's object and leaves its text alone, so the blink can hide and show a message
// without setting it again.
void MorvaneWheelPlayScreen::SetInfoShown(bool shown) {
  if (infoLabel) infoLabel->gameObject()->SetActive(shown);
}

void MorvaneWheelPlayScreen::ListenForHolds(bool add) {
  ::Poker::Wire<M::HideAllHeldIndicators>(add, {this, [this](const float&) {
                                             if (infoLabel) infoLabel->text.clear();
                                             if (textGameOver) textGameOver->gameObject()->SetActive(false);
                                           }});
}

// The amount is used by "wheelWin" alone. A type that matches none of the names empties the label.
void MorvaneWheelPlayScreen::SetGameInfoLabelText(const std::string& textType, int winnings) {
  if (!infoLabel) return;
  std::string text;
  if (textType == "default") text = "PLAY 600 CREDITS";
  else if (textType == "wheelWin") text = "WHEEL WIN: " + std::to_string(winnings);
  else if (textType == "waitingToSpin") text = "SWIPE TO SPIN!";
  else if (textType == "spinning") text = "GOOD LUCK!";
  infoLabel->text = text;
  // The wheel's messages show whatever the game-over blink left the label at.
  if (textType != "default") SetInfoShown(true);
}

void MorvaneWheelPlayScreen::SetCasinoWinText(int winnings) {
  if (casinoWinText) casinoWinText->text = winnings < 1 ? "WIN 0" : "WIN " + std::to_string(winnings);
}

void MorvaneWheelPlayScreen::SetDealButtonEnabled(float ignored) {
  // Later calls in the same game-over phase stop here; otherwise each would restart the blink from
  // its beginning.
  if (gameOverActive) return;
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
  gameOverActive = true;
  if (textGameOver) {
    textGameOver->text = "GAME OVER";
    textGameOver->gameObject()->SetActive(true);
  }
  // The label starts hidden and the state says what the next tick shows, so the message first
  // appears after one flash period.
  gameOverFlashState = true;
  SetInfoShown(false);
  SetGameInfoLabelText("default");
  // Two timers on one flag would flip it twice per period, so the old one is cancelled before the
  // new one starts.
  CancelInvoke(kFlash);
  InvokeRepeating(kFlash, [this] { FlashGameOverText(); }, kGameOverFlashSeconds, kGameOverFlashSeconds);
}

void MorvaneWheelPlayScreen::FlashGameOverText() {
  SetInfoShown(gameOverFlashState);
  gameOverFlashState = !gameOverFlashState;
}

void MorvaneWheelPlayScreen::SetDrawLook(const Engine::Sprite& look) {
  if (!buttonDraw || !look) return;
  if (auto* image = buttonDraw->GetComponent<Engine::Image>()) image->sprite = look;
}

void MorvaneWheelPlayScreen::Deal() {
  SetCasinoWinText(0);
  if (infoLabel) infoLabel->text.clear();
  if (bInitialized && Manager::GetState() == ::Poker::GameStateType::WaitingForDeal) {
    // Comes before the base class deals, so the new cards do not inherit the zero time of a jammed
    // draw.
    if (MorvaneWheelGameStateManagerBehaviour* manager = MorvaneWheelGameStateManagerBehaviour::Instance())
      manager->ResetSpeedFromJam();
    // When the credits do not cover the bet, the flags and the button's look stay as they were, so
    // the game-over phase goes on.
    if (CanAffordDeal()) {
      SetDrawLook(drawButtonEnabled);
      isJammingDraw = false;
      gameOverActive = false;
    }
  }
  PlayScreenInterfaceBehaviour::Deal();
}

void MorvaneWheelPlayScreen::Draw() {
  // A press while the draw is already running means jam. The button goes dead at once, as a draw
  // can be jammed only one time.
  if (Manager::GetState() == ::Poker::GameStateType::Drawing) {
    if (buttonDraw) buttonDraw->interactable = false;
    JamDraw();
    return;
  }
  PlayScreenInterfaceBehaviour::Draw();
  // The state is read again because the base call may have started the draw. If it did, the button
  // takes the disabled look but stays pressable, which is what lets the second press reach the jam
  // branch above.
  if (Manager::GetState() == ::Poker::GameStateType::Drawing && buttonDraw) {
    buttonDraw->interactable = true;
    SetDrawLook(drawButtonDisabled);
  }
}

void MorvaneWheelPlayScreen::JamDraw() {
  if (isJammingDraw) return;
  isJammingDraw = true;
  if (MorvaneWheelGameStateManagerBehaviour* manager = MorvaneWheelGameStateManagerBehaviour::Instance()) manager->JamDraw();
}

void MorvaneWheelPlayScreen::SetSpeed(bool playClick) {
  // Requests that come before the initial speed is set are dropped, click included.
  if (initialSpeedSet) PlayScreenInterfaceBehaviour::SetSpeed(playClick);
}

void MorvaneWheelPlayScreen::RollUpWinnings(const ::Poker::WinningsInfo& info) {
  // This text jumps to the full win at once, while the base class does the counting.
  SetCasinoWinText(info.Win);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

// info is taken by value because the coroutine goes on after the caller's statement has ended; a
// reference could dangle by the next frame.
Engine::Routine MorvaneWheelPlayScreen::RollUpOnlyWin(::Poker::WinningsInfo info, std::function<void()> done) {
  if (textWin) textWin->gameObject()->SetActive(true);
  const MorvaneWheelWheelController* wheel = MorvaneWheelWheelController::Instance();
  const int a = wheel != nullptr ? wheel->GetLatestWin() : info.Win;
  // Two counters run together: with a total of 500 and a latest wheel win of 200, the win label
  // goes from 300 to 500 while the roll-up digits go from 0 to 200. Halfway they show 400 and 100.
  // Without a wheel controller the count starts at 0.
  const int from = info.Win - a;
  RollingUp = true;
  float t = 0;
  int shown = from, digits = 0;
  ShowStartWin(from);
  MorvaneWheelAudioManagerBehaviour::PlayRollUpLoop();
  MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance();
  while (RollingUp && t < info.Duration) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // The last frame usually overshoots the duration; the clamp makes it land on the exact end
    // value and not past it.
    const float f = info.Duration > 0 ? std::clamp(t / info.Duration, 0.0f, 1.0f) : 1.0f;
    shown = static_cast<int>(static_cast<float>(from) + static_cast<float>(a) * f);
    digits = static_cast<int>(static_cast<float>(a) * f);
    ShowWinMoneyLabel(shown);
    if (animations != nullptr) animations->SetRollUpNumbers(digits);
  }
  ShowWinMoneyLabel(shown);
  if (animations != nullptr) animations->SetRollUpNumbers(digits);
  ShowFinalWin(shown);
  MorvaneWheelAudioManagerBehaviour::StopRollUpLoop();
  RollingUp = false;
  // No RollUpFinished here: the round's own roll-up comes after the wheels, and its end is the one that counts.
  co_await Engine::Seconds(0.5f);
  if (done) done();
}

Engine::Routine MorvaneWheelPlayScreen::RollUpOnlyCredits(::Poker::WinningsInfo info, std::function<void()> done) {
  RollingUp = true;
  // Read once before the loop, so the start and the target stay fixed while the frames count
  // between them.
  const int start = Manager::GetCash();
  const int end = start + info.Win;
  Common::Core::Audio::AudioManagerBehaviour::PlayCreditsRollupSound(info.Duration);
  float t = 0;
  while (RollingUp && t < info.Duration) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    const float f = info.Duration > 0 ? std::clamp(t / info.Duration, 0.0f, 1.0f) : 1.0f;
    SetCash(static_cast<int>(static_cast<float>(start) + static_cast<float>(end - start) * f));
  }
  Engine::Log::Info("Setting cash ", end);
  // The balance gets the full amount even when the loop was cut short: 1000 credits and a win of
  // 250 end at 1250 however far the count had come.
  Manager::SetCash(end);
  Common::Core::Audio::AudioManagerBehaviour::SkipRollUpSound();
  // Sent after the balance is set, so listeners that read the cash find the final amount; the
  // caller's callback comes last.
  Common::Core::MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  if (done) done();
}

}  // namespace Games::Poker::MorvaneWheel
