// Wendrak Poker's scene. Sections: designer values - bonus rows - extra cards - prompts - pays window - the
// design - registration.
#include <algorithm>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/wendrak/WendrakAudio.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/wendrak/WendrakBonusPaycat.h"
#include "poker/games/wendrak/WendrakDealingSystem.h"
#include "poker/games/wendrak/WendrakHand.h"
#include "poker/games/wendrak/WendrakPlayScreen.h"
#include "poker/games/wendrak/WendrakScenes.h"

namespace Poker::Wendrak {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using Table::TableDesign;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 210, 190);
constexpr int kHands = 3;
constexpr int kCoinsPerHand = 5;
// Counted apart from the five main coins: the full bet is 5 + 2 = 7 coins a hand, and 3 x 7 = 21
// for the three hands. The nags, the pays window lines and the help page spell these numbers out
// as text, so a change to the constants has to be carried into those strings too.
constexpr int kBonusCoinsPerHand = 2;

// The game's own rows: flat credits at the full bet (5 + 2), nothing below it.
struct BonusPay {
  R category;
  // Goes into the paytable row unscaled: WendrakBonusRows hands it to PaytableValue as it stands.
  int32_t credits;
};
// The order of the entries is the order in the finished paytable, since WendrakBonusRows inserts
// the list as one block.
constexpr BonusPay kOwnPays[] = {{R::Wendrak_FiveAces, 2500},
                                 {R::Wendrak_Five234s, 1500},
                                 {R::Wendrak_Five5thruK, 1000},
                                 {R::Wendrak_BabyRoyalFlush, 500}};
// The hands pay at most their five coins' pays, so the two bonus coins come back only through the extra cards. In
// the bonus games a copy of the quad card lands on a rich four of a kind; Jacks or Better pays every four of a kind
// alike and little, so its five of a kind pay three times as much, which brings its full bet from 84% to 92%,
// beside the others' 92-96%.
constexpr BonusPay kJacksOwnPays[] = {{R::Wendrak_FiveAces, 7500},
                                      {R::Wendrak_Five234s, 4500},
                                      {R::Wendrak_Five5thruK, 3000},
                                      {R::Wendrak_BabyRoyalFlush, 500}};
// Deuces games get these two rows in place of the four. Each category in the three lists also has
// a picture row in AddBonusRows, so one added here needs its place there as well.
constexpr BonusPay kDeucesPays[] = {{R::FiveDeuces, 2500}, {R::Wendrak_BabyRoyalFlushNoDeuces, 400}};

// Tests the game type rather than single families, so a family of either deuces type takes
// kDeucesPays.
bool IsDeuces(F family) {
  const GameType type = PokerFamilies::GetGameType(family);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- bonus rows --------------------------------------------------------------------------------------------------

constexpr float kRowWidth = 140;
constexpr float kRowHeight = 50;

// A column at the right of the copies: the frame's column stands at the left, under the pays panel.
void AddBonusRows(const TableParts& parts) {
  const Engine::Rect area = Table::HandsArea(true);
  // Four rows at a pitch of 50 + 8 = 58 make 232. Both sets of rows fit in it, because the deuces
  // rows reuse the first two places.
  const float height = 4 * (kRowHeight + 8);
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "BonusRows",
                                           At(area.xMax() - kRowWidth / 2 - 4, area.yMax() - height / 2 - 8, kRowWidth, height))
                           ->gameObject();
  // The face-card game's panel manager keeps which rows were won; the rows keep their colours without a bonus.
  auto* manager = holder->AddComponent<Noxabel::NoxabelBonusCatsInterface>();
  manager->dimGraphicsOnNoMaxBet = false;
  const R categories[] = {R::Wendrak_FiveAces, R::Wendrak_Five234s, R::Wendrak_Five5thruK, R::Wendrak_BabyRoyalFlush,
                          R::FiveDeuces, R::Wendrak_BabyRoyalFlushNoDeuces};
  const char* names[] = {"FIVE ACES", "FIVE 2s 3s 4s", "FIVE 5s - Ks", "BABY ROYAL", "FIVE DEUCES", "BABY ROYAL"};
  // Four rows in every game but deuces, two in it (the play screen shows those of the active paytable).
  for (size_t i = 0; i < std::size(categories); ++i) {
    // Entries 4 and 5 go back to slots 0 and 1, on top of the first two rows. Only one of the two
    // sets may therefore be active at a time.
    const float slot = static_cast<float>(i < 4 ? i : i - 4);
    // Measured from the holder's centre to the row's centre: with a height of 232, slots 0 to 3
    // stand at 91, 33, -25 and -83.
    const float y = height / 2 - kRowHeight / 2 - slot * (kRowHeight + 8);
    // The object is named after the category and not after the label, because both baby royal rows
    // read "BABY ROYAL" and would otherwise share one path.
    Engine::Image* back = Engine::UI::NewImage(holder, ToString(categories[i]), "ui_button_gold", At(0, y, kRowWidth, kRowHeight));
    back->raycastTarget = false;
    Engine::Image* mark = Engine::UI::NewImage(back->gameObject(), "Mark", "ui_button_red", Engine::UI::Fill());
    mark->raycastTarget = false;
    // Only the picture is switched off, not its object; the row keeps hold of it through
    // highlight.
    mark->SetEnabled(false);
    auto* row = back->gameObject()->AddComponent<WendrakBonusPaycat>();
    row->eval = categories[i];
    row->highlight = mark;
    // All six rows are registered, the inactive ones too, in the order of categories.
    manager->bonusCats.emplace_back(row);
    row->evalName = Engine::UI::NewText(back->gameObject(), "Name", names[i], At(0, 11, kRowWidth - 8, 20),
                                        {.size = 15, .color = Color(0, 0, 0, 1), .style = Engine::FontStyle::Bold});
    // "Bet Up" is what the row reads until a value is written to valueText. The name covers 1 to
    // 21 above the row's centre and the value 1 down to -21, so the two lines meet without
    // overlapping.
    row->valueText = Engine::UI::NewText(back->gameObject(), "Value", "Bet Up", At(0, -10, kRowWidth - 8, 22),
                                         {.size = 17, .color = Color(0, 0, 0, 1), .style = Engine::FontStyle::Bold});
    // The column starts out as for a game without deuces: the first four rows active, the two
    // deuces rows inactive.
    back->gameObject()->SetActive(i < 4);
  }
}

// ---- extra cards ---------------------------------------------------------------------------------------------------

constexpr float kCardW = 96;
constexpr float kCardH = 134;

// Builds the pictures the bonus feature works with and hands them over through its fields: five
// cards, the deck place, three messages and the bet nag.
void AddBonusCards(const TableParts& parts) {
  const Engine::Rect area = Table::HandsArea(true);
  const float cx = (area.xMin() + area.xMax()) / 2;
  const float cy = (area.yMin() + area.yMax()) / 2 + 40;
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "BonusCards", At(cx, cy, area.width, kCardH + 90))->gameObject();
  auto* feature = holder->AddComponent<WendrakBonusFeature>();
  for (int i = 0; i < 5; ++i) {
    // The card pitch is 96 + 14 = 110, so the cards stand at -220, -110, 0, 110 and 220 around the
    // middle one.
    const float x = (static_cast<float>(i) - 2) * (kCardW + 14);
    // Runs 8, 4, 0, -4, -8 degrees from left to right. Positive angles turn counter-clockwise, so
    // the outer cards lean outward like a held fan.
    const float tilt = (2 - static_cast<float>(i)) * 4;
    Engine::Image* card = Engine::UI::NewImage(holder, "Card" + std::to_string(i), "card_back", At(x, 0, kCardW, kCardH));
    card->raycastTarget = false;
    card->preserveAspect = true;
    card->gameObject()->transform.localEulerAngles = {0, 0, tilt};
    // The index in bonusCards is the card's place from the left, the same number as in its object
    // name.
    feature->bonusCards.emplace_back(card);
  }
  // The pile the cards spread from is the first picture's place: it starts at the left, like a dealer's shoe.
  feature->bonusCardDeckPosition =
      Engine::UI::NewRect(holder, "Deck", At(-3 * (kCardW + 14) - 40, -20, kCardW, kCardH))->gameObject();
  // Index n stands for n + 3 extra cards: bonusWinInfos[0] is the message for three and [2] the
  // one for five. A new count has to keep this offset.
  const char* infos[] = {"3 EXTRA CARDS IN EVERY DECK!", "4 EXTRA CARDS IN EVERY DECK!", "5 EXTRA CARDS IN EVERY DECK!"};
  for (int n = 0; n < 3; ++n) {
    Engine::Text* info = Engine::UI::NewText(holder, "Info" + std::to_string(n + 3), infos[n],
                                             At(Anchor::Bottom, 0, 18, 640, 34), Bold(26, kGold));
    info->raycastTarget = false;
    // All three messages lie on the same spot, so they start inactive and no more than one should
    // be shown at once.
    info->gameObject()->SetActive(false);
    feature->bonusWinInfos.emplace_back(info->gameObject());
  }
  // Hangs from the canvas, not from the cards' holder, so switching the holder on or off leaves
  // the nag as it is.
  Engine::Text* nag = Engine::UI::NewText(parts.canvas, "BonusNag", "BET 5 + 2 FOR EXTRA CARDS",
                                          At(cx - 60, -18, 520, 26), Bold(18, kGold));
  nag->raycastTarget = false;
  feature->betNag = nag->gameObject();
}

// ---- prompts -------------------------------------------------------------------------------------------------------

void AddPrompts(const TableParts& parts) {
  auto* screen = dynamic_cast<WendrakPlayScreen*>(parts.screen);
  // Leaves before anything is built: without this screen type nothing would hold the nag or the
  // win text.
  if (screen == nullptr) return;
  const Engine::Rect area = Table::HandsArea(true);
  Engine::Image* nag = Engine::UI::NewImage(parts.canvas, "BetNag", "ui_button_red",
                                            At(area.xMax() - 130, area.yMin() + 26, 230, 40));
  nag->raycastTarget = false;
  // 21 is three hands at 5 + 2 coins, one credit a coin. The screen receives this text object
  // below and can rewrite it for other stakes.
  Engine::Text* text = Engine::UI::NewText(nag->gameObject(), "Text", "Play 21 CREDITS", Engine::UI::Fill(4, 2, 4, 2), Bold(17));
  text->raycastTarget = false;
  nag->gameObject()->SetActive(false);
  screen->handBetNag = nag->gameObject();
  screen->handBetNagText = text;
  // The round's win ends left of hand 0's result banner, in the banner's band: centred under the hand's first
  // card, "WIN 25" ran into the banner's "2 Pair".
  constexpr float kWinWidth = 200, kWinGap = 10;
  // The place used when hand 0 or its banner can't be found; otherwise both values are replaced
  // below.
  float right = area.xMin() + 210, y = area.yMin() + 26;
  if (GameObject* hand = parts.canvas->Find("Hands/Hand0"))
    if (GameObject* banner = hand->Find("Banner")) {
      const Engine::RectTransform& at = Engine::RectTransform::On(*hand);
      const Engine::RectTransform& plate = Engine::RectTransform::On(*banner);
      // The banner's position is relative to its hand, so the two are added, then half the
      // banner's width and the gap come off. With a hand at -200 and a banner at 50 that is 180
      // wide, the right edge is -200 + 50 - 90 - 10 = -250.
      right = at.anchoredPosition().x + plate.anchoredPosition().x - plate.sizeDelta.x / 2 - kWinGap;
      y = at.anchoredPosition().y + plate.anchoredPosition().y;
    }
  // At takes the centre, so half the width is subtracted to put the text's right edge exactly on
  // `right`: for -250 the centre is -350.
  Engine::Text* win = Engine::UI::NewText(parts.canvas, "PersistentWin", "WIN", At(right - kWinWidth / 2, y, kWinWidth, 34),
                                          Bold(22, kGold));
  // Keeps the last digit beside the banner; a longer amount grows to the left, away from it.
  win->alignment = Engine::TextAnchor::MiddleRight;
  win->raycastTarget = false;
  screen->persistentWinText = win;
}

// ---- pays window -----------------------------------------------------------------------------------------------

void DressSeePays(const TableParts& parts) {
  auto* seePays = dynamic_cast<WendrakSeePays*>(parts.seePays);
  // A missing component, window or panel each ends in a null panel, so the single test below
  // covers them all, and seePays is known to be set after it.
  GameObject* window = seePays != nullptr ? seePays->window.Get() : nullptr;
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  // The three lines share one position under the panel and start hidden; whoever shows one has to
  // keep the other two off.
  const auto info = [&](const char* name, const char* text) {
    Engine::Text* t = Engine::UI::NewText(panel, name, text, At(Anchor::Bottom, 0, 58, 760, 26),
                                          {.size = 15, .color = kGold, .style = Engine::FontStyle::Italic});
    t->raycastTarget = false;
    t->gameObject()->SetActive(false);
    return t->gameObject();
  };
  seePays->defaultBonusInfo = info("BonusInfo", "Bet 5 + 2: near-wins add five extra cards to every deck for the draw.");
  seePays->deucesBonusInfo = info("DeucesInfo", "Bet 5 + 2: two or more deuces add four extra deuces to every deck.");
  seePays->tdbBonusInfo = info("TdbInfo", "Bet 5 + 2: quads add five extra cards, trips three, to every deck.");
}

// Turns every table under "Paytables" into its bonus version. It reads each table's family, so
// that must be set before this runs.
void DressPaytables(const TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<CustomPaytable>();
    if (paytable == nullptr) continue;
    paytable->useBonusFamily = true;
    // The bonus family is the table's own family: the game and its standard rows stay the same,
    // and the difference lies in customValues alone.
    paytable->bonusFamily = paytable->family;
    paytable->useCustomValues = true;
    paytable->overrideType = Paytable::PaytableType::Bonus;
    // The same function sizes the pays panel in WendrakTableDesign, so the rows paid and the rows
    // there is room for come from one source.
    paytable->customValues = WendrakBonusRows(paytable->family);
  }
}

// A single page. The adjacent literals join into one string, so each piece must end in its own
// space or line break.
std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"EXTRA CARDS",
           "Bet 5 + 2 coins a hand (BET MAX) and a dealt hand close to a big win stacks the decks: a four of a kind "
           "adds five cards of its rank, a full house or three of a kind five copies of the missing card (three in "
           "Triple Double Bonus), a 9 to K straight flush five aces of its suit, four to a royal five copies of the "
           "missing royal card, and in Deuces Wild two or more deuces add four more deuces.\n\nThe extra cards stay "
           "in every hand's deck for the draw only, and make the bonus hands at the top possible: five aces, five "
           "of a kind, the baby royal and five deuces."}};
}

}  // namespace

// Takes a copy of the family's standard rows, builds the game's rows in a second list and inserts
// that list after the first standard row. The shared standard table is not changed.
std::vector<PaytableValue> WendrakBonusRows(GameFamily family) {
  std::vector<PaytableValue> rows;
  // With no standard table the list stays empty and the result holds the game's own rows alone.
  if (const PaytableRows standard = PaytableValues::GetPaytable(family)) rows = *standard;
  std::vector<PaytableValue> own;
  const auto add = [&own](const BonusPay& pay) {
    PaytableValue row(pay.category, -1, pay.credits);
    row.maxBonusOnBonusBetOnly = true;
    own.push_back(row);
  };
  if (IsDeuces(family)) {
    for (const BonusPay& pay : kDeucesPays) add(pay);
  } else {
    const bool jacks = PokerFamilies::GetGameType(family) == GameType::Jacks;
    // Spans give both branches one type whatever the lengths of the arrays, so either list can
    // grow without the other.
    for (const BonusPay& pay : jacks ? std::span<const BonusPay>(kJacksOwnPays) : std::span<const BonusPay>(kOwnPays)) add(pay);
  }
  // An empty list has no first row to step over, hence the offset of 0. A standard table of 9 rows
  // becomes 13: row 0 as before, rows 1 to 4 the game's own, then the other 8. In a deuces game it
  // becomes 11.
  rows.insert(rows.begin() + (rows.empty() ? 0 : 1), own.begin(), own.end());
  return rows;
}

// Fills in the data and the factories the table builder works from; no scene object is made until
// the builder calls them.
TableDesign WendrakTableDesign() {
  TableDesign design;
  design.game = Common::Core::Game::Wendrak;
  design.title = "WENDRAK POKER";
  design.hands = kHands;
  // Deuces Wild is not full pay: without the bonus coins it would return 100.76%.
  design.paytables = {F::F0SF0, F::F4SF0, F::F7SF0, F::F9SF1};
  // The pays panel shows the bonus rows above each standard table: it has room for the longest.
  for (const GameFamily family : design.paytables)
    design.paysPanelRows = std::max(design.paysPanelRows, static_cast<int>(WendrakBonusRows(family).size()));
  // The main bet only. The two bonus coins are set on the betting system below and are not part of
  // this maximum.
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysHeading = "WENDRAK";
  design.scrollingSeePays = true;
  design.seePaysRows = 16;
  design.featureHelpPages = FeaturePages();
  design.kinds.controller = Table::Adds<WendrakGameStateController>();
  design.kinds.evaluator = Table::Adds<WendrakEvalManager>();
  // A lambda instead of Table::Adds, because the bonus bet has to be set on the new component.
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ComplexBetHandBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    return bets;
  };
  design.kinds.dealer = Table::Adds<WendrakDealingSystem>();
  design.kinds.hand = Table::Adds<WendrakHand>();
  design.kinds.handView = Table::Adds<WendrakHandInterface>();
  // The paytable, pays window and screen types chosen here are the ones the dressing functions
  // look for. With another type those functions skip their work without an error.
  design.kinds.paytable = Table::Adds<CustomPaytable>();
  design.kinds.seePays = Table::Adds<WendrakSeePays>();
  design.kinds.screen = Table::Adds<WendrakPlayScreen>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<WendrakAudio>();
    // The bonus clips and the win clips get a source each, so the two groups can be played and
    // stopped separately.
    audio->bonusSource = game.AddComponent<Engine::AudioSource>();
    audio->spreadBonusCards = Engine::AudioClip::Named("wendrak_spread");
    audio->dealBonusCard = Engine::AudioClip::Named("wendrak_deal_card");
    audio->flipBonusCardBack = Engine::AudioClip::Named("wendrak_flip_card");
    audio->returnBonusToDeck = Engine::AudioClip::Named("wendrak_return_deck");
    audio->bonusWin = Engine::AudioClip::Named("wendrak_bonus_win");
    // The category wins and the lose clip on the win source, one clip a slot (slot 7 is not used).
    audio->winSource = game.AddComponent<Engine::AudioSource>();
    // Sized before the loop, which writes by index. The skipped slot keeps its default, so the
    // later slots stay at their own numbers.
    audio->categorySounds.resize(Ombrisk::OmbriskAudioManager::kCategorySlots);
    for (int slot = 0; slot < Ombrisk::OmbriskAudioManager::kCategorySlots; ++slot) {
      if (slot != 7) audio->categorySounds[static_cast<size_t>(slot)] = Engine::AudioClip::Named("wendrak_win_" + std::to_string(slot));
    }
    audio->loseSound = Engine::AudioClip::Named("wendrak_lose");
    return audio;
  };
  // Works on the finished table: it finds objects by path and casts the built parts, so it can't
  // run before they exist.
  design.finish = [](const TableParts& parts) {
    DressPaytables(parts);
    AddBonusRows(parts);
    AddBonusCards(parts);
    AddPrompts(parts);
    DressSeePays(parts);
    // Has to follow AddBonusRows, which creates the object looked up here.
    if (auto* screen = dynamic_cast<WendrakPlayScreen*>(parts.screen)) screen->bonusRows = parts.canvas->Find("BonusRows");
  };
  return design;
}

// Makes a fresh design on each call, so scenes built one after another share no design state.
void BuildWendrakRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, WendrakTableDesign()); }

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() { Engine::Addressables::RegisterScene(kWendrakRoot, BuildWendrakRoot); }

}  // namespace Poker::Wendrak
