#include "poker/games/ostrel/OstrelScenes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/TableSounds.h"
#include "poker/games/ostrel/SH_Betting.h"
#include "poker/games/ostrel/SH_Cabinet.h"
#include "poker/games/ostrel/SH_GameSeePays.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/GameSceneParts.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Ostrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values: a classic single-hand cabinet, blue glass, yellow pays, red marked column
constexpr Color kScreen = Color::FromBytes(8, 16, 92);
constexpr Color kPaysGlass = Color::FromBytes(18, 30, 140);
constexpr Color kPaysYellow = Color(1, 1, 0, 1);
constexpr Color kMarkerRed = Color::FromBytes(200, 20, 20);
constexpr Color kHeldColor = Color::FromBytes(255, 230, 60);
constexpr int kMaximumBet = 5;
constexpr float kSpeedSeconds[3] = {0.3f, 0.15f, 0.08f};
constexpr float kRow = 26;         // pays row height
constexpr float kPaysWidth = 1160;
constexpr float kNameWidth = 420;
constexpr float kColumnWidth = (kPaysWidth - kNameWidth - 40) / 5;
constexpr float kCardHeight = 176;
constexpr float kCardWidth = kCardHeight * 150.0f / 210.0f;
constexpr float kCardStep = kCardWidth * 1.12f;
// The hand stands right of the table's centre: in the app the hub's game frame takes the left column under the
// pays (to 456 from the left edge) and the side bar's menu button the right edge (from 1196), so the five cards
// (486..1175) and their held marks stay pressable between the two.
constexpr float kHandCentreX = 190;

Engine::UI::TextStyle Style(int size, Color color = Color::white(),
                            Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

void Sounds(GameObject& game) {
  // One hand: one win sound, then the miss.
  AddTableSounds(game, *game.AddComponent<Common::Core::Audio::AudioManagerBehaviour>(), 1);
}

// The permanent pays table across the top of the cabinet.
void PaysTable(GameObject* canvas, size_t rows) {
  // The glass keeps the height of nine rows, so the hand below keeps its place; a longer table packs its rows.
  const float row = std::min(kRow, kRow * 9 / static_cast<float>(std::max<size_t>(rows, 1)));
  const int font = static_cast<int>(std::lround(20 * row / kRow));
  const float height = 24 + row * static_cast<float>(rows);
  Engine::Image* glass = Engine::UI::NewImage(canvas, "Pays", "ui_white", At(Anchor::Top, 0, -64, kPaysWidth, height), kPaysGlass);
  GameObject* p = glass->gameObject();
  auto* pays = p->AddComponent<SH_GameSeePays>();
  pays->fontSize = font;
  pays->height = row;
  pays->rowTextColor = kPaysYellow;
  const float top = -12 - row / 2;
  // The names with their dot leaders run under the pay columns; the glass over the columns cuts the dots off at
  // the first column, and the markers and cells lie on that glass.
  GameObject* names = Engine::UI::NewRect(p, "Names", Engine::UI::Fill())->gameObject();
  pays->nameColumns = Engine::UI::NewText(names, "Name", "", At(Anchor::TopLeft, 16, top + row / 2, kNameWidth + 600, row),
                                          Style(font, kPaysYellow, Engine::TextAnchor::MiddleLeft));
  pays->nameColumns->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  Engine::UI::NewImage(p, "ColumnsGlass", "ui_white", At(Anchor::TopRight, 0, 0, kPaysWidth - kNameWidth - 20, height), kPaysGlass)
      ->raycastTarget = false;
  for (int s = 0; s < SH_GameSeePays::kStakes; ++s) {
    const float x = 20 + kNameWidth + kColumnWidth * static_cast<float>(s);
    Engine::Image* marker = Engine::UI::NewImage(p, "Marker" + std::to_string(s + 1), "ui_white",
                                                 At(Anchor::TopLeft, x, -8, kColumnWidth - 6, height - 16), kMarkerRed);
    marker->raycastTarget = false;
    pays->redColumns.emplace_back(marker->gameObject());
  }
  for (int s = 0; s < SH_GameSeePays::kStakes; ++s) {
    const float x = 20 + kNameWidth + kColumnWidth * static_cast<float>(s);
    pays->payColumns.emplace_back(Engine::UI::NewText(p, "Pay" + std::to_string(s + 1), "",
                                                      At(Anchor::TopLeft, x, top + row / 2, kColumnWidth - 18, row),
                                                      Style(font, kPaysYellow, Engine::TextAnchor::MiddleRight)));
  }
}

void Paytables(GameObject* canvas, const std::vector<GameFamily>& families, const std::string& heading) {
  GameObject* holder = canvas->CreateChild("Paytables");
  Engine::RectTransform::On(*holder);
  auto* interface = holder->AddComponent<PaytableInterface>();
  for (GameFamily family : families) {
    GameObject* object = holder->CreateChild(ToString(family));
    Engine::RectTransform::On(*object);
    auto* paytable = object->AddComponent<Paytable>();
    paytable->family = family;
    paytable->percentage = Common::Stoplight::PaytableReturns::PercentageText(family);
    paytable->heading = heading;  // the chooser shows the return beside it
    interface->paytables.emplace_back(paytable);
  }
}

void BuildHandRow(GameObject* canvas, DealingSystem& dealer) {
  Engine::RectTransform* rect = Engine::UI::NewRect(canvas, "Hand", At(kHandCentreX, -105, 5 * kCardStep, kCardHeight));
  GameObject* object = rect->gameObject();
  auto* hand = object->AddComponent<Hand>();
  hand->HandIndex = 0;
  auto* view = object->AddComponent<SH_SplitHandInterfaceBehaviour>();
  dealer.Hands.emplace_back(hand);
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * kCardStep;
    view->cardButtons.emplace_back(
        Engine::UI::NewButton(object, "Card" + std::to_string(slot), "card_back", "", At(x, 0, kCardWidth, kCardHeight)));
  }
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * kCardStep;
    Engine::Text* held = Engine::UI::NewText(object, "Held" + std::to_string(slot), "HELD",
                                             At(x, kCardHeight / 2 + 20, kCardWidth, 40), Style(28, kHeldColor));
    held->raycastTarget = false;
    view->heldIndicators.emplace_back(held->gameObject());
  }
  Engine::Button* banner = Engine::UI::NewButton(object, "Banner", "ui_white", "", At(0, -kCardHeight / 2 - 24, 520, 36));
  banner->image()->color = Color(0, 0, 0, 0);
  banner->image()->raycastTarget = false;
  banner->colors.disabledColor = Color(0, 0, 0, 0);
  view->handIndicatorLabel = Engine::UI::NewText(banner->gameObject(), "Name", "", Engine::UI::Fill(), Style(30, kPaysYellow));
  view->winIndicatorLabel = Engine::UI::NewText(object, "Win", "", At(0, -kCardHeight / 2 - 34, 10, 10), Style(2));
  view->winIndicatorLabel->gameObject()->SetActive(false);
  view->handIndicatorObject = banner;
}

void Meter(GameObject* bar, const char* name, const char* caption, float x, Engine::Ref<Engine::Text>& into) {
  Engine::UI::NewText(bar, std::string(name) + "Caption", caption, At(Anchor::Left, x, 24, 170, 28),
                      Style(20, Color::FromBytes(255, 80, 80), Engine::TextAnchor::MiddleLeft));
  into = Engine::UI::NewText(bar, name, "", At(Anchor::Left, x, -12, 170, 44), Style(34, kPaysYellow, Engine::TextAnchor::MiddleLeft));
}

}  // namespace

Common::Core::UI::GameMenuDesign OstrelChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Ostrel,
          .tabs = Common::Core::UI::GameVariants::Tabs({1}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                             T::TripleDoubleBonus, T::Deuces}),
          .accent = kPaysYellow};
}

void BuildOstrelRoot(Engine::Scene& scene) {
  using Common::Core::UI::GameVariants;
  const Common::Core::UI::GameMenuDesign chooser = OstrelChooser();
  // 9/6 and 9/5 Jacks or Better, or the chosen game type's paytables.
  std::vector<GameFamily> families{GameFamily::F0SF0, GameFamily::F0SF1};
  std::string heading = "JACKS OR BETTER";
  if (const std::optional<GameVariants::Variant> variant = GameVariants::OfScene(chooser, scene.name());
      variant && variant->family != GameType::Jacks && !GameVariants::Paytables(*variant).empty()) {
    families = GameVariants::Paytables(*variant);
    heading = GameVariants::PaysHeading(variant->family);
  }
  Engine::UI::NewCamera(scene, Color::FromBytes(2, 4, 30));
  GameObject* canvas = Engine::UI::NewCanvas(scene, "Cabinet");
  Engine::UI::NewImage(canvas, "Glass", "ui_white", Engine::UI::Fill(), kScreen);

  GameObject* game = canvas->CreateChild("Game");
  auto* manager = game->AddComponent<GameStateManagerBehaviour>();
  for (size_t i = 0; i < 3; ++i) manager->TimePerCardSettings[i] = kSpeedSeconds[i];
  game->AddComponent<GameStateController>();
  game->AddComponent<EvalManagerBehaviour>();
  auto* bets = game->AddComponent<SH_SplitBetBettingSystem>();
  bets->MaximumBetPerHand = kMaximumBet;
  bets->BonusBetPerHand = 0;
  auto* dealingView = game->AddComponent<DealingSystemInterfaceBehaviour>();
  auto* dealer = game->AddComponent<SH_DealingSystem>();
  game->AddComponent<UpdatedPickScreenInterfaceBehaviour>();
  Sounds(*game);
  dealingView->BuildFaceTemplates(canvas);
  PaysTable(canvas, PaytableValues::GetPaytable(families.front())->size());
  Paytables(canvas, families, heading);
  BuildHandRow(canvas, *dealer);

  GameObject* screenObject = canvas->CreateChild("PlayScreen");
  auto* screen = screenObject->AddComponent<SH_PlayScreenInterfaceBehaviour>();
  screen->UseSpritesForNumbers = false;
  auto* panel = screenObject->AddComponent<SH_SplitBettingSystemInterfaceBehaviour>();
  bets->Interface = panel;

  // Top strip: the title and the speed and sound buttons.
  Engine::Image* top = Engine::UI::NewImage(canvas, "Top", "ui_white", At(Anchor::StretchTop, 0, 0, 0, 52), Color(0, 0, 0, 0.5f));
  Engine::UI::NewText(top->gameObject(), "Title", "OSTREL  " + heading, At(Anchor::Left, 24, 0, 600, 44),
                      Style(28, kPaysYellow, Engine::TextAnchor::MiddleLeft));
  Engine::Button* speed = Engine::UI::NewButton(top->gameObject(), "Speed", "ui_button_gray", "", At(Anchor::Right, -200, 0, 170, 40));
  for (const char* label : {"SPEED  >", "SPEED  >>", "SPEED  >>>"}) {
    screen->speedGraphics.emplace_back(Engine::UI::NewText(speed->gameObject(), label, label, Engine::UI::Fill(), Style(18))->gameObject());
  }
  screen->buttonSpeed = speed;
  Engine::Button* volume = Engine::UI::NewButton(top->gameObject(), "Volume", "ui_button_gray", "", At(Anchor::Right, -16, 0, 170, 40));
  for (const char* label : {"SOUND OFF", "SOUND LOW", "SOUND MID", "SOUND HIGH"}) {
    screen->volumeGraphics.emplace_back(Engine::UI::NewText(volume->gameObject(), label, label, Engine::UI::Fill(), Style(18))->gameObject());
  }
  screen->buttonVolume = volume;
  // The chooser of the cabinet's game types (it pauses the round while open), and the pick board in training.
  screen->buttonMoreGames = Engine::UI::NewButton(top->gameObject(), "Games", "ui_button_gray", "GAMES",
                                                  At(Anchor::Right, -384, 0, 150, 40), {}, Style(18));
  screen->buttonPick = Engine::UI::NewButton(top->gameObject(), "Pick", "ui_button_teal", "PICK",
                                             At(Anchor::Right, -548, 0, 100, 40), {}, Style(18));

  // The button deck: meters at the left, the cabinet's yellow push buttons at the right.
  Engine::Image* bar = Engine::UI::NewImage(canvas, "Bar", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, 110), Color(0, 0, 0, 0.55f));
  GameObject* b = bar->gameObject();
  Meter(b, "Win", "WIN", 24, screen->textWin);
  Meter(b, "Bet", "BET", 210, screen->betLabel);
  Meter(b, "Credits", "CREDIT", 340, screen->textCredit);
  screen->PrefaceBetWithBetWord = false;
  const Engine::UI::TextStyle big{.size = 30, .color = Color::FromBytes(40, 20, 0), .style = Engine::FontStyle::Bold};
  panel->betOneButton = Engine::UI::NewButton(b, "BetOne", "ui_button_gold", "BET ONE", At(Anchor::Right, -500, 0, 200, 80), {}, big);
  panel->betMaxButton = Engine::UI::NewButton(b, "BetMax", "ui_button_gold", "BET MAX", At(Anchor::Right, -270, 0, 200, 80), {}, big);
  screen->buttonDeal = Engine::UI::NewButton(b, "Deal", "ui_button_gold", "DEAL", At(Anchor::Right, -30, 0, 210, 80), {}, big);
  screen->buttonDraw = Engine::UI::NewButton(b, "Draw", "ui_button_gold", "DRAW", At(Anchor::Right, -30, 0, 210, 80), {}, big);
  screen->textGameOver = Engine::UI::NewText(canvas, "GameOver", "GAME OVER", At(Anchor::BottomLeft, 24, 118, 300, 40), Style(30, Color::FromBytes(255, 60, 60)));
  Common::Core::UI::GameSceneParts::Build(scene, canvas, chooser);
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kOstrelRoot, BuildOstrelRoot); }

}  // namespace Poker::Ostrel
