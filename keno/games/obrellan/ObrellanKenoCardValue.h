#pragma once
// ObrellanKenoCardValue: a number of a many-card keno card. Its printed number stays up; a mark shows only
// through its "Badge" (defaultBadge), a drawn number through its badge too: hitBadge on a mark (a catch),
// drawnBadge on a number the card did not mark.
#include <string>

#include "keno/games/yendrick/YendrickKenoCardValue.h"

namespace Keno::Obrellan {

class ObrellanKenoCardValue : public Yendrick::YendrickKenoCardValue {
 public:
  // ---- set in the scene
  std::string drawnBadge;
  std::string hitBadge;

  void Draw() override;
  void ClearDraw() override;
  void Toggle(bool picked, bool silent) override;

 private:
  void ShowBadge(const std::string& sprite, bool shown);
};

}  // namespace Keno::Obrellan
