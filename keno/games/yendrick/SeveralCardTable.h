#pragma once
// SeveralCardTable: the keno table of every several-card keno game, laid out once: the cards in the board panel
// (one 80-number card per card, the big board of all cards' marks and the small boards, one per card), the pay
// panel with the shown card's pay column and the overview rows, the card selector in the draw panel, and the
// rules object's card manager. A several-card game fills a SeveralCardDesign with its classes (the table's kinds
// and the family's own: card, card value, card manager, small boards, pay rows, big-board cell) and the hooks
// where its screens differ; it never copies this builder.
//
// Object paths (tests and --click use them): the cards "Canvas/Board/Cards/Card_<n>/Content/Value<number>", the
// big board "Canvas/Board/Content/Cell<number>", the small boards "Canvas/Board/SmallBoards/Content/
// Card<n>/Grid/CardValue_<number>", the selector "Canvas/Draw/Card<n>", "Canvas/Draw/Overview" (the big board)
// and "Canvas/Draw/ChangeView" (the other overview view), the overview rows "Canvas/PayColumn/Overview/Row<n>".
//
// Badges are pictures made when the scene is built (the family's palette, one colour per card): marks
// "<prefix>_mark_<i>", the shared mark "<prefix>_mark_all", catches "<prefix>_catch_<i>" and
// "<prefix>_catch_all", a drawn unmarked number "<prefix>_drawn".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/table/KenoTableDesign.h"

namespace Engine {
class Scene;
}

namespace Keno {
class KenoBoardValue;
}

namespace Keno::Yendrick {

class YendrickKenoCard;
class YendrickKenoCardManager;
class YendrickKenoCardValue;
class YendrickKenoOverviewBoard;
class YendrickKenoPaytableBoardManager;

struct SeveralCardKinds {
  Table::Kind<YendrickKenoCard> card;
  Table::Kind<YendrickKenoCardValue> cardValue;
  Table::Kind<YendrickKenoCardManager> cardManager;
  Table::Kind<YendrickKenoOverviewBoard> overviewBoard;
  Table::Kind<YendrickKenoPaytableBoardManager> payRows;
  Table::Kind<KenoBoardValue> boardValue;  // a cell of the big board
};

// What a game finds in its finish hook: the table's parts and the family's.
struct SeveralCardParts {
  const Table::KenoTableParts& table;
  YendrickKenoCardManager* cards = nullptr;
  YendrickKenoPaytableBoardManager* payRows = nullptr;
};

struct SeveralCardDesign {
  // The game's table: game value, pay table, title, rules page, per-card bet limit and the engine parts' kinds.
  // Its board, pay column and draw layouts and its finish are this builder's.
  Table::KenoTableDesign table;
  const char* helpPage2 = "";  // the help's second page
  int cardCount = 4;
  std::vector<Engine::Color> cardColors;  // one per card
  const char* badgePrefix = "yendrick";
  // The big board's badges lie under its numbers (a game whose cells carry the marks and whose badges show the
  // catches); otherwise a mark's badge takes the number's place.
  bool badgesUnderNumbers = false;
  SeveralCardKinds kinds;
  // The small boards' cell in place of the family's ("Label" and "Badge" children; a theme adds its own).
  Engine::Prefab smallCell;
  // The card selector in the draw panel in place of the family's two-column buttons ("Card<n>", "Overview",
  // "ChangeView"); the hook fills the manager's cardButtons in card order.
  std::function<void(Engine::GameObject& panel, YendrickKenoCardManager& cards, const SeveralCardDesign& d)> selector;
  // The overview rows of the pay panel (the view "Overview" is made) in place of the family's rows.
  std::function<void(Engine::GameObject& view, YendrickKenoPaytableBoardManager& rows, const SeveralCardDesign& d)>
      overviewRows;
  // The game's own pieces once the table stands.
  std::function<void(const SeveralCardParts&)> finish;
};

void BuildSeveralCardTable(Engine::Scene& scene, const SeveralCardDesign& design);

// The selector's caption and its card buttons ("Card<n>", two columns, in the manager's cardButtons); returns the
// y of the row under them, where the view buttons go.
float AddCardButtons(Engine::GameObject& panel, YendrickKenoCardManager& cards, const SeveralCardDesign& d);
// The family's small-board cell: a background, a "Badge" shown while marked and the number ("Label").
Engine::Prefab SmallCell();
// The overview's rows (one per card) are as wide as this and centred in the panel. A column's heading stands over
// its column, `centre` counted from a row's left edge, `y` from the panel's top (counted from the panel's own
// edge, the first heading ran onto the panel's border).
inline constexpr float kOverviewRowWidth = 216;
Engine::UI::Place OverviewHeading(float centre, float y, float width, float height);

// The family's badge pictures for `cards` cards under the design's prefix (called by the builder; a game that
// reads a badge by name before its scene is built calls it too).
void RegisterBadges(const char* prefix, const std::vector<Engine::Color>& colors);
std::string MarkBadge(const char* prefix, int card);
std::string CatchBadge(const char* prefix, int card);
inline std::string SharedMark(const char* prefix) { return std::string(prefix) + "_mark_all"; }
inline std::string SharedCatch(const char* prefix) { return std::string(prefix) + "_catch_all"; }
inline std::string DrawnBadge(const char* prefix) { return std::string(prefix) + "_drawn"; }

// The cards' colours of the family, in card order (as many as asked, repeating past the palette).
std::vector<Engine::Color> CardPalette(int cards);

}  // namespace Keno::Yendrick
