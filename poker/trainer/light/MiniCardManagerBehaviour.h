#pragma once
// MiniCardManagerBehaviour: makes the small card pictures of the advice light's panel from 57 templates set in
// the scene.
//
// Layout of `templates`: index rank * 4 + suit for the 52 plain cards, ranks Ace (0) to King (12) and within a
// rank Clubs, Diamonds, Hearts, Spades (the order of Card::Value and Card::Suit); then 52 + suit for the wild-deuce
// look; 56 the joker. A Two takes the wild-deuce template while the active paytable's game is a deuces game.
//
// While enabled it follows OnPaytableSet to know the game type of the active paytable.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/GameType.h"

namespace Poker {
class Paytable;
}

namespace Common::Stoplight {

class MiniCardManagerBehaviour : public Engine::Behaviour {
 public:
  static constexpr int kTemplateCount = 57;
  static constexpr int kDeuceTemplates = 52;
  static constexpr int kJokerTemplate = 56;

  // ---- set in the scene
  std::array<Engine::Ref<Engine::GameObject>, kTemplateCount> templates;

  Poker::GameType Game = Poker::GameType::Jacks;

  // The template index of a card under the current game; -1 for a value or suit outside the pack.
  int TemplateIndex(const Poker::Card& card) const;
  // The image of a new copy of the card's template (the caller owns the copy and destroys it); nullptr when the
  // card has no template.
  Engine::Image* LoadCard(const Poker::Card& card) const;

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void OnPaytableSet(Poker::Paytable* paytable);
};

}  // namespace Common::Stoplight
