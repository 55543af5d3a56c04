#pragma once
// Super Glendor Poker: three hands of draw poker on the split bet, 5 a hand and a bonus coin of 1 on top. A hand
// that ends in a four of a kind at the full bet of 6 is a bonus hand: it shows the bonus look, its own sound, and
// the see-pays and hand guide mark its rows.
#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Engine {
class Text;
}
namespace Poker {
class HandGuideBehaviour;
}

namespace Poker::SuperGlendor {

inline constexpr const char* kSuperGlendorRoot = "SuperGlendor_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusCoin = 1;

// The family's rows as the game's paytable pays them: a bonus four of a kind's row keeps a flat amount for the full
// bet of 6 (several times its 5-coin pay, by game type); the other rows are the family's.
std::vector<PaytableValue> BonusCoinRows(GameFamily family);

// The chooser: three hands, a button per game type.
Common::Core::UI::GameMenuDesign SuperGlendorChooser();
// The table of one game type (Jacks or Better unless asked).
Table::TableDesign SuperGlendorTableDesign(GameType type = GameType::Jacks);
// The bonus-coin pieces every three-hand bonus-coin table shares (the jackpot game starts from them): the hand
// guides column and the bet nag, added by a design's finish. A guide row is made by `kind`, given the row and
// its bonus cell (the red pay cell shown instead of the plain one on a bonus row, hidden).
using GuideKind = std::function<HandGuideBehaviour*(Engine::GameObject& row, Engine::GameObject* bonusCell, Engine::Text* bonusPay)>;
// The rows pack closer when a long table would run below `floor` (canvas units from the centre, up): the jackpot
// game keeps its jackpot panel there.
void AddHandGuides(const Table::TableParts& parts, GameFamily family, const GuideKind& kind, float floor = -360);
void AddBetNag(const Table::TableParts& parts);
void BuildSuperGlendorRoot(Engine::Scene& scene);
// What a hand at the full bet is paid for a category on a family's table, in credits.
using FullBetPays = std::function<double(GameFamily, HandResultType)>;
// What each paytable a chooser's variants offer returns with good play at the full bet (5 + the bonus coin) on
// those pays; and Super Glendor's stated figures (SuperGlendorFigures.cpp).
Common::Stoplight::ExactFigures FullBetFigures(const Common::Core::UI::GameMenuDesign& chooser,
                                               const std::function<Table::TableDesign(GameType)>& design,
                                               const FullBetPays& pays);
Common::Stoplight::ExactFigures ExactFigures();
// Registers "SuperGlendor_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();
// Fills the audio manager's questions about bonus hands (AppHooks::round) from the scene's BonusManager.
void InstallHooks();

}  // namespace Poker::SuperGlendor
