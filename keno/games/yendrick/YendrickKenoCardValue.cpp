/*
 * Handles a press on one number, its mark and its drawn colour. Pick decides whether a press
 * counts and hands it to Toggle, which stores the mark, swaps badge and label and, unless silent,
 * tells the shown card. Being drawn is kept apart from being marked, so a number can be both.
 */
#include "keno/games/yendrick/YendrickKenoCardValue.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "keno/core/KenoGame.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

namespace {

YendrickKenoCard* ShownCard() {
  const YendrickKenoCardManager* manager = YendrickKenoCardManager::Instance();
  return manager != nullptr ? manager->ActiveCard.Get() : nullptr;
}

}  // namespace

void YendrickKenoCardValue::Awake() {
  background_ = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
  if (Engine::GameObject* badge = gameObject()->Find("Badge")) {
    badge_ = Engine::Ref<Engine::Image>(badge->GetComponent<Engine::Image>());
  }
  label_ = Engine::Ref<Engine::GameObject>(gameObject()->Find("Label"));
  if (auto* button = GetComponent<Engine::Button>()) {
    // The listener tests its reference, so a press that arrives after the value is gone does
    // nothing.
    button->onClick.AddListener([self = Engine::Ref<YendrickKenoCardValue>(this)] {
      if (self) self->Pick();
    });
  }
}

Engine::Image* YendrickKenoCardValue::Background() const { return background_.Get(); }

Engine::Image* YendrickKenoCardValue::BadgeImage() const { return badge_.Get(); }

void YendrickKenoCardValue::Pick() {
  YendrickKenoCard* card = ShownCard();
  if (card == nullptr || !card->pickingEnabled) return;
  // Unmarking comes before the limit test, so a full card can still give up a mark. Without a game
  // no number can be marked.
  if (Picked) {
    Toggle(false, false);
    return;
  }
  const KenoGame* game = KenoGame::Instance();
  if (game != nullptr && card->Picks < game->maximumPicks) Toggle(true, false);
}

void YendrickKenoCardValue::Toggle(bool picked, bool silent) {
  // Stored before OnPicked is called, so the card already finds the new mark.
  Picked = picked;
  if (badge_) {
    // Only an image without a sprite gets the default, so a badge set elsewhere is kept.
    if (!badge_->sprite) badge_->SetSprite(defaultBadge);
    badge_->gameObject()->SetActive(picked);
  }
  if (label_) label_->SetActive(!picked);
  if (silent) return;
  if (YendrickKenoCard* card = ShownCard()) card->OnPicked(Picked);
  KenoAudio::Pick();
}

void YendrickKenoCardValue::ClearPick() {
  if (Picked) Toggle(false, true);
}

void YendrickKenoCardValue::Draw() {
  if (background_) background_->color = hitColor;
  Drawn = true;
}

void YendrickKenoCardValue::ClearDraw() {
  if (!Drawn) return;
  if (background_) background_->color = defaultColor;
  Drawn = false;
}

}  // namespace Keno::Yendrick
