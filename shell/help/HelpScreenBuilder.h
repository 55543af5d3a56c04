#pragma once
// HelpScreenBuilder: the scene data of a game's paged help, built by the game's scene builder from its pages: a
// window over the table with one page per entry (title, text, PREVIOUS / NEXT / PAYTABLE / EXIT), and the single
// in-game page shown when help is asked for in the middle of a hand.
//
//   <canvas>/Help/Page<i>/{Title, Text, Prev, Next, Paytable, Exit}
//   <canvas>/Help/InGame/{Text, Close}
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace Common::Core::UI {

class HelpScreen;

struct HelpDesign {
  struct Page {
    std::string title;
    std::string text;
    bool aboutTheStoplight = false;
  };
  std::vector<Page> pages;
  std::string inGameText;
  Engine::Color accent = Engine::Color::FromBytes(255, 215, 90);
  std::function<HelpScreen*(Engine::GameObject&)> kind = {};  // a game's own help class; empty: HelpScreen
};

HelpScreen* BuildHelpScreen(Engine::GameObject* canvas, const HelpDesign& design);

}  // namespace Common::Core::UI
