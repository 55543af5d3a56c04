/*
 * Keeps two counters and their texts in step, and decides when each text is visible. Counting and
 * visibility are separate: SetMarked writes the number even while the text stays hidden, so a
 * later Show brings up the current count.
 */
#include "poker/games/glendorkeno/KenoMarkHit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/games/glendorkeno/KenoShowPart.h"
#include "poker/games/glendorkeno/KenoPanelInterface.h"

namespace Poker::GlendorKeno {

void KenoMarkHit::Awake() {
  _marks = _hits = 0;
  if (Engine::Text* t = textHit.Get()) t->text = "0";
  ShowPart(textMark, false);
  ShowPart(textHit, false);
}

void KenoMarkHit::ShowMarkText() {
  // A panel reference that is not set counts as a closed keno screen, so the marks still show.
  const KenoPanelInterface* panel = kenoPokerInterface.Get();
  ShowPart(textMark, _marks != 0 && (panel == nullptr || !panel->kenoScreenOpen));
}

void KenoMarkHit::SetMarked(int count) {
  _marks = count;
  if (Engine::Text* t = textMark.Get()) t->text = std::to_string(count);
  ShowMarkText();
}

void KenoMarkHit::IncrementHit() {
  ++_hits;
  if (Engine::Text* t = textHit.Get()) t->text = std::to_string(_hits);
  ShowPart(textHit, true);
}

// Only the number goes back; the visibility of the text is left as it was.
void KenoMarkHit::ClearHits() {
  _hits = 0;
  if (Engine::Text* t = textHit.Get()) t->text = "0";
}

void KenoMarkHit::Show() {
  gameObject()->SetActive(true);
  ShowPart(textMark, _marks > 0);
  ShowPart(textHit, true);
}

void KenoMarkHit::Hide() {
  gameObject()->SetActive(false);
  ShowPart(textMark, false);
  ShowPart(textHit, false);
}

}  // namespace Poker::GlendorKeno
