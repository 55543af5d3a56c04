/*
 * Supplies the values of the two-three-four title, with its own game and pay table key, and leaves
 * the whole layout to DrennowKenoScene::BuildWays.
 */
#include "keno/games/drennow/StolvaneKenoScene.h"

namespace Keno::Drennow::StolvaneKenoScene {

void Build(Engine::Scene& scene) {
  static const DrennowKenoScene::WaysTitle title = [] {
    DrennowKenoScene::WaysTitle t;
    t.title = "<b>2-3-4 WAY</b> <color=#FFD75A>KENO</color>";
    t.gameValue = Common::Core::Game::StolvaneKeno;
    t.paytableKey = KenoPaytable::Key::Stolvane;
    t.helpText =
        "Press BET ONE or BET MAX to choose a bet of 1 to 7 credits, then mark 9 numbers on the board, by hand or "
        "with QUICK PICK. Your first two spots are group A, the next three group B, the last four group C.\n\n"
        "Each credit plays one more WAY, from the top of the ways panel: A + B + C as a 9-spot ticket, B + C (7 "
        "spots), A + C (6), A + B (5), then C (4), B (3) and A (2).\n\n"
        "Press START: 20 balls are drawn from 80. Every way you bet pays its own catch at 1 credit, and your win is "
        "the sum of the ways. See the pays on the other page.";
    t.groupOfPick = {0, 0, 1, 1, 1, 2, 2, 2, 2};
    // Spot counts follow from the groups of 2, 3 and 4: B + C is 3 + 4 = 7, A + C is 2 + 4 = 6.
    // The rows run from most spots to fewest, so a bet of 1 plays the 9-spot way alone, and the
    // help text lists them in this order.
    t.ways = {{{true, true, true}, 9}, {{false, true, true}, 7}, {{true, false, true}, 6}, {{true, true, false}, 5},
              {{false, false, true}, 4}, {{false, true, false}, 3}, {{true, false, false}, 2}};
    return t;
  }();
  DrennowKenoScene::BuildWays(scene, title);
}

}  // namespace Keno::Drennow::StolvaneKenoScene
