#pragma once
// FendrixDeluxeBonusGame: the bonus round the wheel awards. The segment decides the round: its hand count (the
// pay-category group's numHands: 3, 5, 10, 50 or 100, each with its panel of hands), the held cards every hand
// starts with (the segment's loadup) and the pay categories. Every bonus hand gets its own fresh pack and the
// loadup cards; on Draw all hands fill their empty slots one card at a time, hand after hand, and each is
// evaluated as its fifth card comes in. Results are counted per kind (the tally table in the source); exactly one
// category pays, found by walking the kinds and their categories from the last to the first, so a tie goes to
// the category listed later. The win rolls up on the bonus bar, then onto the credit meter
// (FendrixDeluxePlayScreen::BonusRollup), which releases the held round.
//
// bonusState: Idle -> WaitingForDraw (SetupBonusGame) -> Drawing (Draw) -> RollingUp (EvaluateBonusHands;
// FinishBonusGame 5 s later) -> Idle. The bonus hands are numbered after the main hands (NormalHands + i).
//
// Failures: a hand count without a panel logs "HandPanel not found: <n>", pays nothing and releases the round at
// once; a result no kind takes (and no NoJBOrHigher kind) is not counted; no category in range pays nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/cards/Pack.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusEval.h"

namespace Poker {
class Hand;
}

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusPayCatsInterface;

class FendrixDeluxeBonusGame : public Engine::Behaviour {
 public:
  enum class State { Idle = 0, WaitingForDraw = 1, Drawing = 2, RollingUp = 3 };
  static constexpr int kSegments = 11;
  static constexpr std::array<int32_t, 5> kPanelHands = {3, 5, 10, 50, 100};
  static constexpr float kFinishSeconds = 5;
  static constexpr int kManyHands = 49;

  // ---- set in the scene
  Engine::Ref<FendrixDeluxeBonusPayCatsInterface> payCatInterface;
  std::array<Engine::Ref<Engine::GameObject>, 5> bonusHandPanels;  // for 3, 5, 10, 50 and 100 hands
  Engine::Ref<Engine::GameObject> highestAwardInfo;

  // ---- state
  int32_t BonusHandsCount = 0;
  std::vector<Engine::Ref<Hand>> activeBonusHands;
  std::vector<std::shared_ptr<Pack>> bonusPacks;
  Engine::Ref<Engine::GameObject> activeHandPanel;
  std::vector<FendrixDeluxeBonusEvalWins> bonusEvals;
  std::array<bool, 5> holdPattern{};
  int32_t bonusWinnings = 0;
  State bonusState = State::Idle;
  std::array<std::vector<Card>, kSegments> bonusCardLoadups;

  static FendrixDeluxeBonusGame* Instance();
  // The segment's held cards, in slot order.
  static std::vector<Card> LoadupOf(int segment);
  // Whether a kind counts the result in the first walk (NoJBOrHigher takes only what no other kind took).
  static bool Takes(BonusEval kind, HandResultType result);
  // Whether a kind's count is told to the full-house and flush counters.
  static bool TellsSideCounters(BonusEval kind);

  int NormalHands() const;
  bool UseMiniCards() const { return BonusHandsCount > kManyHands && bonusState != State::Idle; }

  void SetupBonusGame(int32_t segment);
  Engine::Routine BonusDraw();
  void OnDrawPressed();
  void OnEvalReceived(HandResultType result);
  void EvaluateBonusHands();
  void FinishBonusGame();
  void ResetGame();
  void HideBonusHands();
  Engine::GameObject* GetHandPanel(int32_t count) const;
  bool IsMultipliePossibleEvals() const;
  static FendrixDeluxeBonusEvalWins CreateEvalWin(BonusEval kind) { return {kind, 0}; }
  void UpdateBonusTally(size_t entry, bool flag, HandResultType result);
  void NotifyBonusSideIndicatorsOfEval(HandResultType result, int32_t count);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DealLoadup(int32_t segment);
};

}  // namespace Poker::FendrixDeluxe
