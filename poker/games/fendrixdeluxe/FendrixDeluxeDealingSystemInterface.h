#pragma once
// FendrixDeluxeDealingSystemInterface: the deluxe wheel game's dealing view: the bet previews (the engine's total
// bet without the bonus, the bet shown with it, the pays for the lowest and highest hand bet) and the face of
// every dealt card. The 50- and 100-hand bonus rounds show mini faces (the Alt_ set) on every bonus hand but the
// first; the main game shows the standard set on every hand, a Two wild only while the engine deals or draws in
// a wild game, so the bonus hands (evaluated without wild cards) show their Twos plain.
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeDealingSystemInterface : public DealingSystemInterfaceBehaviour {
 public:
  void UpdateBetPreviews_Custom() override;
  Engine::GameObject* GetFrontSprite(const Card& card, int handIndex) override;
};

}  // namespace Poker::FendrixDeluxe
