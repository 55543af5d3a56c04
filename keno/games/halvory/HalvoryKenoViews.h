#pragma once
// HalvoryKenoViews: the screens of random-multiplier keno over the next-game multiplier game's: the pay panels of
// the round (last paid, bling, super, paid, the reel and the revealed multiplier, each a fade group), pay fields
// and a shown-card column that show the round's multiplier, a play bar with a jam button during the draw and the
// roll-up, a pays-only help and two decorations (a blinker and a stretcher).
//
// Panels at rest (Reset_Halvory): bling, super and the reel (on its any-value picture) shown; last paid, paid and
// the revealed multiplier hidden. They rest again on a change of marks or bet, quick pick, erase and start; a
// round paid with a multiplier shows last paid and paid in place of bling and super.
#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/games/vornic/VornicKenoViews.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Keno::Halvory {

class HalvoryKenoPaytableBoardManager : public Vornic::VornicKenoPaytableBoardManager {
 public:
  static HalvoryKenoPaytableBoardManager* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> cgLastpaid, cgBling, cgSuper, cgPaid, cgReel, cgWins;
  Engine::Ref<Engine::Image> imageReel, imageWins;  // imageWins with a child picture "IMG_Highlight"

  void RefreshField(int cardIndex, int bet, int picks, int hits, int payout) override;
  void OnStartPressed() override;
  void RefreshField(int cardIndex) override { (void)cardIndex; }
  virtual void OnBetChanged(int bet);
  virtual void Show_LastPaid(bool show);
  virtual void Show_Bling(bool show);
  virtual void Show_Super(bool show);
  virtual void Show_Paid(bool show);
  virtual void Show_Reel(bool show);
  virtual void Show_Wins(bool show);
  virtual void Set_Reel(int multiplier);
  virtual void Set_Wins(int multiplier);
  virtual void Reset_Halvory();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  int FieldMultiplier(int cardIndex, int bet, int picks) const override;
  bool WritesPays(int cardIndex) const override { return cardIndex >= 0; }

 private:
  Engine::EventHandle betChanged_;
};

class HalvoryKenoPaytableBoard : public Vornic::VornicKenoPaytableBoard {
 public:
  void CallUpdateDisplay() override;

 protected:
  void Start() override;
};

class HalvoryKenoPlayBar : public Vornic::VornicKenoPlayBar {
 public:
  void JamButtonPressed() override;
  void EraseButtonPressed() override;
  void QuickPickButtonPressed() override;
  void OnCardSwitched() override;
  virtual void OnGameStateBegins(GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle stateBegins_;
};

// Always the pays page; the bet label is the level's charge.
class HalvoryKenoGameInfo : public Vornic::VornicKenoGameInfo {
 public:
  void UpdateDisplay(int level) override;

 protected:
  int ChargePerLevel() const override;
};

// Blinks its object every flashRate seconds, from its start.
class HalvoryKenoFlasher : public Engine::Behaviour {
 public:
  static constexpr int kBlinks = 100000;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> flashObject;
  float flashRate = 1;

 protected:
  void Start() override;

 private:
  Engine::Routine Blink();
  Engine::RoutineHandle flashRoutine;
};

// Stretches its object's width to 1.25 and back, stretchRate seconds each way, after stretchDelay.
class HalvoryKenoStretcher : public Engine::Behaviour {
 public:
  static constexpr int kLoops = 100000;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> stretchObject;
  float stretchRate = 1;
  float stretchDelay = 0;

  void DelayAction(float delay, std::function<void()> callback);

 protected:
  void Start() override;

 private:
  Engine::Routine Delayed(float delay, std::function<void()> callback);
  Engine::TweenHandle stretchSequence;
};

}  // namespace Keno::Halvory
