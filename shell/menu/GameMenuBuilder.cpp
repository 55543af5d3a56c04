/*
 * Turns a chooser design into a tree of UI objects and components. BuildGameMenu keeps the root
 * inactive while BuildTabs and BuildGameInfo add objects and fill in component fields, so the
 * components find their references set when they wake. Tabs and variant buttons reach the chooser
 * through gameTypeTabs and each tab's buttonsGame, in design order; a stored choice is later read
 * back as positions in that same order. Click handlers hold a Ref to their target and test it at
 * each press.
 */
#include "shell/menu/GameMenuBuilder.h"

#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "shell/ShellLook.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/cards/PokerFamilies.h"
#include "shell/info/GameInfoManager.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameMenuReturnToGameBehaviour.h"
#include "shell/menu/GlassCards.h"
#include "shell/menu/GlassManager.h"

namespace Common::Core::UI {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
namespace ShellLook = Common::Mother::Universal::Game::ShellLook;
using ShellLook::kSheet;
using ShellLook::ShadowedStyle;

// State 0 is the chosen look, 1 the other (CoreButtonState); a tab and a variant button each have their pair.
constexpr const char* kTabChosen = "ui_button_gold";
constexpr const char* kTabOther = "ui_button_gray";
constexpr const char* kVariantChosen = "ui_button_green";
constexpr const char* kVariantOther = "ui_button_blue";
// The game's face in the chooser and its about window, and the cards over it (as large as the face's width lets).
constexpr float kGlassWidth = 200;
constexpr float kGlassCardHeight = 84;

// The button is made with the other sprite, so it looks unselected until its state is set. The
// position in stateSprites is the state number, so the chosen sprite has to come first.
Poker::CoreButtonState* StateButton(GameObject* parent, const std::string& name, const std::string& label,
                                    const Engine::UI::Place& place, const char* chosen, const char* other) {
  Engine::Button* button = Engine::UI::NewButton(parent, name, other, label, place, {}, ShadowedStyle(20));
  auto* state = button->gameObject()->AddComponent<Poker::CoreButtonState>();
  state->stateSprites = {chosen, other};
  return state;
}

// A tab's own label wins. Without one the first variant speaks for the whole tab: 1 gives "1
// HAND", 5 gives "5 HANDS". A tab with neither label nor variants leaves at the first test, which
// keeps front() off an empty list.
std::string TabLabel(const GameMenuDesign::Tab& tab) {
  if (!tab.label.empty() || tab.variants.empty()) return tab.label;
  return Engine::Str(tab.variants.front().handCount, tab.variants.front().handCount == 1 ? " HAND" : " HANDS");
}

// Each design tab becomes two objects of the same name: the button in the Tabs row, and the grid
// of variants beside that row. With the button outside the grid's object, it can stay shown while
// the grid is inactive.
void BuildTabs(GameObject* variants, GameMenu& menu, const GameMenuDesign& design) {
  // The row ends 66 below the top (10 + 56), and the grids' inset of 86 leaves 20 under it, so
  // change these together.
  GameObject* row = Engine::UI::NewRect(variants, "Tabs", At(Anchor::StretchTop, 0, -10, 0, 56))->gameObject();
  const float tabWidth = 200;
  // Centres the row on x 0. The step is 216 (200 wide, 16 between), so three tabs start at -(3 -
  // 1) * 216 / 2 = -216 and stand at -216, 0 and 216. The cast comes before the subtraction
  // because an unsigned size of 0 would wrap.
  const float left = -(static_cast<float>(design.tabs.size()) - 1) * (tabWidth + 16) / 2;
  for (size_t t = 0; t < design.tabs.size(); ++t) {
    const GameMenuDesign::Tab& tabDesign = design.tabs[t];
    Poker::CoreButtonState* tabButton =
        StateButton(row, Engine::Str("Tab", t), TabLabel(tabDesign),
                    At(left + static_cast<float>(t) * (tabWidth + 16), 0, tabWidth, 52), kTabChosen, kTabOther);
    // The variants of one hand count, three to a row under the tab buttons.
    GameObject* tabObject = Engine::UI::NewRect(variants, Engine::Str("Tab", t), Engine::UI::Fill(20, 20, 20, 86))->gameObject();
    auto* grid = tabObject->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {250, 64};
    grid->spacing = {18, 16};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* tab = tabObject->AddComponent<GameMenuTab>();
    tab->buttonTab = tabButton;
    for (size_t b = 0; b < tabDesign.variants.size(); ++b) {
      const GameMenuDesign::Variant& variant = tabDesign.variants[b];
      const std::string label = variant.label.empty()
                                    ? Poker::PokerFamilies::GetFormattedFamilyName(variant.family, true)
                                    : variant.label;
      Poker::CoreButtonState* state =
          StateButton(tabObject, Engine::Str("Button", b), label, At(0, 0, 250, 64), kVariantChosen, kVariantOther);
      auto* button = state->gameObject()->AddComponent<GameMenuButton>();
      button->GameButton = state;
      button->handCount = variant.handCount;
      button->family = variant.family;
      button->available = variant.available;
      button->sceneToLoad = variant.scene;
      // By default GameMenuTab::Awake rebuilds this list from the grid's direct children, so any
      // other kind of child placed under the tab object would add an empty entry.
      tab->buttonsGame.emplace_back(button);
    }
    menu.gameTypeTabs.emplace_back(tab);
  }
}

// The about-this-game panel of the chooser: its button under the glass, and a window (hidden until the button
// is pressed) with the glass, the title, the server's description and the find-in-casinos link.
void BuildGameInfo(GameObject* panel, const GameMenuDesign& design) {
  GameObject* info = Engine::UI::NewRect(panel, "Info", Engine::UI::Fill())->gameObject();
  // Inactive while its parts are made, so that GameInfoManager does not wake before its container,
  // glass, title and description are set.
  info->SetActive(false);
  auto* manager = info->AddComponent<GameInfoManager>();
  Engine::UI::NewButton(info, "About", "ui_button_teal", "ABOUT THIS GAME", At(Anchor::BottomLeft, 40, 24, 220, 64),
                        [ref = Engine::Ref<GameInfoManager>(manager)] {
                          // If the manager is gone by the time of a press, the press does nothing.
                          if (GameInfoManager* about = ref.Get()) about->Show();
                        }, ShadowedStyle(20));
  Engine::Image* window = Engine::UI::NewImage(info, "Window", "ui_panel", At(0, 0, 900, 520), Color::FromBytes(20, 40, 70));
  GameObject* w = window->gameObject();
  manager->container = w;
  manager->glassImage = Engine::UI::NewImage(w, "Glass", "", At(Anchor::Left, 30, 10, kGlassWidth, 300));
  GlassCards::Add(manager->glassImage->gameObject(), kGlassCardHeight, 0, kGlassWidth);
  manager->gameTitle = Engine::UI::NewText(w, "Title", "", At(Anchor::Top, 0, -24, 800, 44), ShadowedStyle(30, design.accent));
  // Starts at 260, 30 past the glass (30 + 200 = 230), and ends at 870, which leaves the same 30
  // in the 900 wide window.
  Engine::Text* description = Engine::UI::NewText(w, "Description", "", At(Anchor::TopLeft, 260, -80, 610, 330),
                                                  {.size = 20, .align = Engine::TextAnchor::UpperLeft});
  manager->descriptionText = description;
  Engine::UI::NewButton(w, "FindInCasinos", "ui_button_blue", "FIND IN CASINOS", At(Anchor::Bottom, -150, 24, 260, 60),
                        [ref = Engine::Ref<GameInfoManager>(manager)] {
                          if (GameInfoManager* about = ref.Get()) about->FindGameInCasinoPressed();
                        }, ShadowedStyle(20));
  Engine::UI::NewButton(w, "Close", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 150, 24, 200, 60),
                        [ref = Engine::Ref<GameInfoManager>(manager)] {
                          if (GameInfoManager* about = ref.Get()) about->Hide();
                        }, ShadowedStyle(20));
  info->SetActive(true);
}

}  // namespace

GameMenu* BuildGameMenu(Engine::Scene& scene, const GameMenuDesign& design) {
  // The chooser covers the whole table, the side bar's menu button included.
  GameObject* root = Engine::UI::NewCanvas(scene, "GameMenu", Common::Mother::Universal::Game::ShellLook::kCoverSortingOrder);
  // Everything is in place before the chooser and its tabs wake.
  root->SetActive(false);
  // A game's own kind must put its chooser on this root and return it: the result is used at once
  // without a null test, and GameMenuReturnToGameBehaviour looks for the chooser on the same
  // object.
  GameMenu* menu = design.kind ? design.kind(*root) : root->AddComponent<GameMenu>();
  // Has to be set before the root wakes, because GameMenuReturnToGameBehaviour::Awake builds its
  // stored keys from it.
  menu->gameType = design.game;
  root->AddComponent<GameMenuReturnToGameBehaviour>();
  root->AddComponent<GlassManager>();

  Engine::Image* panel = Engine::UI::NewImage(root, "Panel", "ui_white", Engine::UI::Fill(), kSheet);
  auto* canvas = panel->gameObject()->AddComponent<Engine::Canvas>();
  canvas->overrideSorting = true;
  panel->gameObject()->AddComponent<Engine::GraphicRaycaster>();
  menu->panelMenuInterface = panel->gameObject();
  GameObject* p = panel->gameObject();
  Engine::UI::NewText(p, "Title", "CHOOSE YOUR GAME", At(Anchor::Top, 0, -24, 700, 50), ShadowedStyle(34, design.accent));
  Engine::UI::NewText(p, "Game", GameData::GetFormattedGameName(design.game), At(Anchor::Top, 0, -72, 700, 36), ShadowedStyle(24));
  menu->gameMenuGlass = Engine::UI::NewImage(p, "Glass", "", At(Anchor::Left, 40, 40, kGlassWidth, 300), Color(1, 1, 1, 0.9f));
  // The game's face with the cards the hub's tile shows over it (the face alone reads as an empty card).
  GlassCards::Add(menu->gameMenuGlass->gameObject(), kGlassCardHeight, 0, kGlassWidth);

  GameObject* variants = Engine::UI::NewRect(p, "Variants", Engine::UI::Fill(260, 110, 40, 120))->gameObject();
  menu->panelGameType = variants;
  BuildTabs(variants, *menu, design);

  Engine::UI::NewButton(p, "Return", "ui_button_green", "RETURN TO GAME", At(Anchor::Bottom, 120, 24, 300, 64),
                        [ref = Engine::Ref<GameMenu>(menu)] {
                          if (GameMenu* chooser = ref.Get()) chooser->ReturnToGameButtonClicked();
                        }, ShadowedStyle(24));
  menu->qvLogo = Engine::UI::NewButton(p, "Home", "ui_button_gray", "HOME", At(Anchor::Bottom, -160, 24, 200, 64), {},
                                       ShadowedStyle(24));
  BuildGameInfo(p, design);
  // The panel goes off before the root goes on, so the chooser wakes while the tabs and buttons
  // under the panel stay inactive. Their own Awake therefore cannot be relied on until the panel
  // is shown.
  panel->gameObject()->SetActive(false);
  root->SetActive(true);
  return menu;
}

}  // namespace Common::Core::UI
