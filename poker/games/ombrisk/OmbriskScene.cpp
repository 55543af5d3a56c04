// Ombrisk Poker's table: the draw table with three hands on the colour game's split bet (5 a hand and a 5-credit
// bonus a hand), the guides at the left in place of the pays panel (the ordinary pays for the bet placed, the six
// colour bonuses under them), the bonus signs over the hands, the reminder to play the full bet and the colour
// pictures on the hands' result banners.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"
#include "poker/games/ombrisk/OmbriskBettingSystem.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuide.h"
#include "poker/games/ombrisk/OmbriskBonusHandGuideManager.h"
#include "poker/games/ombrisk/OmbriskDealingSystem.h"
#include "poker/games/ombrisk/OmbriskEvalManager.h"
#include "poker/games/ombrisk/GuideTableScene.h"
#include "poker/games/ombrisk/OmbriskGuideColours.h"
#include "poker/games/ombrisk/OmbriskHand.h"
#include "poker/games/ombrisk/OmbriskHandGuideBehaviour.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"
#include "poker/games/ombrisk/OmbriskHandInterface.h"
#include "poker/games/ombrisk/OmbriskPlayScreenInterface.h"
#include "poker/games/ombrisk/OmbriskScenes.h"
#include "poker/games/ombrisk/OmbriskSeePaysTable.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TrainerPanel.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace Poker::Ombrisk {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 40, 50);  // a red baize for the red-and-black game
// The ordinary guides on a cream card (their pays are blue, yellow over the dark highlight), the colour bonuses
// on a black band (their values yellow, coloured over the white highlight).
constexpr Color kGuideBack = Color::FromBytes(244, 238, 222, 245);
constexpr Color kGuideName = Color::FromBytes(40, 30, 30);
constexpr Color kGuideHighlight = Color::FromBytes(150, 20, 30);
constexpr Color kBonusBand = Color::FromBytes(15, 12, 18, 250);
constexpr Color kOverlay = Color(0, 0, 0, 0.45f);
// The guides stand where the draw table's pays panel would: the left column under the top bar.
constexpr float kTopBar = 56, kGuidesLeft = 16, kGuidesWidth = 440;
// The panel keeps the draw table's pays panel height, so the frame's column and the trainer start under it.
constexpr float kPanelHeight = 294;
constexpr float kHeading = 24, kRow = 18, kBonusHeading = 22, kBonusRow = 20;
constexpr int kGuideFont = 15, kBonusFont = 15;  // the least a 1024 x 768 screen reads
// The signs at the right of the copies (canvas pixels, y up, origin at the centre).
constexpr float kSignX = 554, kSignTop = 250, kSignWidth = 132, kSignHeight = 58, kSignGap = 10;

// The bonus guides, two a row: black at the left, red at the right.
struct BonusGuideDesign {
  R result;
  const char* name;
};
constexpr std::array kBonusGuides = {
    BonusGuideDesign{R::Ombrisk_BlackRoyalFlush, "BLACK ROYAL"}, BonusGuideDesign{R::Ombrisk_RedRoyalFlush, "RED ROYAL"},
    BonusGuideDesign{R::Ombrisk_BlackStraightFlush, "BLACK STR FLUSH"},
    BonusGuideDesign{R::Ombrisk_RedStraightFlush, "RED STR FLUSH"},
    BonusGuideDesign{R::Ombrisk_BlackFlush, "BLACK FLUSH"}, BonusGuideDesign{R::Ombrisk_RedFlush, "RED FLUSH"},
};

// Win clips by slot (slot 7 unused) and how long each sounds: the bigger the hand, the longer its fanfare.
constexpr std::array<float, OmbriskAudioManager::kCategorySlots> kWinClipSeconds = {
    2.0f, 1.6f, 1.3f, 1.3f, 1.3f, 1.2f, 1.2f, 0, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 1.8f, 1.5f, 0.9f};
constexpr int kBetClips = 5;
// The pays window's bet caption: "(BASE+BONUS)BET 10" runs on one line past its box, towards HELP.
constexpr int kPaysCaptionFont = 18;
constexpr float kPaysCaptionWidth = 240;
constexpr float kPaysCaptionShift = 20;  // the ladder's steps: 1 to the maximum

// 9/5, 8/6 and 8/5 Jacks or Better with the colour bonuses.
const std::vector<OmbriskPaytable> kPaytables = {
    {F::F0SF1, F::F200SF1, "9/5 JACKS OR BETTER"},
    {F::F0SF2, F::F200SF3, "8/6 JACKS OR BETTER"},
    {F::F0SF3, F::F200SF4, "8/5 JACKS OR BETTER"}};

std::shared_ptr<Engine::AnimatorController> Pulse(const char* state, float seconds, float grow) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("Idle", 1, true);
  Engine::AnimatorState& pulse = controller->AddState(state, seconds);
  pulse.sample = [grow](GameObject& target, float t) {
    const float s = 1 + grow * std::sin(t * 3.14159265f);
    target.transform.localScale = {s, s, 1};
  };
  return controller;
}

// ---- the guides

GameObject* BonusGuides(GameObject* panel, float top) {
  Engine::Image* band = Engine::UI::NewImage(panel, "Bonus", "ui_round",
                                              At(Anchor::StretchTop, 0, -top, -12, kBonusHeading + 3 * kBonusRow + 4), kBonusBand);
  band->raycastTarget = false;
  GameObject* bonus = band->gameObject();
  Engine::UI::NewText(bonus, "Heading", "COLOUR BONUS AT 5 + 5", At(Anchor::StretchTop, 0, 0, 0, kBonusHeading),
                      Plain(kBonusFont, kGold));
  auto* manager = bonus->AddComponent<OmbriskBonusHandGuideManager>();
  const float half = (kGuidesWidth - 16) / 2;
  for (size_t i = 0; i < kBonusGuides.size(); ++i) {
    const float x = (i % 2 == 0) ? 0 : half;
    const float y = -kBonusHeading - kBonusRow * static_cast<float>(i / 2);
    GameObject* cell = Engine::UI::NewRect(bonus, ToString(kBonusGuides[i].result), At(Anchor::TopLeft, x, y, half - 4, kBonusRow))
                           ->gameObject();
    Engine::Image* light = Engine::UI::NewImage(cell, "Highlight", "ui_pill", Engine::UI::Fill(), Color::white());
    light->raycastTarget = false;
    // The black hands' names in near-white: a grey at 200 read under 4.5:1 on the band where a 4:3 phone draws them at 12 px.
    const Color nameColour = i % 2 == 0 ? Color::FromBytes(235, 235, 245) : Color::FromBytes(255, 90, 90);
    Engine::Text* name = Engine::UI::NewText(cell, "Name", kBonusGuides[i].name, Engine::UI::Fill(6, 0, 58, 0),
                                             Plain(kBonusFont, nameColour, Engine::TextAnchor::MiddleLeft));
    name->font = "DejaVuSansCondensed";  // "BLACK STR FLUSH" keeps one line beside its value
    name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    GameObject* valueObject = Engine::UI::NewRect(cell, "Value", Engine::UI::Fill(146, 0, 4, 0))->gameObject();
    Engine::Text* value = valueObject->AddComponent<Engine::Text>();
    value->fontSize = kBonusFont;
    value->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;  // "Bet Up" keeps one line
    value->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    value->fontStyle = Engine::FontStyle::Bold;
    value->alignment = Engine::TextAnchor::MiddleRight;
    value->text = OmbriskBonusHandGuide::kBetUp;
    auto* guide = valueObject->AddComponent<OmbriskBonusHandGuide>();
    guide->result = kBonusGuides[i].result;
    guide->highlight = light->gameObject();
    light->gameObject()->SetActive(false);
    manager->bonusHandGuides.emplace_back(guide);
  }
  return bonus;
}

// Returns the panel's height.
float Guides(const Table::TableParts& parts) {
  const std::vector<PaytableValue>& rows = *PaytableValues::GetPaytable(kPaytables.front().standard);
  const float bonusTop = kHeading + kRow * static_cast<float>(rows.size()) + 6;
  const float height = kPanelHeight;
  const GuidesLook look{.place = At(Anchor::TopLeft, kGuidesLeft, -kTopBar - 10, kGuidesWidth, height),
                        .back = kGuideBack,
                        .heading = "PAYS FOR YOUR BET",
                        .headingHeight = kHeading,
                        .headingFont = kGuideFont,
                        .headingColour = kGuideHighlight,
                        .row = kRow,
                        .font = kGuideFont,
                        .name = kGuideName,
                        .pay = kGuideBlue,
                        .highlight = kGuideHighlight};
  GameObject* panel = OrdinaryGuides<OmbriskHandGuidesInterfaceBehaviour, OmbriskHandGuideBehaviour>(parts.canvas, rows, look);
  GameObject* bonus = BonusGuides(panel, bonusTop);
  // The veil over the colour bonuses while they are not bought.
  Engine::Image* veil = Engine::UI::NewImage(bonus, "Veil", "ui_white", Engine::UI::Fill(0, 0, 0, kBonusHeading), kOverlay);
  veil->raycastTarget = false;
  if (auto* screen = dynamic_cast<OmbriskPlayScreenInterface*>(parts.screen)) screen->inactiveOverlay = veil->gameObject();
  return height;
}

// ---- the bonus signs, the reminder, the logo and the persistent win

void Signs(const Table::TableParts& parts, OmbriskPlayScreenInterface& screen) {
  GameObject* canvas = parts.canvas;
  const auto place = [&](int row) {
    return At(kSignX, kSignTop - (kSignHeight + kSignGap) * static_cast<float>(row), kSignWidth, kSignHeight);
  };
  Engine::Image* off = Engine::UI::NewImage(canvas, "BetMaxNag", "ui_round", place(0), Color::FromBytes(20, 20, 30, 230));
  off->raycastTarget = false;
  Engine::UI::NewText(off->gameObject(), "Text", "BET MAX FOR\nTHE BONUS", Engine::UI::Fill(4), Plain(15, kGold));
  screen.betMaxNag = off->gameObject();
  Engine::Image* on = Engine::UI::NewImage(canvas, "BetMaxActive", "ui_round", place(0), Color::FromBytes(190, 20, 30, 240));
  on->raycastTarget = false;
  Engine::UI::NewText(on->gameObject(), "Text", "COLOUR\nBONUS ON", Engine::UI::Fill(4), Plain(16, Color::white()));
  screen.betMaxActive = on->gameObject();
  on->gameObject()->SetActive(false);

  Engine::Image* nag = Engine::UI::NewImage(canvas, "BetNag", "ui_round", place(1), kGold);
  nag->raycastTarget = false;
  screen.betNagMessage = Engine::UI::NewText(nag->gameObject(), "Message", "", Engine::UI::Fill(4),
                                             {.size = 15, .color = Color::FromBytes(70, 20, 10), .style = Engine::FontStyle::Bold});
  nag->gameObject()->AddComponent<Engine::Animator>()->controller = Pulse(OmbriskPlayScreenInterface::kBetNagState, 0.6f, 0.08f);
  screen.betNag = nag->gameObject();
  screen.betNagAnimator = nag->gameObject()->GetComponent<Engine::Animator>();

  if (GameObject* title = canvas->Find("Top/Title")) {
    title->AddComponent<Engine::Animator>()->controller = Pulse(OmbriskPlayScreenInterface::kLogoState, 0.5f, 0.04f);
    screen.logoAnimator = title->GetComponent<Engine::Animator>();
  }
  screen.persistentWinText = Engine::UI::NewText(canvas, "PersistentWin", "WIN", place(2), Plain(18, kGold));
}

// ---- the hands' colour pictures

void ColourPictures(const Table::TableParts& parts) {
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    auto* view = hand ? dynamic_cast<OmbriskHandInterface*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    view->redRoyalFlushIndicatorSprite = Engine::Sprite::Named("ui_button_red");
    view->redStraightFlushIndicatorSprite = Engine::Sprite::Named("ui_button_red");
    view->redFlushIndicatorSprite = Engine::Sprite::Named("ui_button_red");
    view->blackRoyalFlushIndicatorSprite = Engine::Sprite::Named("ui_button_gray");
    view->blackStraightFlushIndicatorSprite = Engine::Sprite::Named("ui_button_gray");
    view->blackFlushIndicatorSprite = Engine::Sprite::Named("ui_button_gray");
    Engine::Button* banner = view->handIndicatorObject.Get();
    if (banner == nullptr) continue;
    const Engine::Text* name = view->handIndicatorLabel.Get();
    Engine::Text* words = Engine::UI::NewText(banner->gameObject(), "Colour", "", Engine::UI::Fill(12, 0, 12, 0),
                                              Plain(name != nullptr ? name->fontSize : 16, Color::white(),
                                                    Engine::TextAnchor::MiddleLeft));
    words->gameObject()->SetActive(false);
    view->colourPictureLabel = words;
  }
}

// ---- the paytables: each standard family with its colour bonus family

void BonusFamilies(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<Paytable>();
    if (paytable == nullptr) continue;
    for (const OmbriskPaytable& pair : kPaytables) {
      if (pair.standard != paytable->family) continue;
      paytable->useBonusFamily = true;
      paytable->bonusFamily = pair.bonus;
      paytable->heading = pair.heading;
      paytable->SetValues();
      // The game is priced at its full bet, with the colour bonus: its own figure, kept by the paytable's own
      // family (the bonus family's plain rows return some 35 points more than the game does).
      paytable->percentage = Common::Stoplight::PaytableReturns::PercentageText(Common::Core::Game::Ombrisk, pair.standard);
    }
  }
}

void SeePays(const Table::TableParts& parts) {
  auto* table = dynamic_cast<OmbriskSeePaysTable*>(parts.seePays);
  if (table == nullptr) return;
  GameObject* panel = table->window ? table->window->Find("Panel") : nullptr;
  if (!table->payColumns.empty() && table->payColumns[0])
    table->paytableTransform = table->payColumns[0]->gameObject()->parent();
  // "BET UP" and the long full-bet caption fit their boxes. The coin columns stand edge to edge, so their type is
  // condensed: at full width a row of BET UP read as one word ("BET UPBET UPBET UP").
  const auto fit = [](Engine::Text* text, int smallest) {
    if (text == nullptr) return;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = smallest;
    text->resizeTextMaxSize = text->fontSize;
  };
  for (size_t c = 0; c < table->payColumns.size() && c < 4; ++c) {
    fit(table->payColumns[c].Get(), 10);
    if (Engine::Text* column = table->payColumns[c].Get()) column->font = "DejaVuSansCondensed";
  }
  // The full bet's caption on one line between Bet - and the place of Bet +, which that bet hides; a plain bet
  // stays in its own place, left of Bet +.
  if (Engine::Text* bet = table->betLabel.Get()) {
    bet->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    bet->resizeTextForBestFit = false;  // best fit took it to 8 points
    bet->fontSize = kPaysCaptionFont;
    const auto& rect = Engine::RectTransform::On(*bet->gameObject());
    const float grow = std::max(0.0f, kPaysCaptionWidth - rect.sizeDelta.x);  // rightwards, its left edge kept
    table->wideBetPlace = true;
    table->wideBetSize = {rect.sizeDelta.x + grow, rect.sizeDelta.y};
    table->wideBetPosition = {rect.anchoredPosition().x + kPaysCaptionShift + grow / 2, rect.anchoredPosition().y};
  }
  if (panel == nullptr) return;
  for (int c = 0; c < 4; ++c)
    if (GameObject* heading = panel->Find("Coin" + std::to_string(c))) table->columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  if (GameObject* bonus = panel->Find("Coin4")) bonus->GetComponent<Engine::Text>()->text = "5+5";
}

void Finish(const Table::TableParts& parts) {
  BonusFamilies(parts);
  // "BET 30 BONUS" is longer than a plain total: the bet meter fits it to its box.
  if (Engine::Text* bet = parts.screen->betLabel.Get()) {
    bet->resizeTextForBestFit = true;
    bet->resizeTextMinSize = 14;
    bet->resizeTextMaxSize = bet->fontSize;
  }
  const float guidesBottom = kTopBar + 10 + Guides(parts) + 8;
  if (auto* screen = dynamic_cast<OmbriskPlayScreenInterface*>(parts.screen)) Signs(parts, *screen);
  // The trainer stands under the guides, as it does under the draw table's pays.
  Table::BuildTrainerPanel(parts.canvas, parts.game, guidesBottom, kGold);
  ColourPictures(parts);
  SeePays(parts);
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"THE COLOUR BONUS",
           "Bet 5 coins a hand and 5 bonus coins a hand (BET MAX, or BET ONE past five) and every hand also pays "
           "for five cards of one colour in mixed suits: a Red or Black Flush pays 20, a Red or Black Straight "
           "Flush pays the bonus shown at the left and a Red or Black Royal Flush pays 2000. A flush, straight "
           "flush or royal flush of one suit keeps its own pay."}};
}

void UseOmbriskKinds(Table::TableKinds& kinds) {
  kinds.evaluator = Table::Adds<OmbriskEvalManager>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<OmbriskBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  kinds.dealer = Table::Adds<OmbriskDealingSystem>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<OmbriskAudioManager>();
    audio->winSource = game.AddComponent<Engine::AudioSource>();
    WinAndBetClips(*audio, "ombrisk", kWinClipSeconds, kBetClips, 0.2f);
    audio->loseSound = Clip("ombrisk_lose", 0.4f);
    return audio;
  };
  kinds.hand = Table::Adds<OmbriskHand>();
  kinds.handView = Table::Adds<OmbriskHandInterface>();
  kinds.screen = Table::Adds<OmbriskPlayScreenInterface>();
  kinds.seePays = Table::Adds<OmbriskSeePaysTable>();
}

}  // namespace

const std::vector<OmbriskPaytable>& OmbriskPaytables() { return kPaytables; }

Table::TableDesign OmbriskTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Ombrisk;
  design.title = "OMBRISK POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  for (const OmbriskPaytable& pair : kPaytables) design.paytables.push_back(pair.standard);
  design.felt = kFelt;
  design.accent = kGold;
  design.paysPanel = false;
  design.scrollingSeePays = true;
  design.seePaysRows = 12;
  design.featureHelpPages = FeaturePages();
  // The hands where the draw table puts them beside its pays panel: the guides take that column.
  design.place = [](int hand, int hands) { return Table::DefaultHandPlace(hand, hands); };
  UseOmbriskKinds(design.kinds);
  design.finish = Finish;
  return design;
}

void BuildOmbriskRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, OmbriskTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kOmbriskRoot, BuildOmbriskRoot); }

}  // namespace Poker::Ombrisk
