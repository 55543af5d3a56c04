/*
 * Writes one pay entry into three texts and switches the blinking of the highlights beside them.
 * The flash components are looked up once in Awake; before that, or where one is absent, switching
 * does nothing.
 */
#include "poker/games/glendorkeno/KenoPayTableLine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/games/glendorkeno/KenoShowPart.h"
#include "poker/games/glendorkeno/KenoHighlightFlash.h"

namespace Poker::GlendorKeno {

namespace {
Engine::Ref<KenoHighlightFlash> FlashOn(const Engine::Ref<Engine::Image>& image) {
  return image ? image->gameObject()->GetComponent<KenoHighlightFlash>() : nullptr;
}
void Switch(const Engine::Ref<KenoHighlightFlash>& flash, bool on) {
  if (KenoHighlightFlash* f = flash.Get()) f->SetActive(on);
}
}  // namespace

void KenoPayTableLine::Awake() {
  hitFlash = FlashOn(hitHighlight);
  payFlash = FlashOn(payHighlight);
  multFlash = FlashOn(multiplierHighlight);
}

void KenoPayTableLine::SetLine(int hits, int pay, int multiplier) {
  if (Engine::Text* t = textHits.Get()) t->text = std::to_string(hits);
  if (Engine::Text* t = textPay.Get()) t->text = std::to_string(pay);
  if (Engine::Text* t = textMultiplier.Get()) t->text = std::to_string(multiplier) + "x";
}

void KenoPayTableLine::Show() {
  ShowPart(textHits, true);
  ShowPart(textPay, true);
  ShowPart(textMultiplier, true);
}

void KenoPayTableLine::Hide() {
  ShowPart(textHits, false);
  ShowPart(textPay, false);
  ShowPart(textMultiplier, false);
  // A line is reused for other entries, so blinking must stop here or it would carry over to the
  // next pay shown.
  HighlightClear();
}

// With false the multiplier's flash is left as it is, not switched off, so a caller that wants it
// dark calls HighlightClear first.
void KenoPayTableLine::Highlight(bool multiplier) {
  Switch(hitFlash, true);
  Switch(payFlash, true);
  if (multiplier) Switch(multFlash, true);
}

void KenoPayTableLine::HighlightClear() {
  Switch(hitFlash, false);
  Switch(payFlash, false);
  Switch(multFlash, false);
}

// The hits text stands for the whole line, since Show and Hide switch the three texts together;
// without that text the line counts as not shown.
bool KenoPayTableLine::Shown() const { return textHits && textHits->gameObject()->activeSelf(); }

}  // namespace Poker::GlendorKeno
