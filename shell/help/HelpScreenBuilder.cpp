#include "shell/help/HelpScreenBuilder.h"

#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/PickScreenInterfaceBehaviour.h"
#include "shell/ShellLook.h"
#include "shell/help/HelpScreen.h"

namespace Common::Core::UI {

namespace {

namespace ShellLook = Common::Mother::Universal::Game::ShellLook;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

Engine::Button* PageButton(GameObject* page, const char* name, const char* sprite, const char* label, float x) {
  return Engine::UI::NewButton(page, name, sprite, label, At(Anchor::Bottom, x, 24, 190, 56), {},
                               ShellLook::Style(20, ShellLook::kCream, Engine::TextAnchor::MiddleCenter, true));
}

}  // namespace

HelpScreen* BuildHelpScreen(GameObject* canvas, const HelpDesign& design) {
  GameObject* root = Engine::UI::NewSortingCanvas(canvas, "Help", Poker::PickScreenInterfaceBehaviour::kMiscScreensSortingOrder);
  root->SetActive(false);
  auto* help = root->AddComponent<HelpScreen>();
  help->bPauseOnOpening = true;
  for (size_t i = 0; i < design.pages.size(); ++i) {
    const HelpDesign::Page& content = design.pages[i];
    Engine::Image* sheet = Engine::UI::NewImage(root, Engine::Str("Page", i), "ui_panel", At(0, 0, 1000, 560), ShellLook::kSheet);
    GameObject* page = sheet->gameObject();
    Engine::UI::NewText(page, "Title", content.title, At(Anchor::Top, 0, -24, 900, 48), ShellLook::Style(32, design.accent));
    Engine::UI::NewText(page, "Text", content.text, Engine::UI::Fill(60, 110, 60, 90),
                        {.size = 24, .color = ShellLook::kCream, .align = Engine::TextAnchor::UpperLeft});
    help->buttonsPrev.emplace_back(PageButton(page, "Prev", "ui_button_gray", "PREVIOUS", -315));
    help->buttonsNext.emplace_back(PageButton(page, "Next", "ui_button_blue", "NEXT", -105));
    help->buttonsPaytable.emplace_back(PageButton(page, "Paytable", "ui_button_teal", "PAYTABLE", 105));
    Engine::Button* exit = PageButton(page, "Exit", "ui_button_gold", "EXIT", 315);
    help->buttonsExitHelp.emplace_back(exit);
    help->buttonsBlankExit.emplace_back(exit);
    help->helpPages.emplace_back(page);
    help->stoplightPages.push_back(content.aboutTheStoplight);
  }
  Engine::Image* inGame = Engine::UI::NewImage(root, "InGame", "ui_panel", At(0, 0, 760, 300), ShellLook::kSheet);
  Engine::UI::NewText(inGame->gameObject(), "Text", design.inGameText, Engine::UI::Fill(40, 100, 40, 40),
                      ShellLook::Style(24));
  Engine::UI::NewButton(inGame->gameObject(), "Close", "ui_button_gold", "CLOSE", At(Anchor::Bottom, 0, 24, 190, 56), {},
                        ShellLook::Style(20, ShellLook::kCream, Engine::TextAnchor::MiddleCenter, true));
  help->inGameHelpPage = inGame->gameObject();
  root->SetActive(true);
  return help;
}

}  // namespace Common::Core::UI
