#pragma once
// QuoravelSeePays: the streak-box game's pays window, the plain table with a second table beside it: one row per
// increment row that answers a pay category (or the pair of sixes thru tens), its three increments "+ n x" in the
// columns of box 2, 1 and 0; deuces games end it with a "Jacks Or Better" row carrying the last row's increments.
// Names and row labels are made again when a paytable's categories differ; pays and increments on every set.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Quoravel {

class QuoravelSeePays : public SeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> multiplierEvalText;                // the template of a row label
  std::vector<Engine::Ref<Engine::Text>> multiplierTexts;      // one template per increment column 0, 1, 2
  int multiTableFontSize = 16;
  int multiTableHeight = 22;

  // ---- state
  std::vector<Engine::Ref<Engine::Text>> existingMultipliers;
  std::vector<Engine::Ref<Engine::Text>> existingMultiplierNames;

  void ShowBet() override;
  void OnPaytableSet(Paytable* paytable) override;
  void RemoveExistingPayColumns() override;
  void BuildMultiplierTable(Paytable* paytable);
  // "+ n x".
  static std::string IncrementText(int increment);

 protected:
  void Start() override;

 private:
  Engine::Text* CopyAt(const Engine::Text& model, float y, const std::string& text);
  void RemoveMultiplierNames();
  std::vector<std::string> labelsBuilt_;
};

}  // namespace Poker::Quoravel
