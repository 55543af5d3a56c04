#pragma once
// BJ_Bonus: the blackjack game's large indicators, on the scene object "BJBonus".
//   The top award (a dealt four aces with a black jack): the royal-flush sound, hand 0's five cards held for the
//   player, the Draw button off and the indicator fading in over 1 s; the draw starts by itself 3 s later. At the
//   next wait for a deal the indicator waits 1 s, fades out over 1 s and goes 1 s later.
//   The large marker ("bug"): only when every hand ends in a blackjack category; the hands' own markers go then.
//   It pulses (scale 1.5 and 0.5, 0.75 s each way with 0.75 s rests) until the held indicators are hidden.
// While the pick screen is open the large marker is not drawn.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Poker {
class PlayScreenInterfaceBehaviour;
}

namespace Poker::BlackJack {

class BJ_Bonus : public Engine::Behaviour {
 public:
  static constexpr float kAutoDrawSeconds = 3;
  static constexpr float kFadeSeconds = 1;

  // ---- set in the scene
  Engine::Ref<Engine::Image> imageBonusBJIndicator;
  Engine::Ref<Engine::Image> imagebugBJIndicator;

  // ---- taken at start
  Engine::Ref<PlayScreenInterfaceBehaviour> playScreen;

  static BJ_Bonus* GetInstance();

  void ShowTopIndicator(bool show);
  void ShowBugIndicator(bool show);
  void ShowBlackJackIndicator();
  Engine::Routine HideBlackJackIndicator();
  Engine::Routine MimicTopAward();
  // Every hand of the round ended in a blackjack category.
  static bool AllBonusHands();
  // The marker's pulse while its object stays active, or its shrink and hide; needs no instance.
  static Engine::Routine ControlBugDisplay(bool show, Engine::Ref<Engine::Image> image);
  void ShowHandBugIndicator(Engine::Image* image);
  void HideBug(float ignored) { (void)ignored, ShowBugIndicator(false); }
  void PickScreenIsOpen(float ignored);
  void PickScreenIsClosed(float ignored);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::BlackJack
