#include "poker/games/table/BetButtonRow.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/games/table/TableBuild.h"

namespace Poker::Table {

namespace {

using Engine::UI::Anchor;
using Engine::UI::At;

const char* ObjectName(BetControl control) {
  switch (control) {
    case BetControl::SelectHands: return "SelectHands";
    case BetControl::BetPerHand: return "BetPerHand";
    case BetControl::SelectLines: return "SelectLines";
    case BetControl::BetPerLine: return "BetPerLine";
    case BetControl::BetOne: return "BetOne";
    case BetControl::BetAllHands: return "BetAllHands";
    case BetControl::BetMax: return "BetMax";
    case BetControl::SelectHands10: return "SelectHands10";
  }
  return "";
}

// The counters in the colours of the hands and the coins; Bet Max in gold.
const char* Sprite(BetControl control) {
  switch (control) {
    case BetControl::SelectHands:
    case BetControl::SelectLines:
    case BetControl::SelectHands10:
    case BetControl::BetAllHands: return "ui_button_teal";
    case BetControl::BetPerHand:
    case BetControl::BetPerLine:
    case BetControl::BetOne: return "ui_button_blue";
    case BetControl::BetMax: return "ui_button_gold";
  }
  return "ui_button_gray";
}

Engine::UI::TextStyle Shadowed(int size) {
  return {.size = size, .style = Engine::FontStyle::Bold, .shadow = true};
}

}  // namespace

void BuildBetButtonRow(Engine::GameObject* bar, BettingSystemInterfaceBehaviour& panel, const BetRowLook& look) {
  const std::vector<BetControl> controls = panel.Controls();
  const auto isMax = [](BetControl control) { return control == BetControl::BetMax; };
  // Widths and gaps right to left, then shrunk together when there are more buttons than fit.
  const auto room = [&](size_t count) {
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
      const BetControl control = controls[controls.size() - 1 - i];
      sum += isMax(control) ? look.maxWidth : look.width;
      if (i + 1 < count) sum += isMax(control) ? look.maxGap : look.gap;
    }
    return sum;
  };
  const size_t fitting = static_cast<size_t>(look.fitting);
  const float scale = controls.size() > fitting ? room(fitting) / room(controls.size()) : 1.0f;
  std::vector<float> rights(controls.size());
  float right = look.right;
  for (size_t i = controls.size(); i-- > 0;) {
    rights[i] = right;
    right += ((isMax(controls[i]) ? look.maxWidth : look.width) + (isMax(controls[i]) ? look.maxGap : look.gap)) * scale;
  }
  // Made left to right, so they draw in the order the player reads them.
  for (size_t i = 0; i < controls.size(); ++i) {
    const BetControl control = controls[i];
    const float width = (isMax(control) ? look.maxWidth : look.width) * scale;
    const Engine::UI::Place place = At(Anchor::Right, -rights[i], 0, width, look.height);
    const char* sprite = look.sprite != nullptr ? look.sprite : Sprite(control);
    if (IsCounter(control)) {
      Engine::Button* button = Engine::UI::NewButton(bar, ObjectName(control), sprite, "", place);
      // A narrower counter (four to a row) sets its caption condensed and shrinks it, to no less than 15 points
      // (the least a 1024 x 768 screen reads), rather than cutting "BET PER LINE" to two lines.
      Engine::UI::TextStyle caption = Shadowed(16);
      caption.bestFit = true;
      Engine::Text* captionText =
          Engine::UI::NewText(button->gameObject(), "Caption", BetCaption(control), At(Anchor::StretchTop, 0, -6, 0, 24), caption);
      captionText->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
      captionText->font = "DejaVuSansCondensed";
      captionText->resizeTextMinSize = 15;
      Engine::Text* count = Engine::UI::NewText(button->gameObject(), "Count", "", At(Anchor::StretchBottom, 0, 6, 0, 38),
                                                Shadowed(30));
      panel.TakeControl(control, button, count);
    } else {
      Engine::UI::TextStyle label = look.label;
      if (!isMax(control) && look.smallLabel > 0) label.size = look.smallLabel;
      panel.TakeControl(control, Engine::UI::NewButton(bar, ObjectName(control), sprite, BetCaption(control), place, {}, label),
                        nullptr);
    }
  }
}

}  // namespace Poker::Table
