#pragma once
// CardSpriteBinding: finds the picture of a playing card in a list of card pictures set in the scene. Each entry
// names a card by rank and suit and carries its face, its small face, and optionally a wild face and a small wild
// face. In a deuces game (the active paytable's family) an entry that has a wild face shows it, whatever its rank:
// which cards look wild is the data's choice.
//
// Entries are searched in list order and the first match wins. A card without an entry, or a face the entry does
// not have, answers an empty sprite; without an active paytable no game is a deuces game.
//
//   const Engine::Sprite face = binding->GetCardSprite(card, /*miniCard=*/false);
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/Card.h"

namespace Poker {

struct CardSpritePair {
  Card::Value rank = Card::Value::Ace;
  Card::Suit suit = Card::Suit::Clubs;
  Engine::Sprite sprite;
  Engine::Sprite wildVariant;          // may be empty
  Engine::Sprite miniCardSprite;
  Engine::Sprite miniCardWildVariant;  // may be empty
};

class CardSpriteBinding : public Engine::Component {
 public:
  // ---- set in the scene
  std::vector<CardSpritePair> spritePairs;

  // The card's face (small face with miniCard); its wild faces in a deuces game when the entry has a wild face.
  Engine::Sprite GetCardSprite(const Card& card, bool miniCard) const;
  // The plain face of the first entry with that rank and suit, never a wild or small face.
  Engine::Sprite GetCardSprite(Card::Value rank, Card::Suit suit) const;

 private:
  const CardSpritePair* Find(Card::Value rank, Card::Suit suit) const;
  static bool UseWild();
};

}  // namespace Poker
