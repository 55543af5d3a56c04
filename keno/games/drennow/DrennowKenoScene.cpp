/*
 * Builds the table scene of a ways title from a WaysTitle: Build fills in the two-four-six values,
 * and BuildWays turns such a set into a KenoTableDesign for Table::BuildKenoTable. Spot count, way
 * count, prompts and bet limit are derived from the lists groupOfPick and ways, so a title has to
 * keep the two consistent. The design carries hooks: payColumnLayout draws the groups' legend,
 * prompt words the bet nag, and finish sets the pick limits, hands the groups to the board and
 * calls Ways, which adds one row per way to the draw panel.
 */
#include "keno/games/drennow/DrennowKenoScene.h"

#include <array>
#include <numeric>

#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace Keno::Drennow::DrennowKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kCream;

namespace {

// ---------------------------------------------------------------- designer values

constexpr Color kMuted = Color::FromBytes(150, 164, 196);
// The groups' badges: A gold, B teal, C violet, each dark enough behind the ink of the number.
constexpr std::array<Color, kGroups> kGroupColors = {Color::FromBytes(255, 205, 70), Color::FromBytes(90, 214, 200),
                                                     Color::FromBytes(214, 150, 245)};
// Indexed by group number, like kGroupColors, so the order here has to stay A, B, C.
constexpr std::array<const char*, kGroups> kGroupNames = {"A", "B", "C"};
// A row not bet is a faint band, a bet row the panel's blue, a paying row green.
constexpr Color kRowOff = Color(1, 1, 1, 0.06f);
constexpr Color kRowBet = Color::FromBytes(44, 70, 140);
constexpr Color kRowWin = Color::FromBytes(36, 132, 76);
// Row i sits at kRowTop - i * kRowStep: row 0 at -40, row 6 at -376. The step must stay above the
// height; the difference of 4 is the gap between two rows.
constexpr float kRowHeight = 52, kRowStep = 56, kRowTop = -40;

// Joins the names of the set groups with " + ": A and C give "A + C", a single group gives just
// its letter, and no group gives an empty text.
std::string GroupsText(const DrennowWinCombination& groups) {
  std::string text;
  // The flags are put in group order so that one index serves both them and kGroupNames.
  const bool flags[] = {groups.A, groups.B, groups.C};
  for (int g = 0; g < kGroups; ++g) {
    if (!flags[g]) continue;
    if (!text.empty()) text += " + ";
    text += kGroupNames[static_cast<size_t>(g)];
  }
  return text;
}

// A group's spots are the picks that receive it: with 0, 0, 1, 1, 1, 2, 2, 2, 2, group 1 counts 3.
int SpotsOfGroup(const WaysTitle& title, int group) {
  return static_cast<int>(std::count(title.groupOfPick.begin(), title.groupOfPick.end(), group));
}

// ---------------------------------------------------------------- the groups' legend (left panel)

void Legend(const WaysTitle& title, GameObject& panel) {
  UI::NewText(&panel, "Heading", "GROUPS", UI::At(Anchor::Top, 0, -10, 200, 34), {.size = 26, .color = kGold, .style = FontStyle::Bold});
  for (int g = 0; g < kGroups; ++g) {
    // Each group takes one line of the legend, 54 apart: -60, -114 and -168. Badge and spot count
    // share this y.
    const float y = -60 - 54 * static_cast<float>(g);
    Image* badge = UI::NewImage(&panel, Str("Group", kGroupNames[static_cast<size_t>(g)]), "ui_circle",
                                UI::At(Anchor::TopLeft, 22, y, 44, 44), kGroupColors[static_cast<size_t>(g)]);
    badge->raycastTarget = false;
    UI::NewText(badge->gameObject(), "Letter", kGroupNames[static_cast<size_t>(g)], UI::Fill(),
                {.size = 24, .color = Color::FromBytes(28, 34, 52), .style = FontStyle::Bold});
    UI::NewText(&panel, Str("GroupSpots", g), Str(SpotsOfGroup(title, g), " SPOTS"), UI::At(Anchor::TopLeft, 80, y, 130, 44),
                {.size = 20, .color = kCream, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
  }
  UI::NewText(&panel, "Rule",
              "Your spots take the groups in turn.\n\nEach credit plays one more way, from the top. A way catches the "
              "hits of its groups and pays them as a ticket of its own, at 1 credit.",
              UI::Fill(18, 20, 18, 240), {.size = 16, .color = kMuted, .align = TextAnchor::UpperLeft});
}

// ---------------------------------------------------------------- the ways (right panel)

void WayRow(GameObject& parent, int index, const Way& way, DrennowKenoPaytableBoard& column) {
  // Adds one way's row and registers it with the pay column. The index sets both the place on the
  // panel and the bet that plays the way, so rows have to be added from the top way down.
  const float y = kRowTop - kRowStep * static_cast<float>(index);
  GameObject* rowObject = UI::NewRect(&parent, Str("Way", index), UI::At(Anchor::Top, 0, y, 320, kRowHeight))->gameObject();
  auto* value = rowObject->AddComponent<DrennowKenoPaytableBoardValue>();
  value->winCombination = way.groups;
  value->marksForWin = way.spots;
  // The value and its prefix are appended together, because both lists are indexed by row; adding
  // one without the other would shift the text of the rows that follow.
  column.paytableValues.emplace_back(value);
  // For A + B with 4 spots this makes "x  A + B  ·  4 SPOTS", which the display puts after its 1
  // or 0.
  column.rowPrefixes.push_back(Str("x  ", GroupsText(way.groups), "  \u00b7  ", way.spots, " SPOTS"));

  Image* row = UI::NewImage(rowObject, "GRP_Row", "ui_round", UI::Fill(), kRowOff);
  row->raycastTarget = false;
  GameObject* r = row->gameObject();
  UI::NewText(r, "TXT_Spots", "", UI::At(Anchor::TopLeft, 14, -2, 290, 28),
              {.size = 19, .color = Color::white(), .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
  GameObject* hits = UI::NewRect(r, "GRP_Hits", UI::At(Anchor::Bottom, 0, 1, 300, 24))->gameObject();
  UI::NewText(hits, "TXT_Hits", "", UI::At(Anchor::Left, 6, 0, 150, 26),
              {.size = 18, .color = Color::white(), .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
  UI::NewText(hits, "TXT_Payout", "", UI::At(Anchor::Right, -6, 0, 140, 26),
              {.size = 22, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
  // Row 0 plays from a bet of 1, so the row at index 4 reads "BET 5 TO PLAY THIS WAY".
  UI::NewText(r, "TXT_Notification", Str("BET ", index + 1, " TO PLAY THIS WAY"), UI::At(Anchor::Bottom, 0, 2, 300, 26),
              {.size = 15, .color = kMuted, .style = FontStyle::Normal});
}

// Needs the finished table: the objects "Draw", "Balls", "Caption" and "PayColumn" are looked up
// by name and used at once, so renaming one of them in the layout has to be matched here.
void Ways(const WaysTitle& title, GameObject& canvas) {
  GameObject* panel = canvas.Find("Draw");
  // No balls in this game: the numbers light on the board, and the ways take the draw's panel.
  panel->Find("Balls")->SetActive(false);
  panel->Find("Caption")->GetComponent<Text>()->text = "WAYS";
  // The component lives on the left panel, which shows the legend, while the rows it drives are
  // created in the draw panel.
  auto* column = canvas.Find("PayColumn")->GetComponent<DrennowKenoPaytableBoard>();
  column->rowDefColor = kRowOff;
  column->rowBetColor = kRowBet;
  column->rowWinColor = kRowWin;
  GameObject* rows = UI::NewRect(panel, "Ways", UI::Fill())->gameObject();
  for (size_t i = 0; i < title.ways.size(); ++i) WayRow(*rows, static_cast<int>(i), title.ways[i], *column);
}

}  // namespace

// ---------------------------------------------------------------- the scene

void BuildWays(Scene& scene, const WaysTitle& title) {
  // There is one entry per pick, so the length of groupOfPick is the number of spots to mark.
  const int spots = static_cast<int>(title.groupOfPick.size());
  const int ways = static_cast<int>(title.ways.size());
  const std::string markText = Str("MARK ", spots, " SPOTS");
  const std::string markedText = Str(spots, " SPOTS MARKED - PRESS START");
  const std::string bannerText = Str("BET ", ways, " TO PLAY ALL ", ways, " WAYS");

  Table::KenoTableDesign v;
  v.title = title.title;
  v.game = title.gameValue;
  v.paytableKey = title.paytableKey;
  v.helpText = title.helpText;
  // One credit switches on one row, so the top bet equals the number of ways and plays them all.
  v.maxBet = ways;
  // The hooks below cast the parts to these classes without a check, so a kind changed here needs
  // its casts changed as well.
  v.kinds.manager = Add<DrennowKenoGameStateManager>();
  v.kinds.game = Add<DrennowKenoGame>();
  v.kinds.board = Add<DrennowKenoBoard>();
  v.kinds.boardValue = Add<DrennowKenoBoardValue>();
  v.kinds.drawAnimation = Add<DrennowKenoDrawAnimation>();
  v.kinds.payColumn = Add<DrennowKenoPaytableBoard>();
  v.kinds.betNag = Add<DrennowKenoBetNag>();
  // The ways fill the draw panel: the user strip takes the free foot of the groups' legend.
  v.places.userStripPanel = "PayColumn";
  v.places.userStrip = UI::At(Anchor::Bottom, 0, 12, 212, 40);
  v.payColumnLayout = [&title](GameObject& panel, Classic::KenoPaytableBoard&) { Legend(title, panel); };
  // This hook and finish capture the locals of this function by reference, so they may run only
  // until BuildWays returns.
  v.prompt = [&](Classic::KenoBetNag& nag) {
    nag.preBetText = "PLACE YOUR BET: 1 CREDIT A WAY";
    nag.betText = markText;
    nag.betTextRD = Str(markText, " OR PRESS START");
    nag.pickMinSpotsReachedText = markText;
    nag.pickMoreSpotsText = Str("MARK {0} MORE OF ", spots, " SPOTS");
    nag.pickMaxSpotsReachedText = markedText;
    static_cast<DrennowKenoBetNag&>(nag).betMaxImage = "ui_pill";
    if (GameObject* banner = nag.alternatingBetNag.Get()) banner->Find("Label")->GetComponent<Text>()->text = bannerText;
  };
  v.finish = [&](const Table::KenoTableParts& parts) {
    GameObject& canvas = *parts.canvas;
    auto* game = static_cast<DrennowKenoGame*>(parts.game);
    // Minimum, maximum and quick pick count are the same: a round needs the full card, since each
    // way's spot count assumes that its groups are complete.
    game->minimumPicks = spots;
    game->maximumPicks = spots;
    game->defaultNumQuickPicks = spots;
    auto* board = static_cast<DrennowKenoBoard*>(parts.board);
    // The board hands out groups from the front of this list, so the title's order decides which
    // pick joins which group.
    board->remainingValues = title.groupOfPick;
    board->valueSprites.assign(kGroups, "ui_circle");
    board->valueColors.assign(kGroupColors.begin(), kGroupColors.end());
    Ways(title, canvas);
    // Every way plays one credit whatever the bet: the see-pays page stays at one credit.
    parts.gameInfo->canChangeBet = false;
  };
  Table::BuildKenoTable(scene, v);
}

void Build(Scene& scene) {
  // Made once, on the first call, and kept for the rest of the program, so the reference given to
  // BuildWays stays valid.
  static const WaysTitle title = [] {
    WaysTitle t;
    t.title = "<b>2-4-6 WAY</b> <color=#FFD75A>KENO</color>";
    t.gameValue = Common::Core::Game::DrennowKeno;
    t.paytableKey = KenoPaytable::Key::Drennow;
    t.helpText =
        "Press BET ONE or BET MAX to choose a bet of 1 to 7 credits, then mark 6 numbers on the board, by hand or "
        "with QUICK PICK. Your first two spots are group A, the next two group B, the last two group C.\n\n"
        "Each credit plays one more WAY, from the top of the ways panel: A + B + C as a 6-spot ticket, A + B, A + C "
        "and B + C as 4-spot tickets, then A, B and C as 2-spot tickets.\n\n"
        "Press START: 20 balls are drawn from 80. Every way you bet pays its own catch at 1 credit, and your win is "
        "the sum of the ways. See the 2-, 4- and 6-spot pays on the other page.";
    t.groupOfPick = {0, 0, 1, 1, 2, 2};
    // Each spot count is typed in, not computed, and must equal the sum of its groups in
    // groupOfPick: here 2 per group, so 6, 4 or 2. With 2 hits in A, 1 in B and none in C, the
    // ways catch 3, 3, 2, 1, 2, 1 and 0 from the top; a bet of 3 pays only the first three.
    t.ways = {{{true, true, true}, 6}, {{true, true, false}, 4}, {{true, false, true}, 4}, {{false, true, true}, 4},
              {{true, false, false}, 2}, {{false, true, false}, 2}, {{false, false, true}, 2}};
    return t;
  }();
  BuildWays(scene, title);
}

}  // namespace Keno::Drennow::DrennowKenoScene
