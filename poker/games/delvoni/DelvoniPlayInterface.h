#pragma once
// DelvoniPlayInterface: the table screen of the stacked vertical-hands game: the engine's controls and meters,
// plus a row-win meter and a column-win meter (each with a glow that blinks every 0.5 s on its turn of the win
// cycle), the logos that tell whether the vertical bet is on, the 10 s info bubble about the bonus, and the
// multiplier badge that falls onto the table when the vertical multiplier is above 1 (made from the object pool,
// returned to it at the next Deal).
//
// The meters count from 0 at every Deal: the row meter fills as rows pay during the draw (and shows "0" after a
// draw without a row win), the column meter as columns pay; after a dealt royal the column meter stays blank.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Delvoni {

class DelvoniPlayInterface : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kGlowToggle = 0.5f;
  static constexpr float kBubbleSeconds = 10;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> BetMaxToActiveLogo, DelvoniActiveLogo;
  Engine::Ref<Engine::Image> VerticalWin;
  Engine::Ref<Engine::GameObject> VerticalWinGlow, HorizontalWinGlow;
  Engine::Ref<Engine::Text> VerticalWinLabel, HorizontalWinLabel;
  Engine::Ref<Engine::Button> bonusInfoButton, touchForInfoButton;
  std::vector<Engine::Prefab> multiplySprites;  // badge templates, index = multiplier
  Engine::Vector2 displayPosition{-239, 94}, spawnPosition{-239, 388};

  // ---- state
  int HorizontalWinAmount = 0, VerticalWinAmount = 0;
  Engine::Ref<Engine::GameObject> multiplierSprite;

  static DelvoniPlayInterface* Current();

  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void ShowWinnings(int win) override;
  void HideWinnings(int ignored) override;
  void Draw() override;
  void Deal() override;

  void BonusBetChanges(bool on);
  void AddHorizontalWin(int win);
  void AddVerticalWin(int win);
  void FlashHorizontalWin(bool ignored);
  void FlashVerticalWin(bool ignored);
  void FinalCardDrawn(bool ignored);
  void VerticalEvaluationFinished(bool ignored);
  void SetMultiplier(int multiplier);
  void TotalBetAudio(int total);
  void CloseBonusInfo();
  void OpenBonusInfo();
  // The column meter's text cleared (a dealt royal scores no column).
  void ClearVerticalMeter();
  bool IsBonusInfoOpen() const;

 protected:
  void Listen(bool add) override;

 private:
  Engine::Routine ToggleHorizontalWin();
  Engine::Routine ToggleVerticalWin();
  Engine::Routine ShowDelvoniBonusInfo();
  void StopGlows();
  void ClearMeters();
  Engine::RoutineHandle horizontalGlow_{}, verticalGlow_{}, bubble_{};
};

}  // namespace Poker::Delvoni
