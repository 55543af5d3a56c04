#pragma once
// BlackJack Poker: three hands of draw poker on the split bet (5 a hand and a bonus coin of 1, paid like the other
// five) over the blackjack paytables, whose four of a kinds pay more with a black jack (the jack of spades or
// clubs) beside them. A dealt four aces with a black jack, the top award, holds itself and draws after 3 s;
// blackjack hands after the draw pulse their marker, or one large marker when every hand is one.
#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::BlackJack {

inline constexpr const char* kBlackJackRoot = "BlackJack_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusCoin = 1;
inline constexpr int kFullBet = kMaximumBet + kBonusCoin;  // a hand's bet with its bonus coin, paid as six coins

Table::TableDesign BlackJackTableDesign();
void BuildBlackJackRoot(Engine::Scene& scene);
// What a hand at the full bet is paid for the category on the family's rows (its paytable object's lift on them).
int FullBetPay(GameFamily family, HandResultType category);
// What each paytable returns at the full bet (the stated figures).
Common::Stoplight::ExactFigures ExactFigures();
// Registers "BlackJack_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::BlackJack
