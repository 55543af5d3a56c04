/*
 * Fills the bonus bar when a round opens, passes the DRAW press to the bonus game and counts the
 * win and credits labels up at the end. startWin and startCredits hold the amounts the count
 * starts from, so SetGame must run before Rollup.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPlayBar.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "shell/effects/ImageFlash.h"

namespace Poker::FendrixDeluxe {

namespace {
void Show(const Engine::Ref<Engine::Text>& label, int32_t value) {
  if (Engine::Text* text = label.Get()) text->text = std::to_string(value);
}
}  // namespace

FendrixDeluxeBonusPlayBar* FendrixDeluxeBonusPlayBar::Instance() { return Engine::InstanceSlot<FendrixDeluxeBonusPlayBar>::Get(); }

void FendrixDeluxeBonusPlayBar::Awake() { Engine::InstanceSlot<FendrixDeluxeBonusPlayBar>::Set(this); }
void FendrixDeluxeBonusPlayBar::OnDestroy() { Engine::InstanceSlot<FendrixDeluxeBonusPlayBar>::Release(this); }

void FendrixDeluxeBonusPlayBar::Start() {
  if (Engine::Button* button = drawButton.Get()) button->onClick.AddListener([this] { OnDrawButtonPressed(); });
}

void FendrixDeluxeBonusPlayBar::SetGame(int32_t hands) {
  ResetWin();
  // A hand count outside the list matches nothing, and the title keeps its last picture and
  // caption.
  for (size_t i = 0; i < kTitleHands.size(); ++i) {
    if (kTitleHands[i] != hands) continue;
    if (Engine::Image* image = bonusGameImage.Get()) image->sprite = titleSprites[i];
    if (Engine::Text* label = titleLabel.Get()) label->text = titleCaptions[i];
  }
  SetBetLabel();
  SetCreditsLabel();
  SetInitialWinLabel();
  // The press that played the round before switched the button off, so it is switched on again
  // here.
  if (Engine::Button* button = drawButton.Get()) button->interactable = true;
  SetDrawFlashActive(true);
}

void FendrixDeluxeBonusPlayBar::ResetWin() {
  if (Engine::Text* text = winLabel.Get()) text->text.clear();
}

void FendrixDeluxeBonusPlayBar::SetBetLabel() {
  BettingSystem* bets = BettingSystem::GetInstance();
  Show(betLabel, bets != nullptr ? bets->GetTotalBet() : 0);
}

void FendrixDeluxeBonusPlayBar::SetCreditsLabel() {
  startCredits = GameStateManagerBehaviour::GetCash();
  Show(creditsLabel, startCredits);
}

void FendrixDeluxeBonusPlayBar::SetInitialWinLabel() {
  // The main hands' wins come first and the bonus is counted on top: wins of 10 and 5 with a bonus
  // of 50 start the label at 15 and roll it towards 65.
  startWin = 0;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (const Engine::Ref<Hand>& hand : dealer->Hands) {
      if (hand) startWin += hand->GetWinnings();
    }
  }
  Show(winLabel, startWin);
}

void FendrixDeluxeBonusPlayBar::SetWinLabel(int32_t win) { Show(winLabel, win); }

void FendrixDeluxeBonusPlayBar::SetDrawFlashActive(bool on) {
  Engine::Button* button = drawButton.Get();
  if (button == nullptr) return;
  auto* flash = button->GetComponent<Common::Core::UI::ImageFlash>();
  // BuildBar puts the blink on a glow under the button, so the children are searched when the
  // button has none itself.
  if (flash == nullptr) flash = button->GetComponentInChildren<Common::Core::UI::ImageFlash>(true);
  if (flash == nullptr) return;
  flash->SetEnabled(on);
  if (Engine::Image* image = flash->GetComponent<Engine::Image>()) image->SetEnabled(!on);
}

void FendrixDeluxeBonusPlayBar::OnDrawButtonPressed() {
  // Switched off before the game hears of the press, so the button takes no second one while the
  // draw is under way.
  if (Engine::Button* button = drawButton.Get()) button->interactable = false;
  if (FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance()) game->OnDrawPressed();
  SetDrawFlashActive(false);
}

void FendrixDeluxeBonusPlayBar::Rollup(int32_t win) {
  // The steps below overwrite both fields, so the starting amounts are copied first.
  const float fromWin = static_cast<float>(startWin), fromCredits = static_cast<float>(startCredits);
  // The steps reach the bar through this reference and do nothing once it yields no bar.
  Engine::Ref<FendrixDeluxeBonusPlayBar> self(this);
  Engine::Tweens::Value(fromWin, fromWin + static_cast<float>(win), kRollupSeconds, [self](float value) {
    if (FendrixDeluxeBonusPlayBar* bar = self.Get()) {
      // The cast drops the fraction, so a step at 40.7 shows 40 and the label never runs ahead of
      // the count.
      bar->startWin = static_cast<int32_t>(value);
      Show(bar->winLabel, bar->startWin);
    }
  }, this);
  Engine::Tweens::Value(fromCredits, fromCredits + static_cast<float>(win), kRollupSeconds, [self](float value) {
    if (FendrixDeluxeBonusPlayBar* bar = self.Get()) {
      bar->startCredits = static_cast<int32_t>(value);
      Show(bar->creditsLabel, bar->startCredits);
    }
  }, this);
}

}  // namespace Poker::FendrixDeluxe
