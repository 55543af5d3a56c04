/*
 * Gives a drawn ball its number and its flight to a slot, asking the board whether that number is
 * marked to choose the ball's look.
 */
#include "keno/display/KenoChosenValue.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/display/KenoBoard.h"

namespace Keno {

void KenoChosenValue::Init(int number, Engine::Vector2 target, float duration) {
  MoveToFinalPosition(target, duration);
  ShowNumber(number);
}

void KenoChosenValue::ShowNumber(int number) {
  number_ = number;
  if (valueText) valueText->text = std::to_string(number);
  const KenoBoard* board = KenoBoard::instance();
  auto* image = GetComponent<Engine::Image>();
  // The test reads the player's marks, not the cell's hit state, so it does not matter whether the
  // board has handled this number yet. An empty hitSprite or an unset hitTint leaves that part
  // unchanged.
  if (board != nullptr && board->IsChosenAHit(number) && image != nullptr) {
    if (!hitSprite.empty()) image->SetSprite(hitSprite);
    if (hitTint) image->color = *hitTint;
  }
}

void KenoChosenValue::MoveToFinalPosition(Engine::Vector2 target, float duration) {
  Engine::Tweens::LocalMove(gameObject(), {target.x, target.y, 0}, duration).SetEase(Engine::Ease::InCirc);
  Engine::Tweens::Rotate(gameObject(), {0, 0, 0}, duration);
}

}  // namespace Keno
