/*
 * Builds the scene of a reel table: it fills in what a design leaves open, passes the table part
 * to Table::BuildPokerTable, and adds reels, lines, markers and labels in a finish callback that
 * works on the finished table. GeometryOf turns the rows' placement into one grid's measures, and
 * the building helpers place everything from those, so frames and reels line up with the hands.
 * Hand 3g is the middle row of grid g, 3g + 1 the row above and 3g + 2 the row below, and this
 * order runs through placement, hand kinds and card rows. The middle row's view ties a grid
 * together, holding its spindle, highlight, markers and labels.
 */
#include "poker/games/yorrel/YorrelTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DummyHand.h"
#include "poker/core/lines/LineAudioManager.h"
#include "poker/core/lines/LineGame.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/yorrel/YorrelCardHider.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"
#include "poker/games/yorrel/YorrelCardInfo.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"
#include "poker/games/yorrel/YorrelDeluxeBetIndicatorFlash.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelHandWinFlash.h"
#include "poker/games/yorrel/YorrelHighlight.h"
#include "poker/games/yorrel/YorrelLineBettingSystem.h"
#include "poker/games/yorrel/YorrelLineManager.h"
#include "poker/games/yorrel/YorrelLineRenderManager.h"
#include "poker/games/yorrel/YorrelLineRenderer.h"
#include "poker/games/yorrel/YorrelPayBox.h"
#include "poker/games/yorrel/YorrelPickHandInterface.h"
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"
#include "poker/games/yorrel/YorrelReelController.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"

namespace Poker::Yorrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- the look (canvas pixels, y up, origin at the centre)
constexpr float kCardAspect = 150.0f / 210.0f;
constexpr float kCardGap = 1.08f;      // card step over card width
constexpr float kLabelBand = 44;       // above and below a grid: the dealt hand, the win message, the pay box
constexpr float kEdgeColumn = 34;      // the bet markers' column at each side of a grid
// A line's stroke: 5 units on a full-size card, thinner on a small copy's, where at 5 it hid half a card's corner
// index where it crossed it.
constexpr float kLineWidth = 5, kLineShare = 0.05f;
// A card 150 wide would give 7.5 and is capped at 5; one 60 wide gives 3; one 30 wide would give
// 1.5 and is raised to 2.
float LineWidth(const float cardWidth) { return std::min(kLineWidth, std::max(2.0f, cardWidth * kLineShare)); }
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kLabelBack = Color(0.03f, 0.05f, 0.12f, 0.85f);
constexpr Color kGold = Color::FromBytes(255, 215, 90);

// Text made with this style starts with a shadow; MarkerWords switches it off again where the ink
// is dark.
Engine::UI::TextStyle Style(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// The grids side by side in the hands' area, the three rows of each one over the other with a small gap (the
// rows of a reel touch almost), a band above and below for the grid's labels.
Table::HandPlace RowPlace(int hand, int hands, float rowGap) {
  const Engine::Rect area = Table::HandsArea(true);
  // At least one grid, so fewer than three hands do not lead to a division by zero.
  const int grids = std::max(1, hands / 3);
  const int grid = hand / 3;
  const float cellWidth = area.width / static_cast<float>(grids);
  // The height left after both label bands and both row gaps, shared by three rows: an area 600
  // high with a gap of 4 gives (600 - 88 - 8) / 3 = 168.
  const float byHeight = (area.height - 2 * kLabelBand - 2 * rowGap) / 3;
  // Five cards span four steps and one card, 4 * 1.08 + 1 = 5.32 card widths, and dividing by the
  // aspect turns the width into a height. A cell 1000 wide allows about 239, so with 168 from the
  // height the smaller value wins and the cards fit both ways.
  const float byWidth = (cellWidth - 2 * kEdgeColumn - 24) / (4 * kCardGap + 1) / kCardAspect;
  const float height = std::min(byHeight, byWidth);
  static constexpr float kRowOffset[3] = {0, 1, -1};  // middle, above, below
  // The centre of the grid's cell: with cells 400 wide, grid 1 stands 600 from the area's left
  // edge.
  const float x = area.x + cellWidth * (static_cast<float>(grid) + 0.5f);
  const float y = area.y + area.height / 2;
  return {x, y + kRowOffset[hand % 3] * (height + rowGap), height};
}

// The y of a line's card in column c, from the middle row's centre.
float LineY(std::string_view shape, int column, float rowStep) {
  // A column outside the shape counts as the middle row, as does any letter other than A and B.
  // BuildLines follows the same rule for cardRow, so a frame's place and its row number agree.
  if (column < 0 || column >= static_cast<int>(shape.size())) return 0;
  const char row = shape[static_cast<size_t>(column)];
  return row == 'A' ? rowStep : row == 'B' ? -rowStep : 0;
}

// A straight piece of a drawn line from a to b.
Engine::Image* Segment(GameObject* parent, const std::string& name, Engine::Vector2 a, Engine::Vector2 b, Color color,
                       float width) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The piece is centred between its ends and longer by half its width, a quarter at each end, so
  // pieces meeting at an angle overlap slightly instead of leaving a notch.
  Engine::Image* piece = Engine::UI::NewImage(parent, name, "ui_white",
                                              At((a.x + b.x) / 2, (a.y + b.y) / 2, length + width / 2, width), color);
  // The lines lie over the cards, so they must not catch the clicks meant for the card buttons.
  piece->raycastTarget = false;
  // The image is laid out flat and then turned about its centre: dx = 30 and dy = 30 give 45
  // degrees, and a level piece gives 0.
  piece->gameObject()->transform.localEulerAngles.z = static_cast<float>(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
  piece->gameObject()->AddComponent<YorrelLineRenderer>();
  return piece;
}

// The highlight object on a frame or a marker: the line manager flashes the line, so it keeps still by itself.
YorrelHighlight* AddHighlight(GameObject& object, Engine::Image* image, std::vector<Engine::Image*> lines) {
  auto* highlight = object.AddComponent<YorrelHighlight>();
  highlight->flashTime = 0;
  // A frame comes with its image and no lines, a marker with null here and its two pieces in
  // lines.
  highlight->highlight = image;
  for (Engine::Image* line : lines) highlight->lines.emplace_back(line);
  return highlight;
}

// The measures of one grid. ColumnX is counted from the middle row's centre: with a step of 130
// the columns stand at -260, -130, 0, 130 and 260. Children of the canvas must add x and y
// themselves, while children of the middle row or of a line's object must not.
struct GridGeometry {
  float x = 0, y = 0;  // the middle row's centre
  float cardWidth = 0, cardHeight = 0, step = 0, rowStep = 0;
  float ColumnX(int c) const { return (static_cast<float>(c) - 2) * step; }
};

GridGeometry GeometryOf(const ReelTableDesign& design, int grid) {
  // Uses the same choice of placement as BuildReelTable gives the table, so the grid's parts land
  // on its hands.
  const Table::HandPlace place = design.place ? design.place(3 * grid, 3 * design.grids)
                                              : RowPlace(3 * grid, 3 * design.grids, design.rowGap);
  GridGeometry g;
  g.x = place.x;
  g.y = place.y;
  g.cardHeight = place.cardHeight;
  g.cardWidth = place.cardHeight * kCardAspect;
  g.step = g.cardWidth * kCardGap;
  const Table::HandPlace above = design.place ? design.place(3 * grid + 1, 3 * design.grids)
                                              : RowPlace(3 * grid + 1, 3 * design.grids, design.rowGap);
  // Measured between the two placed rows, so it holds for a design's own placement too. The row
  // below is taken to be just as far away, which such a placement has to respect.
  g.rowStep = above.y - place.y;
  return g;
}

// ---- the reels -----------------------------------------------------------------------------------------------

YorrelReelSpindleController* BuildReels(GameObject* reels, const ReelTableDesign& design, int grid,
                                        const GridGeometry& g, const std::vector<YorrelHandInterfaceBehaviour*>& rows,
                                        LineGame* center) {
  GameObject* holder = Engine::UI::NewRect(reels, "Grid" + std::to_string(grid), Engine::UI::Fill())->gameObject();
  YorrelReelSpindleController* spindle = design.kinds.spindle ? design.kinds.spindle(*holder)
                                                              : holder->AddComponent<YorrelReelSpindleController>();
  // The spindle's Awake reads gameIndex, spinHands and reelControllers, so this function has to
  // fill them before Awake runs.
  spindle->gameIndex = grid;
  spindle->HandCenter = center;
  spindle->dealDuration = design.dealDuration;
  spindle->drawDuration = design.drawDuration;
  spindle->dealCardSpeed = design.dealCardSpeed;
  spindle->drawCardSpeed = design.drawCardSpeed;
  spindle->delayBetweenReels = design.delayBetweenReels;
  // The order middle, above, below must be kept, because the spindle treats entry 0 as the middle
  // row. A missing row goes in as null and keeps its place.
  for (YorrelHandInterfaceBehaviour* row : rows) spindle->spinHands.emplace_back(row);
  // The card image every reel image is copied from: a back until it is given a face.
  Engine::Image* back = Engine::UI::NewImage(holder, "CardBack", "card_back", At(0, 0, g.cardWidth, g.cardHeight));
  back->raycastTarget = false;
  back->gameObject()->AddComponent<YorrelCardHider>();
  // Only a template, so it stays hidden; TakeCardImage activates each copy it makes.
  back->gameObject()->SetActive(false);
  spindle->CardBack = back->gameObject();
  // From the top of the upper row to the bottom of the lower one: a row step of 172 and cards 168
  // high give 512. The drum is 6 larger both ways, which leaves a rim of 3 on each side.
  const float window = 2 * g.rowStep + g.cardHeight;
  for (int c = 0; c < 5; ++c) {
    Engine::Image* drum = Engine::UI::NewImage(holder, "Reel" + std::to_string(c), "ui_white",
                                               At(g.x + g.ColumnX(c), g.y, g.cardWidth + 6, window + 6), design.reelBack);
    drum->raycastTarget = false;
    // Cuts off whatever part of the strip lies outside the three rows.
    drum->gameObject()->AddComponent<Engine::Mask>();
    YorrelReelController* reel = design.kinds.reel ? design.kinds.reel(*drum->gameObject())
                                                   : drum->gameObject()->AddComponent<YorrelReelController>();
    reel->rowStep = g.rowStep;
    for (int n = 0; n < YorrelReelController::kSlots; ++n) {
      Engine::RectTransform* slot = Engine::UI::NewRect(drum->gameObject(), "Slot" + std::to_string(n),
                                                        At(0, 0, g.cardWidth, g.cardHeight));
      // Every slot has the same position and size, and only the turn about x sets it apart: slot 0
      // faces straight on and each next one is turned kSlotDegrees further.
      slot->gameObject()->transform.localEulerAngles.x = static_cast<float>(n) * YorrelReelController::kSlotDegrees;
    }
    // Added in column order, since the spindle takes a reel's index as its column.
    spindle->reelControllers.emplace_back(reel);
  }
  return spindle;
}

// ---- the lines, markers, pay boxes and labels ------------------------------------------------------------------

YorrelCardHighlightBehaviour* BuildLines(GameObject* lines, const ReelTableDesign& design, int grid, const GridGeometry& g,
                                         YorrelHandInterfaceBehaviour& view) {
  GameObject* holder = Engine::UI::NewRect(lines, "Grid" + std::to_string(grid), Engine::UI::Fill())->gameObject();
  auto* highlight = holder->AddComponent<YorrelCardHighlightBehaviour>();
  highlight->CenterHand = &view;
  for (int l = 0; l < design.lines; ++l) {
    const std::string_view shape = design.lineShape(l);
    // A line beyond the colours given is drawn in gold; BuildMarkers and BuildGridLabels do the
    // same, so a line keeps one colour everywhere.
    const Color color = l < static_cast<int>(design.lineColors.size()) ? design.lineColors[static_cast<size_t>(l)] : kGold;
    // Centred on the grid, so frames and markers below use offsets from the middle row's centre.
    GameObject* line = Engine::UI::NewRect(holder, "Line" + std::to_string(l), At(g.x, g.y, 5 * g.step, 3 * g.rowStep))
                           ->gameObject();
    auto* manager = line->AddComponent<YorrelLineManager>();
    for (int c = 0; c < 5; ++c) {
      const float x = g.ColumnX(c), y = LineY(shape, c, g.rowStep);
      // Ten larger than the card both ways, so the frame stands out 5 on each side.
      Engine::Image* frame = Engine::UI::NewImage(line, "Frame" + std::to_string(c), "ui_frame",
                                                  At(x, y, g.cardWidth + 10, g.cardHeight + 10), color);
      frame->raycastTarget = false;
      // Frame c and marker c belong to the same column, so the manager's arrays must be filled
      // with the same index.
      manager->cardHighlights[static_cast<size_t>(c)] = frame->gameObject();
      manager->highlightData.Cards.emplace_back(AddHighlight(*frame->gameObject(), frame, {}));
      // The row of the grid the line takes in this column: 0 the middle row, 1 above, 2 below (as the hands).
      auto* info = frame->gameObject()->AddComponent<YorrelCardInfo>();
      const char row = c < static_cast<int>(shape.size()) ? shape[static_cast<size_t>(c)] : 'M';
      info->cardRow = row == 'A' ? 1 : row == 'B' ? 2 : 0;
      // The marker through the column joins the line's points halfway to its neighbours.
      GameObject* mark = Engine::UI::NewRect(line, "Mark" + std::to_string(c), At(x, y, g.step, g.cardHeight))->gameObject();
      const float half = g.step / 2;
      // Neighbouring markers use the same halfway height and therefore meet: from a middle card at
      // 0 to an upper one at 170, one ends at 85 and the next begins at 85. The outer columns have
      // no neighbour on one side and run level to the edge.
      const float left = c == 0 ? y : (y + LineY(shape, c - 1, g.rowStep)) / 2;
      const float right = c == 4 ? y : (y + LineY(shape, c + 1, g.rowStep)) / 2;
      // The marker object stands at the card's own height, so y is taken off to get offsets within
      // it.
      Engine::Image* in = Segment(mark, "In", {-half, left - y}, {0, 0}, color, LineWidth(g.cardWidth));
      Engine::Image* out = Segment(mark, "Out", {0, 0}, {half, right - y}, color, LineWidth(g.cardWidth));
      manager->cardEmptyLines[static_cast<size_t>(c)] = mark;
      manager->highlightData.emptyCards.emplace_back(AddHighlight(*mark, nullptr, {in, out}));
    }
    highlight->lineManagers.emplace_back(manager);
  }
  return highlight;
}

// A line's marker stands at the row where the line enters (left) or leaves (right) the grid; the three lines
// that share a row's edge stand one over another inside it, in line order.
float MarkerY(const ReelTableDesign& design, int line, size_t column, const GridGeometry& g) {
  if (!design.markersAtLineEnds) {
    const float band = 3 * g.cardHeight / static_cast<float>(std::max(design.lines, 1));
    return 1.5f * g.cardHeight - band * (static_cast<float>(line) + 0.5f);
  }
  const std::string_view shape = design.lineShape(line);
  if (column >= shape.size()) return 0;
  int before = 0, sharing = 0;
  for (int other = 0; other < design.lines; ++other) {
    const std::string_view s = design.lineShape(other);
    // Only lines that are in the same row at this column share its edge. The line itself is among
    // them, so the count is at least 1.
    if (column >= s.size() || s[column] != shape[column]) continue;
    ++sharing;
    if (other < line) ++before;
  }
  const float band = g.cardHeight / static_cast<float>(std::max(sharing, 1));
  // Three lines sharing a row of cards 150 high get bands of 50 and stand at 50, 0 and -50 from
  // the row's centre, the lowest line number on top.
  return LineY(shape, static_cast<int>(column), g.rowStep) + g.cardHeight / 2 - band * (static_cast<float>(before) + 0.5f);
}

// A marker's number or bet: in the ink that reads on the line's colour (a near black on the light ones, white on
// the dark blue and red ones); dark ink takes no shadow. Its size follows the marker's, which it must keep to.
// Never under the least type a 4:3 screen reads (15: it draws the table at 0.8); a marker too narrow for two digits
// at it grows outward to kLeastMarkerWidth, and a short one to kLeastMarkerHeight as far as its band lets it, so
// the digits stand on its colour with its soft rim clear of them above and below.
constexpr int kLeastMarkerType = 15;
constexpr float kLeastMarkerWidth = 26, kLeastMarkerHeight = 19;
// The conversion cuts off the fraction: a size of 34 gives 18, and a size of 24 would give 13 and
// is raised to 15.
int MarkerType(float size) { return std::max(kLeastMarkerType, static_cast<int>(size * 0.55f)); }
void MarkerWords(Engine::Text* words, Color line) {
  words->raycastTarget = false;
  // The type may be taller than a small marker, and overflow keeps it from being cut off.
  words->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  words->color = Engine::ReadableInk(line);
  const bool dark = words->color == Engine::kDarkInk;
  // Only the existing shadows are switched, so text made without one gets none here.
  for (Engine::Shadow* shadow : words->gameObject()->GetComponents<Engine::Shadow>()) shadow->SetEnabled(!dark);
}

void BuildMarkers(GameObject& middle, const ReelTableDesign& design, const GridGeometry& g, YorrelHandInterfaceBehaviour& view) {
  // Half of the five column steps, then half of the marker column and a small gap beyond the outer
  // cards.
  const float edge = 2.5f * g.step + kEdgeColumn / 2 + 6;
  // Must match the spacing in MarkerY for neighbours not to overlap; at the line ends it reckons
  // with three lines to a row.
  const float band = design.markersAtLineEnds ? g.cardHeight / 3 : 3 * g.cardHeight / static_cast<float>(std::max(design.lines, 1));
  const float size = std::min(kEdgeColumn, band - 4);
  const float width = std::max(size, kLeastMarkerWidth);
  const float height = std::max(size, std::min(band - 1, kLeastMarkerHeight));
  // Half the added width, which moves the marker out so that its inner edge stays where it was.
  // Cards 60 high give a band of 20 and a size of 16, widened to 26 and raised to 19, so the
  // marker moves out by 5.
  const float outward = (width - size) / 2;
  for (int l = 0; l < design.lines; ++l) {
    const Color color = l < static_cast<int>(design.lineColors.size()) ? design.lineColors[static_cast<size_t>(l)] : kGold;
    for (int side = 0; side < (design.markersAtLineEnds ? 2 : 1); ++side) {
      const std::string name = std::string(side == 0 ? "DiamondLeft" : "DiamondRight") + std::to_string(l);
      // The left marker reads the line's row in column 0, the right one in column 4.
      const float y = MarkerY(design, l, side == 0 ? 0 : 4, g);
      Engine::Image* marker = Engine::UI::NewImage(&middle, name, "ui_round",
                                                   At(side == 0 ? -edge - outward : edge + outward, y, width, height), color);
      marker->raycastTarget = false;
      auto* flash = marker->gameObject()->AddComponent<YorrelDeluxeBetIndicatorFlash>();
      flash->flashSprite = "ui_white";
      (side == 0 ? view.DiamondLeft : view.DiamondRight).emplace_back(marker);
      // Only the right marker carries the line's number; the left one is covered by the bet label.
      if (side == 1) MarkerWords(Engine::UI::NewText(marker->gameObject(), "Number", std::to_string(l + 1), Engine::UI::Fill(),
                                                     Style(MarkerType(size), Color::white())),
                                 color);
    }
    // The bet label of the line stands over its left marker.
    if (Engine::Text* label = l < static_cast<int>(view.BetLabels.size()) ? view.BetLabels[static_cast<size_t>(l)].Get() : nullptr) {
      // Made the last child so that it draws over the marker just added, then given that marker's
      // place and size.
      label->gameObject()->SetSiblingIndex(middle.childCount() - 1);
      Engine::RectTransform& rect = Engine::RectTransform::On(*label->gameObject());
      rect.SetAnchoredPosition({-edge - outward, MarkerY(design, l, 0, g)});
      rect.sizeDelta = {width, height};
      label->fontSize = MarkerType(size);
      MarkerWords(label, color);
    }
  }
}

void BuildGridLabels(GameObject& middle, const ReelTableDesign& design, const GridGeometry& g,
                     YorrelHandInterfaceBehaviour& view, int grid) {
  // The lower row's bottom edge lies one row step and half a card under the centre, and the
  // label's centre half a band further: cards 168 high with a step of 172 give -252 - 4 - 22 =
  // -278.
  const float below = -1.5f * g.cardHeight - (g.rowStep - g.cardHeight) - kLabelBand / 2;
  const float above = 1.5f * g.cardHeight + (g.rowStep - g.cardHeight) + kLabelBand / 2;
  const float width = 5 * g.step;
  if (grid == 0 || design.messageEveryGrid) {
    // The message and the pay boxes share the band under the grid, the message in the left half
    // and the boxes in the right; without boxes it takes the full width.
    const float messageWidth = design.linePayBoxes ? width / 2 : width;
    // "Jacks or Better PAYS 5" on a half-width band shrinks on its line.
    Engine::Text* message = Engine::UI::ShrinkToOneLine(
        Engine::UI::NewText(&middle, "WinMessage", "",
                            At(design.linePayBoxes ? -width / 4 : 0, below, messageWidth, kLabelBand - 6), Style(22, kGold)));
    message->raycastTarget = false;
    message->gameObject()->AddComponent<YorrelHandWinFlash>();
    view.HandWinMessage = message;
  }
  // All the boxes have the same place and lie exactly over one another. They are added in line
  // order, so entry l of PayBoxes belongs to line l.
  for (int l = 0; l < design.lines && design.linePayBoxes; ++l) {
    Engine::Image* box = Engine::UI::NewImage(&middle, "PayBox" + std::to_string(l), "ui_pill",
                                              At(width / 4, below, width / 2 - 8, kLabelBand - 8), kLabelBack);
    box->raycastTarget = false;
    YorrelPayBox* payBox = design.kinds.payBox ? design.kinds.payBox(*box->gameObject())
                                               : box->gameObject()->AddComponent<YorrelPayBox>();
    const Color color = l < static_cast<int>(design.lineColors.size()) ? design.lineColors[static_cast<size_t>(l)] : kGold;
    payBox->HandLabel = Engine::UI::NewText(box->gameObject(), "Hand", "", Engine::UI::Fill(14, 0, width / 6, 0),
                                            Style(18, color, Engine::TextAnchor::MiddleLeft));
    // A multiplied pay ("5 X 2 = 10") shrinks on its line.
    payBox->PayLabel = Engine::UI::ShrinkToOneLine(Engine::UI::NewText(box->gameObject(), "Pay", "", Engine::UI::Fill(width / 3, 0, 14, 0),
                                                                       Style(20, Color::white(), Engine::TextAnchor::MiddleRight)));
    view.PayBoxes.emplace_back(payBox);
  }
  // The label over the grid names the dealt hand, so only the first grid has one.
  if (grid != 0) return;
  Engine::Image* back = Engine::UI::NewImage(&middle, "DealLabel", "ui_pill", At(0, above, width * 0.6f, kLabelBand - 8), kLabelBack);
  back->raycastTarget = false;
  view.DealWinLabelBackground = back;
  view.DealHandIndicatorLabel = Engine::UI::NewText(back->gameObject(), "Name", "", Engine::UI::Fill(), Style(22, kGold));
}

// ---- the screen's own controls --------------------------------------------------------------------------------------

void BuildScreenControls(GameObject* canvas, const ReelTableDesign& design, const GridGeometry& g, YorrelPlayScreenInterface& screen) {
  GameObject* bar = canvas->Find("Bar");
  // Without a bar neither button is made, and the screen's two references stay unset.
  if (bar != nullptr) {
    const Engine::UI::TextStyle big{.size = 34, .style = Engine::FontStyle::Bold, .shadow = true};
    screen.DealFlashButton = Engine::UI::NewButton(bar, "DealLit", "ui_button_gold", "DEAL",
                                                   At(Anchor::Right, -20, 0, 216, 80), {}, big);
    // At the same place and size as the lit DEAL button, so the two cover each other exactly.
    screen.StopButton = Engine::UI::NewButton(bar, "Stop", "ui_button_red", "STOP", At(Anchor::Right, -20, 0, 216, 80), {}, big);
  }
  // Over the grid: "Game Pays" (and the dealt hand, on the middle row); under it the prompt while a draw waits.
  const float width = 5 * g.step;
  // The same sum as in BuildGridLabels, with g.y added because the parent here is the canvas and
  // not the middle row.
  const float above = g.y + 1.5f * g.cardHeight + (g.rowStep - g.cardHeight) + kLabelBand / 2;
  const float below = g.y - 1.5f * g.cardHeight - (g.rowStep - g.cardHeight) - kLabelBand / 2;
  Engine::Text* pays = Engine::UI::NewText(canvas, "GamePays", "", At(g.x, above, width * 0.6f, kLabelBand - 6), Style(26, kGold));
  pays->raycastTarget = false;
  screen.GamePaysLabel = pays;
  // At least 520 wide, so the prompt keeps its room under a small grid.
  Engine::Text* prompt = Engine::UI::NewText(canvas, "CenterMessage", design.centerMessage,
                                             At(g.x, below, std::max(width, 520.0f), kLabelBand - 6),
                                             Style(24, kCream));
  prompt->raycastTarget = false;
  screen.CenterMessage = prompt;
}

// Fills in only the kinds that are still unset, so a design's own choice stays. The functions
// capture their values by copy because they are called after this one has returned.
void UseReelKinds(Table::TableKinds& kinds, int lines, const Table::Kind<LineAudioManager>& lineAudio) {
  if (!kinds.bets) {
    kinds.bets = [lines](GameObject& game) -> BettingSystem* {
      auto* bets = game.AddComponent<YorrelLineBettingSystem>();
      bets->MaximumLinesPerHand = lines;
      return bets;
    };
  }
  if (!kinds.dealer) kinds.dealer = Table::Adds<YorrelDealingSystem>();
  if (!kinds.screen) kinds.screen = Table::Adds<YorrelPlayScreenInterface>();
  if (!kinds.pickScreen) kinds.pickScreen = Table::Adds<YorrelPickHandInterface>();
  if (!kinds.audio) {
    kinds.audio = [lines, lineAudio](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
      LineAudioManager* audio = lineAudio ? lineAudio(game) : game.AddComponent<LineAudioManager>();
      audio->LoopSource = game.AddComponent<Engine::AudioSource>();
      audio->DealSpinReelSound = Engine::AudioClip::Named("reel_spin_deal");
      audio->DrawSpinReelSound = Engine::AudioClip::Named("reel_spin_draw");
      audio->ReelStopSound = Engine::AudioClip::Named("reel_stop");
      // Added in order from 1, so index 0 holds the sound for one line. The bet sounds below are
      // always ten, whatever the number of lines.
      for (int n = 1; n <= lines; ++n) audio->SelectLineSound.push_back(Engine::AudioClip::Named("select_line_" + std::to_string(n)));
      for (int n = 1; n <= 10; ++n) audio->BetPerLineSound.push_back(Engine::AudioClip::Named("bet_per_line_" + std::to_string(n)));
      return audio;
    };
  }
}

void UseReelHands(Table::TableKinds& kinds, int lines, const Table::Kind<LineGame>& lineGame, const Table::Kind<Hand>& outerRow) {
  if (kinds.hand) return;
  kinds.hand = [lines, lineGame, outerRow](GameObject& object, int index) -> Hand* {
    // With nine hands, 0, 3 and 6 become line games and the rest outer rows, plain DummyHands
    // unless the design has a kind of its own.
    if (index % 3 != 0) return outerRow ? outerRow(object) : object.AddComponent<DummyHand>();
    LineGame* line = lineGame ? lineGame(object) : object.AddComponent<LineGame>();
    line->MaximumLines = lines;
    return line;
  };
}

}  // namespace

void BuildReelTable(Engine::Scene& scene, const ReelTableDesign& given) {
  // A copy, since the defaults are written into it and the caller's design must stay as it is.
  ReelTableDesign design = given;
  Table::TableDesign& table = design.table;
  // One hand for each row, so three grids make nine hands.
  table.hands = 3 * design.grids;
  table.turboButton = true;
  table.mainBetChip = table.copyBetChips = false;
  UseReelKinds(table.kinds, design.lines, design.kinds.audio);
  UseReelHands(table.kinds, design.lines, design.kinds.lineGame, design.kinds.outerRow);
  // Has to be set before finish copies the design below, because BuildLines and MarkerY call
  // lineShape without testing it.
  if (!design.lineShape) design.lineShape = [](int line) { return LineGame::LineShape(line); };
  const ReelKinds reelKinds = design.kinds;
  // Set whatever the table already holds: a design chooses its row view through its own rowView,
  // not through the table's kinds.
  table.kinds.handView = [reelKinds](GameObject& object, int hand) -> HandInterfaceBehaviour* {
    return reelKinds.rowView ? reelKinds.rowView(object, hand) : object.AddComponent<YorrelHandInterfaceBehaviour>();
  };
  const float rowGap = design.rowGap;
  if (design.place) {
    table.place = design.place;
  } else {
    table.place = [rowGap](int hand, int hands) { return RowPlace(hand, hands, rowGap); };
  }
  // The design's own callback is kept apart and run at the very end, with the reel parts filled
  // in.
  auto finish = design.finish;
  // Captures the design as it stands here, so a default added to it after this point would not
  // reach the builders.
  table.finish = [design, finish](const Table::TableParts& parts) {
    ReelTableParts reel;
    reel.table = parts;
    reel.screen = dynamic_cast<YorrelPlayScreenInterface*>(parts.screen);
    GameObject* canvas = parts.canvas;
    GameObject* handsObject = canvas->Find("Hands");
    parts.game->AddComponent<YorrelLineRenderManager>();
    // The reels under the rows' card backs; the lines over the cards.
    GameObject* reels = Engine::UI::NewRect(canvas, "Reels", Engine::UI::Fill())->gameObject();
    // Takes the hands' place and pushes them one up, so the reels draw first. With the hands at 4,
    // the reels get 4 and the hands move to 5.
    if (handsObject != nullptr) reels->SetSiblingIndex(handsObject->GetSiblingIndex());
    GameObject* lines = Engine::UI::NewRect(canvas, "Lines", Engine::UI::Fill())->gameObject();
    // The hands' index is read again because the reels have just moved it; one above it puts the
    // lines over the cards.
    if (handsObject != nullptr) lines->SetSiblingIndex(handsObject->GetSiblingIndex() + 1);
    auto* dealer = dynamic_cast<YorrelDealingSystem*>(parts.dealer);
    if (dealer != nullptr) dealer->isNesbro = design.threeGridMode;
    for (int grid = 0; grid < design.grids && handsObject != nullptr; ++grid) {
      const GridGeometry g = GeometryOf(design, grid);
      std::vector<YorrelHandInterfaceBehaviour*> rows;
      for (int row = 0; row < 3; ++row) {
        GameObject* hand = handsObject->Find("Hand" + std::to_string(3 * grid + row));
        rows.push_back(hand != nullptr ? hand->GetComponent<YorrelHandInterfaceBehaviour>() : nullptr);
      }
      // A grid cannot do without its middle row, which carries everything below, and is left out;
      // a missing outer row is tolerated. After a grid left out, positions in the reel's lists no
      // longer equal grid numbers.
      if (rows[0] == nullptr) continue;
      // The rows' card backs stand over the reels: never faded, whether the row takes clicks or not.
      for (YorrelHandInterfaceBehaviour* row : rows) {
        if (row != nullptr) row->nesbro = design.threeGridMode;
        for (const Engine::Ref<Engine::Button>& button : row != nullptr ? row->cardButtons : std::vector<Engine::Ref<Engine::Button>>{}) {
          if (button) button->colors.disabledColor = Color::white();
        }
      }
      GameObject& middle = *rows[0]->gameObject();
      auto* center = middle.GetComponent<LineGame>();
      YorrelReelSpindleController* spindle = BuildReels(reels, design, grid, g, rows, center);
      rows[0]->spindleController = spindle;
      rows[0]->LineColors = design.lineColors;
      rows[0]->ShowWinLinesTime = design.showWinLinesTime;
      rows[0]->DelayBetweenResults = design.delayBetweenResults;
      YorrelCardHighlightBehaviour* highlight = BuildLines(lines, design, grid, g, *rows[0]);
      rows[0]->cardHighlight = highlight;
      BuildMarkers(middle, design, g, *rows[0]);
      BuildGridLabels(middle, design, g, *rows[0], grid);
      // With another kind of dealer the spindle keeps a null Manager, which it tests for before
      // use.
      if (dealer != nullptr) spindle->SetManager(dealer);
      // These three lists grow together, so one index means the same grid in each.
      reel.spindles.push_back(spindle);
      reel.centers.push_back(rows[0]);
      reel.highlights.push_back(highlight);
    }
    // There is one set of controls for the whole screen, and it is placed from the first grid.
    if (reel.screen != nullptr) BuildScreenControls(canvas, design, GeometryOf(design, 0), *reel.screen);
    if (finish) finish(reel);
  };
  // Comes last, since the table must already hold its hands, kinds, placement and finish callback.
  Table::BuildPokerTable(scene, table);
}

}  // namespace Poker::Yorrel
