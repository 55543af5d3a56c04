/*
 * Steers the Draw and Deal buttons through a round. The first Draw press starts the draw and
 * leaves the button pressable, a second one during the draw goes to JamDraw, and the next Deal
 * clears isJammingDraw again. Jam, which skips the count-up, is a separate path and does not touch
 * that flag.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotPlayScreen.h"

#include "engine/core/Log.h"
#include "engine/io/Invariant.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void ShowDrawSprite(Engine::Button* button, const Engine::Sprite& sprite) {
  if (button == nullptr || !sprite) return;
  if (Engine::Image* image = button->image()) image->sprite = sprite;
}
}  // namespace

void SuperGlendorJackpotPlayScreen::SetJackpotWinText(int value) {
  if (Engine::Text* text = jackpotWinText.Get()) text->text = Engine::Invariant::N0(value);
}

void SuperGlendorJackpotPlayScreen::EnableDealButton(float ignored) {
  SuperGlendorPlayScreen::EnableDealButton(ignored);
  ShowNag(true);
}

void SuperGlendorJackpotPlayScreen::Jam() {
  const SuperGlendorJackpotBonusManager* bonus = SuperGlendorJackpotBonusManager::GetInstance();
  // With no bonus manager there is no spin to wait for, so only the all-held clip can block the
  // skip.
  if (bonus != nullptr && bonus->GetSpinsRemaining() > 0) return;
  if (IsAllHeldSoundPlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

void SuperGlendorJackpotPlayScreen::Draw() {
  // The state is read once, so the press that starts the draw cannot also hurry it. In other
  // states a press does nothing.
  const GameStateType state = Manager::GetState();
  if (state == GameStateType::WaitingForDraw) {
    PlayScreenInterfaceBehaviour::Draw();
    // The button stays live through the draw, so a second press can hurry it.
    if (Engine::Button* draw = buttonDraw.Get()) {
      draw->interactable = true;
      ShowDrawSprite(draw, drawButtonDisabled);
    }
  } else if (state == GameStateType::Drawing) {
    JamDraw();
  }
}

void SuperGlendorJackpotPlayScreen::JamDraw() {
  // The flag holds until the next accepted Deal, so further presses neither restart the sound nor
  // count again. A missing dealer or hand does not stop the hurry.
  if (isJammingDraw) return;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand != nullptr && hand->AreAllCardsHeld()) return;
  isJammingDraw = true;
  if (SuperGlendorJackpotAudioManager* audio = SuperGlendorJackpotAudioManager::Get()) audio->PlayFastDeal();
}

void SuperGlendorJackpotPlayScreen::Deal() {
  // A deal that will go through starts with the nag down, the draw button lit and no jam left from the last round.
  if (bInitialized && Manager::GetState() == GameStateType::WaitingForDeal && CanAffordDeal()) {
    ShowNag(false);
    ShowDrawSprite(buttonDraw.Get(), drawButtonEnabled);
    isJammingDraw = false;
  }
  SuperGlendorPlayScreen::Deal();
}

}  // namespace Poker::SuperGlendorJackpots
