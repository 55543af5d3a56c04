/*
 * Scans the entry list for a card's rank and suit, then picks one of the entry's faces by the size
 * asked for and by whether the active paytable belongs to a deuces game.
 */
#include "poker/core/views/CardSpriteBinding.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Poker {

const CardSpritePair* CardSpriteBinding::Find(Card::Value rank, Card::Suit suit) const {
  for (const CardSpritePair& pair : spritePairs)
    if (pair.rank == rank && pair.suit == suit) return &pair;
  return nullptr;
}

bool CardSpriteBinding::UseWild() {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  return paytable && PokerFamilies::IsDeucesGame(paytable->family);
}

Engine::Sprite CardSpriteBinding::GetCardSprite(const Card& card, bool miniCard) const {
  const CardSpritePair* pair = Find(card.GetValue(), card.GetSuit());
  if (!pair) return {};
  // Only wildVariant is tested, for both sizes, so a small wild face is used only when its entry
  // has a full-size one too.
  if (pair->wildVariant && UseWild()) return miniCard ? pair->miniCardWildVariant : pair->wildVariant;
  return miniCard ? pair->miniCardSprite : pair->sprite;
}

Engine::Sprite CardSpriteBinding::GetCardSprite(Card::Value rank, Card::Suit suit) const {
  const CardSpritePair* pair = Find(rank, suit);
  return pair ? pair->sprite : Engine::Sprite{};
}

}  // namespace Poker
