// The hundred-hand game: Jacks or Better on a hundred hands, up to five coins per hand. Its paytables have no
// bonus list, so a sixth coin would buy nothing: the top bet is five (500 credits at Bet Max).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/morvane/MorvaneTable.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"
#include "shell/menu/GameVariants.h"

namespace Games::Poker::Morvane {

Common::Core::UI::GameMenuDesign MorvaneChooser() {
  using T = ::Poker::GameType;
  return {.game = Common::Core::Game::MorvaneDraw,
          .tabs = Common::Core::UI::GameVariants::Tabs({100}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                               T::TripleDoubleBonus, T::Deuces})};
}

void BuildMorvaneRoot(Engine::Scene& scene) {
  // A hundredth of a second per card with turbo off: a hundred hands draw one card after another.
  ::Poker::Table::TableDesign design =
      ManyHandDesign({.hands = 100, .columns = 10, .banners = false, .nonTurboSpeed = 0.01f});
  design.game = Common::Core::Game::MorvaneDraw;
  design.title = "MORVANE 100 PLAY";
  design.paytables = {::Poker::GameFamily::F0SF0, ::Poker::GameFamily::F0SF1, ::Poker::GameFamily::F0SF3};
  design.maximumBetPerHand = 5;
  design.felt = Engine::Color::FromBytes(190, 215, 255);
  design.speedSeconds[0] = 0.02f;
  design.speedSeconds[1] = 0.01f;
  design.speedSeconds[2] = 0.005f;
  design.finish = [](const ::Poker::Table::TableParts& parts) {
    WinListLook look;
    look.x = -122.5f;  // the two columns flank hand 0
    look.y = -30;
    Morvane_WinIndicatorController* list = BuildWinList(parts.canvas, look);
    PlacePrompts(parts, 565);
    // In the hub's frame the column takes the left under a shorter grid (the copies keep their size): hand 0
    // stands right of it, and its result, the messages (smaller) and the list's two columns right of hand 0.
    ::Poker::FramedTableLayout& framed =
        FitTheFrame(parts, 100, {.gridBottom = -40, .gameOver = {475, -86}, .prompt = {582, -86}, .promptScale = 0.7f});
    FrameTheList(parts, framed, *list, look);
  };
  design.chooserTabs = MorvaneChooser().tabs;
  ::Poker::Table::BuildPokerTable(scene, design);
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kMorvaneRoot, BuildMorvaneRoot); }

}  // namespace Games::Poker::Morvane
