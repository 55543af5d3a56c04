// The bonus round's objects over the deluxe wheel table: the pay table of every wheel segment (left), the five
// hand panels (right: the first hand large at the bottom with the held cards marked, the others in a grid above),
// the full-house and flush counters of the big rounds, and the bonus bar along the bottom with its blinking DRAW.
// The pay table of each segment is the designers' (BonusGroups, below).
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusHand.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusHandInterface.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCat.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatGroup.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatsInterface.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPlayBar.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusWinIndicators.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeScenes.h"
#include "shell/effects/ImageFlash.h"

namespace Poker::FendrixDeluxe {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using K = BonusEval;

// ---- designer values: the pay table of each segment's round
// Segment i's hands and held cards (FendrixDeluxeBonusGame's loadups): 0 four to a royal, 1 and 4 four to a
// flush, 2 and 8 two pair, 3, 6 and 9 three to a royal, 5 a pair of aces, 7 four to a straight flush, 10 three
// kings. The rarest segment (0) plays the most hands for the biggest pays.
const std::array<BonusGroupDesign, 11> kGroups = {{
    {100, "100 HANDS", "100 HANDS\nFOUR TO A ROYAL",
     {{K::RoyalFlush, 0, 0, 25, "NO ROYAL"},
      {K::RoyalFlush, 1, 1, 100, "1 ROYAL"},
      {K::RoyalFlush, 2, 2, 250, "2 ROYALS"},
      {K::RoyalFlush, 3, 3, 500, "3 ROYALS"},
      {K::RoyalFlush, 4, 0, 1000, "4+ ROYALS"}}},
    {50, "50 HANDS", "50 HANDS\nFOUR TO A FLUSH",
     {{K::Flush, 0, 5, 5, "0-5 FLUSHES"},
      {K::Flush, 6, 9, 20, "6-9 FLUSHES"},
      {K::Flush, 10, 13, 50, "10-13 FLUSHES"},
      {K::Flush, 14, 0, 150, "14+ FLUSHES"}}},
    {10, "10 HANDS", "10 HANDS\nTWO PAIR",
     {{K::FullHouse, 0, 0, 10, "NO FULL HOUSE"},
      {K::FullHouse, 1, 2, 50, "1-2 FULL HOUSES"},
      {K::FullHouse, 3, 0, 300, "3+ FULL HOUSES"}}},
    {5, "5 HANDS", "5 HANDS\nTHREE TO A ROYAL",
     {{K::JBThruFlush, 0, 1, 5, "0-1 WINS"},
      {K::JBThruFlush, 2, 3, 15, "2-3 WINS"},
      {K::JBThruFlush, 4, 5, 40, "4-5 WINS"},
      {K::RoyalFlush, 1, 0, 400, "ANY ROYAL"}}},
    {5, "5 HANDS", "5 HANDS\nFOUR TO A FLUSH",
     {{K::Flush, 0, 0, 5, "NO FLUSH"},
      {K::Flush, 1, 1, 15, "1 FLUSH"},
      {K::Flush, 2, 2, 40, "2 FLUSHES"},
      {K::Flush, 3, 0, 120, "3+ FLUSHES"}}},
    {3, "3 HANDS", "3 HANDS\nPAIR OF ACES",
     {{K::TwoPairThruFullHouse, 0, 0, 5, "NO 2 PAIR+"},
      {K::TwoPairThruFullHouse, 1, 1, 15, "1 TWO PAIR+"},
      {K::TwoPairThruFullHouse, 2, 2, 30, "2 TWO PAIR+"},
      {K::TwoPairThruFullHouse, 3, 3, 60, "3 TWO PAIR+"},
      {K::FourOfAKind, 1, 0, 250, "ANY 4 ACES"}}},
    {10, "10 HANDS", "10 HANDS\nTHREE TO A ROYAL",
     {{K::JBThruFlush, 0, 2, 5, "0-2 WINS"},
      {K::JBThruFlush, 3, 5, 15, "3-5 WINS"},
      {K::JBThruFlush, 6, 8, 40, "6-8 WINS"},
      {K::JBThruFlush, 9, 10, 100, "9-10 WINS"},
      {K::RoyalFlush, 1, 0, 500, "ANY ROYAL"}}},
    {50, "50 HANDS", "50 HANDS\nFOUR TO A STRAIGHT FLUSH",
     {{K::ThreeKindStraightOrFlush, 0, 5, 5, "0-5 STR/FLUSH"},
      {K::ThreeKindStraightOrFlush, 6, 10, 20, "6-10 STR/FLUSH"},
      {K::ThreeKindStraightOrFlush, 11, 15, 50, "11-15 STR/FLUSH"},
      {K::ThreeKindStraightOrFlush, 16, 0, 100, "16+ STR/FLUSH"},
      {K::StraightFlush, 1, 1, 100, "1 STR. FLUSH"},
      {K::StraightFlush, 2, 2, 200, "2 STR. FLUSHES"},
      {K::StraightFlush, 3, 0, 400, "3+ STR. FLUSHES"}}},
    {100, "100 HANDS", "100 HANDS\nTWO PAIR",
     {{K::FullHouse, 0, 5, 10, "0-5 FULL HOUSES"},
      {K::FullHouse, 6, 9, 30, "6-9 FULL HOUSES"},
      {K::FullHouse, 10, 13, 80, "10-13 FULL HOUSES"},
      {K::FullHouse, 14, 0, 250, "14+ FULL HOUSES"}}},
    {3, "3 HANDS", "3 HANDS\nTHREE TO A ROYAL",
     {{K::JBThruFlush, 0, 0, 5, "NO WIN"},
      {K::JBThruFlush, 1, 1, 10, "1 WIN"},
      {K::JBThruFlush, 2, 2, 20, "2 WINS"},
      {K::JBThruFlush, 3, 3, 40, "3 WINS"},
      {K::RoyalFlush, 1, 0, 300, "ANY ROYAL"}}},
    {5, "5 HANDS", "5 HANDS\nTHREE KINGS",
     {{K::FullHouseOrBetter, 0, 0, 5, "NO FULL HOUSE+"},
      {K::FullHouseOrBetter, 1, 1, 25, "1 FULL HOUSE+"},
      {K::FullHouseOrBetter, 2, 2, 60, "2 FULL HOUSE+"},
      {K::FullHouseOrBetter, 3, 0, 150, "3+ FULL HOUSE+"}}},
}};

// ---- the look
constexpr Color kShade = Color(0.03f, 0.06f, 0.13f, 1);
// The covers over the category names use this colour too: they hide a name by matching the pay
// table behind it, so the two must change together.
constexpr Color kPanel = Color::FromBytes(18, 34, 70);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kHeld = Color::FromBytes(255, 215, 90);
// Width over height, about 0.714: a card 110 high is about 78.6 wide.
constexpr float kCardAspect = 150.0f / 210.0f;
// The counters are placed from this height and move with it; the hands' positions below are fixed
// numbers and do not.
constexpr float kBarHeight = 100;
// The pay table ends above the game frame's column, which stands under the table's pays panel.
constexpr float kPayLeft = 16, kPayWidth = 420, kPayTop = 16, kPayHeight = 330, kPayRowHeight = 30;
// The hands' area right of the pay table, above the bar; the first hand large at its bottom.
constexpr float kAreaLeft = -640 + kPayLeft + kPayWidth + 24, kAreaRight = 624;
// The first hand's cards reach from -227 to -117 and its HELD markers up to -88, just under the
// grid's bottom at -84. A taller first hand or a lower grid would make them overlap.
constexpr float kFirstY = -172, kFirstHeight = 110;
constexpr float kGridBottom = -84, kGridTop = 352;

Engine::UI::TextStyle Bold(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// For pictures and texts that only decorate: they must not catch taps meant for what lies under
// them. The graphic is handed back so that the call can wrap the one that builds it.
template <class T>
T* NoHit(T* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// ---- the hand panels -------------------------------------------------------------------------------------------

struct HandSpot {
  // The centre of the hand and the height of its cards; widths and steps are worked out from the
  // height.
  float x, y, height;
};

// The first hand at the bottom; the others in a grid of as many columns as keeps their cards biggest.
HandSpot SpotOf(int hand, int hands) {
  // The area runs from -180 to 624, which makes it 804 wide with its centre at 222.
  const float centre = (kAreaLeft + kAreaRight) / 2;
  if (hand == 0) return {centre, kFirstY, kFirstHeight};
  const int others = hands - 1;
  const float width = kAreaRight - kAreaLeft, height = kGridTop - kGridBottom;
  const bool many = hands > FendrixDeluxeBonusGame::kManyHands;
  const float gap = many ? 1.02f : 1.08f;  // card step over card width
  HandSpot best{0, 0, 0};
  int bestColumns = 1;
  for (int columns = 1; columns <= others; ++columns) {
    // Rounded up, so a part-filled last row has its place: 9 hands in 2 columns take (9 + 1) / 2 =
    // 5 rows.
    const int rows = (others + columns - 1) / columns;
    // A hand spans four steps and one card, or 4 * gap + 1 card widths. The amount taken off first
    // is the space between columns, and dividing by the aspect turns the card width into a height
    // that can be compared with byHeight.
    const float byWidth = (width / static_cast<float>(columns) - (many ? 8 : 24)) / (4 * gap + 1) / kCardAspect;
    const float byHeight = height / static_cast<float>(rows) - (many ? 6 : 14);
    // The smaller limit counts. For 10 hands, 2 columns allow about 99.5 by width and 73.2 by
    // height, while 3 columns allow 64.2 and 131.3, so 2 columns win with cards 73.2 high. The cap
    // of 120 matters for 3 hands, where one column would allow over 200.
    const float cardHeight = std::min({byWidth, byHeight, 120.0f});
    // Strictly greater, so a tie keeps fewer columns. Starting from 0 also passes over layouts
    // with no room at all: 99 hands in one column come out at about -1.6.
    if (cardHeight > best.height) {
      best.height = cardHeight;
      bestColumns = columns;
    }
  }
  const int rows = (others + bestColumns - 1) / bestColumns;
  // The first hand is not in the grid, so hand 1 takes cell 0. In a round of 10 with 2 columns,
  // hand 4 has index 3 and lands in column 1, row 1.
  const int index = hand - 1, column = index % bestColumns, row = index / bestColumns;
  const float cellWidth = width / static_cast<float>(bestColumns), cellHeight = height / static_cast<float>(rows);
  // The half cell moves from the cell's edge to its middle: that same hand 4, with cells 402 by
  // 87.2, stands at 423, 221.2. A short last row fills from the left.
  return {kAreaLeft + cellWidth * (static_cast<float>(column) + 0.5f),
          kGridTop - cellHeight * (static_cast<float>(row) + 0.5f), best.height};
}

void BuildBonusHand(GameObject* panel, int index, int hands, Color accent) {
  const HandSpot spot = SpotOf(index, hands);
  const bool many = hands > FendrixDeluxeBonusGame::kManyHands;
  const bool first = index == 0;
  // For grid hands the step must use the same factors as the gap in SpotOf, or the hands outgrow
  // their cells. The first hand has room of its own and keeps 1.08 in big rounds too: its cards
  // are 78.6 wide and 84.9 apart.
  const float width = spot.height * kCardAspect, step = width * (many && !first ? 1.02f : 1.08f);
  GameObject* object = Engine::UI::NewRect(panel, "Hand" + std::to_string(index), At(spot.x, spot.y, 5 * step, spot.height))->gameObject();
  // The small mark of a full house (100 hands) or a flush (50 hands) is the view's first child.
  if (many) {
    // Built before the cards because the view takes whichever child comes first. The size follows
    // the cards, about 17 in the grid of 50 and 11.5 in the grid of 100, and does not fall below
    // 8.
    const float mark = std::max(8.0f, spot.height * 0.45f);
    Engine::Image* dot = NoHit(Engine::UI::NewImage(object, "Mark", "ui_circle", At(-2.5f * step - mark * 0.55f, 0, mark, mark), accent));
    dot->gameObject()->SetActive(false);
  }
  auto* hand = object->AddComponent<FendrixDeluxeBonusHand>();
  auto* view = object->AddComponent<FendrixDeluxeBonusHandInterface>();
  hand->Interface = view;
  for (int slot = 0; slot < 5; ++slot) {
    // Slot 2 is the middle card, so the slots stand at -2 to 2 steps from the hand's centre.
    const float x = (static_cast<float>(slot) - 2) * step;
    view->cardButtons.emplace_back(Engine::UI::NewButton(object, "Card" + std::to_string(slot), "card_back", "", At(x, 0, width, spot.height)));
  }
  if (first) {
    for (int slot = 0; slot < 5; ++slot) {
      const float x = (static_cast<float>(slot) - 2) * step;
      Engine::Image* held = NoHit(Engine::UI::NewImage(object, "Held" + std::to_string(slot), "ui_pill",
                                                       At(x, spot.height / 2 + 16, std::min(width * 0.9f, 90.0f), 26), kHeld));
      NoHit(Engine::UI::NewText(held->gameObject(), "Label", "HELD", Engine::UI::Fill(), Bold(16, Color::FromBytes(70, 40, 0))));
      // Added in slot order, since SetHeld uses the slot as the index into this list.
      view->heldIndicators.emplace_back(held->gameObject());
    }
  }
  // The grid hands of a big round get no banner or label; their view shows nothing but the mark
  // there.
  if (many && !first) return;
  // The result's name on a banner under the first hand, over the lower part of the others' cards.
  const float bannerHeight = first ? 32.0f : std::max(18.0f, spot.height * 0.28f);
  // The first hand's banner hangs 4 below its cards. The others have no room below, so theirs lies
  // 2 above the cards' lower edge: for cards 73.2 high it is about 20.5 high and centred about
  // 24.4 under the hand's middle.
  const float bannerY = first ? -spot.height / 2 - bannerHeight / 2 - 4 : -spot.height / 2 + bannerHeight / 2 + 2;
  Engine::Button* banner = Engine::UI::NewButton(object, "Banner", "ui_pill", "", At(0, bannerY, 5 * step * (first ? 0.7f : 1.0f), bannerHeight));
  banner->image()->color = Color(0.05f, 0.08f, 0.16f, 0.9f);
  banner->image()->raycastTarget = false;
  // The banner is a button by type but serves as a plate; with both colours equal it looks the
  // same when disabled.
  banner->colors.disabledColor = banner->image()->color;
  view->handIndicatorObject = banner;
  // The letters follow the banner's height but stay at 11 or more: a height of 32 gives 17, and
  // the smallest banner of 18 would give 9 and gets 11.
  view->handIndicatorLabel = NoHit(Engine::UI::NewText(banner->gameObject(), "Name", "", Engine::UI::Fill(6, 0, 6, 0),
                                                       Bold(std::max(11, static_cast<int>(bannerHeight * 0.55f)), accent)));
}

GameObject* BuildPanel(GameObject* panels, int hands, Color accent) {
  GameObject* panel = Engine::UI::NewRect(panels, "Hands" + std::to_string(hands), Engine::UI::Fill())->gameObject();
  // The round deals the hands in panel order; the first stands apart from the grid, so nothing draws over it.
  for (int i = 0; i < hands; ++i) BuildBonusHand(panel, i, hands, accent);
  return panel;
}

// ---- the pay table, counters and bar ---------------------------------------------------------------------------

FendrixDeluxeBonusPayCatGroup* BuildGroup(GameObject* table, int segment, const BonusGroupDesign& design, Color accent) {
  GameObject* g = Engine::UI::NewRect(table, "Group" + std::to_string(segment), Engine::UI::Fill())->gameObject();
  auto* group = g->AddComponent<FendrixDeluxeBonusPayCatGroup>();
  // SetupPaycatGroup returns this count for the round, so it has to be one of kPanelHands, or
  // there is no panel to play on.
  group->numHands = design.hands;
  NoHit(Engine::UI::NewText(g, "Heading", design.award, At(Anchor::StretchTop, 0, -12, -20, 60), Bold(20, accent)));
  // The rows go into the group in the design's order, and that order decides between rows that fit
  // the same tally. Moving a row in kGroups can therefore change the result, not just the look.
  for (size_t r = 0; r < design.rows.size(); ++r) {
    const BonusPayCatRow& row = design.rows[r];
    // The longest group, segment 7, has seven rows, and the last stands at -80 - 30 * 6 = -260 in
    // a table 330 high. There is hardly room for more without a smaller row height.
    GameObject* line = Engine::UI::NewRect(g, "Row" + std::to_string(r),
                                           At(Anchor::StretchTop, 0, -80 - kPayRowHeight * static_cast<float>(r), -24, kPayRowHeight))
                           ->gameObject();
    NoHit(Engine::UI::NewText(line, "Name", row.name, At(Anchor::Left, 10, 0, 270, kPayRowHeight),
                              Bold(17, kCream, Engine::TextAnchor::MiddleLeft)));
    // Left empty on purpose: the category is added to this same object, finds the text there and
    // writes its win into it.
    Engine::Text* win = NoHit(Engine::UI::NewText(line, "Win", "", At(Anchor::Right, -10, 0, 110, kPayRowHeight),
                                                  Bold(19, Color::white(), Engine::TextAnchor::MiddleRight)));
    // The highlight is the category's first child: a lit band behind its row.
    NoHit(Engine::UI::NewImage(win->gameObject(), "Highlight", "ui_round", At(-150, 0, 410, kPayRowHeight - 2),
                               accent.WithAlpha(0.28f)))->gameObject()->SetActive(false);
    auto* category = win->gameObject()->AddComponent<FendrixDeluxeBonusPayCat>();
    // These values have to be in place before the row is first shown, since Find writes the win
    // into the label once and a later change would not appear.
    category->evalType = row.kind;
    category->awardedLower = row.lower;
    category->awardedHigher = row.higher;
    category->win = row.win;
    // The cover over the name, the row's last child, blinks over a paying category's name.
    NoHit(Engine::UI::NewImage(line, "Cover", "ui_white", At(Anchor::Left, 6, 0, 278, kPayRowHeight - 4), kPanel))
        ->gameObject()->SetActive(false);
    group->paycats.emplace_back(category);
  }
  // The groups lie on top of one another in the same table, so each starts hidden and
  // SetupPaycatGroup shows the one for the round.
  g->SetActive(false);
  return group;
}

void BuildCounters(GameObject* round, Color accent) {
  // Placed 14 above the bar and lined up with the pay table's left edge and width.
  GameObject* holder = Engine::UI::NewRect(round, "Counters", At(Anchor::BottomLeft, kPayLeft, kBarHeight + 14, kPayWidth, 48))->gameObject();
  auto* counters = holder->AddComponent<FendrixDeluxeBonusWinIndicators>();
  const auto counter = [&](const char* name, const char* caption, float x) {
    Engine::Image* back = NoHit(Engine::UI::NewImage(holder, name, "ui_pill", At(Anchor::Left, x, 0, 200, 44), kPanel));
    NoHit(Engine::UI::NewText(back->gameObject(), "Caption", caption, At(Anchor::Left, 14, 0, 130, 40), Bold(16, kCream, Engine::TextAnchor::MiddleLeft)));
    Engine::Text* count = NoHit(Engine::UI::NewText(back->gameObject(), "Count", "0", At(Anchor::Right, -14, 0, 50, 40),
                                                    Bold(22, accent, Engine::TextAnchor::MiddleRight)));
    back->gameObject()->SetActive(false);
    // The pill and its number go back as a pair because the indicators keep both: the object to
    // show or hide and the label with the count.
    return std::pair{back->gameObject(), count};
  };
  const auto [fullHouse, fullHouseCount] = counter("FullHouses", "FULL HOUSES", 0);
  // 216 is the first pill's width of 200 and a gap of 16; the second ends at 416, inside the
  // holder's 420.
  const auto [flush, flushCount] = counter("Flushes", "FLUSHES", 216);
  counters->fullHouseIndicator = fullHouse;
  counters->fullHouseCountLabel = fullHouseCount;
  counters->flushIndicator = flush;
  counters->flushCountLabel = flushCount;
}

void BuildBar(GameObject* round, Color accent) {
  Engine::Image* back = Engine::UI::NewImage(round, "Bar", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, kBarHeight), Color(0, 0, 0, 0.55f));
  GameObject* b = back->gameObject();
  auto* bar = b->AddComponent<FendrixDeluxeBonusPlayBar>();
  Engine::Image* title = NoHit(Engine::UI::NewImage(b, "Title", "ui_panel", At(Anchor::Left, 16, 0, 300, 76), kPanel));
  bar->bonusGameImage = title;
  bar->titleLabel = NoHit(Engine::UI::NewText(title->gameObject(), "Label", "", Engine::UI::Fill(6), Bold(24, accent)));
  for (size_t i = 0; i < FendrixDeluxeBonusPlayBar::kTitleHands.size(); ++i) {
    // The five titles share one picture, so the caption alone tells the rounds apart. SetGame
    // picks both by the position of the hand count in kTitleHands, which is why this loop uses the
    // same index.
    bar->titleSprites[i] = Engine::Sprite::Named("ui_panel");
    bar->titleCaptions[i] = std::to_string(FendrixDeluxeBonusPlayBar::kTitleHands[i]) + " HAND BONUS";
  }
  const auto meter = [&](const char* name, const char* caption, float x) {
    NoHit(Engine::UI::NewText(b, std::string(name) + "Caption", caption, At(Anchor::Left, x, 22, 150, 30),
                              Bold(18, kCream, Engine::TextAnchor::MiddleLeft)));
    // Only the value's text is returned, since the caption does not change. It stays empty until
    // SetGame fills it.
    return NoHit(Engine::UI::NewText(b, name, "", At(Anchor::Left, x, -14, 170, 44), Bold(30, accent, Engine::TextAnchor::MiddleLeft)));
  };
  bar->betLabel = meter("Bet", "BET", 344);
  bar->creditsLabel = meter("Credits", "CREDITS", 500);
  bar->winLabel = meter("Win", "WIN", 690);
  Engine::Button* draw = Engine::UI::NewButton(b, "Draw", "ui_button_orange", "DRAW", At(Anchor::Right, -20, 0, 216, 80), {},
                                               Bold(34));
  // The blink is a glow over the button, so the button itself stays pressable while it blinks.
  Engine::Image* glow = NoHit(Engine::UI::NewImage(draw->gameObject(), "Glow", "ui_round", Engine::UI::Fill(-6), Color(1, 0.9f, 0.4f, 0.35f)));
  // The blink sits on the glow and not on the button, so SetDrawFlashActive reaches it through the
  // button's children.
  auto* flash = glow->gameObject()->AddComponent<Common::Core::UI::ImageFlash>();
  flash->interval = 0.4f;
  flash->image = glow;
  // Stays off until SetGame opens a round.
  flash->SetEnabled(false);
  // The bar's Start adds its press handler through this reference, so it must be set before the
  // bar starts.
  bar->drawButton = draw;
}

}  // namespace

// Gives the table itself, not a copy; it is constant and lasts as long as the program.
const std::array<BonusGroupDesign, 11>& BonusGroups() { return kGroups; }

GameObject* BuildBonusRound(GameObject* canvas, Color accent) {
  // One root holds the whole round. The shade is made first so that what follows lies over it.
  GameObject* round = Engine::UI::NewRect(canvas, "BonusRound", Engine::UI::Fill())->gameObject();
  Engine::UI::NewImage(round, "Shade", "ui_white", Engine::UI::Fill(), kShade);  // takes the taps meant for the table
  auto* game = round->AddComponent<FendrixDeluxeBonusGame>();

  Engine::Image* pays = Engine::UI::NewImage(round, "PayTable", "ui_panel", At(Anchor::TopLeft, kPayLeft, -kPayTop, kPayWidth, kPayHeight), kPanel);
  auto* table = pays->gameObject()->AddComponent<FendrixDeluxeBonusPayCatsInterface>();
  // The position in paycatGroups is the wheel segment, so the groups must be added in the order of
  // kGroups, without gaps.
  for (size_t segment = 0; segment < kGroups.size(); ++segment) {
    table->paycatGroups.emplace_back(BuildGroup(pays->gameObject(), static_cast<int>(segment), kGroups[segment], accent));
  }
  game->payCatInterface = table;
  Engine::Text* info = NoHit(Engine::UI::NewText(pays->gameObject(), "HighestAward", "ONLY THE HIGHEST AWARD IS PAID",
                                                 At(Anchor::Bottom, 0, 22, kPayWidth - 20, 26), Bold(16, accent)));
  game->highestAwardInfo = info->gameObject();
  BuildCounters(round, accent);

  GameObject* panels = Engine::UI::NewRect(round, "Panels", Engine::UI::Fill())->gameObject();
  // Panel i belongs to kPanelHands[i], and the game relies on that pairing. The panels are built
  // up front, 3 + 5 + 10 + 50 + 100 = 168 hands with 840 card buttons, so what is added to a hand
  // counts 168 times.
  for (size_t i = 0; i < FendrixDeluxeBonusGame::kPanelHands.size(); ++i) {
    game->bonusHandPanels[i] = BuildPanel(panels, FendrixDeluxeBonusGame::kPanelHands[i], accent);
  }
  // Built after the panels, so the bar and its DRAW button lie above the hands where they meet.
  BuildBar(round, accent);
  return round;
}

}  // namespace Poker::FendrixDeluxe
