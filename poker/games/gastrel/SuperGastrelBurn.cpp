/*
 * Keeps the burn-or-hold choice in burnCard and makes the button, graphics and sounds follow it.
 * EnableBurnButton opens the choice on burn, presses flip it, and Draw locks the button and plays
 * the outcome. TopAwardDealt sets a flag that keeps both graphics hidden and EnableBurnButton
 * without effect until Reset clears it, so Reset has to come before the control can open again.
 */
#include "poker/games/gastrel/SuperGastrelBurn.h"

#include "engine/core/InstanceSlot.h"
#include "poker/games/gastrel/SuperGastrelAudio.h"
#include "poker/games/gastrel/SuperGastrelGameStateController.h"

namespace Poker::SuperGastrel {

SuperGastrelBurn* SuperGastrelBurn::Instance() { return Engine::InstanceSlot<SuperGastrelBurn>::Get(); }

void SuperGastrelBurn::Awake() {
  Engine::InstanceSlot<SuperGastrelBurn>::Set(this);
  if (!burnButton) burnButton = gameObject()->GetComponent<Engine::Button>();
  if (Engine::Button* button = burnButton.Get()) button->onClick.AddListener([this] { OnBurnPressed(); });
}

void SuperGastrelBurn::OnDestroy() { Engine::InstanceSlot<SuperGastrelBurn>::Release(this); }

void SuperGastrelBurn::SetBurnCard(bool burn) {
  burnCard = burn;
  UpdateBurnDisplay();
}

void SuperGastrelBurn::UpdateBurnDisplay() {
  const bool burnShown = burnCard && !topAwardDealt;
  if (Engine::GameObject* graphic = burnGraphic.Get()) {
    graphic->SetActive(burnShown);
    if (auto* animator = graphic->GetComponent<Engine::Animator>()) {
      const SuperGastrelGameStateController* controller = SuperGastrelGameStateController::Instance();
      const bool runs = burnShown && controller != nullptr && controller->peekComboFound;
      animator->SetEnabled(runs);
      // Puts the graphic back to full size, since an animator stopped partway could leave it
      // scaled.
      if (!runs) graphic->transform.localScale = {1, 1, 1};
    }
  }
  if (Engine::GameObject* graphic = heldGraphic.Get()) graphic->SetActive(!burnCard && !topAwardDealt);
}

void SuperGastrelBurn::Hide() {
  if (Engine::GameObject* graphic = burnGraphic.Get()) graphic->SetActive(false);
  if (Engine::GameObject* graphic = heldGraphic.Get()) graphic->SetActive(false);
  if (Engine::Animator* burned = burnedAnimator.Get()) burned->gameObject()->SetActive(false);
}

void SuperGastrelBurn::OnBurnPressed() {
  SetBurnCard(!burnCard);
  // Read after the flip: a press on burn has just made burnCard false, so the held sound plays.
  SuperGastrelAudio::PlayHeldPeek(!burnCard);
}

void SuperGastrelBurn::EnableBurnButton() {
  if (topAwardDealt) return;
  if (Engine::Button* button = burnButton.Get()) button->interactable = true;
  SetBurnCard(true);
}

void SuperGastrelBurn::Draw() {
  if (Engine::Button* button = burnButton.Get()) button->interactable = false;
  // Hide also switches off the burned animation, so it has to run before the burn branch below
  // switches that on.
  Hide();
  if (!burnCard) {
    SuperGastrelAudio::PlayCardMoves();
    return;
  }
  if (Engine::Animator* burned = burnedAnimator.Get()) {
    burned->gameObject()->SetActive(true);
    burned->SetBool("doPlay", true);
  }
  SuperGastrelAudio::PlayBurn();
}

void SuperGastrelBurn::TopAwardDealt() {
  // Set before SetBurnCard, whose display update reads it; the other way round the held graphic
  // would come up.
  topAwardDealt = true;
  if (Engine::Button* button = burnButton.Get()) button->interactable = false;
  SetBurnCard(false);
}

}  // namespace Poker::SuperGastrel
