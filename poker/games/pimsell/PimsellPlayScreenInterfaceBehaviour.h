#pragma once
// The deal-bet game's table screen: the deal wins and the draw wins tallied apart by pay category ("2 pair",
// "3 x 10") with a running total each, the hold reminder on a first Draw without holds, the blinking hold prompt,
// and the bet nag that blinks while a deal is awaited below the full bet.
//
//   WinContainer                          one tally line: the category's label in one or two lines, count x pay.
//   PimsellPlayScreenInterfaceBehaviour   the play screen with the two tallies.
//   OneSecondBlinkBehaviour               the bet nag, one second on, one second off.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker {
class BettingSystem;
}

namespace Poker::Pimsell {

class WinContainer : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> topText_top, topText_bottom, topText_center, amountText;  // set in the scene

  struct Label {
    const char* top = "";
    const char* bottom = "";
    const char* single = "";
  };
  // The label of a category; none for a category the tally has no words for.
  static std::optional<Label> LabelOf(HandResultType result);

  void updateText(HandResultType result, int winAmount, int numWins);
};

class PimsellPlayScreenInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<WinContainer>> DealContainers, DrawContainers;
  Engine::Ref<Engine::GameObject> holdReminderImage;
  Engine::Ref<Engine::GameObject> dealPaysImage, dealPaysBackground;
  Engine::Ref<Engine::Text> dealPaysText;
  Engine::Ref<Engine::GameObject> drawPaysImage, drawPaysBackground;
  Engine::Ref<Engine::Text> drawPaysText;
  Engine::Ref<Engine::GameObject> blinkHold;
  int maxDealHandLength = 5;
  int maxDrawHandLength = 5;

  // ---- state
  std::vector<HandResultType> dealHands, drawHands;
  std::vector<int> dealHandsCount, drawHandsCount;
  int dealHandArrayLength = 0;
  int drawHandArrayLength = 0;
  int EvalCount = 0;
  int EvalAmount = 0;
  bool showHoldReminder = true;

  static PimsellPlayScreenInterfaceBehaviour* Instance();

  void OnStart() override;
  void Enable() override;
  void Disable() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetTotalBet(const std::string& text) override;
  void Draw() override;
  void Deal() override;
  void CardClicked() override;

  void hideWinContainers();
  void DealEvaluationsBegin(bool ignored);
  void DrawEvaluationsBegin(bool ignored);
  void DealEvaluationsReceived(HandResultType result);
  void DealFinalReceived(HandResultType result);

 private:
  void ListenTallies(bool add);
  // Counts one more win of the category on a tally's lines; a category past the last line still pays into the
  // total but takes no line.
  static void Tally(HandResultType result, int win, std::vector<HandResultType>& hands, std::vector<int>& counts,
                    int& length, int maxLength, const std::vector<Engine::Ref<WinContainer>>& boxes);
  static void ShowPays(const Engine::Ref<Engine::GameObject>& image, const Engine::Ref<Engine::GameObject>& background,
                       const Engine::Ref<Engine::Text>& text, bool shown);
  static bool Hand0HoldsAny();
};

class OneSecondBlinkBehaviour : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> nagImage30, nagImage50, nagImage100;
  bool CanWinOnDeals = false;  // the full bet counts the deal bets too

  // ---- state
  Engine::Ref<Engine::GameObject> activeNagImage;
  float startTime = 0;
  GameStateType currentState = GameStateType::None;
  int currentBet = 0;
  Engine::Ref<BettingSystem> BetSystem;

  // Whether the nag shows now.
  bool NagShown() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  int MaximumTotal() const;
};

}  // namespace Poker::Pimsell
