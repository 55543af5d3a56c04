#pragma once
// GameStateBehaviour: the component type that declares the round's state enumeration. Its own GetState reads a
// state that nothing ever sets, so it always answers None; the round's state is GameStateManagerBehaviour::GetState.
#include <string>

#include "engine/core/Behaviour.h"
#include "foundation/MessageArgument.h"

namespace Poker {

class GameStateBehaviour : public Engine::Behaviour {
 public:
  // The values are fixed: they travel as message arguments and variants switch on them.
  enum class GameStateType : int {
    None = 0,            // no current state
    WaitingForDeal = 1,  // bets may change, Deal is accepted
    Dealing = 2,         // the deal runs card by card
    WaitingForDraw = 3,  // holds may change, Draw is accepted
    Drawing = 4,         // replacement cards are drawn hand by hand
    CollectWinnings = 5, // the total win is announced and rolled up
    Custom = 6,          // the intercept between two states
    Pause = 7,           // a state that does nothing; the round waits in it
  };

  static GameStateType GetState() { return GameStateType::None; }
};

using GameStateType = GameStateBehaviour::GameStateType;

// The enumerator's name ("WaitingForDeal"), or its number for a value outside the enumeration.
std::string NameOf(GameStateType type);

}  // namespace Poker

namespace Common::Core {
template <> struct MessageArgumentType<MessageArgument::GameStateType> { using type = ::Poker::GameStateType; };
}  // namespace Common::Core
