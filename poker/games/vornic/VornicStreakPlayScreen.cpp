/*
 * Adds the streak games' fast draw and flashing "GAME OVER" to the base screen's Deal, Draw, Jam
 * and deal-button calls. SetDealButtonEnabled raises gameOverActive and, with the bonus bet on,
 * starts a repeating timer; an accepted Deal lowers the flag again and clears isJammingDraw. The
 * timer is stopped through HideHeldIndicators, which the HideAllHeldIndicators message reaches
 * between Enable and Disable.
 */
#include "poker/games/vornic/VornicStreakPlayScreen.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Vornic {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
constexpr const char* kFlashTimer = "FlashGameOverText";

void ShowObject(Engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
}  // namespace

void VornicStreakPlayScreen::OnStart() { ShowObject(gameTypeInfoLabel.Get(), false); }

void VornicStreakPlayScreen::Wiring(bool add) {
  Wire<M::HideAllHeldIndicators>(add, {this, [this](const float& f) { HideHeldIndicators(f); }});
}

void VornicStreakPlayScreen::Enable() { Wiring(true); }
void VornicStreakPlayScreen::Disable() { Wiring(false); }

// The timer goes first, since a later tick could show the text again.
void VornicStreakPlayScreen::HideHeldIndicators(float) {
  CancelInvoke(kFlashTimer);
  ShowObject(textGameOver.Get(), false);
}

void VornicStreakPlayScreen::SetDrawSprite(const Engine::Sprite& sprite) {
  Engine::Button* draw = buttonDraw.Get();
  if (draw == nullptr || !sprite) return;
  if (Engine::Image* image = draw->image()) image->sprite = sprite;
}

void VornicStreakPlayScreen::SetDealButtonEnabled(float ignored) {
  // Runs once a round: repeated calls stop here, before the base call, until Deal clears the flag.
  if (gameOverActive) return;
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
  if (Engine::Text* gameOver = textGameOver.Get()) gameOver->text = kGameOverText;
  gameOverActive = true;
  gameOverFlashState = true;
  ShowObject(gameTypeInfoLabel.Get(), false);
  CancelInvoke(kFlashTimer);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->IsBonusBetActive()) {
    // The first tick, 3 s on, shows the label and hides the text; the tick at 6 s swaps them back.
    InvokeRepeating(kFlashTimer, [this] { FlashGameOverText(); }, kFlashSeconds, kFlashSeconds);
  }
}

void VornicStreakPlayScreen::FlashGameOverText() {
  ShowObject(gameTypeInfoLabel.Get(), gameOverFlashState);
  ShowObject(textGameOver.Get(), !gameOverFlashState);
  gameOverFlashState = !gameOverFlashState;
}

void VornicStreakPlayScreen::Deal() {
  // Tested before the base call, so a refused press leaves the sprite and both flags as they were.
  if (bInitialized && Manager::GetState() == GameStateType::WaitingForDeal && Manager::GetCash() >= Manager::GetTotalBet()) {
    SetDrawSprite(drawButtonEnabled);
    isJammingDraw = false;
    gameOverActive = false;
  }
  // The engine's deal: its guards (and the log of a deal pressed in another state), then the deal.
  PlayScreenInterfaceBehaviour::Deal();
}

void VornicStreakPlayScreen::Draw() {
  Engine::Button* draw = buttonDraw.Get();
  // The first press finds another state and goes to the base; a press while already drawing only
  // speeds it up.
  if (Manager::GetState() == GameStateType::Drawing) {
    if (draw != nullptr) draw->interactable = false;
    JamDraw();
    return;
  }
  PlayScreenInterfaceBehaviour::Draw();
  // The button stays pressable through the draw: a second press speeds it up.
  if (draw != nullptr) draw->interactable = true;
  SetDrawSprite(drawButtonDisabled);
}

void VornicStreakPlayScreen::JamDraw() {
  if (isJammingDraw) return;
  isJammingDraw = true;
  PlayFastDealSound();
}

void VornicStreakPlayScreen::Jam() {
  if (PreRollupSoundsPlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

}  // namespace Poker::Vornic
