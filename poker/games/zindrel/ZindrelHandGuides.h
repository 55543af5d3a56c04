#pragma once
// The pay guides of the category-multiplier game: one row per pay category with its pay for the bets, and at a
// bonus deal the drawn column's multiplier beside the pay ("800 x 4", yellow) and a tab that pops out beside the
// row. Tab templates are indexed by the multiplier itself (entry m is the tab for times m); a value without a
// template shows no tab.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Zindrel {

class ZindrelPaytableMultiplier;

class ZindrelMultiplierTab : public Engine::Behaviour {
 public:
  static constexpr float kTravel = 30;
  static constexpr float kOutSeconds = 0.4f, kStaySeconds = 0.6f, kBackSeconds = 0.4f;

  Engine::Ref<Engine::GameObject> multiplier;  // the part that moves
  Engine::Vector3 resetPosition{}, moveToPosition{};
  bool moving = false;

  void SetResetPosition();
  void Reset();
  void ShowMultiplier(bool onLeft);
  void PopOut();

 private:
  Engine::Routine Slide();
};

class ZindrelHandGuideBehaviour : public SplitBetHandGuideBehaviour {
 public:
  bool onLeft = true;  // the row's tab pops out to the left
  int equalWinnings = 0;
  // Where the single panel's pay sits, plain and multiplied (the multiplied text is yellow and sits a little
  // lower); scene data of the row's layout.
  float plainY = -10.5f, multipliedY = -13.6f;
  // The pay's ink, plain and multiplied: the plain one is chosen to read on the row's plate.
  Engine::Color plainInk = Engine::Color(0, 0, 0, 1);
  Engine::Color multipliedInk = Engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f, 1);

  // Pays always from the standard rows: the multipliers, not the bonus rows, are what the bonus coin buys.
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  void SetMultiplier(int m);
};

class ZindrelHandGuidesBehaviour : public HandGuidesInterfaceBehaviour {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> LeftTabs, RightTabs;  // entry m: the tab for times m
  std::vector<Engine::Ref<Engine::GameObject>> activeTabs;

  void OnPaytableSet(Paytable* paytable) override;
  void ClearTabs();
  void SpawnTabs(const ZindrelPaytableMultiplier& table, int column);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenForClear(bool add);
};

}  // namespace Poker::Zindrel
