/*
 * Holds one cell's mark and hit state and shows them. A press asks the board for permission,
 * changes the mark through Pick, which reports the change to the board, and then lets the board
 * adjust its quick-pick count.
 */
#include "keno/display/KenoBoardValue.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBoard.h"

namespace Keno {

void KenoBoardValue::Awake() {
  buttonImage_ = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
  // Taken before any hit colouring, since SetHit(false) returns to this colour.
  if (buttonImage_) normalColor_ = buttonImage_->color;
  if (gameObject()->childCount() > 0) numberObject_ = Engine::Ref<Engine::GameObject>(gameObject()->GetChild(0));
  pickButton_ = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
  if (pickButton_) {
    pickButton_->onClick.AddListener([cell = Engine::Ref<KenoBoardValue>(this)] {
      if (cell) cell->OnButtonPressed();
    });
  }
}

Engine::Button* KenoBoardValue::PickButton() const { return pickButton_.Get(); }

Engine::Image* KenoBoardValue::ButtonImage() const { return buttonImage_.Get(); }

void KenoBoardValue::OnButtonPressed() {
  KenoBoard* board = KenoBoard::instance();
  if (board == nullptr) return;
  if (!isPicked) {
    if (!board->IsPickValid()) return;
    Pick(true, false);
  } else {
    if (!board->pickingEnabled) return;
    Pick(false, false);
  }
  // Reached only after a press that changed the mark; restores, erases and quick picks call Pick
  // directly and so leave the quick-pick count alone.
  board->OnPickPressed(this);
}

void KenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = isPicked != doPick;
  isPicked = doPick;
  if (pickBadge) pickBadge->SetActive(doPick);
  // The first child may be the badge itself; without the comparison this line would hide the badge
  // just shown.
  if (numberObject_ && numberObject_ != pickBadge) numberObject_->SetActive(!doPick);
  // Setting the same mark again refreshes the visuals but is not announced, which keeps the
  // board's numPicked correct.
  if (changed) AnnouncePick(silent);
}

void KenoBoardValue::AnnouncePick(bool silent) {
  if (!silent) KenoAudio::Pick();
  if (KenoBoard* board = KenoBoard::instance()) board->OnPicked(this);
}

void KenoBoardValue::ClearPick() { Pick(false, true); }

void KenoBoardValue::SetHit(bool hit) {
  if (buttonImage_) buttonImage_->color = hit ? hitColor : normalColor_;
  isHit = hit;
}

void KenoBoardValue::EnablePicking() {
  if (pickButton_) pickButton_->interactable = true;
}

void KenoBoardValue::DisablePicking() {
  if (pickButton_) pickButton_->interactable = false;
}

}  // namespace Keno
