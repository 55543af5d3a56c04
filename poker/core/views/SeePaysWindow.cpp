#include "poker/core/views/SeePaysWindow.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker {

namespace {
namespace UI = Engine::UI;
using Engine::Color;
constexpr float kWidth = 760, kHeight = 560, kRow = 34, kColumn = 76, kExtraColumn = 190;
constexpr int kRows = 10;  // the rows a window of kHeight holds
constexpr float kBackingInset = 8;  // twice the margin that keeps the backing inside the panel's rim
constexpr int kLeastBetType = 15;   // the least type a 4:3 screen reads: it draws the table at 0.8
}  // namespace

SeePaysTable* BuildSeePaysWindow(Engine::GameObject* canvas, const SeePaysWindowStyle& style) {
  // A canvas of its own (the table sorts it over the table when it wakes), hit by its own raycaster: without one
  // the window would be seen but its buttons never pressed.
  Engine::GameObject* object =
      UI::NewSortingCanvas(canvas, "SeePays", PickScreenInterfaceBehaviour::kMiscScreensSortingOrder);
  SeePaysTable* table = style.kind        ? style.kind(*object)
                        : style.scrolling ? object->AddComponent<ScrollingSeePaysTable>()
                                          : object->AddComponent<SeePaysTable>();
  table->fontSize = 20;
  table->height = kRow;
  table->betLabelNewLine = false;
  // A dimmed table behind the panel takes every tap while the window is open.
  Engine::Image* shade = UI::NewImage(object, "Window", "ui_white", UI::Fill(), Color(0, 0, 0, 0.6f));
  Engine::GameObject* window = shade->gameObject();
  table->window = window;
  const int rows = std::max(style.rows, kRows);
  const float nameWidth = style.nameWidth;
  // The names, the coin columns and the extra column, with the margins; never narrower than five coins' panel;
  // then the room a variant asked for at the right.
  const float columns = nameWidth + 16 + kColumn * static_cast<float>(style.coins) +
                        (style.extraColumn != nullptr ? kExtraColumn + 8 : 0);
  const float width = std::max(kWidth, columns + 48) + std::max(style.extraWidth, 0.0f);
  const float height = kHeight + kRow * static_cast<float>(rows - kRows);
  const float top = height / 2 - 110;  // the first row's centre, from the panel's centre
  // The panel's own picture lets a little of what is behind it through; the table's pays panel under it would
  // ghost through the window's pays, so an opaque backing of the panel's mid colour lies beneath it, inside its
  // rounded corners.
  UI::NewImage(window, "Backing", "ui_white", UI::At(0, 0, width - kBackingInset, height - kBackingInset),
               Color::FromBytes(19, 31, 51));
  Engine::GameObject* panel = UI::NewImage(window, "Panel", "ui_panel", UI::At(0, 0, width, height))->gameObject();
  UI::NewText(panel, "Title", "<b>PAYS</b>", UI::At(UI::Anchor::Top, 0, -16, 400, 44), {.size = 32, .color = style.accent});
  const float left = -width / 2 + 24;
  const float middle = (static_cast<float>(rows) - 1) / 2;  // the middle row, from the first
  // The names run on in dots up to the pay columns; the rect they sit in cuts them there.
  const float rowsHeight = static_cast<float>(rows) * kRow;
  Engine::GameObject* names =
      UI::NewRect(panel, "Names", UI::At(left + nameWidth / 2, top - middle * kRow, nameWidth, rowsHeight))->gameObject();
  names->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  Engine::Text* name = UI::NewText(names, "Name", "", UI::At(UI::Anchor::Top, 0, 0, nameWidth, kRow),
                                   {.size = 20, .align = Engine::TextAnchor::MiddleLeft});
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  table->nameColumns = name;
  for (int i = 0; i < style.coins; ++i) {
    const float x = left + nameWidth + 16 + kColumn * (static_cast<float>(i) + 0.5f);
    table->redColumns.emplace_back(
        UI::NewImage(panel, "Mark" + std::to_string(i), "ui_round",
                     UI::At(x, top - middle * kRow, kColumn - 6, rowsHeight + 0.4f * kRow), Color::FromBytes(200, 20, 20, 200))
            ->gameObject());
    const std::string heading = style.scrolling && i == 4 ? "BONUS" : std::to_string(i + 1);
    Engine::Text* coin = UI::NewText(panel, "Coin" + std::to_string(i), heading, UI::At(x, top + kRow, kColumn, kRow),
                                     {.size = 18, .color = style.accent, .style = Engine::FontStyle::Bold});
    if (auto* scrolling = dynamic_cast<ScrollingSeePaysTable*>(table); scrolling != nullptr && i < 4) {
      scrolling->coinHeadings.emplace_back(coin);
    }
    table->payColumns.emplace_back(UI::NewText(panel, "Pay" + std::to_string(i), "", UI::At(x, top, kColumn, kRow),
                                               {.size = 20, .align = Engine::TextAnchor::MiddleRight}));
  }
  if (style.extraColumn != nullptr) {
    const float x = left + nameWidth + 16 + kColumn * static_cast<float>(style.coins) + 8 + kExtraColumn / 2;
    UI::NewImage(panel, "MarkExtra", "ui_round",
                 UI::At(x, top - middle * kRow, kExtraColumn - 6, rowsHeight + 0.4f * kRow), Color::FromBytes(200, 20, 20, 200))
        ->gameObject()
        ->SetActive(false);
    UI::NewText(panel, "CoinExtra", style.extraColumn, UI::At(x, top + kRow, kExtraColumn, kRow),
                {.size = 18, .color = style.accent, .style = Engine::FontStyle::Bold});
    UI::ShrinkToOneLine(UI::NewText(panel, "PayExtra", "", UI::At(x, top, kExtraColumn - 8, kRow),
                                    {.size = 20, .align = Engine::TextAnchor::MiddleRight}))
        ->gameObject()
        ->SetActive(false);
  }
  const float y = -height / 2 + 40;
  table->buttonBetDown = UI::NewButton(panel, "BetDown", "ui_button_blue", "BET -", UI::At(-270, y, 130, 50));
  // The bet between BET - and BET +: a game that names its bonus ("BET 5 + BONUS") takes a second line before
  // the label shrinks, and it never shrinks under the least type a 4:3 screen reads.
  Engine::Text* bet = UI::NewText(panel, "Bet", "", UI::At(-150, y, 110, 50), {.size = 24, .style = Engine::FontStyle::Bold});
  bet->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
  bet->resizeTextForBestFit = true;
  bet->resizeTextMaxSize = bet->fontSize;
  bet->resizeTextMinSize = kLeastBetType;
  table->betLabel = bet;
  table->buttonBetUp = UI::NewButton(panel, "BetUp", "ui_button_blue", "BET +", UI::At(-30, y, 130, 50));
  table->buttonHelp = UI::NewButton(panel, "Help", "ui_button_gray", "HELP", UI::At(130, y, 130, 50));
  table->buttonExit = UI::NewButton(panel, "Exit", "ui_button_green", "EXIT", UI::At(280, y, 130, 50));
  return table;
}

}  // namespace Poker
