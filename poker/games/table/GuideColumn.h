#pragma once
// GuideColumn: a column of hand guides beside the copies (a hand's name and its pay on each row), at one size a
// 1024 x 768 screen still reads (15 points, the names condensed). A name wider than its room takes a second line
// and its row grows; the rows stack down from `top`, and a table too long for the room above `floor` packs its
// rows closer, no closer than their lines need (the type keeps its size).
//
// Use: AddRow for each row in order (the name first), then AddPay for each pay's box on it; Finish once all rows
// are in, which places them.
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Poker::Table {

class GuideColumn {
 public:
  float x = 557, top = 303, width = 150, floor = -1e9f;
  float line = 21, twoLines = 34, gap = 1;
  float leastLine = 19, leastTwoLines = 31;  // a packed row still holds its one or two lines
  float payWidth = 46;
  int font = 15;

  // The name's room: from its margin at the row's left to a gap before the pay's box (which keeps a margin of its
  // own at the right). Counted without the box's margin, a name filling it touched the box ("Jacks or Better" at
  // 1024 x 768).
  static constexpr float kMargin = 2, kNameGap = 4;
  float NameWidth() const { return width - kMargin - payWidth - kMargin - kNameGap; }
  // A row named `objectName` under `holder`, with the hand's name in its "Name" text.
  Engine::GameObject* AddRow(Engine::GameObject* holder, const std::string& objectName, const std::string& handName);
  // A pay's box ("ui_round" in `back`) at the row's right, named `cellName`, and its figure in `ink`; white
  // figures on a coloured box take a shadow (`shadowed`), so they read on the box's lighter top.
  Engine::Text* AddPay(Engine::GameObject* row, const std::string& cellName, Engine::Color back, Engine::Color ink,
                       bool shadowed = false) const;
  void Finish();

 private:
  struct Row {
    Engine::GameObject* object;
    float height;
  };
  std::vector<Row> rows_;
};

}  // namespace Poker::Table
