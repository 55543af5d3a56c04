/*
 * Takes the guide's normal sprite and text colour at start, and later swaps them for the highlight
 * and win looks and back. Highlight and flashing are independent, so a guide can show both.
 */
#include "poker/games/grevasse/GrevasseHandGuide.h"

#include "engine/core/GameObject.h"

namespace Poker::Grevasse {

namespace {
constexpr const char* kFlash = "AlternateWinTextColor";
}

void GrevasseHandGuide::DoStart() {
  NoSplitHandGuideBehaviour::DoStart();
  if (equalBG) bgImage = equalBG->GetComponent<Engine::Image>();
  if (Engine::Image* image = bgImage.Get()) normalSprite = image->sprite;
  if (equalLabel) normalTextColor = equalLabel->color;
}

void GrevasseHandGuide::Highlight(bool on) {
  if (Engine::Image* image = bgImage.Get()) image->sprite = on ? highlightSprite : normalSprite;
}

bool GrevasseHandGuide::Highlighted() const {
  const Engine::Image* image = bgImage.Get();
  return image != nullptr && image->sprite == highlightSprite;
}

void GrevasseHandGuide::SetWin(bool win) {
  // A repeated request is ignored, so a second win does not start a second timer.
  if (win == isWinFlashing) return;
  isWinFlashing = win;
  if (win) {
    AlternateWinTextColor();
    InvokeRepeating(kFlash, [this] { AlternateWinTextColor(); }, kFlashSeconds, kFlashSeconds);
    return;
  }
  CancelInvoke(kFlash);
  // Flashing may stop while the win colour shows, so the normal one is put back.
  if (equalLabel) equalLabel->color = normalTextColor;
}

void GrevasseHandGuide::AlternateWinTextColor() {
  if (!equalLabel) return;
  equalLabel->color = equalLabel->color == normalTextColor ? winTextColor : normalTextColor;
}

}  // namespace Poker::Grevasse
