// Grevasse Poker's tables: three hands on the split bet with the bonus coins, the copies side by side at the top,
// the guides and the card-turn box between them and hand 0; and the single-hand layout on the cabinet under its
// three-column pays table.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/grevasse/GrevasseAudio.h"
#include "poker/games/grevasse/GrevasseBetSystem.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseDealingSystem.h"
#include "poker/games/grevasse/GrevasseGameStateController.h"
#include "poker/games/grevasse/GrevasseHand.h"
#include "poker/games/grevasse/GrevasseHandGuide.h"
#include "poker/games/grevasse/GrevasseHandGuideInterface.h"
#include "poker/games/grevasse/GrevasseHandInterface.h"
#include "poker/games/grevasse/GrevasseOverrides.h"
#include "poker/games/grevasse/GrevassePlayScreen.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "poker/games/grevasse/GrevasseSeePays.h"
#include "poker/games/grevasse/GrevasseSingleHandSeePays.h"
#include "poker/games/table/CabinetTable.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Grevasse {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 200, 170);
constexpr Color kBoxOff = Color::FromBytes(20, 28, 48, 230);
constexpr Color kBoxOn = Color::FromBytes(30, 70, 120, 240);
constexpr Color kBoxActive = Color::FromBytes(120, 30, 60, 240);
constexpr Color kGuideText = Color::FromBytes(255, 240, 200);
// Canvas pixels (y up, origin at the centre). The copies stand side by side at the top, so the guides (three
// rows of three, the lowest pay at the bottom left) and the card-turn box fit between them and hand 0.
constexpr float kCopyX[] = {30, 430}, kCopyY = 220, kCopyCardHeight = 88;
constexpr float kGuidesLeft = -168, kGuideWidth = 176, kGuideHeight = 44, kGuideGap = 6, kGuidesBottom = 16;
constexpr float kMiniWidth = 40, kMiniHeight = 56;
using Table::kLeastType;
// The single-hand pays: three columns across the glass right of the names (the cabinet's name column is 420).
constexpr float kSinglePaysLeft = 450, kSingleColumnWidth = 170;
const std::vector<GameFamily> kPaytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5

// A hand's full bet as the table names it ("5 + 4").
std::string FullBetText() { return std::to_string(kMaximumBet) + " + " + std::to_string(kBonusBet); }

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::AudioClip Clip(const std::string& name, float length) {
  Engine::AudioClip::Register(name, length);
  return Engine::AudioClip::Named(name);
}

// ---- the shared parts of both layouts

void Sounds(GrevasseAudio& audio, GameObject& game) {
  audio.flipSource = game.AddComponent<Engine::AudioSource>();
  audio.sideCatSource = game.AddComponent<Engine::AudioSource>();
  audio.evalWinSource = game.AddComponent<Engine::AudioSource>();
  for (int i = 0; i < 3; ++i) audio.flipClips.push_back(Clip("grevasse_flip_" + std::to_string(i), 0.6f));
  audio.unflipClip = Clip("grevasse_unflip", 0.4f);
  for (int i = 0; i < 12; ++i) audio.sideCatClips.push_back(Clip("grevasse_tick_" + std::to_string(i), 0.08f));
  audio.useEvalWinSounds = true;
  for (int i = 0; i < 14; ++i) audio.evalWinSounds.push_back(Clip("grevasse_win_" + std::to_string(i), 1.0f));
  audio.evalNoWinSound = Clip("grevasse_no_win", 0.3f);
}

void UseGrevasseKinds(Table::TableKinds& kinds, int hands) {
  kinds.controller = Table::Adds<GrevasseGameStateController>();
  kinds.bets = [hands](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<GrevasseBetSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // The bonus coins go on every hand at once: one press arms the turn on the whole table.
    bets->BonusBetCanBeAppliedSeparately = false;
    (void)hands;
    return bets;
  };
  kinds.dealer = Table::Adds<GrevasseDealingSystem>();
  kinds.screen = Table::Adds<GrevassePlayScreen>();
  kinds.hand = Table::Adds<GrevasseHand>();
  kinds.handView = Table::Adds<GrevasseHandInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<GrevasseAudio>();
    Sounds(*audio, game);
    return audio;
  };
}

// Every offered paytable brings its own override table.
void Overrides(GameObject* canvas) {
  GameObject* holder = canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<Paytable>();
    if (paytable == nullptr) continue;
    auto* overrides = child->AddComponent<GrevasseOverrides>();
    overrides->overrideFamily = ToString(paytable->family);
    overrides->overrideRef = OverrideAddress(paytable->family);
  }
}

// The turning card's marks on hand 0: the glow behind it, the fold over it and the holder its new picture grows in.
void TurnMarks(DealingSystem& dealer) {
  Hand* hand = dealer.GetHand(0);
  auto* view = hand != nullptr ? dynamic_cast<GrevasseHandInterface*>(hand->GetInterface()) : nullptr;
  GameObject* card = hand != nullptr ? hand->gameObject()->Find("Card0") : nullptr;
  if (view == nullptr || card == nullptr) return;
  GameObject* object = hand->gameObject();
  const Engine::Vector2 size = Engine::RectTransform::On(*card).sizeDelta;
  Engine::Image* glow = Engine::UI::NewImage(object, "CardGlow", "card_glow", At(0, 0, size.x * 1.3f, size.y * 1.2f), kGold);
  glow->raycastTarget = false;
  view->cardGlow = glow->gameObject();
  GameObject* mask = Engine::UI::NewRect(object, "FlipMask", At(0, 0, size.x, size.y))->gameObject();
  view->flipCardMask = mask;
  Engine::Image* fold = Engine::UI::NewImage(object, "CardFold", "ui_frame", At(0, 0, size.x + 8, size.y + 8), kGold);
  fold->raycastTarget = false;
  Engine::Image* tag = Engine::UI::NewImage(fold->gameObject(), "Tag", "ui_pill", At(Anchor::Bottom, 0, -14, size.x * 0.9f, 24),
                                            Color::FromBytes(150, 20, 40));
  tag->raycastTarget = false;
  Engine::UI::NewText(tag->gameObject(), "Text", "TURNED", Engine::UI::Fill(), Bold(kLeastType, kGold))->raycastTarget = false;
  view->cardFold = fold->gameObject();
}

// The small card faces of the box, named by their evaluation codes (aliases of the mini faces).
std::vector<Engine::Sprite> FlipCardSprites() {
  static constexpr const char* kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static constexpr const char* kSuits[] = {"S", "C", "H", "D"};  // the codes' blocks
  std::vector<Engine::Sprite> sprites;
  for (int code = 0; code < 52; ++code) {
    const std::string name = std::to_string(code);
    Engine::SpriteCatalog::Alias(name, std::string("mini_") + kRanks[code % 13] + kSuits[code / 13]);
    sprites.push_back(Engine::Sprite::Named(name));
  }
  return sprites;
}

// ---- the single-hand pays table

// The cabinet's glass carries five stake columns; this table shows three (two stakes and the bonus), wider, and
// the bar that runs under the names.
void ThreeColumns(GrevasseSingleHandSeePays& pays) {
  GameObject* glass = pays.gameObject();
  for (int s = 3; s < 5 && s < static_cast<int>(pays.payColumns.size()); ++s) {
    Engine::Destroy(pays.payColumns[static_cast<size_t>(s)]->gameObject());
    Engine::Destroy(pays.redColumns[static_cast<size_t>(s)].Get());
  }
  pays.payColumns.resize(3);
  pays.redColumns.resize(3);
  for (size_t s = 0; s < 3; ++s) {
    const float x = kSinglePaysLeft + kSingleColumnWidth * static_cast<float>(s);
    for (GameObject* object : {pays.redColumns[s].Get(), pays.payColumns[s]->gameObject()}) {
      auto& rect = Engine::RectTransform::On(*object);
      const bool marker = object == pays.redColumns[s].Get();
      rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
      rect.sizeDelta = {kSingleColumnWidth - (marker ? 6.0f : 24.0f), rect.sizeDelta.y};
    }
  }
  GameObject* names = glass->Find("Names");
  const Engine::Text* name = pays.nameColumns.Get();
  if (names == nullptr || name == nullptr) return;
  const auto& nameRect = Engine::RectTransform::On(*name->gameObject());
  Engine::Image* bar = Engine::UI::NewImage(names, "FlipHighlight", "ui_round", At(Anchor::TopLeft, 8, 0, 316.7f, pays.height),
                                            kGold.WithAlpha(0.55f));
  bar->raycastTarget = false;
  auto& barRect = Engine::RectTransform::On(*bar->gameObject());
  barRect.anchorMin = nameRect.anchorMin;
  barRect.anchorMax = nameRect.anchorMax;
  barRect.pivot = nameRect.pivot;
  barRect.SetAnchoredPosition({nameRect.anchoredPosition().x - 8, nameRect.anchoredPosition().y});
  bar->gameObject()->SetAsFirstSibling();
  pays.flipHighlight = bar->gameObject();
}

// ---- the card-turn box

// Where the box stands and how its parts sit in it (canvas pixels, offsets from the box's centre).
struct BoxLayout {
  float x, y, width, height;
  float cardsY, cardsX;                  // the two small cards, at -cardsX and +cardsX
  float buttonsX, buttonsY, buttonsStep;  // FLIP at (-buttonsX, buttonsY), UNFLIP buttonsStep further (x and y)
  float buttonWidth;
};
// Three hands: right of the guides, between the copies and hand 0; the buttons side by side.
constexpr BoxLayout kWideBox{502, 90, 236, 164, 6, 64, -56, -52, 0, 100};
// One hand: on the right of the pays glass (whose three columns leave it free), the buttons one over the other.
constexpr BoxLayout kTallBox{480, 193, 184, 236, 34, 40, 0, -36, -44, 150};

GameObject* Look(GameObject* box, const BoxLayout& at, const char* name, Color color, const char* title, const char* text) {
  Engine::Image* look = Engine::UI::NewImage(box, name, "ui_panel", Engine::UI::Fill(), color);
  look->raycastTarget = false;
  Engine::UI::NewText(look->gameObject(), "Title", title, At(Anchor::Top, 0, -16, at.width - 16, 24), Bold(18, kGold))
      ->raycastTarget = false;
  if (text != nullptr) {
    Engine::Text* body = Engine::UI::NewText(look->gameObject(), "Text", text, At(0, -8, at.width - 24, at.height - 60), Bold(kLeastType));
    body->raycastTarget = false;
  }
  return look->gameObject();
}

GrevasseBonusFeature* FlipBox(GameObject* canvas, GameObject& game, const BoxLayout& at) {
  GameObject* box = Engine::UI::NewRect(canvas, "Flip", At(at.x, at.y, at.width, at.height))->gameObject();
  auto* feature = game.AddComponent<GrevasseBonusFeature>();
  feature->flipBoxDisabled = Look(box, at, "Disabled", kBoxOff, "CARD TURN", nullptr);
  feature->flipBoxEnabled = Look(box, at, "Enabled", kBoxOn, "CARD TURN ON",
                                 "A dealt card one rank away from a better hand turns over by itself.");
  GameObject* active = Look(box, at, "Active", kBoxActive, "", nullptr);
  feature->flipBoxActive = active;
  feature->bonusEnabledBg = active->GetComponent<Engine::Image>();
  feature->bonusEnabled = Engine::Sprite::Named("ui_panel");
  feature->bonusEnabledWithBlackBox = Engine::Sprite::Named("ui_panel_light");
  const auto mini = [&](const char* name, float x) {
    Engine::Image* card = Engine::UI::NewImage(active, name, "mini_back", At(x, at.cardsY, kMiniWidth, kMiniHeight));
    card->raycastTarget = false;
    return card;
  };
  feature->originalCard = mini("Original", -at.cardsX);
  feature->flipCard = mini("Turned", at.cardsX);
  Engine::UI::NewText(active, "Arrow", ">", At(0, at.cardsY, 40, 40), Bold(28, kGold))->raycastTarget = false;
  // The header says which card shows: the dealt one (it can turn) or the turned one.
  const Engine::UI::Place header = At(Anchor::Top, 0, -16, at.width - 16, 24);
  feature->canFlipLabel = Engine::UI::NewText(active, "CanFlip", "CAN FLIP TO", header, Bold(18, kGold))->gameObject();
  feature->flippedToLabel = Engine::UI::NewText(active, "FlippedTo", "FLIPPED TO", header, Bold(18, kGold))->gameObject();
  const Engine::UI::TextStyle label{.size = 18, .style = Engine::FontStyle::Bold, .shadow = true};
  const bool stacked = at.buttonsStep != 0;
  const float unflipX = stacked ? at.buttonsX : -at.buttonsX;
  const float unflipY = stacked ? at.buttonsY + at.buttonsStep : at.buttonsY;
  feature->flipButton = Engine::UI::NewButton(active, "FlipButton", "ui_button_gold", "FLIP",
                                              At(at.buttonsX, at.buttonsY, at.buttonWidth, 38), {}, label);
  feature->unflipButton = Engine::UI::NewButton(active, "UnflipButton", "ui_button_teal", "UNFLIP",
                                                At(unflipX, unflipY, at.buttonWidth, 38), {}, label);
  feature->flipCards = FlipCardSprites();
  return feature;
}

// The reminder of the full bet, over the off look of the box.
void BetNag(GameObject* box, const BoxLayout& at, GrevassePlayScreen& screen) {
  Engine::Image* nag = Engine::UI::NewImage(box, "BetNag", "ui_pill", At(0, -14, at.width - 20, 64), Color(0, 0, 0, 0.45f));
  nag->raycastTarget = false;
  // The hint on two lines at the least type: on one it had to shrink to fit the box.
  Engine::Text* text = Engine::UI::NewText(nag->gameObject(), "Text", "", At(0, 16, at.width - 28, 24), Bold(18, kGold));
  text->raycastTarget = false;
  Engine::Text* hint = Engine::UI::NewText(nag->gameObject(), "Hint", FullBetText() + " A HAND\nARMS THE TURN",
                                           At(0, -14, at.width - 28, 36), Bold(kLeastType));
  hint->raycastTarget = false;
  screen.betNag = nag->gameObject();
  screen.betNagText = text;
}

// The box, the reminder in it and the turning card's marks.
void TurnParts(const Table::TableParts& parts, const BoxLayout& at) {
  Overrides(parts.canvas);
  FlipBox(parts.canvas, *parts.game, at);
  if (auto* screen = dynamic_cast<GrevassePlayScreen*>(parts.screen)) BetNag(parts.canvas->Find("Flip"), at, *screen);
  TurnMarks(*parts.dealer);
}

// ---- the guides

void Guides(GameObject* canvas) {
  const PaytableRows rows = PaytableValues::GetPaytable(kPaytables.front());
  if (!rows) return;
  GameObject* holder = Engine::UI::NewRect(canvas, "Guides", Engine::UI::Fill())->gameObject();
  auto* guides = holder->AddComponent<GrevasseHandGuideInterface>();
  // Guide 0 is the lowest pay: a turn back to no pay runs down to it.
  const int count = static_cast<int>(rows->size());
  for (int i = 0; i < count; ++i) {
    const HandResultType category = (*rows)[static_cast<size_t>(count - 1 - i)].eval;
    const int column = i % 3, row = i / 3;
    const float x = kGuidesLeft + kGuideWidth / 2 + static_cast<float>(column) * (kGuideWidth + kGuideGap);
    const float y = kGuidesBottom + kGuideHeight / 2 + static_cast<float>(row) * (kGuideHeight + kGuideGap);
    Engine::Image* bg = Engine::UI::NewImage(holder, "Guide" + std::to_string(i), "ui_panel", At(x, y, kGuideWidth, kGuideHeight));
    bg->raycastTarget = false;
    GameObject* g = bg->gameObject();
    Engine::UI::NewText(g, "Name", HandInterfaceBehaviour().SetHandIndicatorLabel(category), At(0, 9, kGuideWidth - 12, 20),
                        Bold(15, kGuideText))
        ->raycastTarget = false;
    Engine::Text* pay = Engine::UI::NewText(g, "Pay", "", At(0, -10, kGuideWidth - 12, 20), Bold(15, kGold));
    pay->raycastTarget = false;
    auto* guide = g->AddComponent<GrevasseHandGuide>();
    guide->Hand = category;
    guide->equalBG = g;
    guide->equalLabel = pay;
    guide->highlightSprite = Engine::Sprite::Named("ui_button_red");
    guides->HandGuides.emplace_back(guide);
  }
}

void Finish(const Table::TableParts& parts) {
  TurnParts(parts, kWideBox);
  Guides(parts.canvas);
  if (auto* table = dynamic_cast<GrevasseSeePays*>(parts.seePays)) DressGrevassePaysWindow(*table);
}

}  // namespace

// The pays window: the bonus column's heading, the four scrolling columns' headings, and the bet label lifted over
// its buttons, where "(BASE + BONUS) BET 10" has the room it needs.
void DressGrevassePaysWindow(GrevasseSeePays& table) {
  GameObject* panel = table.gameObject()->Find("Window/Panel");
  if (panel == nullptr) return;
  if (GameObject* heading = panel->Find("Coin4")) heading->GetComponent<Engine::Text>()->text = FullBetText();
  for (int c = 0; c < 4; ++c) {
    if (GameObject* heading = panel->Find("Coin" + std::to_string(c))) table.columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
  if (Engine::Text* label = table.betLabel.Get()) {
    auto& rect = Engine::RectTransform::On(*label->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, rect.anchoredPosition().y + 48});
    rect.sizeDelta = {380, 34};
    label->fontSize = 20;
  }
}

std::string OverrideAddress(GameFamily family) { return "grevasseoverrides/" + ToString(family) + ".json"; }

Table::TableDesign GrevasseTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Grevasse;
  design.title = "GREVASSE POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = kPaytables;
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.featureHelpPages = {
      {"THE CARD TURN",
       "Bet " + FullBetText() + " on every hand (BET MAX, or BET ONE past five) and the dealt hand is looked at "
       "before you draw: when a card turned one rank up or down in its own suit makes a better-paying hand, it "
       "turns over at once and every hand takes it. FLIP and UNFLIP turn it back and forth until you press DRAW. A king turned up is "
       "an ace, an ace turned down a king. A royal flush made by the turn pays at once."}};
  design.place = [](int hand, int hands) {
    if (hand == 0 || hand > 2) return Table::DefaultHandPlace(hand, hands);
    return Table::HandPlace{kCopyX[hand - 1], kCopyY, kCopyCardHeight};
  };
  UseGrevasseKinds(design.kinds, kHands);
  design.kinds.seePays = Table::Adds<GrevasseSeePays>();
  design.finish = Finish;
  return design;
}

void BuildGrevasseRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, GrevasseTableDesign()); }

void BuildGrevasseSingleHand(Engine::Scene& scene) {
  Table::CabinetDesign design;
  design.game = Common::Core::Game::Grevasse;
  design.title = "GREVASSE POKER";
  design.paytables = kPaytables;
  design.maximumBetPerHand = kMaximumBet;
  UseGrevasseKinds(design.kinds, 1);
  design.kinds.seePays = Table::Adds<GrevasseSingleHandSeePays>();
  design.finish = [](const Table::TableParts& parts) {
    TurnParts(parts, kTallBox);
    if (auto* pays = dynamic_cast<GrevasseSingleHandSeePays*>(parts.seePays)) ThreeColumns(*pays);
  };
  Table::BuildCabinetTable(scene, design);
}

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kGrevasseRoot, BuildGrevasseRoot);
  Engine::Addressables::RegisterScene(kGrevasseSingleHand, BuildGrevasseSingleHand);
}

}  // namespace Poker::Grevasse
