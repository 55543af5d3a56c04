#pragma once
// Corlissa Poker's stage displays. Each hand guide (one per pay category) shows the stage the stage asset gives its
// category for hand 0's bet, and a flame mark that climbs one step each time the stage rises; each hand's result
// indicator shows the top stage at a staged bet (never for an exempt result); the pays window steps through every
// bet with four coin columns that scroll with it.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/views/HandGuides.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Corlissa {

class CorlissaHandGuideBehaviour : public NoSplitHandGuideBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> groupFlame, groupStage;
  Engine::Ref<Engine::RectTransform> transformFlame;
  std::vector<Engine::Ref<Engine::GameObject>> indicatorStages;  // stage s shows object s - 1
  std::array<float, 5> flameXPositions{-50, -50, -40, -30, -20};  // the flame's x at steps 0 .. 4

  // ---- state
  int lastStageIndex = 0;
  int thisFlameIndex = 0;

  void DoStart() override;
  virtual void SetStage(int stageIndex);

 private:
  void PlaceFlame();
};

class CorlissaHandGuidesInterfaceBehaviour : public HandGuidesInterfaceBehaviour {
 public:
  static CorlissaHandGuidesInterfaceBehaviour* GetInstance();

  virtual void UpdateBetPreviews(float ignored);
  // The guide's position, counted from 1, of the first guide of the category; 0 when no guide has it.
  virtual int GetGuideIndexForResult(HandResultType result);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenBets(bool add);
};

class CorlissaSplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  bool startIndicatorGold = true;
  std::vector<Engine::Ref<Engine::GameObject>> indicatorStages;  // index 0: no stage

  // ---- state
  int stage = 0;

  void ShowHandIndicator() override;
  // The hand's pay at its own bet, without the bonus-bet stake override: a staged bet pays its staged amount.
  void BaseShowFinalEvaluation(HandResultType result) override;
  virtual void SetStage(int stageIndex);

 protected:
  void Awake() override;
  void Start() override;
};

class CorlissaScrollingSeePaysTable : public ScrollingSeePaysTable {
 public:
  // The marked column for bets 1 .. 10; column 4 is the maximum bet's.
  std::array<int, 10> n{0, 1, 2, 3, 3, 3, 3, 3, 3, 4};

  void Open(float ignored) override;
  void BetUp() override;
  void BetDown() override;
  void UpdateColumnDisplay() override;

  // The coins the first front column shows at a bet (the others follow it).
  static int FirstCoins(int bet, int maximum);

 private:
  void ShowColumns();
};

}  // namespace Poker::Corlissa
