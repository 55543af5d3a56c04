#pragma once
// LutteramDice: one die of the dice game. The controller gives it a rolling path, a path to the centre, its
// tumbling steps and the face to show; the die rolls along its path while it tumbles, turns to show the rolled
// face, tells the controller its roll has ended, moves to the centre when told and tells the controller it has
// arrived. States: None -> Rolling (StartRoll) -> RollComplete -> MoveToCenter (StartMoveToCenter) -> Complete.
//
// The model (diceTransform) carries the turns; the table draws it flat, so the die shows the pips of the face its
// orientation is nearest to and turns about the screen axis by its z angle: mid-tumble the faces flicker past,
// and the final turn settles upright on the rolled face.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Poker::Lutteram {

// One tumbling step: the turn added about the three axes (degrees) over the step's time.
struct DiceRotation {
  Engine::Vector3 rotation;
  float time = 0;
};

class LutteramDice : public Engine::Behaviour {
 public:
  enum class AnimationState { None = 0, Rolling = 1, RollComplete = 2, MoveToCenter = 3, Complete = 4 };

  // The orientation that shows each face, index face - 1.
  static constexpr std::array<Engine::Vector3, 6> kFaceOrientations = {
      Engine::Vector3{0, 180, 0}, Engine::Vector3{90, 0, 0},  Engine::Vector3{0, 270, 0},
      Engine::Vector3{0, 90, 0},  Engine::Vector3{270, 0, 0}, Engine::Vector3{0, 0, 0}};

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> diceTransform;
  std::array<Engine::Vector3, 6> diceRotation = kFaceOrientations;
  // The seven pip places of the flat face (0 centre, 1..6 the corners and middles, see ShownPips).
  std::array<Engine::Ref<Engine::GameObject>, 7> pips;

  // ---- state (a new die starts at 0 and None; the controller starts its roll in the frame it is made, before
  // the die's own start, so the start leaves both alone)
  float animationPercent = 0;
  AnimationState animationState = AnimationState::None;
  std::vector<Engine::Vector3> rollPath;
  std::vector<Engine::Vector3> moveToPath;
  float initialDelay = 0;
  std::vector<Engine::Vector3> currentPath;

  void SetRotations(const std::vector<DiceRotation>& steps, int faceRolled, float finalTurnTime);
  void SetPath(std::vector<Engine::Vector3> roll, std::vector<Engine::Vector3> moveTo);
  void StartRoll(float rollTime);
  void StartMoveToCenter(float moveTime);
  // Places the die at that fraction of the current path; a fraction above 1 leaves it where it is.
  void UpdatePath(float fraction);
  void OnRollAnimationComplete();
  void OnAnimationComplete();

  // The face (1..6) whose orientation is nearest to these angles.
  static int NearestFace(Engine::Vector3 euler);
  // Which of the seven pip places a face lights.
  static std::array<bool, 7> ShownPips(int face);

 protected:
  void LateUpdate() override;

 private:
  Engine::GameObject* Model();
};

}  // namespace Poker::Lutteram
