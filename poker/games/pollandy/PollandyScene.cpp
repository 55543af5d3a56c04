// Pollandy Card Poker's table: three hands of Jacks or Better, each with a sixth slot right of its five cards that
// the bonus bet (Bet 5 + 5) fills after the draw; the bonus banner between hand 0 and the copies, the backdrop
// lit while the bonus is on.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/pollandy/CardFeatureScene.h"
#include "poker/games/pollandy/CrossFadeOut.h"
#include "poker/games/pollandy/PollandyAudioManager.h"
#include "poker/games/pollandy/PollandyBettingSystem.h"
#include "poker/games/pollandy/HandGuidesPollandy.h"
#include "poker/games/pollandy/PollandyBettingSystemInterface.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyBonusSeePayTable.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"
#include "poker/games/pollandy/PollandyEvalManager.h"
#include "poker/games/pollandy/PollandyHand.h"
#include "poker/games/pollandy/PollandyHandGuideBehaviour.h"
#include "poker/games/pollandy/PollandyHandGuidesInterfaceBehaviour.h"
#include "poker/games/pollandy/PollandyHelpScreen.h"
#include "poker/games/pollandy/PollandyNoSplitHandInterface.h"
#include "poker/games/pollandy/PollandyPickScreen.h"
#include "poker/games/pollandy/PollandyPlayScreen.h"
#include "poker/games/pollandy/PollandyScenes.h"
#include "poker/games/pollandy/PollandySeePaysTable.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"

namespace Poker::Pollandy {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;

// ---- designer values
constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 5;  // the 5 + 5 bet that buys the sixth card
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(200, 235, 255);
// The result's three looks: a plain win, a win the sixth card composes, a six-card win.
constexpr Color kLooks[3] = {Color(0.05f, 0.08f, 0.16f, 0.88f), Color::FromBytes(0, 120, 112, 230),
                             Color::FromBytes(128, 40, 160, 235)};
constexpr Color kBorder = Color::FromBytes(255, 215, 90);

// The six-card rows at the 5 + 5 bet, as credits: each pays above the five-card hand it contains (three pairs hold
// two pair, a six-card flush a flush, a straight a straight), so the sixth card is worth its bet.
struct SixCardPay {
  R category;
  int credits;
};
// Priced for the player who holds for the sixth card (PollandyReturns): at the 5 + 5 bet that player gets 99.70,
// 97.84 and 96.30 % on 9/6, 9/5 and 8/5, about what the five-coin game returns. The pays lean on the hands the
// five-card strategy holds (pairs, two pair, trips: three pairs, two trips, four of a kind with a pair) rather
// than on the draws it gives up (a six-card flush or straight pays little over the five-card one), so the
// advice light, which holds by the five-card table, keeps within 2.4 points of that (97.36, 96.17, 94.60 %).
constexpr SixCardPay kSixCardPays[] = {
    {R::SixCards_RoyalFlush, 10000}, {R::SixCards_StraightFlush, 5000}, {R::SixCards_FourOfAKind_wPair, 1000},
    {R::SixCards_TwoThreeOfAKinds, 500}, {R::SixCards_ThreePairs, 140},  {R::SixCards_Flush, 40},
    {R::SixCards_Straight, 30},
};
// The guides' names of the six-card rows, in the order above.
constexpr const char* kSixCardGuideNames[] = {"6 CARD ROYAL", "6 CARD STR FLUSH", "4 KIND + PAIR", "TWO 3 OF A KIND",
                                              "3 PAIR",       "6 CARD FLUSH",     "6 CARD STRAIGHT"};

// The six-card pays at the stage's right edge, and the room it leaves right of the table's pays panel (whose right
// edge stands at x -185 of the 1280-wide stage), where the sixth card's banner is centred.
constexpr float kGuidesWidth = 168, kGuidesMargin = 8;
constexpr float kGuidesLeft = 640 - kGuidesMargin - kGuidesWidth, kPaysPanelRight = -185, kBannerWidth = 600;

// Where the hands stand: hand 0 low, the two copies above it; each centred on its six cards.
constexpr float kCardAspect = 150.0f / 210.0f;
constexpr float kCardGap = 1.08f;
Table::HandPlace PlaceOf(int hand, int) {
  const float height = hand == 0 ? 150.0f : 112.0f;
  const float step = height * kCardAspect * kCardGap;
  // Of the six cards, right of the pays panel; the copies leave the guides' column at the right.
  const float centre = hand == 0 ? 236.0f : 196.0f;
  const float y = hand == 0 ? -133.0f : hand == 1 ? 91.0f : 226.0f;
  return {centre - step / 2, y, height};
}

void Clips(PollandyAudioManager& audio, GameObject& game) {
  WinClips(audio, game, "pollandy");
  for (int i = 0; i < 7; ++i) audio.bonusCategorySounds.push_back(RegisteredClip("pollandy_six_win_" + std::to_string(i), 1.2f));
  audio.jamDrawSound = RegisteredClip("pollandy_jam", 0.8f);
  for (int i = 1; i <= 6; ++i) audio.betSounds.push_back(RegisteredClip("pollandy_bet_" + std::to_string(i), 0.25f));
  audio.jamDrawSource = game.AddComponent<Engine::AudioSource>();
}

// ---- the sixth slot, the looks and the border of every hand

void SixthSlot(Hand& hand) {
  GameObject* object = hand.gameObject();
  auto* view = dynamic_cast<PollandyNoSplitHandInterface*>(hand.GetInterface());
  GameObject* card4 = object->Find("Card4");
  GameObject* card3 = object->Find("Card3");
  if (view == nullptr || card4 == nullptr || card3 == nullptr) return;
  const Engine::RectTransform& last = Engine::RectTransform::On(*card4);
  const float step = last.anchoredPosition().x - Engine::RectTransform::On(*card3).anchoredPosition().x;
  const Engine::Vector2 size = last.sizeDelta;
  const float x = last.anchoredPosition().x + step;
  Engine::Image* frame = Engine::UI::NewImage(object, "SixthFrame", "ui_frame", At(x, 0, size.x + 10, size.y + 10), kGold);
  frame->raycastTarget = false;
  view->sixthCardFrame = frame;
  view->sixthCardButton = Engine::UI::NewButton(object, "Card5", "card_back", "", At(x, 0, size.x, size.y));
  // The border spans all six cards.
  const float left = -2 * step - size.x / 2, right = x + size.x / 2;
  GameObject* border = Engine::UI::NewImage(object, "WinBorder", "ui_frame",
                                            At((left + right) / 2, 0, right - left + 20, size.y + 20), kBorder)
                           ->gameObject();
  border->GetComponent<Engine::Image>()->raycastTarget = false;
  // Behind the hand's cards and marks: its rim runs through the HELD marks over the cards.
  border->SetAsFirstSibling();
  border->SetActive(false);
  view->winBorder = border;
  // The banner centred under the six, its own picture giving way to the three looks behind its texts.
  if (GameObject* banner = object->Find("Banner")) {
    // Over the sixth slot too (its card is laid just after its button), or the win at the banner's right end lies
    // under the sixth card.
    banner->SetSiblingIndex(view->sixthCardButton->gameObject()->GetSiblingIndex() + 1);
    Engine::RectTransform& rect = Engine::RectTransform::On(*banner);
    Engine::Vector2 at = rect.anchoredPosition();
    at.x += step / 2;
    rect.SetAnchoredPosition(at);
    SeeThroughBanner(banner);
    for (int look = 2; look >= 0; --look) {
      Engine::Image* image = Engine::UI::NewImage(banner, "Look" + std::to_string(look), "ui_pill", Engine::UI::Fill(),
                                                  kLooks[look]);
      image->raycastTarget = false;
      image->gameObject()->SetSiblingIndex(0);
    }
    for (int look = 0; look < 3; ++look) {
      view->HandIndicators.emplace_back(banner->Find("Look" + std::to_string(look))->GetComponent<Engine::Image>());
    }
  }
}

// ---- the bonus banners and backgrounds

PollandyBonus* BonusSigns(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  GameObject* backdrop = Engine::UI::NewRect(canvas, "Backdrop", Engine::UI::Fill())->gameObject();
  backdrop->SetSiblingIndex(1);  // just over the felt
  Engine::Image* dimmed = Engine::UI::NewImage(backdrop, "Dimmed", "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0.22f));
  Engine::Image* lit = Engine::UI::NewImage(backdrop, "Lit", "ui_white", Engine::UI::Fill(), Color(1, 0.84f, 0.35f, 0.14f));
  for (Engine::Image* image : {dimmed, lit}) {
    image->raycastTarget = false;
    image->gameObject()->AddComponent<CrossFadeOut>();
  }
  lit->gameObject()->SetActive(false);

  GameObject* feature = Engine::UI::NewRect(canvas, "Pollandy", Engine::UI::Fill())->gameObject();
  if (GameObject* hands = canvas->Find("Hands")) feature->SetSiblingIndex(hands->GetSiblingIndex());
  // Centred in the room between the pays panel and the six-card pays, wide enough that the words stay clear of
  // its round ends: over the hand, it ran past its right end and under the six-card pays.
  const Engine::UI::Place strip = At((kPaysPanelRight + kGuidesLeft) / 2, -2, kBannerWidth, 36);
  Engine::Image* on = Engine::UI::NewImage(feature, "BannerOn", "ui_pill", strip, Color::FromBytes(128, 40, 160, 235));
  Engine::UI::NewText(on->gameObject(), "Text", "SIXTH CARD ON: EVERY HAND DRAWS A SIXTH CARD", Engine::UI::Fill(),
                      Bold(17, kGold));
  Engine::Image* off = Engine::UI::NewImage(feature, "BannerOff", "ui_pill", strip, Color(0, 0, 0, 0.5f));
  GameObject* legendRow = Engine::UI::NewRect(off->gameObject(), "Row", Engine::UI::Fill())->gameObject();
  Engine::Image* legend = Engine::UI::NewImage(legendRow, "Legend", "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0));
  Engine::UI::NewText(legend->gameObject(), "Text", "BET 5 + 5 PER HAND FOR THE SIXTH CARD", Engine::UI::Fill(),
                      Bold(17, Color::white()));
  for (Engine::Image* image : {on, off, legend}) image->raycastTarget = false;
  on->gameObject()->SetActive(false);

  auto* bonus = parts.game->AddComponent<PollandyBonus>();
  bonus->bannerBonusActive = on;
  bonus->bannerBonusInactive = off;
  bonus->dimmedBG = dimmed;
  bonus->bG = lit;
  return bonus;
}

// ---- the meters' digit pictures

constexpr float kDigitWidth = 18, kDigitHeight = 40;

// The credits and the win as digit pictures: the credits' seven right to left under their meter, the win's six on
// the win meter, whose object shows and hides with the win.
void DigitMeters(PollandyPlayScreen& screen, GameObject* bar) {
  DigitPictures(screen, bar, kGold, kDigitWidth, kDigitHeight);
  screen.UseSpritesForNumbers = true;
  if (screen.textCredit) screen.textCredit->gameObject()->SetActive(false);
  Engine::Image* credits = Engine::UI::NewImage(bar, "CreditDigits", "ui_white", At(Anchor::Left, 20, -14, 160, 44), Color(0, 0, 0, 0));
  credits->raycastTarget = false;
  screen.creditsImage = credits;
  screen.creditsNumberShift = 230 + 0.3f * kDigitWidth;  // the rightmost digit inside the meter's right edge
  if (GameObject* caption = bar->Find("CreditsCaption")) screen.creditsLabelObject = caption;
  GameObject* meter = bar->Find("WinMeter");
  if (meter == nullptr) return;
  screen.winLabelObject = meter;
  // The six digits lie from 3 to 9 digit widths right of the holder's origin, so it stands left of the meter.
  Engine::Image* digits = Engine::UI::NewImage(meter, "Digits", "ui_white", At(-112, -14, 1, 1), Color(0, 0, 0, 0));
  digits->raycastTarget = false;
  screen.winImage = digits;
  screen.winMoneySprites = digits->gameObject();
  meter->SetActive(false);
}

// ---- the six-card guides

void Guides(GameObject* canvas) {
  // Clear of the copies' sixth slots, the panel is too narrow for a name beside its pay at the least readable
  // type: each row is two lines, the name over its pay, and the panel reaches down beside the copies.
  constexpr float kRow = 38, kWidth = kGuidesWidth;
  constexpr int kType = 15;
  const Engine::UI::Place nameLine = Engine::UI::Fill(8, kRow / 2 - 1, 8, 0), payLine = Engine::UI::Fill(8, 0, 8, kRow / 2 - 1);
  Engine::Image* panel = Engine::UI::NewImage(canvas, "Guides", "ui_panel",
                                              At(Anchor::TopRight, -kGuidesMargin, -66, kWidth, 36 + kRow * std::size(kSixCardPays)));
  panel->raycastTarget = false;
  GameObject* p = panel->gameObject();
  Engine::UI::NewText(p, "Heading", "SIX CARD PAYS", At(Anchor::StretchTop, 0, -6, 0, 24), Bold(kType, kGold))->raycastTarget = false;
  auto* guides = p->AddComponent<PollandyHandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  auto* lists = p->AddComponent<HandGuidesPollandy>();
  for (size_t i = 0; i < std::size(kSixCardPays); ++i) {
    GameObject* row = Engine::UI::NewRect(p, "Row" + std::to_string(i),
                                          At(Anchor::StretchTop, 0, -32 - kRow * static_cast<float>(i), -12, kRow - 2))->gameObject();
    Engine::Image* glow = Engine::UI::NewImage(row, "Glow", "ui_pill", Engine::UI::Fill(), Color(1, 0.84f, 0.35f, 0.9f));
    glow->raycastTarget = false;
    Engine::Text* glowPay = Engine::UI::NewText(glow->gameObject(), "Pay", "", payLine,
                                                {.size = kType, .color = Color::FromBytes(70, 40, 0), .align = Engine::TextAnchor::MiddleRight,
                                                 .style = Engine::FontStyle::Bold});
    glowPay->raycastTarget = false;
    Engine::Text* glowName = Engine::UI::NewText(glow->gameObject(), "Name", kSixCardGuideNames[i], nameLine,
                                                 {.size = kType, .color = Color::FromBytes(70, 40, 0), .align = Engine::TextAnchor::MiddleLeft,
                                                  .style = Engine::FontStyle::Bold});
    glowName->font = "DejaVuSansCondensed";
    glowName->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    Engine::Text* name = Engine::UI::NewText(row, "Name", kSixCardGuideNames[i], nameLine,
                                             {.size = kType, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft});
    name->font = "DejaVuSansCondensed";
    name->raycastTarget = false;
    Engine::Text* pay = Engine::UI::NewText(row, "Pay", "", payLine,
                                            {.size = kType, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                             .style = Engine::FontStyle::Bold});
    pay->raycastTarget = false;
    glow->gameObject()->SetSiblingIndex(row->childCount() - 1);  // over the row's own texts
    auto* guide = row->AddComponent<PollandyHandGuideBehaviour>();
    guide->Hand = kSixCardPays[i].category;
    guide->equalLabel = pay;
    guide->glowBox = glow->gameObject();
    guides->HandGuides.emplace_back(guide);
    lists->guides.emplace_back(guide);
    lists->values.emplace_back(pay);
  }
}

// ---- the pays window: the six-card panel beside it, the bonus frame, the scrolling coin headings

void SeePaysParts(PollandySeePaysTable& table) {
  GameObject* window = table.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  constexpr float kShift = -200, kSixWidth = 380, kSixHeight = 560;
  ShiftPaysWindow(window, kShift);
  CoinHeadings(table, panel, "10");
  if (GameObject* frame = ColumnFrame(panel, 4, "BonusFrame", Color::FromBytes(255, 60, 60))) table.bonusRedColumn = frame;
  GameObject* six = OwnPaysPanel(window, kShift, kSixWidth, kSixHeight, "SixCardPays", "SixCardBacking", Color::FromBytes(19, 31, 51));
  Engine::UI::NewText(six, "Title", "<b>SIX CARD PAYS</b>", At(Anchor::Top, 0, -16, 340, 44), {.size = 28, .color = kGold});
  Engine::UI::NewText(six, "Bet", "Bet 5 + 5 per hand", At(Anchor::Top, 0, -58, 340, 30), {.size = 18, .color = Color::white()});
  auto* pays = table.gameObject()->AddComponent<PollandyBonusSeePayTable>();
  for (size_t i = 0; i < std::size(kSixCardPays); ++i) {
    const float y = 150 - 44 * static_cast<float>(i);
    pays->nameColumns.emplace_back(Engine::UI::NewText(six, "Name" + std::to_string(i), "", At(-40, y, 260, 40),
                                                       {.size = 20, .align = Engine::TextAnchor::MiddleLeft}));
    pays->payColumns.emplace_back(Engine::UI::NewText(six, "Pay" + std::to_string(i), "", At(130, y, 90, 40),
                                                      {.size = 20, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                                       .style = Engine::FontStyle::Bold}));
  }
}

// ---- the pick board's sixth slot (where the table carries the board)

void SixthPick(PollandyPickScreen& pick, GameObject* canvas) {
  pick.sixthCardOrvixOnly = true;
  GameObject* row = canvas->Find("PickBoard/Hand");
  GameObject* slot4 = row != nullptr ? row->Find("Slot4") : nullptr;
  GameObject* slot3 = row != nullptr ? row->Find("Slot3") : nullptr;
  if (slot4 == nullptr || slot3 == nullptr) return;
  const Engine::RectTransform& last = Engine::RectTransform::On(*slot4);
  const float step = last.anchoredPosition().x - Engine::RectTransform::On(*slot3).anchoredPosition().x;
  Engine::Image* sixth = Engine::UI::NewImage(row, "Slot5", pick.backSprite,
                                              At(last.anchoredPosition().x + step, last.anchoredPosition().y, last.sizeDelta.x,
                                                 last.sizeDelta.y));
  sixth->raycastTarget = false;
  pick.sixthHandCard = sixth;
  pick.handPositionX_NoSixth = row->transform.localPosition.x;
  pick.handPositionX_Sixth = row->transform.localPosition.x - step / 2;
  pick.DisableSixthCard();
}

// ---- the paytables' bonus lists

void BonusLists(GameObject* canvas) { UseBonusLists<CustomPaytable>(canvas, BonusRows); }

// ---- the help

std::vector<Common::Core::UI::HelpDesign::Page> HelpPages() {
  const std::string bets =
      Table::BetHelpText({BetControl::BetOne, BetControl::BetAllHands, BetControl::BetMax}, kHands);
  return {
      {"HOW TO PLAY",
       bets + "\n\nPress DEAL: the bottom hand is dealt and copied into the others. Touch the cards you want to keep, "
              "then press DRAW: every hand draws its own cards."},
      {"THE SIXTH CARD",
       "Bet 5 + 5 on every hand (BET MAX, or BET ONE past five) and every hand gets a sixth card after the draw. The "
       "hand is paid on the best of its five cards, the five with the sixth card in place of any one of them, or all "
       "six cards for the six-card pays: 3 Pair, Six Card Straight, Six Card Flush, Two 3 of a Kinds, 4 of a Kind "
       "with a Pair, Six Card Straight Flush and Six Card Royal Flush."},
      {"THE TRAINER",
       "In training play the light beside the cards rates your hold: green is the best hold, yellow close, red a "
       "costly one. A red hold is refused once so you can think again.", true}};
}

}  // namespace

std::vector<PaytableValue> BonusRows(GameFamily family) {
  std::vector<PaytableValue> rows;
  if (const PaytableRows standard = PaytableValues::GetPaytable(family)) rows = *standard;
  for (const SixCardPay& pay : kSixCardPays) rows.emplace_back(pay.category, pay.credits / kMaximumBet, -1);
  return rows;
}

Table::TableDesign PollandyTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Pollandy;
  design.title = "POLLANDY CARD POKER";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.speedLevels = 4;
  design.place = PlaceOf;
  design.helpPages = HelpPages();
  design.kinds.evaluator = Table::Adds<PollandyEvalManager>();
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<PollandyBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // The pays' column is the bet without the bonus; the bonus pays come from the bonus list.
    bets->IgnoreBonusInPayTables = true;
    bets->bDisplayTotalBetSeparately = true;
    return bets;
  };
  design.kinds.panel = Table::Adds<PollandyBettingSystemInterface>();
  design.kinds.dealer = Table::Adds<PollandyDealingSystem>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<PollandyAudioManager>();
    Clips(*audio, game);
    return audio;
  };
  design.kinds.hand = Table::Adds<PollandyHand>();
  design.kinds.handView = Table::Adds<PollandyNoSplitHandInterface>();
  design.kinds.paytable = Table::Adds<CustomPaytable>();
  design.kinds.help = Table::Adds<PollandyHelpScreen>();
  design.kinds.screen = Table::Adds<PollandyPlayScreen>();
  design.kinds.pickScreen = Table::Adds<PollandyPickScreen>();
  design.scrollingSeePays = true;
  design.kinds.seePays = Table::Adds<PollandySeePaysTable>();
  design.finish = [](const Table::TableParts& parts) {
    BonusLists(parts.canvas);
    for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
      if (hand) SixthSlot(*hand);
    }
    if (auto* dealer = dynamic_cast<PollandyDealingSystem*>(parts.dealer)) dealer->bonusManager = BonusSigns(parts);
    Guides(parts.canvas);
    if (auto* screen = dynamic_cast<PollandyPlayScreen*>(parts.screen)) {
      if (GameObject* bar = parts.canvas->Find("Bar")) DigitMeters(*screen, bar);
      // "Bet 15 + 15 Bonus" takes two lines of the bet meter, at a size that fits its width.
      if (Engine::Text* bet = screen->betLabel.Get()) {
        bet->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
        bet->resizeTextForBestFit = true;
        bet->resizeTextMinSize = 14;
        bet->resizeTextMaxSize = bet->fontSize;
      }
    }
    if (auto* table = dynamic_cast<PollandySeePaysTable*>(parts.seePays)) SeePaysParts(*table);
    if (auto* pick = parts.game->GetComponent<PollandyPickScreen>()) SixthPick(*pick, parts.canvas);
    GameObject* help = parts.canvas->Find("Help");
    if (auto* screen = help != nullptr ? help->GetComponent<PollandyHelpScreen>() : nullptr) {
      if (GameObject* text = help->Find("Page1/Text")) screen->helpParagraph = text->GetComponent<Engine::Text>();
    }
  };
  return design;
}

void BuildPollandyRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, PollandyTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kPollandyRoot, BuildPollandyRoot); }

}  // namespace Poker::Pollandy
