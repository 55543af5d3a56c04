#pragma once
// DelvoniHandInterface: the view of one row of the stacked vertical-hands game. Every row shows its bet line and
// label and its row result (a blue win line and a blue result box), and dims its cards when it has no win with the
// vertical bet on. Hand 0's view also owns the five columns: their bet indicators and labels, bet lines, gold win
// lines and result boxes, and the multiplier badges.
//
// Lines, boxes and badges are made at run time from the result manager's templates (badges from multiplySprite,
// index = multiplier) at the places of placeholder objects the scene put there; the view records each
// placeholder's position (and a badge's scale) when it is created and removes it. All of them go at every deal.
//
// A face the view dimmed is undimmed before it goes back to the dealing view, which hands it out again.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/delvoni/DelvoniHandResult.h"
#include "poker/games/delvoni/DelvoniHandResultManager.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace Poker {
class GameState;
}

namespace Poker::Delvoni {

class DelvoniHand;

class DelvoniHandInterface : public StandardSplitHandInterfaceBehaviour {
 public:
  static constexpr int kColumns = 5;
  static constexpr Engine::Color kRowBlue{0, 0, 1, 1};
  static constexpr Engine::Color kColumnGold{0.98f, 0.851f, 0.509f, 1};
  static constexpr Engine::Color kDimmed{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene
  Engine::Ref<DelvoniHandResultManager> resultManager;
  Engine::Ref<Engine::GameObject> HorizontalLine;                 // placeholder, then the row's current line
  std::vector<Engine::Ref<Engine::GameObject>> VerticalLine;      // hand 0: 5 placeholders, then the column lines
  std::vector<Engine::Ref<Engine::GameObject>> VerticalHandWin;   // hand 0: 5 placeholders of the column boxes
  std::vector<Engine::Ref<Engine::GameObject>> multiplyDisplay;   // hand 0: 5 placeholders of the badges
  std::vector<Engine::Prefab> multiplySprite;                     // badge templates, index = multiplier
  std::vector<Engine::Ref<Engine::Image>> VerticalBetIndicator;   // hand 0: one per column
  std::vector<Engine::Ref<Engine::Text>> VerticalBetLabel;
  std::string lowBetSprite = "ui_button_gray", highBetSprite = "ui_button_red";
  Engine::Ref<Engine::Text> HorizontalBetLabel;

  // ---- state
  Engine::Vector2 horizontalLinePos{}, handIndicatorPosition{};
  std::array<Engine::Vector2, kColumns> verticalLinePos{}, multiplyPosition{}, handWinPosition{};
  std::array<float, kColumns> multiplyScale{1, 1, 1, 1, 1};
  Engine::Ref<DelvoniHandResult> handIndicator;
  bool bVerticalBet = false;

  // ---- the engine's operations
  void HideHandIndicator() override;
  void Disable() override;
  void Enable() override;
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void ShowNoWinnings() override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
  bool ToggleHold(int slot, const Card& card) override;
  void SetGold(bool gold) override { (void)gold; }
  void DestroyCardSprite(int slot) override;

  // ---- own operations
  void SetVerticalBet(int amount);
  void SetVerticalWinResult(int column, DelvoniExtendedVerticalHandTypes type, int win, int multiplier);
  void SetVerticalWinResult(int column, HandResultType result, int win, int multiplier, bool suited);
  void DimVerticalHand(int column, bool dim);
  void HideHorizontalWin(bool hide);
  void DimHorizontalHand(bool dim);
  void DimCard(int slot, bool dim);
  void HideVerticalWins(bool hide);
  void GameStateChanges(GameState* state);

  // Calls `visit` with the view of every row of the scene's dealing system, hand 0 first.
  static void ForEachRow(const std::function<void(DelvoniHandInterface&)>& visit);

  // What a test (and the win display) reads: the made objects, empty where none is shown.
  DelvoniHandResult* ColumnBox(int column) const;
  Engine::GameObject* ColumnLine(int column) const;
  Engine::GameObject* Badge(int column) const;
  Engine::GameObject* RowLine() const { return HorizontalLine.Get(); }
  bool IsCardDimmed(int slot) const;

 protected:
  void Awake() override;
  void Start() override;
  void Listen(bool add) override;

 private:
  DelvoniHand* OwnHand();
  DelvoniHandResultManager* Results() const { return resultManager.Get(); }
  bool IsMain() { return GetHandIndex() == 0; }
  Engine::GameObject* Make(const Engine::Prefab* prefab, Engine::Vector2 position, float scale = 1);
  DelvoniHandResult* MakeRowBox(HandResultType result);
  void MakeRowLine(HandResultType result);
  void MakeColumnParts(int column, const Engine::Prefab* line, const std::string& name, int win, int multiplier);
  void RemoveRowLine();
  void RemoveColumn(int column);
  void RaiseGoldIndicator();
  void AboveLastHeld(Engine::GameObject* object);
  static void Tint(DelvoniHandResult* box, Engine::Color color, bool withLine);

  std::array<Engine::Ref<DelvoniHandResult>, kColumns> columnBoxes_{};
  std::array<Engine::Ref<Engine::GameObject>, kColumns> badges_{};
  bool recorded_ = false;
};

}  // namespace Poker::Delvoni
