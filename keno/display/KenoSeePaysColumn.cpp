/*
 * Guards and formats writes to one help column: WriteValue asks HasMarkSpot first, so a bad index
 * or an empty slot is silently skipped.
 */
#include "keno/display/KenoSeePaysColumn.h"

#include "engine/io/Invariant.h"
#include "engine/ui/Text.h"

namespace Keno::Classic {

bool KenoSeePaysColumn::HasMarkSpot(int index) const {
  return index >= 0 && index < NumTexts() && static_cast<bool>(markedTexts[static_cast<size_t>(index)]);
}

void KenoSeePaysColumn::WriteValue(int index, int value) const {
  if (HasMarkSpot(index)) markedTexts[static_cast<size_t>(index)]->text = Engine::Invariant::N0(value);
}

}  // namespace Keno::Classic
