#include "poker/games/vornicbonusstreak/VornicBonusStreakPlayScreen.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"

namespace Poker::VornicBonusStreak {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
constexpr const char* kFlashTimer = "FlashGameOverText";

void ShowObject(Engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
}  // namespace

VornicBonusStreakPlayScreen* VornicBonusStreakPlayScreen::StreakInstance() {
  return dynamic_cast<VornicBonusStreakPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void VornicBonusStreakPlayScreen::OnStart() { ShowObject(gameTypeInfoLabel.Get(), false); }

void VornicBonusStreakPlayScreen::Wiring(bool add) {
  Wire<M::HideAllHeldIndicators>(add, {this, [this](const float& f) { HideHeldIndicators(f); }});
}

void VornicBonusStreakPlayScreen::Enable() { Wiring(true); }
void VornicBonusStreakPlayScreen::Disable() { Wiring(false); }

void VornicBonusStreakPlayScreen::SetDrawSprite(const Engine::Sprite& sprite) {
  Engine::Button* draw = buttonDraw.Get();
  if (draw == nullptr || !sprite) return;
  if (Engine::Image* image = draw->image()) image->sprite = sprite;
}

void VornicBonusStreakPlayScreen::Deal() {
  const bool starts = bInitialized && Manager::GetState() == GameStateType::WaitingForDeal &&
                      Manager::GetCash() >= Manager::GetTotalBet();
  if (starts) {
    SetDrawSprite(drawButtonEnabled);
    isJammingDraw_ = false;
    gameOverActive_ = false;
  }
  // The engine's deal: its own guards (and the log of a deal pressed in another state), then the deal.
  PlayScreenInterfaceBehaviour::Deal();
}

void VornicBonusStreakPlayScreen::Draw() {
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

void VornicBonusStreakPlayScreen::JamDraw() {
  if (isJammingDraw_) return;
  isJammingDraw_ = true;
  if (VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance()) audio->PlayFastDealSound();
}

void VornicBonusStreakPlayScreen::Jam() {
  const VornicBonusStreakAudioManager* audio = VornicBonusStreakAudioManager::StreakInstance();
  if (audio != nullptr && audio->preRollupSoundsPlaying()) return;
  PlayScreenInterfaceBehaviour::Jam();
}

void VornicBonusStreakPlayScreen::SetDealButtonEnabled(float ignored) {
  if (gameOverActive_) return;
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
  gameOverActive_ = true;
  if (Engine::Text* gameOver = textGameOver.Get()) gameOver->text = kGameOverText;
  gameOverFlashState_ = true;
  ShowObject(gameTypeInfoLabel.Get(), false);
  CancelInvoke(kFlashTimer);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->IsBonusBetActive()) {
    InvokeRepeating(kFlashTimer, [this] { FlashGameOverText(); }, kFlashSeconds, kFlashSeconds);
  }
}

void VornicBonusStreakPlayScreen::FlashGameOverText() {
  ShowObject(gameTypeInfoLabel.Get(), gameOverFlashState_);
  ShowObject(textGameOver.Get(), !gameOverFlashState_);
  gameOverFlashState_ = !gameOverFlashState_;
}

void VornicBonusStreakPlayScreen::HideHeldIndicators(float) {
  CancelInvoke(kFlashTimer);
  ShowObject(textGameOver.Get(), false);
}

}  // namespace Poker::VornicBonusStreak
