#pragma once
// ComboHalvory25DoubleWinIndicator: a line of the twenty-five-hand list; it shows as the hundred-hand line does.
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"

class ComboHalvory25DoubleWinIndicator : public Games::Poker::Morvane::Morvane_DoubleWinIndicator {};
