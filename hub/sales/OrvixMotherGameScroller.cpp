/*
 * Steps a row of tiles sideways in fixed moves and keeps the enlarged tile, the border strip and
 * the two buttons in step with currentIndex. SetPositions fills the table of x positions, which
 * has to happen before a press can move anything useful. A press changes currentIndex first and
 * then calls MoveToCurrent, which reads it to slide the row, flash the strip and pick the tile to
 * enlarge. The strip's timer ends the cycle by fading the strip and shrinking the tile.
 */
#include "hub/sales/OrvixMotherGameScroller.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "hub/sales/OrvixMotherHighlightButton.h"

namespace Common::Orvix {

void OrvixMotherGameScroller::Awake() {
  if (buttonLeft) {
    buttonLeft->onClick.AddListener([this] { OnButtonLeftPressed(); });
    buttonLeft->interactable = false;
  }
  if (buttonRight) buttonRight->onClick.AddListener([this] { OnButtonRightPressed(); });
}

void OrvixMotherGameScroller::Start() {
  if (setPositionsOnStart) SetPositions();
}

void OrvixMotherGameScroller::OnEnable() {
  scrollRect = GetComponent<Engine::ScrollRect>();
  // The row moves only through the buttons.
  if (scrollRect) scrollRect->SetEnabled(false);
}

void OrvixMotherGameScroller::OnDestroy() {
  // The strip's fade and the row's slide would otherwise outlive this object, and the fade's
  // completion calls back into it. The slide is started on the game object, so that is stopped as
  // well as the rect.
  if (borderStrip) Engine::Tweens::Kill(borderStrip.Get());
  if (contentRect) {
    Engine::Tweens::Kill(contentRect.Get());
    Engine::Tweens::Kill(contentRect->gameObject());
  }
}

float OrvixMotherGameScroller::ContentX() const { return contentRect ? contentRect->gameObject()->transform.localPosition.x : 0; }

// Six children with the row at x = 0 give the steps 0, -411 and -822 and maxIndex 2. With three
// children or fewer the table is empty and maxIndex is -1, so a right press returns at once. The
// steps count from where the row stands now, so calling this on a shifted row shifts them all.
void OrvixMotherGameScroller::SetPositions() {
  numberOfGames = contentRect ? contentRect->gameObject()->childCount() : 0;
  positions.clear();
  float x = ContentX();
  for (int i = 0; i < numberOfGames - kVisibleTiles; ++i, x -= kStep) positions.push_back(x);
  maxIndex = static_cast<int>(positions.size()) - 1;
}

void OrvixMotherGameScroller::MoveToCurrent() {
  if (contentRect && currentIndex >= 0 && currentIndex < static_cast<int>(positions.size()))
    Engine::Tweens::LocalMoveX(contentRect->gameObject(), positions[static_cast<size_t>(currentIndex)], kMoveDuration);
  ShowBorderStrip();
  HighlightNextGame(currentIndex + 1);
}

void OrvixMotherGameScroller::OnButtonLeftPressed() {
  if (currentIndex <= 0) return;
  --currentIndex;
  if (currentIndex == 0 && buttonLeft) buttonLeft->interactable = false;
  if (buttonRight) buttonRight->interactable = true;
  MoveToCurrent();
}

void OrvixMotherGameScroller::OnButtonRightPressed() {
  if (currentIndex >= maxIndex) return;
  ++currentIndex;
  if (currentIndex == maxIndex && buttonRight) buttonRight->interactable = false;
  if (buttonLeft) buttonLeft->interactable = true;
  MoveToCurrent();
}

// A position equal to the last one counts as a move back. With steps 0, -411, -822 and
// currentIndex 0, moving on reaches step 1 once the row is at -111 or lower, which is -411 plus
// the slack of 300. The way back has no slack: from step 2, step 1 is taken only above -411.
void OrvixMotherGameScroller::OnScrollRectMoved(Engine::Vector2 position) {
  ShowBorderStrip();
  const bool grew = position.x > lastPosX;
  lastPosX = position.x;
  direction = grew ? 1 : -1;
  if ((grew && currentIndex == maxIndex) || (!grew && currentIndex == 0)) return;
  const int target = grew ? currentIndex + 1 : currentIndex - 1;
  if (target < 0 || target >= static_cast<int>(positions.size())) return;
  const float p = positions[static_cast<size_t>(target)];
  if ((grew && ContentX() <= p + kScrollSlack) || (!grew && ContentX() > p)) {
    HighlightNextGame(target + 1);
    currentIndex = target;
  }
  UpdateButtons();
}

void OrvixMotherGameScroller::UpdateButtons() {
  if (buttonLeft) buttonLeft->interactable = currentIndex > 0;
  if (buttonRight) buttonRight->interactable = currentIndex < maxIndex;
}

// The previous tile is released before the range check, so an index outside the row leaves no tile
// enlarged.
void OrvixMotherGameScroller::HighlightNextGame(int childIndex) {
  ClearHighlightedGame(false);
  if (!contentRect || childIndex < 0 || childIndex >= contentRect->gameObject()->childCount()) return;
  highlightedGame = contentRect->gameObject()->GetChild(childIndex)->AddComponent<OrvixMotherHighlightButton>();
}

// The reference is dropped at once, even while the shrink still runs, because the component
// destroys itself when it is done.
void OrvixMotherGameScroller::ClearHighlightedGame(bool instant) {
  if (!highlightedGame) return;
  highlightedGame->ScaleDown(instant);
  highlightedGame = {};
}

void OrvixMotherGameScroller::ShowBorderStrip() {
  // A hide left over from an earlier move would cut the new flash short. The strip takes 0.3 s to
  // fade in and holds for 1 s, so the tile starts to shrink about 1.3 s after the last move.
  // Without a strip no hide is scheduled and the tile stays enlarged until something else clears
  // it.
  CancelInvoke("HideBorderStrip");
  if (!borderStrip) return;
  Engine::Tweens::Kill(borderStrip.Get());
  Engine::Tweens::Fade(borderStrip.Get(), kStripAlpha, kStripFade).OnComplete([this] {
    Invoke("HideBorderStrip", [this] { HideBorderStrip(); }, kStripHold);
  });
}

void OrvixMotherGameScroller::HideBorderStrip() {
  if (borderStrip) Engine::Tweens::Fade(borderStrip.Get(), 0, kStripFade);
  ClearHighlightedGame(false);
}

void OrvixMotherGameScroller::Reset() {
  StartRoutine(ResetAtEndOfFrame());
  ClearHighlightedGame(true);
}

Engine::Routine OrvixMotherGameScroller::ResetAtEndOfFrame() {
  co_await Engine::EndOfFrame();
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
}

}  // namespace Common::Orvix
