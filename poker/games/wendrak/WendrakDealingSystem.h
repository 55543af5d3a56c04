#pragma once
// WendrakDealingSystem: the deck-stacking game's dealing system. The extra cards of a dealt near-win go into
// every hand's pack, bet or not, for one draw; the next deal takes them out before its first card, so every pack
// holds its 52 cards again. A bonus win (five aces, five of a kind, the baby royals, five deuces) sounds the bonus
// clip; the bonus pay rows stop flashing when a deal or a draw begins, and a dealt royal flashes on the face-card
// guides of a scene that has them.
#include <vector>

#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Wendrak {

class WendrakAudio;

class WendrakDealingSystem : public DealingSystem {
 public:
  // Per hand: the extra cards put into its pack this round.
  std::vector<std::vector<Card>> bonusCards;

  // The scene's dealing system when it is this game's; nullptr otherwise.
  static WendrakDealingSystem* Instance();

  void AddBonusCardsToDeck(const std::vector<Card>& cards);
  void RemoveBonusCardsFromDeck();

  void BeginDealing() override;
  void BeginDrawing() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  // The engine's payment of a dealt royal, then the face-card guides (when the scene has them) mark and flash it.
  void RoyalFlushDealt(HandResultType result) override;

 private:
  // The bonus rows forget their wins and stop blinking.
  static void ResetBonusRows();
};

}  // namespace Poker::Wendrak
