#pragma once
// The jackpot game's two developer buttons on the pick board. Both give the next deal four of a kind (four aces, or
// four deuces in the deuces game types; clubs, spades, hearts, diamonds); SuperGlendorForceJackpot also makes the
// next spin of the third hand's wheel the jackpot and closes the board. They do nothing unless forcing is allowed
// (GaffChecker::CanGaff), and nothing for a game type without forced cards (Triple Bonus, Joker Poker).
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/GameType.h"

namespace Poker::SuperGlendorJackpots {

// The four forced cards of a game type, none for one without them.
std::optional<std::vector<Card>> ForcedFour(GameType type);
// Hands the active paytable's forced four to the pick screen; false (and nothing done) when forcing is not
// allowed or the game type has no forced cards.
bool ForceFourOfAKind();

class SuperGlendorForceJackpot : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;  // found when it wakes

  void ButtonPressed();

 protected:
  void Awake() override;
};

class SuperGlendorJackpotForce4K : public Engine::Behaviour {
 public:
  void OnButtonClicked();

 protected:
  void Awake() override;
};

}  // namespace Poker::SuperGlendorJackpots
