#pragma once
// BetControl: the bet buttons a bet panel can own. A panel lists its own (Controls), so a table's builder lays out
// the buttons of the bet model the scene plays and no others, and hands each one back to the panel (TakeControl)
// with its counter label where it has one; the help pages name the same buttons.
namespace Poker {

enum class BetControl {
  SelectHands,  // counter: hands bet
  BetPerHand,   // counter: coins on each hand
  SelectLines,  // counter: pay lines bet
  BetPerLine,   // counter: coins on each line
  BetOne,
  BetAllHands,
  BetMax,
  SelectHands10,  // ten hands more at a press (no counter of its own: it moves the hands counter)
};

// A control that shows a number beside its caption (the counter label the bet model keeps up to date).
constexpr bool IsCounter(BetControl control) {
  return control == BetControl::SelectHands || control == BetControl::BetPerHand ||
         control == BetControl::SelectLines || control == BetControl::BetPerLine;
}

}  // namespace Poker
