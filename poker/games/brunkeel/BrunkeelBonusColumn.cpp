/*
 * Lays out the bonus pays as two parallel lists of text cells, one under the name mask and one
 * under the pay mask, with the same index meaning the same row. Build clears the old cells,
 * derives the row height and type size from the mask, creates the cells and then reduces the type
 * if a name came out too wide. Colouring afterwards works on the cells of the latest build.
 */
#include "poker/games/brunkeel/BrunkeelBonusColumn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Brunkeel {

namespace {

using Engine::UI::Anchor;
using Engine::UI::At;
using Table::kLeastType;

Engine::Text* Cell(Engine::RectTransform* mask, const std::string& name, const std::string& text, float y, float height,
                   Engine::TextAnchor align, const std::string& font, int size, Engine::Color color) {
  const float width = mask->size().x;
  Engine::Text* cell = Engine::UI::NewText(mask->gameObject(), name, text, At(Anchor::TopLeft, 0, y, width, height),
                                           {.size = size, .color = color, .align = align,
                                            .style = Engine::FontStyle::Bold, .font = font});
  // Overflow in both directions keeps the long dot leader on its line and leaves the cutting to
  // the mask.
  cell->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  cell->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  cell->raycastTarget = false;
  return cell;
}

}  // namespace

// A mask 200 high with 10 rows and padding 4 gives rows of 200 / 10 - 4 = 16 and type of 14. No
// rows gives a zero layout and avoids the division by zero.
BrunkeelBonusColumn::Layout BrunkeelBonusColumn::LayoutFor(float maskHeight, int rows, float padding) {
  if (rows <= 0) return {};
  const float height = maskHeight / static_cast<float>(rows) - padding;
  return {height, static_cast<int>(std::floor(height)) - 2};
}

void BrunkeelBonusColumn::Clear() {
  for (auto* cells : {&evalCol, &payCol}) {
    for (const Engine::Ref<Engine::Text>& cell : *cells) {
      if (cell) Engine::Destroy(cell->gameObject());
    }
    cells->clear();
  }
}

void BrunkeelBonusColumn::Build(Paytable& paytable, Engine::RectTransform* evalMask, Engine::RectTransform* payMask,
                                float padding, const std::string& font, Engine::Color color) {
  // Clearing comes before the mask test, so a build without masks leaves an empty column and not
  // the rows of the last paytable.
  Clear();
  if (evalMask == nullptr || payMask == nullptr) return;
  const std::vector<PaytableValue>& rows = paytable.GetValues(Paytable::PaytableType::Standard);
  const int n = paytable.CountPayCats(Paytable::PaytableType::Standard);
  Layout layout = LayoutFor(evalMask->size().y, n, padding);
  // A long table packs its rows closer than their type: the type stays at the least a 4:3 screen reads.
  layout.fontSize = std::max(kLeastType, layout.fontSize);
  const std::string dots(kDots, '.');
  // The rows' type follows their height, but the longest name ("4 2S, 3S, 4S W/Ace,2,3,4") must end inside the
  // names' column (its dots run on under the pays): the type comes down to fit it, never under the least type a
  // 1024 x 768 screen reads.
  float widest = 0;
  // Both limits matter: the category count sets the layout, and the size of the row list guards
  // the index.
  for (int i = 0; i < n && i < static_cast<int>(rows.size()); ++i) {
    const HandResultType category = rows[static_cast<size_t>(i)].eval;
    // Offsets are negative because rows run down from the top. With height 16 and padding 4, row 3
    // stands at -60.
    const float y = -(layout.rowHeight * static_cast<float>(i) + padding * static_cast<float>(i));
    const std::string name(EvalManagerBehaviour::GetHandName(category, &paytable));
    Engine::Text* cell = Cell(evalMask, "bonusEvalName" + std::to_string(i), name, y, layout.rowHeight,
                              Engine::TextAnchor::MiddleLeft, font, layout.fontSize, color);
    // Measured before the dots are added; with them the leader would count as part of the name and
    // shrink the type for nothing.
    widest = std::max(widest, cell->preferredWidth());
    cell->text = name + dots;
    evalCol.emplace_back(cell);
    const int pay = paytable.CalculateWinnings(category, kCoins, Paytable::PaytableType::Standard, false);
    // The narrow column's largest pays (4000 at Bet Max) shrink on their line rather than spill out of it.
    payCol.emplace_back(Engine::UI::ShrinkToOneLine(Cell(payMask, "bonusEvalPay" + std::to_string(i), std::to_string(pay), y,
                                                         layout.rowHeight, Engine::TextAnchor::MiddleRight, font, layout.fontSize, color),
                                                    kLeastType));
  }
  const float room = evalMask->size().x;
  if (widest <= room || layout.fontSize <= kLeastType) return;
  // Width is taken to grow in proportion to type size: type 20, room 150 and a widest name of 200
  // give 15. Rounding down keeps the name inside, and kLeastType is the floor.
  const int size = std::max(kLeastType, static_cast<int>(std::floor(static_cast<float>(layout.fontSize) * room / widest)));
  for (auto* cells : {&evalCol, &payCol}) {
    for (const Engine::Ref<Engine::Text>& cell : *cells) {
      if (!cell) continue;
      cell->fontSize = size;
      // The pay cells fit themselves up to this maximum, so it must come down too, or the pays
      // would stay larger than the names.
      cell->resizeTextMaxSize = std::min(cell->resizeTextMaxSize, size);
    }
  }
}

void BrunkeelBonusColumn::ColourRow(int row, Engine::Color color) {
  const auto r = static_cast<size_t>(row);
  // A negative row has already wrapped to a huge index above, but it returns here before that
  // index is used.
  if (row < 0) return;
  if (r < evalCol.size() && evalCol[r]) evalCol[r]->color = color;
  if (r < payCol.size() && payCol[r]) payCol[r]->color = color;
}

void BrunkeelBonusColumn::ColourAll(Engine::Color color) {
  for (size_t r = 0; r < evalCol.size(); ++r) ColourRow(static_cast<int>(r), color);
}

}  // namespace Poker::Brunkeel
