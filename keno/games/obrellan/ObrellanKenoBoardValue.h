#pragma once
// ObrellanKenoBoardValue: a cell of the many-card big board. A mark is the cell's own picture (the card's mark,
// or the shared mark for a number on several cards with a bet); its badge shows the catch: the card's catch
// badge (or the shared catch) on a marked number, drawnSprite on a drawn number that no card with a bet marked.
// Badge layout of the card manager's cardBadges: mark i, shared mark 20, catch 21 + i, shared catch last.
#include <string>

#include "engine/core/Ref.h"
#include "keno/display/KenoBoardValue.h"

namespace Keno::Obrellan {

inline constexpr int kSharedMarkBadge = 20;
inline constexpr int kFirstCatchBadge = 21;
inline constexpr int kMaxCards = 20;

class ObrellanKenoBoardValue : public KenoBoardValue {
 public:
  // ---- set in the scene
  std::string drawnSprite;

  std::string defaultSprite;  // the cell picture, read when the cell wakes
  bool markedOnMultiple = false;
  int cardIndex = 0;

  void SetHit(bool hit) override;
  void SetBadgeImage(const std::string& sprite);
  // The cell's own picture (a card's mark, or defaultSprite).
  void SetCellImage(const std::string& sprite);
  void ShowBadge(bool shown);

 protected:
  void Awake() override;

  Engine::Ref<Engine::Image> badgeImage_;
};

// cardBadges[index], empty when the layout has no such element.
std::string BadgeAt(int index);
// The last element: the catch of a number on several cards.
std::string SharedCatchBadge();

}  // namespace Keno::Obrellan
