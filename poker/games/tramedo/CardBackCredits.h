#pragma once
// CardBackCredits: a face-down card of the pick board. It knows the amount and the card under it; a click reaches
// the pick screen only once the board has been dealt (bonusMode set), so a click during the shuffle does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Poker::Tramedo {

class BonusMode;

class CardBackCredits : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  int32_t credits = 0;
  Engine::Ref<Engine::GameObject> card;
  Engine::Ref<Engine::GameObject> bonusWinSprite;
  Engine::Ref<BonusMode> bonusMode;

  void SetCredits(int32_t c) { credits = c; }
  int32_t GetCredits() const { return credits; }
  void SetCard(Engine::GameObject* c) { card = c; }
  Engine::GameObject* GetCard() const { return card.Get(); }
  void SetBonusSprite(Engine::GameObject* sprite) { bonusWinSprite = sprite; }
  Engine::GameObject* GetBonusSprite() const { return bonusWinSprite.Get(); }

  void OnPointerClick(Engine::PointerEventData& data) override;
};

}  // namespace Poker::Tramedo
