#pragma once
// The three ready-made hand views:
//   StandardNoSplitHandInterfaceBehaviour  one bet indicator, grey while the hand is not bet;
//   StandardSplitHandInterfaceBehaviour    gold and silver bet indicators for hands that may carry different bets
//                                          (gold: the hand bets the highest bet);
//   ColoredBGNoBetHandInterfaceBehaviour   a coloured result background and no bet display.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker {

class StandardNoSplitHandInterfaceBehaviour : public HandInterfaceBehaviour {
 public:
  static constexpr Engine::Color kUnbetGrey{0.6039216f, 0.6039216f, 0.6039216f, 1};

  Engine::Ref<Engine::Image> betIndicator;  // set in the scene
  Engine::Ref<Engine::Text> betIndicatorText;

  void Disable() override;
  void Enable() override;
  void ShowStandardEvaluation(HandResultType result) override { BaseShowStandardEvaluation(result); }
  void ShowProspectiveEvaluation(int amount) override { BaseShowProspectiveEvaluation(amount); }
  void ShowFinalEvaluation(HandResultType result) override { BaseShowFinalEvaluation(result); }
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
};

class StandardSplitHandInterfaceBehaviour : public HandInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Image> goldBetIndicator, silverBetIndicator;  // set in the scene
  Engine::Ref<Engine::Text> textGoldBet, textSilverBet;
  bool bGold = true;

  void Disable() override { BaseDisable(); }
  void Enable() override { BaseEnable(); }
  void UpdatePayTable(const std::vector<int>& bets) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
  virtual void SetGold(bool gold);

 protected:
  void Start() override;
  void Listen(bool add) override;

 private:
  void MarkIndicator();
};

class ColoredBGNoBetHandInterfaceBehaviour : public HandInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Image> ResultSprite;  // set in the scene

  void HideHandIndicator() override;
  void Disable() override { BaseDisable(); }
  void Enable() override { BaseEnable(); }
  void ShowStandardEvaluation(HandResultType result) override { ShowResult(result); }
  void ShowProspectiveEvaluation(int amount) override { (void)amount; }
  void ShowFinalEvaluation(HandResultType result) override { ShowResult(result); }
  void ShowWinnings(HandResultType result, int amount) override { (void)amount, ShowResult(result); }
  void SetCurrentBet(int bet) override { BaseSetCurrentBet(bet); }
  using HandInterfaceBehaviour::SetCurrentBet;
  // White in the base view; variants give their own colours.
  virtual Engine::Color GetResultColor(HandResultType result) { return (void)result, Engine::Color::white(); }

 protected:
  void Start() override;

 private:
  void ShowResult(HandResultType result);
};

}  // namespace Poker
