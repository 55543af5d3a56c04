/*
 * Chooses the badge sprite of a board cell from the card manager's cardBadges and shows or hides
 * the badge. Awake fetches the badge's image; until then SetBadgeImage does nothing. SetHit reads
 * isPicked, markedOnMultiple and cardIndex, so those must be set before it is called.
 */
#include "keno/games/obrellan/ObrellanKenoBoardValue.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Obrellan {

std::string BadgeAt(int index) {
  const Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance();
  if (cards == nullptr || index < 0 || index >= static_cast<int>(cards->cardBadges.size())) return {};
  return cards->cardBadges[static_cast<size_t>(index)];
}

std::string SharedCatchBadge() {
  const Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance();
  return cards == nullptr || cards->cardBadges.empty() ? std::string() : cards->cardBadges.back();
}

void ObrellanKenoBoardValue::Awake() {
  KenoBoardValue::Awake();
  if (buttonImage_) defaultSprite = buttonImage_->sprite.name;
  if (pickBadge) badgeImage_ = Engine::Ref<Engine::Image>(pickBadge->GetComponent<Engine::Image>());
}

void ObrellanKenoBoardValue::SetBadgeImage(const std::string& sprite) {
  if (badgeImage_) badgeImage_->SetSprite(sprite);
}

void ObrellanKenoBoardValue::SetCellImage(const std::string& sprite) {
  if (buttonImage_) buttonImage_->SetSprite(sprite);
}

void ObrellanKenoBoardValue::ShowBadge(bool shown) {
  if (pickBadge) pickBadge->SetActive(shown);
}

void ObrellanKenoBoardValue::SetHit(bool hit) {
  isHit = hit;
  if (hit) {
    if (isPicked) {
      // For cardIndex 3 the catch is element 21 + 3 = 24; a shared number takes the last element
      // whatever the card.
      SetBadgeImage(markedOnMultiple ? SharedCatchBadge() : BadgeAt(kFirstCatchBadge + cardIndex));
    } else {
      SetBadgeImage(drawnSprite);
    }
    ShowBadge(true);
    return;
  }
  if (isPicked) {
    // Only the sprite goes back to the mark; a badge already shown stays shown and a hidden one
    // stays hidden.
    SetBadgeImage(markedOnMultiple ? BadgeAt(kSharedMarkBadge) : BadgeAt(cardIndex));
  } else {
    ShowBadge(false);
  }
}

}  // namespace Keno::Obrellan
