#pragma once
// Paytable: one selectable paytable of a game, a component on its own scene object. It names the family of its
// standard rows and, optionally, a deal family (pays on the dealt hand, for win-on-deal games) and a bonus family
// (pays while the hand's bonus bet is active), and turns a classified hand and a stake into credits by the pay rule.
//
// When it wakes it takes the built-in rows of its families (SetValues) and finds the PaytableModifier on its own
// object. The row lists a scene sets stay wherever a family has no built-in rows. Lists are shared, immutable row
// arrays: every paytable of a family holds the same built-in array.
//
// The pay rule (CalcWinnings), for rows, stake s, multiplier payMod and category c:
//   1. the first row of c; none pays 0;
//   2. max = the maximum bet per hand, read from the betting system at the time of the call;
//   3. the maximum-bet branch is taken when s > max, when s = max and the row does not reserve its flat amount for
//      the bonus bet, and (without applyMaxBetBonusFix) whenever s >= max;
//   4. in that branch a flat maxBonus is paid as it stands (never multiplied); otherwise base = betFactor x 5,
//      so a stake above the maximum pays like five credits;
//   5. outside it base = s x betFactor;
//   6. pay = base x payMod in single precision, rounded to the nearest integer, halves to even.
// A negative betFactor (-1 marks a row that pays only its flat amount) gives a base of 0, never a negative pay.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/MessageArgument.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/PaytableModifier.h"
#include "poker/core/paytables/PaytableValues.h"

namespace Poker {

class CoreButtonState;
class PaytableButtonInterface;

class Paytable : public Engine::Behaviour {
 public:
  // Which row list is meant.
  enum class PaytableType : int32_t { Standard = 0, Deal = 1, Bonus = 2 };

  // ---- set in the scene
  Engine::Ref<CoreButtonState> button;                   // the paytable's own selection button, if any
  Engine::Ref<PaytableButtonInterface> buttonInterface;  // its button view, if any
  std::string heading;     // the paytable's name as shown
  std::string percentage;  // its return, a decimal number without the per-cent sign ("99.54")
  bool isDefaultPaytable = false;
  GameFamily family = GameFamily::F0SF1;
  bool useBonusFamily = false;
  GameFamily bonusFamily = GameFamily::F0SF1;
  bool useDealFamily = false;
  GameFamily dealFamily = GameFamily::F0SF1;
  bool applyMaxBetBonusFix = false;  // the stricter maximum-bet test of the pay rule
  PaytableRows paytableValues;       // standard list
  PaytableRows bonusPaytableValues;
  PaytableRows dealPaytableValues;

  // Found on the same object when the paytable wakes.
  Engine::Ref<PaytableModifier> paytableModifier;

  // Takes the built-in rows of family, and of dealFamily and bonusFamily when their flags are set; a family
  // without built-in rows leaves that list as the scene set it.
  virtual void SetValues();
  // The current list of the type: Bonus the bonus list, Deal the deal list, anything else the standard list (no
  // fallback on the use flags). Empty while a list holds nothing.
  virtual const std::vector<PaytableValue>& GetValues(PaytableType ptType) const;
  // Called after this paytable has become the game's active one.
  virtual void OnPaytableSet() {}
  // The row count of the standard, deal or bonus list; 0 for any other type value.
  virtual int CountPayCats(PaytableType paytableType) const;
  // Whether the list of the type has a row of the category (Standard, Deal, and the bonus list for any other).
  virtual bool ContainsCategory(HandResultType result, PaytableType paytableType) const;
  // The credits a hand of the category wins at the stake (the credits bet on the hand, which with a bonus bet may
  // exceed the maximum bet): Bonus pays from the bonus list when the paytable uses a bonus family, Standard from
  // the standard list, Deal (and any other value) from the deal list when it uses a deal family; the standard list
  // otherwise. throwErrorOnNotFound has no effect: a category without a row pays 0.
  virtual int CalculateWinnings(HandResultType result, int stake, PaytableType paytableType,
                                bool throwErrorOnNotFound = true);
  // The pay rule on the given rows (see the top of this file).
  virtual int CalcWinnings(const std::vector<PaytableValue>& vals, int stake, float payMod, HandResultType eval) const;

  // The attached modifier's multiplier for the category at the stake, 1 without a modifier.
  float GetModifier(int bet, HandResultType eval) const;
  // The pays of one to five credits as simple multiples of the standard pay for one credit.
  std::array<int, 5> GetValsForResult(HandResultType result);
  // The game type of family (Standard), dealFamily (Deal) or bonusFamily (any other value), whatever the use flags.
  GameType GetGameType(PaytableType paytableType) const;

  // ---- activation (PaytableActivation.cpp)
  // The round engine's active paytable exists and is this one.
  bool IsThisActivePaytable() const;
  // Hands this paytable to the round engine (which announces it) unless it is active already, then OnPaytableSet.
  void SetAsActivePaytable();
  // Marks it the default and makes it active two frames later (then DefaultPaytableSet).
  void ForceSetDefault();
  Engine::Routine YieldAndSetPaytable();
  void SetButtonText() {}

  // The rule itself, for the paytable classes and callers that price rows without a paytable object.
  // strictMaxBet: applyMaxBetBonusFix's test (s > max, or s = max for rows that do not reserve the flat amount).
  static int PayRule(const std::vector<PaytableValue>& vals, int stake, int maxBetPerHand, float payMod,
                     HandResultType eval, bool strictMaxBet);

  // Where the pay rule reads the maximum bet per hand: the betting system installs its reader when it becomes the
  // game's bet model. Without one the five-credit machine's 5 holds.
  static void SetMaximumBetPerHandSource(std::function<int()> source);
  static int MaximumBetPerHand();

 protected:
  void Awake() override;

  // Replaces the list with the family's built-in rows; false (the list untouched) when the family has none.
  static bool TakeBuiltInRows(GameFamily rowsFamily, PaytableRows& list);
  static const std::vector<PaytableValue>& RowsOf(const PaytableRows& list);
  static bool HasRowFor(const std::vector<PaytableValue>& rows, HandResultType category);
};

}  // namespace Poker

// OnPaytableSet carries the paytable component itself.
namespace Common::Core {
template <>
struct MessageArgumentType<MessageArgument::Paytable> {
  using type = Poker::Paytable*;
};
}  // namespace Common::Core
