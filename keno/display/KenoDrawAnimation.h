#pragma once
// KenoDrawAnimation: plays the draw. After delayBetweenDrawAnimationAndChosenRelease seconds it releases the
// balls one per game-speed step (the speed is read again before every ball), each flying from the start position
// to its own slot, and reports each ball at its release (OnChosenDrawn); after the last ball it reports the end
// (OnCompleteDrawAnimation) without waiting for that ball's flight. A draw of 20 at speed s takes 0.5 + 20 s to
// its end. Ball i flies drawDuration - drawDuration / numDrawnNumbers x i seconds. Without a start position or
// slots no balls are made, but every number is still reported at the same pace. Card and multi-board games
// subclass it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Keno {

class KenoChosenValue;

class KenoDrawAnimation : public Engine::Behaviour {
 public:
  static KenoDrawAnimation* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> chosenDrawStartPosition;
  std::vector<Engine::Ref<Engine::GameObject>> chosenDrawTargetPositions;
  bool reverseDrawTargets = false;
  Engine::Prefab chosenObject;  // the ball, carrying a KenoChosenValue
  Engine::Ref<Engine::Animator> drawAnimator;  // optional; its bool "doPlay" is true while drawing
  float delayBetweenDrawAnimationAndChosenRelease = 0.5f;
  float drawDuration = 0.2f;

  static Engine::Event<int> OnChosenDrawn;
  static Engine::Event<> OnBeginDrawAnimation;
  static Engine::Event<> OnCompleteDrawAnimation;

  bool IsDrawing() const { return isDrawing_; }
  const std::vector<Engine::Ref<KenoChosenValue>>& ChosenInstances() const { return chosenInstances_; }

  // Ignored while a draw plays.
  virtual void BeginAnimation();
  virtual void DrawChosen(int index, int number);
  virtual Engine::Routine DrawChosenLoop();
  virtual void ClearChosenInstances();
  virtual void AnimationComplete();

 protected:
  // Makes the ball of draw index `index` at the start position and sends it to its slot (the flight shortens
  // with the index); nullptr when the scene has no start position or slot for it. Reports nothing.
  KenoChosenValue* MakeBall(int index, int number);
  // The same from another start point, under another parent (a ball path's first point).
  KenoChosenValue* MakeBall(int index, int number, Engine::GameObject& start, Engine::GameObject& parent);
  // The same with a given flight time (variants whose balls fly longer).
  KenoChosenValue* MakeBall(int index, int number, Engine::GameObject& start, Engine::GameObject& parent, float flight);

  void Awake() override;
  void OnDestroy() override;

  bool isDrawing_ = false;
  std::vector<Engine::Ref<KenoChosenValue>> chosenInstances_;
};

}  // namespace Keno
