#pragma once
// RuddevalStickyHand: the Draw guard of a bonus round. After a trigger the player is expected to hold the cards
// that made it; holds that do not qualify are refused twice with a warning and drawn on the third press (a change
// of holds, or any card press, starts the count again). One per game scene, reached through Instance.
//
// Qualifying holds (not all five held): natural games, the dealt three of a kind held, else a dealt pair of jacks
// or better held; deuces games, every dealt deuce held, or without deuces the dealt four or three of a kind held.
#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/GameType.h"

namespace Poker {
class Hand;
}

namespace Poker::Ruddeval {

class RuddevalStickyHand : public Engine::Behaviour {
 public:
  using Cards = std::array<std::optional<Card>, 5>;  // with their held flags

  Engine::Ref<Hand> mainHand;
  Engine::Ref<Engine::GameObject> warningBanner;
  std::array<Card::Value, 5> heldCardValues{Card::Value::None, Card::Value::None, Card::Value::None,
                                            Card::Value::None, Card::Value::None};
  int currentAmountOfWarnings = 0;
  bool IsStickyHandsActive = false;

  static RuddevalStickyHand* Instance();
  // The qualification rule over dealt cards and their holds.
  static bool Qualifies(const Cards& cards, bool deuces);

  bool DoesStickyHandDraw();
  bool IsBonusActive() const;
  bool IsStickyHandValid(GameType type);
  bool IsStickyHandActive();
  bool DidHoldPatternChange() const;
  void SetHeldCards();
  void ResetHeldCards();
  void ShowWarning();
  void HideWarning();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Cards MainCards() const;
};

}  // namespace Poker::Ruddeval
