/*
 * Adds a jam to the many-hand state machine: JamDraw sets a zero time and raises wasGameJammed,
 * and ResetSpeedFromJam undoes it once.
 */
#include "poker/games/morvanewheel/MorvaneWheelGameStateManagerBehaviour.h"

#include "engine/core/InstanceSlot.h"

namespace Games::Poker::MorvaneWheel {

MorvaneWheelGameStateManagerBehaviour* MorvaneWheelGameStateManagerBehaviour::Instance() {
  return Engine::InstanceSlot<MorvaneWheelGameStateManagerBehaviour>::Get();
}

void MorvaneWheelGameStateManagerBehaviour::Awake() {
  Morvane_GameStateManagerBehaviour::Awake();
  Engine::InstanceSlot<MorvaneWheelGameStateManagerBehaviour>::Set(this);
}

void MorvaneWheelGameStateManagerBehaviour::OnDestroy() {
  Engine::InstanceSlot<MorvaneWheelGameStateManagerBehaviour>::Release(this);
  Morvane_GameStateManagerBehaviour::OnDestroy();
}

void MorvaneWheelGameStateManagerBehaviour::JamDraw() {
  // The chosen speed stays selected and just its time is overridden with 0, so GetGameSpeed still
  // gives the right setting when ResetSpeedFromJam applies it again.
  SetGameSpeed(GetGameSpeed(), 0.0f);
  wasGameJammed = true;
}

void MorvaneWheelGameStateManagerBehaviour::ResetSpeedFromJam() {
  if (!wasGameJammed) return;
  SetGameSpeed(GetGameSpeed());
  wasGameJammed = false;
}

}  // namespace Games::Poker::MorvaneWheel
