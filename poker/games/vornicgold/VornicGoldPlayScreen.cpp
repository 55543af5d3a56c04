#include "poker/games/vornicgold/VornicGoldPlayScreen.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"

namespace Poker::VornicGold {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
constexpr const char* kFlashTimer = "FlashGameOverText";

void ShowObject(Engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
}  // namespace

VornicGoldPlayScreen* VornicGoldPlayScreen::GoldInstance() {
  return dynamic_cast<VornicGoldPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void VornicGoldPlayScreen::OnStart() { ShowObject(gameTypeInfoLabel.Get(), false); }

void VornicGoldPlayScreen::Wiring(bool add) {
  Wire<M::HideAllHeldIndicators>(add, {this, [this](const float& f) { HideHeldIndicators(f); }});
}

void VornicGoldPlayScreen::Enable() { Wiring(true); }
void VornicGoldPlayScreen::Disable() { Wiring(false); }

void VornicGoldPlayScreen::HideHeldIndicators(float) {
  CancelInvoke(kFlashTimer);
  ShowObject(textGameOver.Get(), false);
}

void VornicGoldPlayScreen::SetDrawSprite(const Engine::Sprite& sprite) {
  Engine::Button* draw = buttonDraw.Get();
  if (draw == nullptr || !sprite) return;
  if (Engine::Image* image = draw->image()) image->sprite = sprite;
}

void VornicGoldPlayScreen::SetDealButtonEnabled(float ignored) {
  if (gameOverActive) return;
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
  if (Engine::Text* gameOver = textGameOver.Get()) gameOver->text = kGameOverText;
  gameOverActive = true;
  gameOverFlashState = true;
  ShowObject(gameTypeInfoLabel.Get(), false);
  CancelInvoke(kFlashTimer);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->IsBonusBetActive()) {
    InvokeRepeating(kFlashTimer, [this] { FlashGameOverText(); }, kFlashSeconds, kFlashSeconds);
  }
}

void VornicGoldPlayScreen::FlashGameOverText() {
  ShowObject(gameTypeInfoLabel.Get(), gameOverFlashState);
  ShowObject(textGameOver.Get(), !gameOverFlashState);
  gameOverFlashState = !gameOverFlashState;
}

void VornicGoldPlayScreen::Deal() {
  if (bInitialized && Manager::GetState() == GameStateType::WaitingForDeal && Manager::GetCash() >= Manager::GetTotalBet()) {
    SetDrawSprite(drawButtonEnabled);
    isJammingDraw = false;
    gameOverActive = false;
  }
  // The engine's deal: its guards (and the log of a deal pressed in another state), then the deal.
  PlayScreenInterfaceBehaviour::Deal();
}

void VornicGoldPlayScreen::Draw() {
  Engine::Button* draw = buttonDraw.Get();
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

void VornicGoldPlayScreen::JamDraw() {
  if (isJammingDraw) return;
  isJammingDraw = true;
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayFastDealSound();
}

void VornicGoldPlayScreen::Jam() {
  const VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance();
  if (audio != nullptr && audio->preRollupSoundsPlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

void VornicGoldPlayScreen::SetSpeed(bool playClick) {
  if (!initialSpeedSet) return;
  PlayScreenInterfaceBehaviour::SetSpeed(playClick);
}

}  // namespace Poker::VornicGold
