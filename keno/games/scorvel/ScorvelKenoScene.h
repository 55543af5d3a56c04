#pragma once
// "ScorvelKeno_ROOT": the root scene of last-ball multiplier keno (Game::ScorvelKeno) on the classic keno layout,
// with the feature labels, the lightning effect and the growing last ball.
#include "keno/games/table/KenoTable.h"

namespace Keno::Scorvel::ScorvelKenoScene {
inline constexpr const char* kName = "ScorvelKeno_ROOT";
// The cells, and the pay column (a winning row blinking or not), of the last-ball games.
Table::Kind<KenoBoardValue> Cells();
Table::Kind<Classic::KenoPaytableBoard> PayColumn(bool flashWins);
void Build(Engine::Scene& scene);
// The labels and the lightning template; the last-ball bonus scene shares them.
void AddFeature(Engine::GameObject& canvas, Engine::GameObject& rules, const char* featureText, const char* payoutText,
                const char* lightningText);
}  // namespace Keno::Scorvel::ScorvelKenoScene
