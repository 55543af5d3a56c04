#pragma once
// KenoSeePaysColumn: one column of the help panel's pay table, the text slots of one spot count indexed by catch
// count minus one. A slot may be empty where the printed table has no entry.
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Keno::Classic {

class KenoSeePaysColumn {
 public:
  static constexpr int kDefaultSlots = 10;

  std::vector<Engine::Ref<Engine::Text>> markedTexts = std::vector<Engine::Ref<Engine::Text>>(kDefaultSlots);

  int NumTexts() const { return static_cast<int>(markedTexts.size()); }
  // The index is below the slot count and that slot holds a text.
  bool HasMarkSpot(int index) const;
  // Writes the value with group separators (12,500) when the index is below the slot count.
  void WriteValue(int index, int value) const;
};

}  // namespace Keno::Classic
