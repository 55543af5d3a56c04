/*
 * Keeps the mark and drawn flags of one number and matches its badge to them. Draw chooses the
 * badge by Picked, so marks must be set before the ball arrives; ClearDraw returns to the mark's
 * badge, or hides it on an unmarked number.
 */
#include "keno/games/obrellan/ObrellanKenoCardValue.h"

#include "engine/ui/Image.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Obrellan {

void ObrellanKenoCardValue::ShowBadge(const std::string& sprite, bool shown) {
  if (!badge_) return;
  badge_->SetSprite(sprite);
  badge_->gameObject()->SetActive(shown);
}

void ObrellanKenoCardValue::Toggle(bool picked, bool silent) {
  Picked = picked;
  ShowBadge(defaultBadge, picked);
  // A silent toggle changes the number alone: the active card is not told and no sound plays.
  if (silent) return;
  const Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance();
  if (cards != nullptr && cards->ActiveCard) cards->ActiveCard->OnPicked(Picked);
  KenoAudio::Pick();
}

void ObrellanKenoCardValue::Draw() {
  ShowBadge(Picked ? hitBadge : drawnBadge, true);
  Drawn = true;
}

void ObrellanKenoCardValue::ClearDraw() {
  if (!Drawn) return;
  ShowBadge(defaultBadge, Picked);
  Drawn = false;
}

}  // namespace Keno::Obrellan
