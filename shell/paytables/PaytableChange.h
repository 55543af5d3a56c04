#pragma once
// PaytableChange: what every in-game paytable choice shares. A choice is allowed only between hands (the frame's
// CanChangeGameMode: the older in-game frame's when it is there, else the newer frame's rule); a refused one shows
// the finish-hand notice. An allowed one first clears the table with the seven table-reset messages, in order:
// HideAllHeldIndicators, HideAllHandIndicators, HideWinnings, ResetAnyBetButtonPressed, TestBetButtons,
// ReplaceAllCardsInAllPacksAndShuffle (each 0) and HideGameOver (true).
namespace Common::Core::UI::PaytableChange {

// True between hands; otherwise shows the finish-hand notice and answers false.
bool Allowed();
void ResetTable();

}  // namespace Common::Core::UI::PaytableChange
