/*
 * Finds the extra column's cell in the see-pays window and restyles its text as a coloured star,
 * returning that text for the caller to use; a missing step on the way gives null and changes
 * nothing.
 */
#include "poker/games/superglendor/BonusCoinKinds.h"

#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::SuperGlendor {

Engine::Text* StarBonusColumn(SeePaysTable* table, Engine::Color color) {
  Engine::GameObject* panel = table != nullptr ? table->gameObject()->Find("Window/Panel") : nullptr;
  Engine::GameObject* cell = panel != nullptr ? panel->Find("PayExtra") : nullptr;
  auto* mark = cell != nullptr ? cell->GetComponent<Engine::Text>() : nullptr;
  if (mark == nullptr) return nullptr;
  mark->text = "\u2605";
  mark->color = color;
  mark->alignment = Engine::TextAnchor::MiddleCenter;  // under its heading
  return mark;
}

}  // namespace Poker::SuperGlendor
