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
  Engine::Text* name = Engine::UI::NewText(row, "Name", handName, At(Anchor::StretchLeft, 2, 0, NameWidth(), 0),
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
  Engine::Image* box = Engine::UI::NewImage(row, cellName, "ui_round", At(Anchor::Right, -2, 0, payWidth, line - 2), back);
  box->raycastTarget = false;
  Engine::Text* pay = Engine::UI::NewText(box->gameObject(), "Pay", "", Engine::UI::Fill(1),
                                          {.size = font, .color = ink, .style = Engine::FontStyle::Bold, .shadow = shadowed});
  pay->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  pay->verticalOverflow = Engine::VerticalWrapMode::Overflow;  // the line's advance is a little taller than the box
  pay->raycastTarget = false;
  return pay;
}

void GuideColumn::Finish() {
  float total = 0;
  for (const Row& row : rows_) total += row.height + gap;
  const float room = top - floor;
  const float pack = total > room && total > 0 ? room / total : 1;
  float y = top;
  for (const Row& row : rows_) {
    const float height = row.height * pack;
    At(x, y - height / 2, width, height).ApplyTo(Engine::RectTransform::On(*row.object));
    y -= (row.height + gap) * pack;
  }
}

}  // namespace Poker::Table
