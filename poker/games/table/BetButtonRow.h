#pragma once
// BetButtonRow: the bet panel's buttons in a row on a table's bar, as the panel lists them (Controls): a counter
// (caption over the number its bet model keeps) for Select Hands, Bet Per Hand, Select Lines and Bet Per Line, a
// plain button for Bet One, Bet All Hands and Bet Max. The row ends `right` from the bar's right edge (the Deal and
// Draw buttons stand beyond it); more buttons than `fitting` share the room that many would take. Each button is
// handed to the panel (TakeControl) and named for its control: "<bar>/SelectHands", ".../BetPerHand",
// ".../SelectLines", ".../BetPerLine" (each with "Caption" and "Count"), ".../BetOne", ".../BetAllHands",
// ".../BetMax".
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BetControl.h"

namespace Poker {
class BettingSystemInterfaceBehaviour;
}

namespace Poker::Table {

struct BetRowLook {
  float right = 252;       // the rightmost button's right edge, from the bar's right edge
  float height = 72;
  float width = 150;       // a counter or a plain button
  float maxWidth = 210;    // Bet Max
  float gap = 12;          // between two buttons
  float maxGap = 16;       // left of Bet Max
  int fitting = 3;         // buttons that fit at these widths
  const char* sprite = nullptr;  // one sprite for every button (the cabinet's); null: each control's own colour
  Engine::UI::TextStyle label{.size = 26, .style = Engine::FontStyle::Bold, .shadow = true};  // plain buttons
  int smallLabel = 0;      // the type of Bet One and Bet All Hands where they are narrower than Bet Max; 0: label's
};

void BuildBetButtonRow(Engine::GameObject* bar, BettingSystemInterfaceBehaviour& panel, const BetRowLook& look);

}  // namespace Poker::Table
