/*
 * Assembles the paytable tester entirely in code. Build lays out the panel, the hidden column and
 * cell templates, the grid and the buttons, then hands them to the tester and table components,
 * which do the work at run time. Prefab wraps Build, and both the registered pop-up and the
 * preview scene go through it, so a change in Build shows in both. BuildPreview makes a small game
 * with a paytable chooser first and then places the tester on a canvas over it.
 */
#include "tools/paytable/PaytableTestingPopup.h"

#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/ui/PopupFrame.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/views/PaytableInterface.h"
#include "tools/paytable/PaytableTestingInterface.h"
#include "tools/paytable/PaytableTestingTableEntry.h"

namespace Common::Testing::PaytableTestingPopup {

using namespace Engine;
using UI::Anchor;

namespace {

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCell = Color::FromBytes(28, 40, 70);
// Height of the cell template. The column stack doesn't change it, so it sets the row pitch in
// every column.
constexpr float kCellHeight = 26;

}  // namespace

void Build(GameObject& root) {
  UI::Fill().ApplyTo(RectTransform::On(root));
  root.AddComponent<CanvasGroup>();
  GameObject* panel = Common::PopupFrame::NewPanel(root, 1200, 680, 0.7f);
  auto* tester = root.AddComponent<PaytableTestingInterface>();

  // Starts empty; the table writes the heading here each time it builds a paytable, through
  // paytableInfoText.
  Text* info = UI::NewText(panel, "Info", "", UI::At(Anchor::StretchTop, 0, -22, -160, 40),
                           {.size = 24, .color = kGold, .bestFit = true, .shadow = true});

  // The templates stay out of the grid (clearing the grid leaves them) and out of sight.
  GameObject* templates = UI::NewRect(panel, "Templates", UI::At(0, 0, 10, 10))->gameObject();
  // Switching off this parent hides both templates at once. The table calls SetActive(true) on
  // each copy it makes, so copies show up in the grid whatever their template's state.
  templates->SetActive(false);
  RectTransform* column = UI::NewRect(templates, "Column", UI::At(0, 0, 100, 560));
  auto* stack = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  stack->spacing = 2;
  stack->childControlWidth = true;
  stack->childForceExpandWidth = true;
  // Cells keep their own height, which keeps rows level across columns: with 26 per cell and a
  // spacing of 2, row n starts 28 * n below the top, so row 3 is at 84 in the names column and in
  // each bet column alike.
  stack->childControlHeight = false;
  Image* cell = UI::NewImage(templates, "Cell", "ui_white", UI::At(0, 0, 100, kCellHeight), kCell);
  cell->gameObject()->AddComponent<Outline>()->effectColor = Color(0, 0, 0, 0.6f);
  auto* entry = cell->gameObject()->AddComponent<PaytableTestingTableEntry>();
  // Setting the label here means the cell's Awake has no need to search for it. In a copied cell
  // the reference is moved to the copy's own label by PaytableTestingTableEntry::OnCloned.
  entry->label = UI::NewText(cell->gameObject(), "Label", "", UI::Fill(6, 0, 6, 0),
                             {.size = 15, .color = Color::white(), .bestFit = true});

  GameObject* grid = UI::NewRect(panel, "Grid", UI::Fill(20, 80, 20, 74))->gameObject();
  auto* rows = grid->AddComponent<HorizontalLayoutGroup>();
  rows->spacing = 4;
  rows->childControlWidth = true;
  rows->childForceExpandWidth = true;
  rows->childControlHeight = true;
  rows->childForceExpandHeight = true;
  // The table component must sit on the same object as the horizontal layout: it creates columns
  // as children of its own object, and the layout then places them side by side, sharing the
  // width.
  auto* table = grid->AddComponent<PaytableTestingTable>();
  table->tableColumnTemplate = column->gameObject();
  table->tableEntryTemplate = cell->gameObject();
  table->paytableInfoText = info;

  // Only references are handed over here; no button gets a listener in this function.
  tester->table = table;
  tester->lastPtBtn = UI::NewButton(panel, "Last", "ui_button_blue", "< LAST", UI::At(Anchor::Bottom, -150, 20, 200, 50));
  tester->nextPtBtn = UI::NewButton(panel, "Next", "ui_button_blue", "NEXT >", UI::At(Anchor::Bottom, 150, 20, 200, 50));
  tester->closeBtn = UI::NewButton(panel, "Close", "ui_button_gray", "X", UI::At(Anchor::TopRight, -18, -18, 52, 52));
}

// Holds a name and a build function rather than a finished tree; the objects come into being when
// Build is run on a root.
Engine::Prefab Prefab() { return {"PaytableTesting", [](GameObject& root) { Build(root); }}; }

void RegisterPrefab() { Addressables::RegisterPrefab(kAddress, Prefab()); }

}  // namespace Common::Testing::PaytableTestingPopup

namespace Common::Testing::PaytableTestingPopup {

// Two paytables of the plain draw family and a five-credit betting system, with the tester open over them as a
// picture of its layout.
void BuildPreview(Scene& scene) {
  UI::NewCamera(scene);
  GameObject* game = scene.CreateRoot("Game");
  game->AddComponent<Poker::BasicBetHandBettingSystem>()->MaximumBetPerHand = 5;
  auto* chooser = game->AddComponent<Poker::PaytableInterface>();
  struct Table {
    Poker::GameFamily family;
    const char* heading;
    const char* percentage;
  };
  for (const Table& t : {Table{Poker::GameFamily::F0SF0, "9/6 Jacks", "99.54"}, Table{Poker::GameFamily::F0SF1, "8/5 Jacks", "97.30"}}) {
    auto* paytable = game->CreateChild(t.heading)->AddComponent<Poker::Paytable>();
    paytable->family = t.family;
    paytable->heading = t.heading;
    paytable->percentage = t.percentage;
    // The order of the list above is the order in the chooser, so the 9/6 table comes before the
    // 8/5 one when stepping.
    chooser->paytables.emplace_back(paytable);
  }
  GameObject* canvas = UI::NewCanvas(scene, "Canvas");
  UI::NewImage(canvas, "Table", "ui_felt", UI::Fill());
  GameObject* popup = Instantiate(Prefab(), canvas);
  // This has to be set by the time the tester starts, because its account check runs then and
  // would otherwise close the preview for anyone without a developer account.
  popup->GetComponent<PaytableTestingInterface>()->layoutPreview = true;
}

}  // namespace Common::Testing::PaytableTestingPopup
