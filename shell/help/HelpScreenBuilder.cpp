/*
 * Builds the help window under the given canvas: a sorting canvas that holds the help component,
 * one page per design entry and a separate in-game page. Page lays down the backdrop and sheet,
 * PageButton adds the buttons, and BuildHelpScreen hands the finished objects to the help
 * component. Pages, buttons and stoplight flags are appended once per entry in design order, so
 * index i in each list belongs to page i.
 */
#include "shell/help/HelpScreenBuilder.h"

#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "shell/ShellLook.h"
#include "shell/help/HelpScreen.h"

namespace Common::Core::UI {

namespace {

namespace ShellLook = Common::Mother::Universal::Game::ShellLook;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// The callers pass x as -315, -105, 105 and 315: with a width of 190 that leaves gaps of 20
// between neighbours.
Engine::Button* PageButton(GameObject* page, const char* name, const char* sprite, const char* label, float x) {
  // Along the bottom of the 560-high sheet.
  return Engine::UI::NewButton(page, name, sprite, label, At(x, -228, 190, 56), {},
                               ShellLook::ShadowedStyle(20));
}

// A page: the table dimmed behind it (help is modal: the dim takes every tap) and the sheet its content sits on.
GameObject* Page(GameObject* root, const std::string& name, float width, float height) {
  // The dim is the page object itself and the sheet and frame are its children, so switching a
  // page on or off takes its dim along.
  GameObject* page = Engine::UI::NewImage(root, name, "ui_white", Engine::UI::Fill(), Engine::Color(0, 0, 0, 0.6f))->gameObject();
  Engine::UI::NewImage(page, "Sheet", "ui_white", At(0, 0, width, height), Engine::Color::FromBytes(12, 24, 44));
  Engine::UI::NewImage(page, "Frame", "ui_panel", At(0, 0, width, height), Engine::Color::FromBytes(20, 40, 70));
  return page;
}

}  // namespace

HelpScreen* BuildHelpScreen(GameObject* canvas, const HelpDesign& design) {
  GameObject* root = Engine::UI::NewSortingCanvas(canvas, "Help", Poker::PickScreenInterfaceBehaviour::kMiscScreensSortingOrder);
  // The root is off while it is being filled and goes on at the end, so the help component becomes
  // active with its pages and buttons in place.
  root->SetActive(false);
  // The result is used at once, so a design's own kind must return a component and not null.
  HelpScreen* help = design.kind ? design.kind(*root) : root->AddComponent<HelpScreen>();
  help->bPauseOnOpening = true;
  for (size_t i = 0; i < design.pages.size(); ++i) {
    const HelpDesign::Page& content = design.pages[i];
    GameObject* page = Page(root, Engine::Str("Page", i), 1000, 560);
    Engine::UI::NewText(page, "Title", content.title, At(0, 232, 900, 48), ShellLook::Style(32, design.accent));
    Engine::UI::NewText(page, "Text", content.text, At(0, 10, 880, 360),
                        {.size = 24, .color = ShellLook::kCream, .align = Engine::TextAnchor::UpperLeft});
    help->buttonsPrev.emplace_back(PageButton(page, "Prev", "ui_button_gray", "PREVIOUS", -315));
    help->buttonsNext.emplace_back(PageButton(page, "Next", "ui_button_blue", "NEXT", -105));
    help->buttonsPaytable.emplace_back(PageButton(page, "Paytable", "ui_button_teal", "PAYTABLE", 105));
    Engine::Button* exit = PageButton(page, "Exit", "ui_button_gold", "EXIT", 315);
    help->buttonsExitHelp.emplace_back(exit);
    // The same exit button goes into two lists; a listener added through both lists would be on it
    // twice.
    help->buttonsBlankExit.emplace_back(exit);
    help->helpPages.emplace_back(page);
    help->stoplightPages.push_back(content.aboutTheStoplight);
  }
  // The in-game page is kept out of helpPages, so paging by index does not reach it. An empty
  // pages list still produces this page.
  GameObject* inGame = Page(root, "InGame", 760, 300);
  Engine::UI::NewText(inGame, "Text", design.inGameText, At(0, 30, 680, 180),
                      ShellLook::Style(24));
  Engine::UI::NewButton(inGame, "Close", "ui_button_gold", "CLOSE", At(0, -98, 190, 56), {},
                        ShellLook::ShadowedStyle(20));
  help->inGameHelpPage = inGame;
  root->SetActive(true);
  return help;
}

}  // namespace Common::Core::UI
