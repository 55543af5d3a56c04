/*
 * Describes a nine-spot, seven-way game as data (texts, pay table key, groups and ways) and passes
 * it to the common ways builder, which makes the scene.
 */
#include "keno/games/drennow/BrevvetKenoScene.h"

namespace Keno::Drennow::BrevvetKenoScene {

void Build(Engine::Scene& scene) {
  static const DrennowKenoScene::WaysTitle title = [] {
    DrennowKenoScene::WaysTitle t;
    t.title = "<b>3-6-9 WAY</b> <color=#FFD75A>KENO</color>";
    t.gameValue = Common::Core::Game::BrevvetKeno;
    t.paytableKey = KenoPaytable::Key::Brevvet;
    t.helpText =
        "Press BET ONE or BET MAX to choose a bet of 1 to 7 credits, then mark 9 numbers on the board, by hand or "
        "with QUICK PICK. Your first three spots are group A, the next three group B, the last three group C.\n\n"
        "Each credit plays one more WAY, from the top of the ways panel: A + B + C as a 9-spot ticket, A + B, A + C "
        "and B + C as 6-spot tickets, then A, B and C as 3-spot tickets.\n\n"
        "Press START: 20 balls are drawn from 80. Every way you bet pays its own catch at 1 credit, and your win is "
        "the sum of the ways. See the 3-, 6- and 9-spot pays on the other page.";
    // Group for each pick in order: the fourth pick has index 3 and so falls in group 1, which is
    // B.
    t.groupOfPick = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    // Each way names its groups and its ticket size, three spots per group: A + B is 6. The order
    // must match the help text, where a bet of 4 plays the 9-spot way and the three 6-spot ways.
    t.ways = {{{true, true, true}, 9}, {{true, true, false}, 6}, {{true, false, true}, 6}, {{false, true, true}, 6},
              {{true, false, false}, 3}, {{false, true, false}, 3}, {{false, false, true}, 3}};
    return t;
  }();
  DrennowKenoScene::BuildWays(scene, title);
}

}  // namespace Keno::Drennow::BrevvetKenoScene
