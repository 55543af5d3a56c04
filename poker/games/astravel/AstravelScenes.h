#pragma once
// Astravel Poker's scene: five hands under the split bet with the bonus bet, the travelling multiplier tokens,
// the two bonus signs and the pick screen's multiplier buttons. Quibben dresses the same table (its own classes
// in the kinds, its own feature in finish) through the pieces declared here.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Astravel {

class AstravelBonusFeature;
class AstravelHandMultiplier;

inline constexpr const char* kAstravelRoot = "Astravel_ROOT";
inline constexpr int kAstravelHands = 5;
inline constexpr int kAstravelMaximumBet = 5;
inline constexpr int kAstravelBonusBet = 5;  // 10 a hand: the multipliers travel

// The class of a token: adds it to the template's root.
using TokenKind = std::function<AstravelHandMultiplier*(Engine::GameObject& root)>;
// The class of the feature: adds it to the (still inactive) feature object.
using FeatureKind = std::function<AstravelBonusFeature*(Engine::GameObject& holder)>;

Table::TableDesign AstravelTableDesign();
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
void RegisterScenes();

}  // namespace Poker::Astravel
