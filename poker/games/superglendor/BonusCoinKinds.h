#pragma once
// The bonus-coin tables' round parts (Super Glendor, its jackpot game, BlackJack, Tramedo): the round controller
// with the shared BonusManager beside it (and any bonus bookkeeping of the variant after it), and the split bet
// that asks one bonus coin a hand on top of the bet; plus the star the see-pays sets on a bonus row.
#include "engine/core/GameObject.h"
#include "engine/core/Color.h"
#include "poker/core/bets/SplitBetBettingSystem.h"
#include "poker/core/round/GameStateController.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/table/TableDesign.h"

namespace Engine {
class Text;
}

namespace Poker::SuperGlendor {

template <class Controller = GameStateController, class Bets = SplitBetBettingSystem, class... Beside>
void UseBonusCoinKinds(Table::TableKinds& kinds, int bonusCoin) {
  kinds.controller = [](Engine::GameObject& game) -> GameStateController* {
    auto* controller = game.AddComponent<Controller>();
    game.AddComponent<BonusManager>();
    (game.AddComponent<Beside>(), ...);
    return controller;
  };
  kinds.bets = [bonusCoin](Engine::GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<Bets>();
    bets->BonusBetPerHand = bonusCoin;
    return bets;
  };
}

// The see-pays' extra column cell, turned into the gold star a variant copies onto its bonus rows (null when the
// table has no such column).
Engine::Text* StarBonusColumn(SeePaysTable* table, Engine::Color color);

}  // namespace Poker::SuperGlendor
