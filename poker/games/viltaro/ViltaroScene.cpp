// Viltaro Poker's table: five hands of Jacks or Better; the bonus banner over hand 0, the bet nag above the bar,
// five pay guides at the right (the five of a kind's among them) and the split forcing buttons on the pick board.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/HandGuides.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/pollandy/CardFeatureScene.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/viltaro/ViltaroAudioManager.h"
#include "poker/games/viltaro/ViltaroBettingSystem.h"
#include "poker/games/viltaro/ViltaroBonus.h"
#include "poker/games/viltaro/ViltaroDealingSystem.h"
#include "poker/games/viltaro/ViltaroEvalManager.h"
#include "poker/games/viltaro/ViltaroHand.h"
#include "poker/games/viltaro/ViltaroHandGuideBehaviour.h"
#include "poker/games/viltaro/ViltaroNoSplitHandInterface.h"
#include "poker/games/viltaro/ViltaroPickScreenInterfaceBehaviour.h"
#include "poker/games/viltaro/ViltaroPlayScreen.h"
#include "poker/games/viltaro/ViltaroScenes.h"
#include "poker/games/viltaro/ViltaroSeePaysTable.h"

namespace Poker::Viltaro {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Pollandy::Bold;
using R = HandResultType;

// ---- designer values
constexpr int kHands = 5;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 5;  // the 5 + 5 bet that brings the split
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(215, 255, 225);
constexpr Color kSplitFrame = Color::FromBytes(80, 230, 255);
constexpr Color kSplitBacking = Color::FromBytes(10, 60, 40);
// The split rule of every paytable: r from 0..7, 0 to 4 split on the deal: five bonus rounds in eight split hand 0's
// card on every hand, the rest give each copy a secret card of its own to draw. The split on the deal is worth the
// more, and the share sets the full bet's return: half gave 85-93% at Bet Max with good play, three in four 104-107%,
// five in eight about 96%.
constexpr int kSplitOnDealMax = 4, kSplitRangeMax = 7;
// Five of a kind, which only a split makes in Jacks or Better: read before the four of a kind it contains, and
// paid at the 5 + 5 bet above the royal's 4000.
constexpr R kBonusCategory = R::FiveK;
constexpr int kBonusCategoryPosition = 1;
constexpr int kFiveOfAKindPay = 5000;
// The pay guides at the right, top to bottom; the first is the bonus category's.
constexpr R kGuides[] = {kBonusCategory, R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse};
constexpr const char* kGuideNames[] = {"5 OF A KIND", "ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE"};

// Canvas pixels, y up. The copies shrink towards their bet chips' edge so the guides fit at their right; the
// bonus banner and the bet nag share the row between the copies and hand 0's held marks. The frame's column lies
// under the pays panel, so nothing of the game's own stands there.
constexpr float kCopiesLeft = -180, kCopiesShrink = 0.8f;
constexpr float kSignRowY = 12, kSignRowHeight = 30;
// The guides' names and pays at the least readable type, condensed: "STRAIGHT FLUSH" and "4000" share a row of
// the panel, which reaches from the copies' right edge to the screen's.
constexpr float kGuidesWidth = 194;
constexpr int kGuideType = 15;

Table::HandPlace PlaceOf(int hand, int hands) {
  Table::HandPlace place = Table::DefaultHandPlace(hand, hands);
  if (hand == 0) return place;
  place.x = kCopiesLeft + (place.x - kCopiesLeft) * kCopiesShrink;
  place.cardHeight *= kCopiesShrink;
  return place;
}

// Hand 0's left and right edges, where the sign row runs.
std::pair<float, float> MainSpan() {
  const Table::HandPlace main = Table::DefaultHandPlace(0, kHands);
  const float half = 2.5f * main.cardHeight * 150.0f / 210.0f * 1.08f;
  return {main.x - half, main.x + half};
}

// ---- the sounds

void Clips(ViltaroAudioManager& audio, GameObject& game) { Pollandy::WinClips(audio, game, "viltaro"); }

// ---- every hand's split frame and result indicator

void SplitParts(Hand& hand, ViltaroBonus* bonus) {
  if (auto* split = dynamic_cast<ViltaroHand*>(&hand)) split->bonusManager = bonus;
  auto* view = dynamic_cast<ViltaroNoSplitHandInterface*>(hand.GetInterface());
  GameObject* object = hand.gameObject();
  GameObject* card0 = object->Find("Card0");
  if (view == nullptr || card0 == nullptr) return;
  // A felt-dark backing in the split frame keeps the slot's card back from showing round the two small cards.
  Engine::Image* frame = Engine::UI::NewImage(object, "SplitFrame", "ui_round", At(0, 0, 10, 10), kSplitBacking);
  frame->raycastTarget = false;
  Engine::UI::NewImage(frame->gameObject(), "Rim", "ui_frame", Engine::UI::Fill(), kSplitFrame)->raycastTarget = false;
  frame->gameObject()->SetActive(false);
  view->viltaroFrame = frame;
  // The banner's own picture gives way to the indicator behind its texts, which takes the result's colour.
  if (GameObject* banner = object->Find("Banner")) {
    Pollandy::SeeThroughBanner(banner);
    Engine::Image* indicator = Engine::UI::NewImage(banner, "Indicator", "ui_pill", Engine::UI::Fill(), Color::white());
    indicator->raycastTarget = false;
    indicator->gameObject()->SetSiblingIndex(0);
    view->HandIndicators.emplace_back(indicator);
  }
}

// ---- the bonus banners and the bet nag

ViltaroBonus* BonusSigns(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  GameObject* feature = Engine::UI::NewRect(canvas, "Viltaro", Engine::UI::Fill())->gameObject();
  if (GameObject* hands = canvas->Find("Hands")) feature->SetSiblingIndex(hands->GetSiblingIndex());
  const auto [left, right] = MainSpan();
  const float width = (right - left) * 0.66f;
  const Engine::UI::Place strip = At(left + width / 2, kSignRowY, width, kSignRowHeight);
  Engine::Image* on = Engine::UI::NewImage(feature, "BannerOn", "ui_pill", strip, Color::FromBytes(0, 110, 130, 235));
  Engine::UI::NewText(on->gameObject(), "Text", "SPLIT CARD ON: ONE CARD SPLITS IN TWO", Engine::UI::Fill(), Bold(16, kGold));
  Engine::Image* off = Engine::UI::NewImage(feature, "BannerOff", "ui_pill", strip, Color(0, 0, 0, 0.5f));
  Engine::UI::NewText(off->gameObject(), "Text", "BET 5 + 5 PER HAND FOR THE SPLIT CARD", Engine::UI::Fill(),
                      Bold(16, Color::white()));
  for (Engine::Image* image : {on, off}) image->raycastTarget = false;
  on->gameObject()->SetActive(false);

  auto* bonus = parts.game->AddComponent<ViltaroBonus>();
  bonus->bannerBonusActive = on;
  bonus->bannerBonusInactive = off;
  bonus->insertBonusCategory = true;
  bonus->bonusCategory = kBonusCategory;
  bonus->bonusCategoryPosition = kBonusCategoryPosition;
  if (auto* dealer = dynamic_cast<ViltaroDealingSystem*>(parts.dealer)) {
    bonus->dealingSystem = dealer;
    dealer->bonusManager = bonus;
  }
  return bonus;
}

void BetNag(ViltaroPlayScreen& screen, GameObject* canvas) {
  const auto [left, right] = MainSpan();
  const float width = (right - left) * 0.32f;
  Engine::Image* nag = Engine::UI::NewImage(canvas, "BetNag", "ui_pill", At(right - width / 2, kSignRowY, width, kSignRowHeight),
                                            Color::FromBytes(150, 20, 20, 230));
  nag->raycastTarget = false;
  Engine::Text* text = Engine::UI::NewText(nag->gameObject(), "Text", "", Engine::UI::Fill(), Bold(18, kGold));
  text->raycastTarget = false;
  screen.betNag = nag->gameObject();
  screen.betNagText = text;
}

// ---- the credits' digit pictures, left to right from the meter's left edge

constexpr float kDigitWidth = 18, kDigitHeight = 40;

void DigitMeter(ViltaroPlayScreen& screen, GameObject* bar) {
  Pollandy::DigitPictures(screen, bar, kGold, kDigitWidth, kDigitHeight);
  screen.UseSpritesForNumbers = true;
  if (screen.textCredit) screen.textCredit->gameObject()->SetActive(false);
  // The first digit stands a digit and a half right of the image's centre: the image is a point at the meter's
  // left edge.
  Engine::Image* credits = Engine::UI::NewImage(bar, "CreditDigits", "ui_white", At(Anchor::Left, 20, -14, 1, 44), Color(0, 0, 0, 0));
  credits->raycastTarget = false;
  screen.creditsImage = credits;
  GameObject* meter = bar->Find("WinMeter");
  if (meter == nullptr) return;
  // The win's digits under the meter's caption, the last one inside its right edge; they show while a win does.
  Engine::Image* digits = Engine::UI::NewImage(meter, "WinDigits", "ui_white", At(0, -14, 1, 1), Color(0, 0, 0, 0));
  digits->raycastTarget = false;
  screen.winImage = digits;
  screen.winLabelObject = digits->gameObject();
  screen.winNumberShift = 55 - 1.2f * kDigitWidth * static_cast<float>(PlayScreenInterfaceBehaviour::kWinPlaces);
}

// ---- the pay guides

// A guide's text is dark on a light category colour and white on a dark one.
Color TextOn(Color background) {
  const float light = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
  return light > 0.55f ? Color::FromBytes(20, 20, 30) : Color::white();
}

void Guides(GameObject* canvas) {
  constexpr float kRow = 28;
  Engine::Image* panel = Engine::UI::NewImage(canvas, "Guides", "ui_panel",
                                              At(Anchor::TopRight, -4, -66, kGuidesWidth, 12 + kRow * (std::size(kGuides) + 1)));
  panel->raycastTarget = false;
  GameObject* p = panel->gameObject();
  auto* guides = p->AddComponent<HandGuidesInterfaceBehaviour>();
  float top = 6;
  for (size_t i = 0; i < std::size(kGuides); ++i) {
    // The bonus row is two lines tall: its pay ("At Max Bet Only" below the full bet) on the line under its name.
    const bool bonusRow = i == 0;
    const float height = bonusRow ? 2 * kRow : kRow;
    const Color text = TextOn(IndicatorColor::GetColor(kGuides[i]));
    Engine::Image* row = Engine::UI::NewImage(p, bonusRow ? std::string("Bonus") : std::string(kGuideNames[i]), "ui_pill",
                                              At(Anchor::StretchTop, 0, -top, -12, height - 4), Color::white());
    top += height;
    row->raycastTarget = false;
    const float line = (height - 4) / 2;
    Engine::Text* name = Engine::UI::NewText(row->gameObject(), "Name", kGuideNames[i],
                                             bonusRow ? Engine::UI::Fill(14, line, 14, 0) : Engine::UI::Fill(7, 0, 9, 0),
                                             {.size = kGuideType, .color = text, .align = Engine::TextAnchor::MiddleLeft,
                                              .style = Engine::FontStyle::Bold});
    name->font = "DejaVuSansCondensed";
    name->raycastTarget = false;
    Engine::Text* pay = Engine::UI::NewText(row->gameObject(), "Pay", "",
                                            bonusRow ? Engine::UI::Fill(14, 0, 14, line) : Engine::UI::Fill(100, 0, 9, 0),
                                            {.size = kGuideType, .color = text, .align = Engine::TextAnchor::MiddleRight,
                                             .style = Engine::FontStyle::Bold});
    pay->font = "DejaVuSansCondensed";
    pay->raycastTarget = false;
    auto* guide = row->gameObject()->AddComponent<ViltaroHandGuideBehaviour>();
    guide->Hand = kGuides[i];
    guide->isBonusCategory = bonusRow;
    guide->equalBG = row->gameObject();
    guide->equalLabel = pay;
    guides->HandGuides.emplace_back(guide);
  }
}

// ---- the pays window's coin headings

void SeePaysParts(ViltaroSeePaysTable& table) {
  GameObject* window = table.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  Pollandy::CoinHeadings(table, panel, "5 + 5");
}

// ---- the paytables: the five of a kind row and the split rule on each

void Paytables(GameObject* canvas) {
  Table::DressPaytables<CustomPaytable>(canvas, [](GameObject& object, CustomPaytable& paytable) {
    paytable.useCustomValues = true;
    paytable.customValues = ViltaroRows(paytable.family);
    auto* rule = object.AddComponent<ViltaroPaytableData>();
    rule->splitOnDealMax = kSplitOnDealMax;
    rule->splitRangeMax = kSplitRangeMax;
  });
}

// ---- the staff's forcing buttons on the pick board

void ForcingButtons(ViltaroPickScreenInterfaceBehaviour& pick) {
  GameObject* board = pick.pickScreenPanel.Get();
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  const Engine::UI::TextStyle label = Bold(20);
  pick.useViltaroButton = Engine::UI::NewButton(band, "UseViltaro", "ui_button_blue", "Use Viltaro: False", At(-300, 0, 260, 56), {}, label);
  pick.viltaroValueButton = Engine::UI::NewButton(band, "ViltaroOffset", "ui_button_blue", "Viltaro Offset: 0", At(0, 0, 260, 56), {}, label);
  pick.viltaroIndexButton = Engine::UI::NewButton(band, "ViltaroIndex", "ui_button_blue", "Viltaro: 1", At(300, 0, 260, 56), {}, label);
  if (GameObject* rows = board->Find("Rows")) pick.placementArea = rows;
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"THE SPLIT CARD",
           "Bet 5 + 5 on every hand (BET MAX, or BET ONE past five) and one card of every round splits in two: the "
           "card and a second card of its suit one value below, the same or one above it (an Ace splits to a King, a "
           "King to an Ace). The split shows in its slot as two small cards, and a split hand is paid on the best five "
           "of its six cards. A split on the deal comes in every hand and stays if you hold it; a split on the draw "
           "comes to a hand that draws its secret card. Only a split makes FIVE OF A KIND, which pays 5000 at 5 + 5."}};
}

}  // namespace

std::vector<PaytableValue> ViltaroRows(GameFamily family) {
  std::vector<PaytableValue> rows;
  if (const PaytableRows standard = PaytableValues::GetPaytable(family)) rows = *standard;
  const auto at = rows.begin() + std::min<std::ptrdiff_t>(kBonusCategoryPosition, static_cast<std::ptrdiff_t>(rows.size()));
  // No pay below the maximum bet: the coin columns read "-" and the 5 + 5 bet pays the flat amount.
  rows.insert(at, PaytableValue(kBonusCategory, -1, kFiveOfAKindPay));
  return rows;
}

Table::TableDesign ViltaroTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Viltaro;
  design.title = "VILTARO POKER";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.speedLevels = 4;
  design.place = PlaceOf;
  design.paysPanelRows = static_cast<int>(ViltaroRows(design.paytables.front()).size());  // the five of a kind too
  design.featureHelpPages = FeaturePages();
  design.kinds.evaluator = Table::Adds<ViltaroEvalManager>();
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ViltaroBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // Every pay but the five of a kind's is the bet's without the bonus.
    bets->IgnoreBonusInPayTables = true;
    // One total on the bar ("BET 50"): the bonus banner tells the bonus is on.
    bets->bDisplayTotalBetSeparately = false;
    return bets;
  };
  design.kinds.panel = Table::Adds<ViltaroBettingSystemInterface>();
  design.kinds.dealer = Table::Adds<ViltaroDealingSystem>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<ViltaroAudioManager>();
    Clips(*audio, game);
    return audio;
  };
  design.kinds.hand = Table::Adds<ViltaroHand>();
  design.kinds.handView = Table::Adds<ViltaroNoSplitHandInterface>();
  design.kinds.paytable = Table::Adds<CustomPaytable>();
  design.kinds.screen = Table::Adds<ViltaroPlayScreen>();
  design.kinds.pickScreen = Table::Adds<ViltaroPickScreenInterfaceBehaviour>();
  design.scrollingSeePays = true;
  design.kinds.seePays = Table::Adds<ViltaroSeePaysTable>();
  design.finish = [](const Table::TableParts& parts) {
    Paytables(parts.canvas);
    ViltaroBonus* bonus = BonusSigns(parts);
    for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
      if (hand) SplitParts(*hand, bonus);
    }
    Guides(parts.canvas);
    if (auto* screen = dynamic_cast<ViltaroPlayScreen*>(parts.screen)) {
      BetNag(*screen, parts.canvas);
      if (GameObject* bar = parts.canvas->Find("Bar")) DigitMeter(*screen, bar);
    }
    if (auto* table = dynamic_cast<ViltaroSeePaysTable*>(parts.seePays)) SeePaysParts(*table);
    if (auto* pick = parts.game->GetComponent<ViltaroPickScreenInterfaceBehaviour>()) ForcingButtons(*pick);
  };
  return design;
}

void BuildViltaroRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, ViltaroTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kViltaroRoot, BuildViltaroRoot); }

}  // namespace Poker::Viltaro
