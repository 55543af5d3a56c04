#pragma once
// OmbriskSeePaysTable: the colour game's pay window. Its rows come from the bonus list: each red/black pair of
// colour categories is one "Black & Red" row, placed right under the top category (royal flush, the three
// "Black & Red" rows, then the ordinary rows in list order). The four coin columns scroll from coins 1-4 to 2-5
// past a bet of 4 and read "BET UP" on the colour rows; the fifth column is the full bet with bonus: the bonus
// list's 5-coin pay for the colour rows and the straight flush, full house and flush, the standard 5-coin pay
// for every other row. The shown bet 6 stands for the full bet with bonus, "(BASE+BONUS)BET 10".
//
// Text size follows the game type of the standard family: Jacks and Bonus Deluxe 24 on rows of 29, Bonus 22 on
// 27, the Double Bonus types 19 on 22, any other the scene's values.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Ombrisk {

class OmbriskSeePaysTable : public ScrollingSeePaysTable {
 public:
  static constexpr int kFullBetStep = 6;
  static constexpr const char* kBetUp = "BET UP";
  static constexpr const char* kFullBetCaption = "(BASE+BONUS)BET 10";
  static constexpr int kExtraDots = 40;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> paytableTransform;  // where the pay texts go; the templates' parent when empty
  std::vector<Engine::Ref<Engine::Text>> columnHeadings;  // the four coin columns' headings, which scroll with them

  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;

  void SetTextSize(GameType type);
  void AmendPaylistForOmbrisk();
  // The row's name: "Black & Red ..." for the black colour categories, else the category's display name.
  static std::string RowName(HandResultType category, const Paytable* paytable);
  static bool IsColourRow(HandResultType category);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::GameObject* PayParent(const Engine::Text& model) const;
  int sceneFontSize_ = 0;
  float sceneHeight_ = 0;
};

}  // namespace Poker::Ombrisk
