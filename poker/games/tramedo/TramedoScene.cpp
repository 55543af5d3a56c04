// Tramedo Bonus Poker's table: the draw table with three hands on the split bet (5 + a bonus coin of 1), the pick
// indicators over each hand's result banner, the see-pays with its bonus marks, the help's pick-bonus page, and the
// pick screen over the whole table: banner, welcome, the 53-card board with its counters, congratulations.
//
// The pick screen's children are hung from its top-left corner (y down is negative), the frame the board's
// layout values and the pick-card prompt's moves are written in.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/paytables/StandardPaytables.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/views/HandGuides.h"
#include "poker/games/superglendor/BonusCoinKinds.h"
#include "poker/games/table/GuideColumn.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/tramedo/BonusDeck.h"
#include "poker/games/tramedo/BonusMode.h"
#include "poker/games/tramedo/CardBackCredits.h"
#include "poker/games/tramedo/TramedoAudioManager.h"
#include "poker/games/tramedo/TramedoBonusHandGuide.h"
#include "poker/games/tramedo/TramedoDealingSystem.h"
#include "poker/games/tramedo/TramedoGameStateController.h"
#include "poker/games/tramedo/TramedoScenes.h"
#include "poker/games/tramedo/TramedoSeePays.h"
#include "poker/games/tramedo/TramedoSplitHandInterfaceBehaviour.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Tramedo {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 70, 110);
constexpr Color kPickRed = Color::FromBytes(170, 25, 45);
constexpr Color kNight = Color::FromBytes(20, 12, 30, 235);
constexpr Color kPanel = Color::FromBytes(45, 20, 60, 240);
constexpr Color kPrompt = Color::FromBytes(255, 215, 90, 150);
// The pick indicator: a red badge on the hand's result banner.
constexpr float kIndicatorWidth = 96, kIndicatorHeight = 34;
constexpr Engine::Vector3 kIndicatorFromBanner{30, 0, 0};  // the middle of the banner, between name and win
// The board, from the pick screen's top-left corner: 9 columns of 88 + 10 (872 wide) and six rows of 102 + 8,
// the counters in a column at the right.
constexpr Engine::Vector3 kTopLeftCard{76, -66, 0};
constexpr Engine::Vector3 kMiddleOfBoard{468, -341, 0};
constexpr float kCountersX = 1100, kCountersTop = -90, kCounterStep = 78, kCounterWidth = 280;
constexpr float kPromptX = 468, kPromptWidth = 880, kPromptHeight = 38;
constexpr float kAmountWidth = 1400, kAmountHeight = 500;  // amount pictures are shown at 0.05: 70 x 25
constexpr float kDigitWidth = 30, kDigitHeight = 40;       // digits are shown three times as large
constexpr Color kDigitColor = Color::FromBytes(255, 150, 30);
// The hand guides: a column right of the copies (the frame's column and the trainer keep the left), one row per
// pay category; at the full bet a row takes the bonus look, its pay on red with a star at its side.
constexpr Color kGuideBack = Color::FromBytes(244, 238, 222);
constexpr int kAmounts[] = {200, 205, 235, 245, 260, 280, 290, 300, 360, 400, 500, 4000};

constexpr const char* kPicksPage =
    "Bet 6 on a hand (5 and the bonus coin) and every four of a kind it draws to earns picks: 3 for four aces, 2 "
    "for four 2s, 3s or 4s, 1 for any other. After the round, pick that many of the 53 cards (the deck and a joker) "
    "for credits: the joker pays 4000, an ace 400 (500 in Deuces Wild), a 2, 3 or 4 a middle amount and any other "
    "card 200 or more.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Everything the pick screen places hangs from its top-left corner.
void HangTopLeft(GameObject& object, float x, float y, float w, float h) {
  Engine::RectTransform& rect = Engine::RectTransform::On(object);
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.sizeDelta = {w, h};
  rect.SetAnchoredPosition({x, y});
}

Engine::Prefab ImagePrefab(std::string name, std::string sprite, Color color, float w, float h,
                           std::function<void(GameObject&)> more = {}) {
  return {std::move(name), [sprite = std::move(sprite), color, w, h, more = std::move(more)](GameObject& root) {
            HangTopLeft(root, 0, 0, w, h);
            auto* image = root.AddComponent<Engine::Image>();
            image->SetSprite(sprite);
            image->color = color;
            image->raycastTarget = false;
            if (more) more(root);
          }};
}

// ---- the hand views' pick indicators ----------------------------------------------------------------------------

Engine::Prefab PickIndicator(int picks) {
  const std::string text = picks == 1 ? "1 PICK" : std::to_string(picks) + " PICKS";
  return {"Picks" + std::to_string(picks), [text](GameObject& root) {
            auto& rect = Engine::RectTransform::On(root);
            rect.sizeDelta = {kIndicatorWidth, kIndicatorHeight};
            auto* image = root.AddComponent<Engine::Image>();
            image->SetSprite("ui_pill");
            image->color = kPickRed;
            image->raycastTarget = false;
            Engine::UI::NewText(&root, "Text", text, Engine::UI::Fill(2), Bold(17, kGold))->raycastTarget = false;
          }};
}

HandInterfaceBehaviour* AddHandView(GameObject& hand, int) {
  auto* view = hand.AddComponent<TramedoSplitHandInterfaceBehaviour>();
  for (int n = 1; n <= 3; ++n) view->picks.push_back(PickIndicator(n));
  view->BonusIndicatorPosition = kIndicatorFromBanner;
  return view;
}

// ---- the pick screen's templates ---------------------------------------------------------------------------------

// A screen fills the pick screen and stops clicks from reaching the table under it.
Engine::Prefab Screen(std::string name, std::function<void(GameObject&)> build) {
  return {std::move(name), [build = std::move(build)](GameObject& root) {
            auto& rect = Engine::RectTransform::On(root);
            Engine::UI::Fill().ApplyTo(rect);
            auto* shade = root.AddComponent<Engine::Image>();
            shade->SetSprite("ui_white");
            shade->color = kNight;
            build(root);
          }};
}

void Caption(GameObject* parent, const char* name, std::string text, float x, float y, float w, float h, int size,
             Color color = Color::white()) {
  Engine::Text* label = Engine::UI::NewText(parent, name, std::move(text), At(0, 0, w, h), Bold(size, color));
  HangTopLeft(*label->gameObject(), x, y, w, h);
  label->raycastTarget = false;
}

// A "Number" mark: where the screen's digits go (the pick screen hides it and draws the digits there).
void NumberMark(GameObject* parent, float x, float y) {
  GameObject* mark = Engine::UI::NewRect(parent, "Number", At(0, 0, 10, 10))->gameObject();
  HangTopLeft(*mark, x, y, 10, 10);
}

Engine::Prefab Banner() {
  return Screen("BonusBanner", [](GameObject& root) {
    Caption(&root, "Title", "PICK BONUS!", 640, -300, 900, 120, 84, kGold);
    Caption(&root, "Line", "FOUR OF A KIND AT THE FULL BET", 640, -410, 900, 50, 30);
  });
}

Engine::Prefab Welcome() {
  return Screen("BonusWelcome", [](GameObject& root) {
    Caption(&root, "Title", "YOU HAVE EARNED", 640, -200, 900, 70, 48, kGold);
    NumberMark(&root, 640, -340);
    Caption(&root, "Line", "PICKS FROM THE 53-CARD BOARD", 640, -480, 900, 50, 32);
  });
}

Engine::Prefab Congratulations() {
  return Screen("BonusWon", [](GameObject& root) {
    Caption(&root, "Title", "CONGRATULATIONS!", 640, -200, 900, 80, 60, kGold);
    Caption(&root, "Line", "YOUR PICKS PAID", 640, -270, 900, 50, 30);
    NumberMark(&root, 640, -400);
    Caption(&root, "Credits", "CREDITS", 640, -520, 900, 50, 30);
  });
}

void Counter(GameObject* parent, const char* name, const char* caption, int row) {
  const float y = kCountersTop - kCounterStep * static_cast<float>(row);
  Caption(parent, (std::string(name) + "Caption").c_str(), caption, kCountersX, y, kCounterWidth, 26, 18, kGold);
  Caption(parent, name, "0", kCountersX, y - 30, kCounterWidth, 36, 30);
}

Engine::Prefab MainScreen() {
  return Screen("BonusMain", [](GameObject& root) {
    Engine::Image* panel = Engine::UI::NewImage(&root, "Counters", "ui_round", At(0, 0, 300, 690), kPanel);
    HangTopLeft(*panel->gameObject(), kCountersX, -360, 300, 690);
    panel->raycastTarget = false;
    Counter(&root, "CreditsLabel", "CREDITS", 0);
    Counter(&root, "WinsLabel", "WIN", 1);
    Counter(&root, "TotalBetLabel", "TOTAL BET", 2);
    Counter(&root, "BonusWinLabel", "LAST PICK", 3);
    Counter(&root, "TotalBonusWinLabel", "BONUS WIN", 4);
    Counter(&root, "PicksLabel", "PICKS LEFT", 5);
    Engine::Button* shuffle = Engine::UI::NewButton(&root, "ShuffleDeal", "ui_button_green", "SHUFFLE", At(0, 0, 240, 70));
    HangTopLeft(*shuffle->gameObject(), kCountersX, -640, 240, 70);
    Engine::Image* prompt = Engine::UI::NewImage(&root, "PickCardSprite", "ui_pill", At(0, 0, kPromptWidth, kPromptHeight), kPrompt);
    HangTopLeft(*prompt->gameObject(), kPromptX, BonusMode::kPromptTop, kPromptWidth, kPromptHeight);
    prompt->raycastTarget = false;
    Engine::UI::NewText(prompt->gameObject(), "Text", "PICK A CARD", Engine::UI::Fill(), Bold(22, Color::FromBytes(60, 10, 20)))
        ->raycastTarget = false;
  });
}

const char* RankName(Card::Value v) {
  static constexpr const char* kNames[] = {"Ace", "Two", "Three", "Four", "Five", "Six",  "Seven",
                                           "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
  return kNames[static_cast<int>(v)];
}
const char* SuitName(Card::Suit s) {
  static constexpr const char* kNames[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
  return kNames[static_cast<int>(s)];
}

std::vector<Engine::Prefab> DeckTemplates() {
  std::vector<Engine::Prefab> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      const auto v = static_cast<Card::Value>(rank);
      const auto s = static_cast<Card::Suit>(suit);
      deck.push_back(ImagePrefab(std::string(RankName(v)) + "Of" + SuitName(s),
                                 Engine::CardSpriteName::Face(rank + 1, static_cast<Engine::CardSuit>(suit))->Name(), Color::white(), 88, 102));
    }
  }
  deck.push_back(ImagePrefab("Joker", "card_joker", Color::white(), 88, 102));
  return deck;
}

// The amount pictures are drawn large and shown at the board's small scale.
std::vector<Engine::Prefab> AmountTemplates() {
  std::vector<Engine::Prefab> amounts;
  for (int amount : kAmounts) {
    amounts.push_back(ImagePrefab("Amount" + std::to_string(amount), "ui_pill", Color::FromBytes(20, 12, 30, 230), kAmountWidth,
                                  kAmountHeight, [amount](GameObject& root) {
                                    Engine::UI::NewText(&root, "Text", std::to_string(amount), Engine::UI::Fill(),
                                                        Bold(380, amount >= 4000 ? kGold : Color::white()))
                                        ->raycastTarget = false;
                                  }));
  }
  return amounts;
}

std::vector<Engine::Prefab> DigitTemplates() {
  std::vector<Engine::Prefab> digits;
  for (int d = 0; d < 10; ++d) {
    digits.push_back({"Digit" + std::to_string(d), [d](GameObject& root) {
                        HangTopLeft(root, 0, 0, kDigitWidth, kDigitHeight);
                        Engine::UI::NewText(&root, "Text", std::to_string(d), Engine::UI::Fill(), Bold(30, kDigitColor))
                            ->raycastTarget = false;
                      }});
  }
  return digits;
}

Engine::Prefab CardBack() {
  return {"CardBack", [](GameObject& root) {
            HangTopLeft(root, 0, 0, 88, 102);
            auto* image = root.AddComponent<Engine::Image>();
            image->SetSprite("card_back");
            root.AddComponent<CardBackCredits>();
          }};
}

Engine::AudioClip Clip(const std::string& name) { return Engine::AudioClip::Named(name); }

void BuildPickScreen(const Table::TableParts& parts, GameType type) {
  // A canvas of its own over the table and the game frame, as the pop-ups have: the board takes every tap, the
  // frame's column included.
  GameObject* root = Engine::UI::NewSortingCanvas(parts.canvas, "PickBonus", PickScreenInterfaceBehaviour::kMiscScreensSortingOrder);
  root->SetAsLastSibling();
  GameObject* deck = root->CreateChild("BonusDeck");
  deck->AddComponent<BonusDeck>()->Deck = DeckTemplates();
  auto* mode = root->AddComponent<BonusMode>();
  mode->bonusInitiatedBanner = Banner();
  mode->bonusWelcomeScreen = Welcome();
  mode->bonusMainScreen = MainScreen();
  mode->bonusWonScreen = Congratulations();
  mode->gameMode = type;
  mode->BonusSprites = AmountTemplates();
  mode->bonusDeck = deck;
  mode->bonusCardBack = CardBack();
  mode->controller = parts.game->GetComponent<TramedoGameStateController>();
  mode->bonusIndicatorSound = Clip("tramedo_pick_indicator");
  mode->cardPickWin = {Clip("tramedo_pick_joker"), Clip("tramedo_pick_ace"), Clip("tramedo_pick_low"), Clip("tramedo_pick_other")};
  mode->shuffleAndDealAudio = {Clip("tramedo_shuffle"), Clip("tramedo_cards_in"), Clip("tramedo_cards_out")};
  mode->rollUpAudio = {Clip("tramedo_rollup_loop"), Clip("tramedo_rollup_end")};
  mode->bonusLoopAudio = Clip("tramedo_bonus_loop");
  mode->bonusEndAudio = Clip("tramedo_bonus_end");
  mode->OrangeNumberSprites = DigitTemplates();
  mode->topLeftCardStart = kTopLeftCard;
  mode->midScreen = kMiddleOfBoard;
  if (auto* controller = parts.game->GetComponent<TramedoGameStateController>()) controller->bonusMode = mode;
}

void AddGuides(const Table::TableParts& parts, GameFamily family) {
  const auto rows = PaytableValues::GetPaytable(family);
  if (rows == nullptr) return;
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "Guides", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // woken whole once its rows are set
  auto* guides = holder->AddComponent<HandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  Table::GuideColumn column;
  for (size_t j = 0; j < rows->size(); ++j) {
    const HandResultType hand = (*rows)[j].eval;
    GameObject* row = column.AddRow(holder, "Guide" + std::to_string(j), std::string(EvalManagerBehaviour::GetHandName(hand)));
    auto* guide = row->AddComponent<TramedoBonusHandGuide>();
    guide->Hand = hand;
    // Its figures turn white on the red of the bonus look, with the shadow that look switches on.
    Engine::Text* pay = column.AddPay(row, "Equal", kGuideBack, Color(0, 0, 0, 1), true);
    for (Engine::Shadow* shadow : pay->gameObject()->GetComponents<Engine::Shadow>()) shadow->SetEnabled(false);
    GameObject* equal = pay->gameObject()->parent();
    // The bonus star marks the pay's box at its top right corner, clear of the figures.
    Engine::Image* star = Engine::UI::NewImage(equal, "Bonus", "ui_star", At(Engine::UI::Anchor::TopRight, 5, 5, 12, 12), kGold);
    star->raycastTarget = false;
    guide->equalBG = equal;
    guide->equalLabel = pay;
    guide->bonusSprite = Engine::Sprite::Named("ui_button_red");
    guide->bonusSideGraphic = star;
    guides->HandGuides.emplace_back(guide);
  }
  column.Finish();
  holder->SetActive(true);
}

void TakeOverSeePays(const Table::TableParts& parts) {
  auto* table = dynamic_cast<TramedoSeePays*>(parts.seePays);
  // a star on every row whose four of a kind earns picks
  if (Engine::Text* mark = SuperGlendor::StarBonusColumn(table, kGold)) table->superColumn = mark;
}

void Finish(const Table::TableParts& parts, GameType type) {
  TakeOverSeePays(parts);
  if (const auto families = StandardPaytables::Of(type); !families.empty()) AddGuides(parts, families.front());
  if (auto* audio = parts.game->GetComponent<TramedoAudioManager>()) {
    audio->bonusSource = parts.game->CreateChild("BonusSource")->AddComponent<Engine::AudioSource>();
    audio->evalWinSource = parts.game->CreateChild("EvalWinSource")->AddComponent<Engine::AudioSource>();
    audio->bonusInit = Clip("tramedo_bonus_start");
  }
  BuildPickScreen(parts, type);
}

TramedoAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<TramedoAudioManager>();
  audio->useEvalWinSounds = true;
  // One win clip per paytable row, the top row first.
  for (int row = 0; row < 16; ++row) audio->evalWinSounds.push_back(Clip("tramedo_win_row_" + std::to_string(row)));
  return audio;
}

void UseTramedoKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  SuperGlendor::UseBonusCoinKinds<TramedoGameStateController>(kinds, kBonusCoin);
  kinds.dealer = Table::Adds<TramedoDealingSystem>();
  kinds.handView = AddHandView;
  kinds.seePays = [](GameObject& window) -> SeePaysTable* { return window.AddComponent<TramedoSeePays>(); };
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

Common::Core::UI::GameMenuDesign TramedoChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Tramedo,
          .tabs = Common::Core::UI::GameVariants::Tabs(
              {kHands}, {T::Jacks, T::BonusDeluxe, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces})};
}

Table::TableDesign TramedoTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Tramedo;
  design.title = "TRAMEDO BONUS POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  for (GameFamily family : StandardPaytables::Of(type)) design.paytables.push_back(family);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = TramedoChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.seePaysExtraColumn = "PICKS";
  design.featureHelpPages = {{"THE PICK BONUS", kPicksPage}};
  UseTramedoKinds(design);
  design.finish = [type](const Table::TableParts& parts) { Finish(parts, type); };
  return design;
}

void BuildTramedoRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(TramedoChooser(), scene.name());
  Table::BuildPokerTable(scene, TramedoTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kTramedoRoot, BuildTramedoRoot); }

}  // namespace Poker::Tramedo
