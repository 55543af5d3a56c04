#pragma once
// Astravel Poker's scene: five hands under the split bet with the bonus bet, the travelling multiplier tokens,
// the two bonus signs and the pick screen's multiplier buttons. Quibben dresses the same table (its own classes
// in the kinds, its own feature in finish) through the pieces declared here.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Astravel {

class AstravelBonusFeature;
class AstravelHandMultiplier;

inline constexpr const char* kAstravelRoot = "Astravel_ROOT";
inline constexpr int kAstravelHands = 5;
inline constexpr int kAstravelMaximumBet = 5;
// The bonus coins a hand that make the multipliers travel. A token lands on 10 deals in 87 and averages 6.25,
// and each one multiplies five hands' wins (hand 0 at once, then one hand on at each later bonus deal), so the
// multipliers raise what the 5 coins of a hand return by about 60%: 3 coins buy that at a little under the
// paytable's own return (99.8% on 9/6 at Bet Max, against 88.7% for 4 and 79.8% for 5).
inline constexpr int kAstravelBonusBet = 3;
inline constexpr int kAstravelFullBet = kAstravelMaximumBet + kAstravelBonusBet;

// The class of a token: adds it to the template's root.
using TokenKind = std::function<AstravelHandMultiplier*(Engine::GameObject& root)>;
// The class of the feature: adds it to the (still inactive) feature object.
using FeatureKind = std::function<AstravelBonusFeature*(Engine::GameObject& holder)>;

Table::TableDesign AstravelTableDesign();
// How the help page and the bonus-off sign name the bet that lights the multipliers ("Bet 8 a hand (BET ALL HANDS
// past 5, ...)" and "BET 8 A HAND FOR " + what the skin calls its multipliers).
std::string AstravelFullBetHelp();
std::string AstravelFullBetSign(const std::string& multipliers);
// Where the bonus signs stand (a skin's award panel stands there too, in their place).
Engine::UI::Place AstravelSignPlace();
// The template of a value's token: a disc lit gold with the bonus bet, dark without; `dress` adds what a skin
// shows beside it (its trail, its resting glow).
Engine::Prefab AstravelToken(int value, TokenKind kind, std::function<void(Engine::GameObject&)> dress = {});
// The feature over the built table: its signs, burst, token templates (one per value of the table), each hand's
// card highlight and bonus indicator, and the pick screen's multiplier buttons. Returns the feature, enabled.
AstravelBonusFeature* BuildAstravelFeature(const Table::TableParts& parts, const FeatureKind& feature,
                                           const TokenKind& token,
                                           const std::function<void(Engine::GameObject&)>& dressToken = {},
                                           const std::function<void(AstravelBonusFeature&)>& before = {});
void BuildAstravelRoot(Engine::Scene& scene);
// The chance that a token drawn by the weighted draw takes AstravelBonusFeature::kValues[value] (the first, 1, is no
// token).
double AstravelDrawChance(size_t value);
// What each paytable of the table returns at the full bet when the tokens' mean value is `meanMultiplier`, and
// Astravel's stated figures, its tokens drawn by weight (AstravelFigures.cpp).
Common::Stoplight::ExactFigures AstravelFigures(double meanMultiplier);
Common::Stoplight::ExactFigures ExactFigures();
void RegisterScenes();

}  // namespace Poker::Astravel
