/*
 * Shows or hides one panel box, writes its number, and swaps its picture either once or on a
 * repeating timer. Awake records the object, its image and a looping box's first sprite, which the
 * timer then alternates with loopSprite.
 */
#include "poker/games/delvonihigh/DelvoniHighBonusInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::DelvoniHigh {

void DelvoniHighBonusInfo::Awake() {
  container = gameObject();
  img = gameObject()->GetComponent<Engine::Image>();
  if (loop && img) initialLoopSprite = img->sprite.name;
}

Engine::GameObject& DelvoniHighBonusInfo::Box() {
  // Awake fills container, so a call that comes earlier falls back to the component's own object.
  Engine::GameObject* box = container.Get();
  return box != nullptr ? *box : *gameObject();
}

void DelvoniHighBonusInfo::Activate() {
  if (loop) {
    // Cancelling first keeps a second Activate from adding another timer, and the loop restarts
    // from its first look.
    CancelInvoke("Loop");
    if (Engine::Image* image = img.Get()) image->SetSprite(initialLoopSprite);
    InvokeRepeating("Loop", [this] { Loop(); }, loopTime, loopTime);
  }
  Box().SetActive(true);
}

void DelvoniHighBonusInfo::Activate(int value) {
  SetValue(value);
  Activate();
}

void DelvoniHighBonusInfo::SetValue(int value) {
  if (Engine::Text* text = valueText.Get()) text->text = std::to_string(value);
}

void DelvoniHighBonusInfo::Deactivate() {
  if (loop) CancelInvoke("Loop");
  Box().SetActive(false);
}

void DelvoniHighBonusInfo::TakeVariant(const std::string& sprite, const std::string& words) {
  Engine::Image* image = img.Get();
  if (!sprite.empty() && image != nullptr) {
    image->SetSprite(sprite);
    // A looping box goes straight back to its first look; the variant becomes the alternate that
    // Loop shows next.
    if (loop) {
      image->SetSprite(initialLoopSprite);
      loopSprite = sprite;
    }
  }
  if (Engine::Text* text = caption.Get(); text != nullptr && !words.empty()) text->text = words;
}

void DelvoniHighBonusInfo::SetDeuces() { TakeVariant(deucesVariant, deucesCaption); }
void DelvoniHighBonusInfo::SetAces() { TakeVariant(acesVariant, acesCaption); }

void DelvoniHighBonusInfo::Loop() {
  Engine::Image* image = img.Get();
  if (image == nullptr) return;
  image->SetSprite(image->sprite.name == initialLoopSprite ? loopSprite : initialLoopSprite);
}

}  // namespace Poker::DelvoniHigh
