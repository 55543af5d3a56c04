#include "poker/games/table/GuideColumn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace Poker::Table {

namespace {
using Engine::UI::Anchor;
using Engine::UI::At;
constexpr float kTwoLineSpacing = 0.92f;  // two lines of a name inside a row of twoLines
}  // namespace

Engine::GameObject* GuideColumn::AddRow(Engine::GameObject* holder, const std::string& objectName, const std::string& handName) {
  Engine::GameObject* row = Engine::UI::NewRect(holder, objectName, At(x, 0, width, line))->gameObject();
  Engine::Text* name = Engine::UI::NewText(row, "Name", handName, At(Anchor::StretchLeft, kMargin, 0, NameWidth(), 0),
                                           {.size = font, .align = Engine::TextAnchor::MiddleLeft, .shadow = true});
  name->font = "DejaVuSansCondensed";
  name->raycastTarget = false;
  name->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  const bool wide = name->preferredWidth() > NameWidth();
  name->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
  name->lineSpacing = wide ? kTwoLineSpacing : 1;
  rows_.push_back({row, wide ? twoLines : line});
  return row;
}

Engine::Text* GuideColumn::AddPay(Engine::GameObject* row, const std::string& cellName, Engine::Color back, Engine::Color ink,
                                  bool shadowed) const {
  Engine::Image* box = Engine::UI::NewImage(row, cellName, "ui_round", At(Anchor::Right, -kMargin, 0, payWidth, line - 2), back);
  box->raycastTarget = false;
  Engine::Text* pay = Engine::UI::NewText(box->gameObject(), "Pay", "", Engine::UI::Fill(1),
                                          {.size = font, .color = ink, .style = Engine::FontStyle::Bold, .shadow = shadowed});
  pay->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  pay->verticalOverflow = Engine::VerticalWrapMode::Overflow;  // the line's advance is a little taller than the box
  pay->raycastTarget = false;
  return pay;
}

void GuideColumn::Finish() {
  // A table too long for the room gives up its gaps first, then the rows come down toward the least that still
  // holds their lines (the type keeps its size); only a table too long even so packs its rows evenly.
  float total = 0, least = 0;
  for (const Row& row : rows_) {
    total += row.height + gap;
    least += row.height > line ? leastTwoLines : leastLine;
  }
  const float room = top - floor;
  std::vector<float> heights;
  for (const Row& row : rows_) heights.push_back(row.height);
  float step = gap;
  if (total > room) {
    step = 0;
    const float tall = total - gap * static_cast<float>(rows_.size());
    if (tall > room && least <= room) {
      const float share = (tall - room) / (tall - least);  // how far each row comes down toward its least
      for (size_t k = 0; k < rows_.size(); ++k) {
        const float floorOf = rows_[k].height > line ? leastTwoLines : leastLine;
        heights[k] = rows_[k].height - share * (rows_[k].height - floorOf);
      }
    } else if (tall > room) {
      for (float& height : heights) height *= room / tall;
    }
  }
  float y = top;
  for (size_t k = 0; k < rows_.size(); ++k) {
    At(x, y - heights[k] / 2, width, heights[k]).ApplyTo(Engine::RectTransform::On(*rows_[k].object));
    y -= heights[k] + step;
  }
}

}  // namespace Poker::Table
