#pragma once
// Pay lines across the hands on the table, configured in the scene, apart from the fixed nine lines of the line
// games: each line names, for every card position, the hand whose card at that position belongs to the line.
//
//   PaylineEvaluator.EvaluatePaylines   scores every line through the evaluator bus (the twos always wild), pays
//                                       the winning ones at hand 0's bet, then runs the renderer's display cycle.
//   PaylineRenderer                     a box around each card of a line; the cycle shows the winning lines one
//                                       after another (the line, its text, the pulse of its cards, 0.5 s, the
//                                       pulse's end, 1 s) and then completes.
//   completion                          the total becomes the round's GameSpecificWinnings and the controller's
//                                       held state change is released (GameStateController::Continue).
//
// Nothing in the engine starts an evaluation: a game scene binds EvaluatePaylines to the state change its
// controller holds. Every card of a shown line pulses with a tween that reports its end; a pulse that never
// reports is given up after kPulseTimeout, so the cycle always completes and the round is never left held.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

struct PaylineConfig {
  std::vector<int> evalIndices = std::vector<int>(5, 0);  // for card position i, the hand whose slot i it takes
  Engine::Color lineColor = Engine::Color::white();
  Engine::Ref<Engine::GameObject> paylineParent;             // made by the renderer
  std::vector<Engine::Ref<Engine::GameObject>> paylines;     // the boxes, one per position; made by the renderer

  void Show();
  void Hide();
};

struct PaylineWinInfo {
  int paylineIndex = 0;
  int wins = 0;
  HandResultType eval = HandResultType::Nothing;
};

class PaylineEvaluator : public Engine::Behaviour {
 public:
  std::vector<int> deuceWildcards{0, 13, 26, 39};
  std::vector<int> winningPaylines;
  std::vector<PaylineWinInfo> winInfos;
  int currentEvalPaylineIndex = 0;
  int totalWinnings = 0;
  std::vector<int> paylineWinnings;

  static PaylineEvaluator* Instance();

  // Scores every line of the renderer, then the display cycle (or the completion at once without a win).
  void EvaluatePaylines();
  void OnEvaluationReceived(HandResultType result);
  void OnPaylineWinCycleComplete();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class PaylineRenderer : public Engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kHideAfterSeconds = 1.0f;
  static constexpr float kPulseSeconds = 0.4f;
  static constexpr float kPulseTimeout = 3.0f;

  // ---- set in the scene
  std::vector<PaylineConfig> paylines;
  std::vector<float> yOffsets;    // per hand index: the vertical offset of that hand's boxes
  std::string boxSprite = "ui_frame";  // the outline that fits a card
  float winCycleDuration = 0;     // kept for the scene; the cycle's timing is fixed
  Engine::Ref<Engine::Text> evalText;

  // ---- state
  int activeLinePulseIndex = 0;
  const PaylineConfig* activeLineConfig = nullptr;
  bool pulsingCards = false;

  static PaylineRenderer* Instance();

  void CycleWinningPaylines(const std::vector<PaylineWinInfo>& infos);
  void ShowPayline(PaylineConfig& config) { config.Show(); }
  void HidePayline(PaylineConfig& config) { config.Hide(); }
  void HideAllPaylines();
  void PulseCardsInPayline(const PaylineConfig& config);
  // A punch of the card's scale whose end reports OnPulseCardComplete (at once when the card has no object).
  void PulseCard(int hand, int card);
  void OnPulseCardComplete();
  void ShowEvalText(const PaylineWinInfo& info);
  void HideEvalText();
  bool IsCycling() const { return cycling_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Cycle(std::vector<PaylineWinInfo> infos);
  Engine::GameObject* RenderBox(int hand, int position, Engine::Color color, Engine::GameObject* parent);
  bool cycling_ = false;
};

}  // namespace Poker
