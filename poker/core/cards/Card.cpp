/*
 * Turns cards, ranks and suits into English text and logs evaluation codes that name no card. Both
 * name tables are indexed by enumerator value, so their order must follow the enums in the header.
 */
#include "poker/core/cards/Card.h"

#include "engine/core/Log.h"
#include "poker/core/cards/EnumText.h"

namespace Poker {

namespace {
constexpr std::array<std::string_view, 15> kValueNames = {"Ace",  "Two",   "Three", "Four",  "Five",
                                                          "Six",  "Seven", "Eight", "Nine",  "Ten",
                                                          "Jack", "Queen", "King",  "Joker", "None"};
constexpr std::array<std::string_view, 4> kSuitNames = {"Clubs", "Diamonds", "Hearts", "Spades"};
}  // namespace

// The constexpr constructor calls this non-constexpr function for a bad code, so such a code in a
// constant expression fails to compile, while at run time it is logged.
void Card::WarnInvalidCode(int code) { Engine::Log::Warning("Invalid Card EvalValue = ", code); }

std::string Card::ToString(Value value) { return NameOrNumber(kValueNames, static_cast<int>(value)); }
std::string Card::ToString(Suit suit) { return NameOrNumber(kSuitNames, static_cast<int>(suit)); }
std::string Card::ToString() const { return ToString(MyValue) + " of " + ToString(MySuit); }

}  // namespace Poker
