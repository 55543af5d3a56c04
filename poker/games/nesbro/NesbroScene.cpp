// Nesbro's table: grid 1 large at the bottom, grids 2 and 3 smaller side by side above it, the pay-box stack at
// the right of grid 1, and the blackouts over the grids not played.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/nesbro/NesbroGameStateController.h"
#include "poker/games/nesbro/NesbroPayBoxController.h"
#include "poker/games/nesbro/NesbroPlayInterface.h"
#include "poker/games/nesbro/NesbroScenes.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Nesbro {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values (canvas pixels, y up, origin at the centre)
constexpr float kCardAspect = 150.0f / 210.0f;
constexpr float kMainCard = 92, kMainGap = 6, kMainY = -76;
// The upper grids' cards are tall enough that each of the three line markers at a row's edge holds its number at
// the least type with room above and below it.
constexpr float kTopCard = 60, kTopGap = 3, kTopY = 207;
// A grid not played is darkened over its reels (the cards and the reels' rim, this wide) only: its line markers
// stay lit beside it, their numbers as readable as the played grid's.
constexpr float kBlackoutRim = 3;
// A pay box holds its hand's name on two condensed lines at the least type a 4:3 screen reads ("Jacks or /
// Better").
constexpr float kBoxX = 537, kBoxTop = 40, kBoxWidth = 170, kBoxHeight = 42;
using Table::kLeastType;
const std::vector<Color> kLineColors = {
    Color::FromBytes(255, 214, 64),  Color::FromBytes(255, 92, 92),  Color::FromBytes(92, 200, 255),
    Color::FromBytes(120, 235, 120), Color::FromBytes(255, 150, 40), Color::FromBytes(220, 120, 255),
    Color::FromBytes(255, 120, 190), Color::FromBytes(80, 230, 210), Color::FromBytes(130, 100, 255)};
// The pay-box tiers from the best (1) down: gold, then warm to cool.
Color TierColor(int tier) {
  if (tier <= 2) return Color::FromBytes(255, 205, 60);
  if (tier <= 9) return Color::FromBytes(235, 120, 60);
  if (tier <= 12) return Color::FromBytes(200, 80, 160);
  return Color::FromBytes(70, 110, 210);
}

constexpr const char* kGridsPage =
    "Three grids share one deal: the middle row of grid 1 is dealt and copied into the grids you play. SELECT "
    "HANDS plays 1, 2 or 3 grids, each with the lines and bet per line you choose. Hold columns on grid 1; the "
    "draw fills every grid on its own. After the draw the winning lines of all grids are shown one after "
    "another, and the boxes at the right count the lines of each winning hand.";

Table::HandPlace Place(int hand, int) {
  const Engine::Rect area = Table::HandsArea(true);
  static constexpr float kRow[3] = {0, 1, -1};  // middle, above, below
  const int grid = hand / 3;
  if (grid == 0) return {area.x + area.width / 2, kMainY + kRow[hand % 3] * (kMainCard + kMainGap), kMainCard};
  const float x = area.x + area.width * (grid == 1 ? 0.25f : 0.75f);
  return {x, kTopY + kRow[hand % 3] * (kTopCard + kTopGap), kTopCard};
}

Engine::UI::TextStyle Style(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  // Long hand names shrink to their place rather than wrap.
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true};
}

void BuildPayBoxes(const Yorrel::ReelTableParts& parts) {
  GameObject* holder = Engine::UI::NewRect(parts.table.canvas, "PayBoxes", Engine::UI::Fill())->gameObject();
  auto* boxes = holder->AddComponent<NesbroPayBoxController>();
  Engine::Image* marker = Engine::UI::NewImage(holder, "TopMarker", "ui_white", At(kBoxX, kBoxTop, kBoxWidth, kBoxHeight),
                                               Color(1, 1, 1, 0.2f));
  marker->raycastTarget = false;
  boxes->PayBoxTopMarker = marker;
  boxes->payboxDivider = 4;
  GameObject* templates = Engine::UI::NewRect(holder, "Templates", Engine::UI::Fill())->gameObject();
  boxes->payBoxTypes.emplace_back();  // tier 0 is not used
  for (int tier = 1; tier < NesbroPayBoxController::kTiers; ++tier) {
    Engine::Image* box = Engine::UI::NewImage(templates, "Tier" + std::to_string(tier), "ui_pill",
                                              At(kBoxX, kBoxTop, kBoxWidth, kBoxHeight - 2), TierColor(tier));
    box->raycastTarget = false;
    auto* payBox = box->gameObject()->AddComponent<NesbroPayBox>();
    GameObject* b = box->gameObject();
    payBox->HandCountLabel = Engine::UI::NewText(b, "Count", "", At(Engine::UI::Anchor::Left, 6, 0, 26, kBoxHeight), Style(16));
    Engine::UI::TextStyle type = Style(kLeastType, Color::white(), Engine::TextAnchor::MiddleLeft);
    type.bestFit = false;
    payBox->HandTypeLabel = Engine::UI::NewText(b, "Type", "", Engine::UI::Fill(32, 0, 44, 0), type);
    payBox->HandTypeLabel.Get()->font = "DejaVuSansCondensed";
    payBox->HandPaysLabel = Engine::UI::NewText(b, "Pays", "", At(Engine::UI::Anchor::Right, -6, 0, 42, kBoxHeight),
                                                Style(kLeastType, Color::white(), Engine::TextAnchor::MiddleRight));
    for (Engine::Text* text : {payBox->HandCountLabel.Get(), payBox->HandTypeLabel.Get(), payBox->HandPaysLabel.Get()}) {
      text->raycastTarget = false;
    }
    boxes->payBoxTypes.emplace_back(payBox);
  }
  templates->SetActive(false);
  if (auto* controller = parts.table.game->GetComponent<NesbroGameStateController>()) {
    controller->payBoxController = boxes;
    boxes->gameStateController = controller;
  }
}

void BuildBlackouts(const Yorrel::ReelTableParts& parts) {
  auto* screen = dynamic_cast<NesbroPlayInterface*>(parts.screen);
  if (screen == nullptr) return;
  for (int grid = 1; grid < kGrids; ++grid) {
    const Table::HandPlace middle = Place(3 * grid, 3 * kGrids);
    const float cardWidth = middle.cardHeight * kCardAspect;
    const float width = (4 * 1.08f + 1) * cardWidth + 2 * kBlackoutRim;
    const float height = 3 * middle.cardHeight + 2 * kTopGap + 2 * kBlackoutRim;
    Engine::Image* dark = Engine::UI::NewImage(parts.table.canvas, grid == 1 ? "GameTwoBlackout" : "GameThreeBlackout", "ui_white",
                                               At(middle.x, middle.y, width, height), Color(0, 0, 0, 0.62f));
    dark->raycastTarget = false;
    (grid == 1 ? screen->GameTwoBlackout : screen->GameThreeBlackout) = dark;
  }
  screen->OnSelectGame(1);
}

void Finish(const Yorrel::ReelTableParts& parts) {
  BuildPayBoxes(parts);
  BuildBlackouts(parts);
}

}  // namespace

Yorrel::ReelTableDesign NesbroDesign() {
  Yorrel::ReelTableDesign design;
  Table::TableDesign& table = design.table;
  table.game = Common::Core::Game::Nesbro;
  table.title = "NESBRO";
  table.maximumBetPerHand = kMaximumBetPerLine;
  table.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  table.featureHelpPages = {{"THREE GRIDS", kGridsPage}};
  table.felt = Color::FromBytes(60, 140, 120);
  table.kinds.controller = Table::Adds<NesbroGameStateController>();
  table.kinds.screen = Table::Adds<NesbroPlayInterface>();
  design.grids = kGrids;
  design.lineColors = kLineColors;
  design.place = Place;
  design.linePayBoxes = false;
  design.messageEveryGrid = false;
  design.threeGridMode = true;
  design.finish = Finish;
  return design;
}

void BuildNesbroRoot(Engine::Scene& scene) { Yorrel::BuildReelTable(scene, NesbroDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kNesbroRoot, BuildNesbroRoot); }

}  // namespace Poker::Nesbro
