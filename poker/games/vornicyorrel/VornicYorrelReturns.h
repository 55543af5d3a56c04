#pragma once
// VornicYorrelReturns: what the reel multiplier game returns at the full bet (5 + 5 credits on each of the nine
// lines), computed exactly from its rules for a player who holds for the multipliers as well as the pays.
//
// Every line's final hand is the held cards and, in each other column, the card of the row the line crosses, all
// different cards drawn from the pack the deal left: to the player each line draws as a plain hand does. A line pays
// its five-coin pay times the multiplier its previous bonus spin's result earned, and its result earns the next
// one (VornicYorrelMultipliers): a place that earns a multiplier for the next game, whose holds and exact return
// EarnedMultiplierHolds finds. A royal flush drawn on a line also sets the lines before it to the royal's
// multiplier; that moves the figure by less than 0.01 points and is left out.
#include <optional>

#include "poker/core/cards/GameFamily.h"
#include "poker/trainer/returns/EarnedMultiplierHolds.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::VornicYorrel {

// A paytable's holds for the multipliers (its pays in credits at five coins); nothing for a family the engine can't
// price.
std::optional<Common::Stoplight::EarnedMultiplierHolds> VornicYorrelHolds(GameFamily family,
                                                                          Common::Stoplight::OptimalReturn& returns);
// Their return in percent of the ten credits a line stakes.
double VornicYorrelPercent(const Common::Stoplight::EarnedMultiplierHolds& holds);

// The game's stated figures (Poker::Games::ExactFigureGames), one per paytable its table offers.
Common::Stoplight::ExactFigures ExactFigures();

}  // namespace Poker::VornicYorrel
