#include "poker/games/table/CabinetTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/core/bets/SplitBetBettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/table/BetButtonRow.h"
#include "poker/games/table/TableBuild.h"

namespace Poker::Table {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- the look of the cabinet (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr int kStakes = 5;
constexpr float kRow = 26;  // pays row height
constexpr float kPaysWidth = 1160;
constexpr float kNameWidth = 420;
constexpr float kColumnWidth = (kPaysWidth - kNameWidth - 40) / kStakes;
constexpr float kCardHeight = 176;
constexpr float kCardWidth = kCardHeight * 150.0f / 210.0f;
constexpr float kCardStep = kCardWidth * 1.12f;
constexpr float kHandY = -105;
// In the hub's tablet frame the frame's column takes the left under the pays (to 456 from the left edge) and the
// side bar's menu button the right edge (from 1196): the hand moves right, so its five cards (486..1175) and their
// held marks stay pressable between the two.
constexpr float kFramedHandX = 190;

Engine::UI::TextStyle Style(int size, Color color = Color::white(),
                            Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// The cabinet's plain parts where the variant gives none: the one-hand bet model.
TableKinds CabinetKinds(const CabinetDesign& design) {
  TableKinds kinds = design.kinds;
  if (!kinds.bets) kinds.bets = [](GameObject& game) -> BettingSystem* { return game.AddComponent<SingleHandBettingSystem>(); };
  return kinds;
}

// The permanent pays table across the top of the cabinet: the see-pays table's templates and markers on a glass
// that is always shown (a table class without its own never-opened form shows it only while See Pays is open).
SeePaysTable* PaysGlass(GameObject* canvas, const CabinetDesign& design, const TableKinds& kinds) {
  // The glass keeps the height of nine rows, so the hand below keeps its place; a longer table packs its rows.
  const size_t rows = PaytableValues::GetPaytable(design.paytables.front())->size();
  const float row = std::min(kRow, kRow * 9 / static_cast<float>(std::max<size_t>(rows, 1)));
  // A packed row keeps the least type a 1024 x 768 screen reads (the canvas drawn at 0.8).
  const int font = std::max(kLeastType, static_cast<int>(std::lround(20 * row / kRow)));
  const float height = 24 + row * static_cast<float>(rows);
  Engine::Image* glass = Engine::UI::NewImage(canvas, "Pays", "ui_white", At(Anchor::Top, 0, -64, kPaysWidth, height),
                                              design.paysGlass);
  GameObject* p = glass->gameObject();
  SeePaysTable* pays = kinds.seePays ? kinds.seePays(*p) : p->AddComponent<SeePaysTable>();
  if (!kinds.seePays) pays->window = p;
  pays->fontSize = font;
  pays->height = row;
  const float top = -12 - row / 2;
  // The names with their dot leaders run under the pay columns; the glass over the columns cuts the dots off at
  // the first column, and the markers and cells lie on that glass.
  GameObject* names = Engine::UI::NewRect(p, "Names", Engine::UI::Fill())->gameObject();
  pays->nameColumns = Engine::UI::NewText(names, "Name", "", At(Anchor::TopLeft, 16, top + row / 2, kNameWidth + 600, row),
                                          Style(font, design.paysText, Engine::TextAnchor::MiddleLeft));
  pays->nameColumns->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  Engine::UI::NewImage(p, "ColumnsGlass", "ui_white", At(Anchor::TopRight, 0, 0, kPaysWidth - kNameWidth - 20, height),
                       design.paysGlass)
      ->raycastTarget = false;
  for (int s = 0; s < kStakes; ++s) {
    const float x = 20 + kNameWidth + kColumnWidth * static_cast<float>(s);
    Engine::Image* marker = Engine::UI::NewImage(p, "Marker" + std::to_string(s + 1), "ui_white",
                                                 At(Anchor::TopLeft, x, -8, kColumnWidth - 6, height - 16), design.marker);
    marker->raycastTarget = false;
    pays->redColumns.emplace_back(marker->gameObject());
  }
  for (int s = 0; s < kStakes; ++s) {
    const float x = 20 + kNameWidth + kColumnWidth * static_cast<float>(s);
    pays->payColumns.emplace_back(Engine::UI::NewText(p, "Pay" + std::to_string(s + 1), "",
                                                      At(Anchor::TopLeft, x, top + row / 2, kColumnWidth - 18, row),
                                                      Style(font, design.paysText, Engine::TextAnchor::MiddleRight)));
  }
  return pays;
}

// The one hand, large, under the pays; its result's name shows on a clear banner under the cards.
void HandRow(GameObject* canvas, const CabinetDesign& design, const TableKinds& kinds, DealingSystem& dealer) {
  Engine::RectTransform* rect = Engine::UI::NewRect(canvas, "Hand", At(0, kHandY, 5 * kCardStep, kCardHeight));
  GameObject* object = rect->gameObject();
  Hand* hand = kinds.hand ? kinds.hand(*object, 0) : object->AddComponent<Hand>();
  hand->HandIndex = 0;
  HandInterfaceBehaviour* view =
      kinds.handView ? kinds.handView(*object, 0) : object->AddComponent<StandardSplitHandInterfaceBehaviour>();
  dealer.Hands.emplace_back(hand);
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * kCardStep;
    view->cardButtons.emplace_back(
        Engine::UI::NewButton(object, "Card" + std::to_string(slot), "card_back", "", At(x, 0, kCardWidth, kCardHeight)));
  }
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * kCardStep;
    Engine::Text* held = Engine::UI::NewText(object, "Held" + std::to_string(slot), "HELD",
                                             At(x, kCardHeight / 2 + 20, kCardWidth, 40), Style(28, design.held));
    held->raycastTarget = false;
    view->heldIndicators.emplace_back(held->gameObject());
  }
  Engine::Button* banner = Engine::UI::NewButton(object, "Banner", "ui_white", "", At(0, -kCardHeight / 2 - 24, 520, 36));
  banner->image()->color = Color(0, 0, 0, 0);
  banner->image()->raycastTarget = false;
  banner->colors.disabledColor = Color(0, 0, 0, 0);
  view->handIndicatorLabel = Engine::UI::NewText(banner->gameObject(), "Name", "", Engine::UI::Fill(), Style(30, design.paysText));
  // The cabinet shows the win on the meter alone: the hand's own win label stays hidden. The view shows its label
  // when it shows a dealt hand's pay, so the label lies in a holder that is never shown (on its own it came up as
  // a speck of 2-point type under the banner).
  GameObject* unshown = Engine::UI::NewRect(object, "UnshownWin", At(0, -kCardHeight / 2 - 34, 170, 40))->gameObject();
  unshown->SetActive(false);
  view->winIndicatorLabel = Engine::UI::NewText(unshown, "Win", "", Engine::UI::Fill(), Style(30, design.paysText));
  view->handIndicatorObject = banner;
}

// Top strip: the title, the chooser and the help, and the speed and sound buttons.
void TopStrip(GameObject* canvas, const CabinetDesign& design, PlayScreenInterfaceBehaviour& screen) {
  Engine::Image* top = Engine::UI::NewImage(canvas, "Top", "ui_white", At(Anchor::StretchTop, 0, 0, 0, 52), Color(0, 0, 0, 0.5f));
  GameObject* t = top->gameObject();
  // A long title (a variant's game type) shrinks to stop short of the pick button.
  Engine::UI::TextStyle titleStyle = Style(28, design.paysText, Engine::TextAnchor::MiddleLeft);
  titleStyle.bestFit = true;
  Engine::UI::NewText(t, "Title", design.title, At(Anchor::Left, 24, 0, 516, 44), titleStyle);
  screen.buttonHelp = Engine::UI::NewButton(t, "Help", "ui_button_gray", "HELP", At(Anchor::Right, -548, 0, 84, 40), {}, Style(18));
  // The pick board's button, shown in training play between hands.
  screen.buttonPick = Engine::UI::NewButton(t, "Pick", "ui_button_teal", "PICK", At(Anchor::Right, -642, 0, 84, 40), {}, Style(18));
  screen.buttonMoreGames =
      Engine::UI::NewButton(t, "Games", "ui_button_gray", "GAMES", At(Anchor::Right, -384, 0, 150, 40), {}, Style(18));
  Engine::Button* speed = Engine::UI::NewButton(t, "Speed", "ui_button_gray", "", At(Anchor::Right, -200, 0, 170, 40));
  for (const char* label : {"SPEED  >", "SPEED  >>", "SPEED  >>>"}) {
    screen.speedGraphics.emplace_back(Engine::UI::NewText(speed->gameObject(), label, label, Engine::UI::Fill(), Style(18))->gameObject());
  }
  screen.buttonSpeed = speed;
  Engine::Button* volume = Engine::UI::NewButton(t, "Volume", "ui_button_gray", "", At(Anchor::Right, -16, 0, 170, 40));
  for (const char* label : {"SOUND OFF", "SOUND LOW", "SOUND MID", "SOUND HIGH"}) {
    screen.volumeGraphics.emplace_back(Engine::UI::NewText(volume->gameObject(), label, label, Engine::UI::Fill(), Style(18))->gameObject());
  }
  screen.buttonVolume = volume;
}

void Meter(GameObject* bar, const CabinetDesign& design, const char* name, const char* caption, float x,
           Engine::Ref<Engine::Text>& into) {
  Engine::UI::NewText(bar, std::string(name) + "Caption", caption, At(Anchor::Left, x, 24, 170, 28),
                      Style(20, design.caption, Engine::TextAnchor::MiddleLeft));
  into = Engine::UI::NewText(bar, name, "", At(Anchor::Left, x, -12, 170, 44), Style(34, design.paysText, Engine::TextAnchor::MiddleLeft));
}

// The button deck: meters at the left, the cabinet's yellow push buttons at the right.
void ButtonDeck(GameObject* canvas, const CabinetDesign& design, PlayScreenInterfaceBehaviour& screen,
                BettingSystemInterfaceBehaviour& panel) {
  Engine::Image* bar = Engine::UI::NewImage(canvas, "Bar", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, 110), Color(0, 0, 0, 0.55f));
  GameObject* b = bar->gameObject();
  Meter(b, design, "Win", "WIN", 24, screen.textWin);
  Meter(b, design, "Bet", "BET", 210, screen.betLabel);
  Meter(b, design, "Credits", "CREDIT", 340, screen.textCredit);
  screen.PrefaceBetWithBetWord = false;
  const Engine::UI::TextStyle big{.size = 30, .color = design.buttonText, .style = Engine::FontStyle::Bold};
  BuildBetButtonRow(b, panel,
                    {.right = 270, .height = 80, .width = 200, .maxWidth = 200, .gap = 30, .maxGap = 30, .fitting = 2,
                     .sprite = "ui_button_gold", .label = big});
  screen.buttonDeal = Engine::UI::NewButton(b, "Deal", "ui_button_gold", "DEAL", At(Anchor::Right, -30, 0, 210, 80), {}, big);
  screen.buttonDraw = Engine::UI::NewButton(b, "Draw", "ui_button_gold", "DRAW", At(Anchor::Right, -30, 0, 210, 80), {}, big);
  screen.textGameOver = Engine::UI::NewText(canvas, "GameOver", "GAME OVER", At(Anchor::BottomLeft, 24, 118, 300, 40),
                                            Style(30, design.gameOver));
}

// Inside the hub's tablet frame the hand stands right of the frame's column.
void FitTheFrame(GameObject* canvas) {
  auto& layout = *canvas->AddComponent<FramedTableLayout>();
  if (GameObject* hand = canvas->Find("Hand")) layout.Move(hand->GetComponent<Engine::RectTransform>(), {kFramedHandX, kHandY});
}

Common::Core::UI::HelpDesign HelpPages(const CabinetDesign& design, const BettingSystemInterfaceBehaviour& panel) {
  Common::Core::UI::HelpDesign help;
  help.accent = design.paysText;
  help.pages = {
      {"HOW TO PLAY",
       BetHelpText(panel.Controls(), 1) +
           "\n\nPress DEAL: five cards are dealt. Touch the cards you want to keep, then press DRAW: the others are "
           "replaced."},
      {"HOW THE HAND PAYS",
       "The hand is paid by the pays table above it for the coins you bet; the marked column is your bet, and the "
       "winning row blinks while the hand shows its result.\n\nA royal flush pays its maximum-bet bonus only with "
       "five coins. Wins count up on the credit meter."},
      {"THE TRAINER",
       "In training play the light rates your hold: green is the best hold, yellow close, red a costly one. A red "
       "hold is refused once so you can think again.",
       true}};
  if (!design.helpPages.empty()) help.pages = design.helpPages;
  const auto at = help.pages.begin() + static_cast<long>(std::min<size_t>(2, help.pages.size()));
  help.pages.insert(at, design.featureHelpPages.begin(), design.featureHelpPages.end());
  help.inGameText = "Finish your hand: hold the cards you want to keep and press DRAW. The full help opens between hands.";
  return help;
}

}  // namespace

void BuildCabinetTable(Engine::Scene& scene, const CabinetDesign& given) {
  // A variant scene plays its game type's paytables; a title that names the cabinet's own paytables names them.
  const Common::Core::UI::GameMenuDesign chooser = ChooserOf(given.game, scene.name(), 1, given.paytables, given.chooserTabs, given.paysText);
  CabinetDesign design = given;
  PlayedValues played = PlayedInScene(scene, chooser, {1, given.paytables, given.paysHeading});
  design.paytables = std::move(played.paytables);
  design.paysHeading = std::move(played.heading);
  if (RefusedWithoutPaytables(scene, design.paytables)) return;
  if (const size_t at = design.title.find(given.paysHeading);
      at != std::string::npos && design.paysHeading != given.paysHeading)
    design.title.replace(at, given.paysHeading.size(), design.paysHeading);
  const TableKinds kinds = CabinetKinds(design);
  GameObject* canvas = NewTableCanvas(scene, "Cabinet", design.backdrop);
  Engine::UI::NewImage(canvas, "Glass", "ui_white", Engine::UI::Fill(), design.screen);
  TableParts parts = BuildRoundEngine(canvas, kinds, {.maximumBetPerHand = design.maximumBetPerHand,
                                                       .speedSeconds = design.speedSeconds,
                                                       .winSounds = 1});
  parts.dealingView->BuildFaceTemplates(canvas);
  parts.seePays = PaysGlass(canvas, design, kinds);
  BuildPaytables(canvas, design.game, 1, design.paytables, design.paysHeading, kinds);
  HandRow(canvas, design, kinds, *parts.dealer);
  GameObject* screenObject = canvas->CreateChild("PlayScreen");
  parts.screen = kinds.screen ? kinds.screen(*screenObject) : screenObject->AddComponent<PlayScreenInterfaceBehaviour>();
  parts.screen->UseSpritesForNumbers = false;
  parts.panel = BuildBetPanel(*screenObject, kinds, *parts.bets);
  TopStrip(canvas, design, *parts.screen);
  ButtonDeck(canvas, design, *parts.screen, *parts.panel);
  FitTheFrame(canvas);
  BuildTableTail(scene, canvas,
                 {.game = design.game,
                  .hands = 1,
                  .paytables = design.paytables,
                  .chooserTabs = design.chooserTabs,
                  .help = HelpPages(design, *parts.panel),
                  .accent = design.paysText},
                 kinds);
  if (design.finish) design.finish(parts);
}

}  // namespace Poker::Table
