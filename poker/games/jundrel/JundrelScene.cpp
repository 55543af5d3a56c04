// Jundrel Poker's table: the draw table with three hands on the split bet with its bonus bet, the bonus strip
// over the copies, and the bonus screen holding the three sets of bonus hands (3 in one column, 6 in two, 9 in
// three, three rows each), which slides down over the hands.
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/jundrel/JundrelAudioManager.h"
#include "poker/games/jundrel/JundrelBettingSystem.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelDealingSystem.h"
#include "poker/games/jundrel/JundrelHands.h"
#include "poker/games/jundrel/JundrelPlayScreen.h"
#include "poker/games/jundrel/JundrelScenes.h"
#include "poker/games/jundrel/JundrelSeePays.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Jundrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(120, 110, 200);
constexpr Color kScreenBack = Color::FromBytes(22, 12, 48);
constexpr Color kStrip = Color::FromBytes(70, 20, 110, 230);
constexpr Color kGlow = Color::FromBytes(120, 220, 255, 150);
constexpr Color kBadge = Color::FromBytes(200, 30, 60);
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;
constexpr float kBonusHeader = 44;                      // the bonus screen's title row
constexpr float kBonusCardHeight[] = {104, 92, 62};     // the 3-, 6- and 9-sets
// The bonus strip and the bet nag stand in the gap between the copies and hand 0 (the frame's column takes the
// left under the pays panel).
constexpr float kStripHeight = 40, kStripWidth = 520, kStripY = -16;
constexpr float kLookUpX = -95, kLookUpWidth = 290;
// The bet nag: a box in the margin right of hand 0, from the canvas's centre.
constexpr float kNagX = 594, kNagY = -125, kNagWidth = 84, kNagHeight = 150;
constexpr int kMaxMultiplierBadge = 9;
constexpr float kBetLabelShift = 75;
constexpr float kBadgeWidth = 48, kBadgeHeight = 28;
// The pay window's bonus table, right of the coin columns: category names, bonus hands and the multiplier cell.
constexpr float kBonusTableWidth = 340, kBonusNameWidth = 170, kBonusCellWidth = 74, kSeePaysRow = 34;

constexpr const char* kBonusPage =
    "With every hand at 5 coins plus the 5-coin bonus (BET MAX, or BET ONE / BET ALL HANDS past the maximum), a "
    "paying first hand on the deal earns 3, 6 or 9 bonus hands on the bonus screen: the better the dealt hand, "
    "the more hands and the higher their multipliers. The bonus hands keep your holds, draw their own cards "
    "after the table hands and pay at the first hand's bet times their multiplier.";

Engine::UI::TextStyle Plain(int size, Color color = Color::white()) { return {.size = size, .color = color, .shadow = true}; }

Engine::GameObject* Piece(GameObject* parent, const char* name, const Engine::UI::Place& place, Color color) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, "ui_round", place, color);
  image->raycastTarget = false;
  return image->gameObject();
}

// The three sets of bonus hands, under the sliding screen (its local units are the canvas's, its centre at 0).
void BuildBonusSets(GameObject* screen, const Engine::Rect& area, const Table::TableDesign& design,
                    JundrelBonusHandContainer& container) {
  Table::TableDesign bonusDesign = design;
  Table::TableKinds& kinds = bonusDesign.kinds;
  kinds.hand = Table::Adds<JundrelBonusHand>();
  kinds.handView = [](GameObject& object, int) -> HandInterfaceBehaviour* {
    auto* view = object.AddComponent<JundrelBonusHandInterface>();
    view->isBonusHand = true;
    return view;
  };
  const float rowsTop = area.height / 2 - kBonusHeader;
  const float rowHeight = (rowsTop + area.height / 2) / 3;
  const int counts[] = {3, 6, 9};
  for (int s = 0; s < 3; ++s) {
    const int count = counts[s];
    const int columns = count / 3;
    GameObject* set = Engine::UI::NewRect(screen, "Set" + std::to_string(count), Engine::UI::Fill())->gameObject();
    auto& list = count == 3 ? container.handInterfaces_3 : count == 6 ? container.handInterfaces_6 : container.handInterfaces_9;
    const float height = kBonusCardHeight[s];
    const float step = height * kCardAspect * kCardGap;
    const float columnWidth = area.width / static_cast<float>(columns);
    for (int i = 0; i < count; ++i) {
      const int column = i / 3, row = i % 3;  // down each column first
      const float x = -area.width / 2 + columnWidth * (static_cast<float>(column) + 0.5f);
      const float y = rowsTop - rowHeight * (static_cast<float>(row) + 0.5f);
      Hand* hand = Table::BuildExtraHand(set, "Bonus" + std::to_string(i), {x, y, height}, bonusDesign);
      // Bonus hand i answers the round's messages for hand index i while the bonus hands draw.
      hand->HandIndex = i;
      auto* view = hand->gameObject()->GetComponent<JundrelBonusHandInterface>();
      // The badge stands over the hand's first card, in the gap between the rows.
      Engine::Image* badge = Engine::UI::NewImage(hand->gameObject(), "Multiplier", "ui_round",
                                                  At(-2.5f * step + kBadgeWidth / 2, height / 2 + kBadgeHeight / 2 + 4,
                                                     kBadgeWidth, kBadgeHeight),
                                                  kBadge);
      badge->raycastTarget = false;
      view->multiplierImage = badge;
      view->multiplierText = Engine::UI::NewText(badge->gameObject(), "Text", "", Engine::UI::Fill(), Plain(18, kGold));
      list.emplace_back(view);
    }
  }
}

void BuildBonusScreen(const Table::TableParts& parts, const Table::TableDesign& design, JundrelPlayScreen& screen) {
  const Engine::Rect area = Table::HandsArea(true);
  const Engine::Vector2 centre = area.center();
  Engine::Image* back = Engine::UI::NewImage(parts.canvas, "BonusScreen", "ui_round",
                                             At(centre.x, centre.y, area.width, area.height), kScreenBack);
  GameObject* bonus = back->gameObject();
  auto* container = bonus->AddComponent<JundrelBonusHandContainer>();
  Engine::UI::NewText(bonus, "Title", "BONUS HANDS", At(-area.width / 4, area.height / 2 - kBonusHeader / 2, 360, 36),
                      {.size = 26, .color = kGold, .style = Engine::FontStyle::Bold, .shadow = true})
      ->raycastTarget = false;
  screen.clickToReturnMessage = Engine::UI::NewButton(bonus, "Return", "ui_pill", "CLICK TO RETURN",
                                                      At(area.width / 4, area.height / 2 - kBonusHeader / 2, 300, 34),
                                                      {}, {.size = 18, .style = Engine::FontStyle::Bold, .shadow = true});
  screen.clickToReturnMessage->image()->color = kBadge;
  BuildBonusSets(bonus, area, design, *container);
  screen.bonusScreenContainer = bonus;
  // It slides down over the hands under the top bar: drawn over the bar, it hid the bar's buttons on its way.
  GameObject* top = parts.canvas->Find("Top");
  GameObject* hands = parts.canvas->Find("Hands");
  if (top != nullptr && hands != nullptr && top->parent() == bonus->parent() && top->GetSiblingIndex() > hands->GetSiblingIndex())
    bonus->SetSiblingIndex(top->GetSiblingIndex());
  // Up: well above the canvas, out of sight also where the frame shows the table smaller; down: over the hands.
  screen.bonusScreenTopPosY = centre.y + 1000;
  screen.bonusScreenBottomPosY = centre.y;
  Engine::RectTransform::On(*bonus).SetAnchoredPosition({centre.x, screen.bonusScreenTopPosY});
}

void BuildTopScreen(const Table::TableParts& parts, JundrelPlayScreen& screen, JundrelBonusListener& listener) {
  const Engine::Rect area = Table::HandsArea(true);
  const float x = area.center().x, y = kStripY;
  Engine::Button* strip = Engine::UI::NewButton(parts.canvas, "TopScreen", "ui_pill", "", At(x, y, kStripWidth, kStripHeight));
  strip->image()->color = kStrip;
  GameObject* top = strip->gameObject();
  screen.bonusScreenButton = strip;
  // The bonus animations: a glow at each end and the lines under the label.
  screen.transformerAnimators = {Piece(top, "TransformerL", At(-kStripWidth / 2 + 16, 0, 24, 30), kGlow),
                                 Piece(top, "TransformerR", At(kStripWidth / 2 - 16, 0, 24, 30), kGlow)};
  screen.glowballAnimators = {Piece(top, "GlowL", At(-kStripWidth / 2 + 16, 0, 12, 12), Color::white()),
                              Piece(top, "GlowR", At(kStripWidth / 2 - 16, 0, 12, 12), Color::white())};
  screen.bgLinesAnimators = {Piece(top, "Lines", At(0, -kStripHeight / 2 + 4, kStripWidth - 80, 3), kGlow)};
  Engine::Text* win = Engine::UI::NewText(top, "Win", "", At(-90, 0, 300, kStripHeight),
                                          {.size = 18, .color = kGold, .style = Engine::FontStyle::Bold, .shadow = true});
  win->raycastTarget = false;
  screen.topScreenWinLabel = win;
  screen.clickToViewBonusMessage = Engine::UI::NewButton(top, "View", "ui_button_green", "VIEW BONUS",
                                                         At(150, 0, 170, kStripHeight - 8), {},
                                                         {.size = 16, .style = Engine::FontStyle::Bold, .shadow = true});
  listener.machineTopScreenObject = top;

  // The look-up banner shares the strip's left with the win label: it shows from the award to the draw, the
  // label only once the round totals.
  Engine::Button* look = Engine::UI::NewButton(top, "LookUp", "ui_pill", "LOOK UP! BONUS HANDS",
                                               At(kLookUpX, 0, kLookUpWidth, kStripHeight - 10), {},
                                               {.size = 16, .color = kGold, .style = Engine::FontStyle::Bold, .shadow = true});
  look->image()->color = kBadge;
  screen.lookUpObject = look->gameObject();
  // The nag stands in the margin right of hand 0: the band over the hand holds its HELD marks while it shows.
  Engine::Button* nag = Engine::UI::NewButton(parts.canvas, "BetNag", "ui_round", "BET 5 + 5 A HAND FOR BONUS HANDS",
                                              At(kNagX, kNagY, kNagWidth, kNagHeight), {},
                                              {.size = 15, .color = kGold, .style = Engine::FontStyle::Bold, .shadow = true});
  nag->image()->color = kStrip;
  nag->image()->raycastTarget = false;
  screen.betNag = nag;
}

void BuildBonusTable(const Table::TableParts& parts) {
  auto* pays = dynamic_cast<JundrelSeePays*>(parts.seePays);
  Engine::Text* pay = pays != nullptr && pays->payColumns.size() > 4 ? pays->payColumns[4].Get() : nullptr;
  if (pay == nullptr) return;
  GameObject* panel = pay->gameObject()->parent();
  const float right = Engine::RectTransform::On(*panel).size().x / 2 - 24;
  const float left = right - kBonusTableWidth + 16;
  const float top = Engine::RectTransform::On(*pay->gameObject()).anchoredPosition().y;
  const auto cell = [&](const char* name, float x, float width, Engine::TextAnchor align) {
    Engine::Text* text = Engine::UI::NewText(panel, name, "", At(x, top, width, kSeePaysRow), {.size = 20, .align = align});
    text->raycastTarget = false;
    text->gameObject()->SetActive(false);
    return text;
  };
  const float handsX = left + kBonusNameWidth + kBonusCellWidth / 2;
  const float multiX = handsX + kBonusCellWidth + 10;
  // The names run on in dots up to the hands column; the rect they sit in cuts them there, as the coin table's.
  constexpr int kRows = 10;
  const float rowsHeight = kSeePaysRow * kRows;
  GameObject* names = Engine::UI::NewRect(panel, "BonusNames", At(left + kBonusNameWidth / 2, top - (kRows - 1) * kSeePaysRow / 2,
                                                                   kBonusNameWidth, rowsHeight))->gameObject();
  names->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  Engine::Text* name = Engine::UI::NewText(names, "Name", "", At(Engine::UI::Anchor::Top, 0, 0, kBonusNameWidth, kSeePaysRow),
                                           {.size = 20, .align = Engine::TextAnchor::MiddleLeft});
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  name->raycastTarget = false;
  name->gameObject()->SetActive(false);
  pays->bonusNameColumns = name;
  pays->bonusPayColumn = cell("BonusHands", handsX, kBonusCellWidth, Engine::TextAnchor::MiddleCenter);
  pays->bonusMultiColumn = cell("BonusMulti", multiX, kBonusCellWidth, Engine::TextAnchor::MiddleCenter);
  for (const auto& [name, x, text] : {std::tuple{"BonusHeading", left + kBonusNameWidth / 2, "BONUS"},
                                      std::tuple{"HandsHeading", handsX, "HANDS"}, std::tuple{"MultiHeading", multiX, "MULT"}}) {
    Engine::UI::NewText(panel, name, text, At(x, top + kSeePaysRow, name == std::string("BonusHeading") ? kBonusNameWidth : kBonusCellWidth, kSeePaysRow),
                        {.size = 16, .color = kGold, .style = Engine::FontStyle::Bold})
        ->raycastTarget = false;
  }
}

void Finish(const Table::TableParts& parts, const Table::TableDesign& design) {
  auto* screen = dynamic_cast<JundrelPlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  auto* listener = parts.game->AddComponent<JundrelBonusListener>();
  listener->multiplierSprites.assign(kMaxMultiplierBadge + 1, "ui_round");
  BuildTopScreen(parts, *screen, *listener);
  BuildBonusScreen(parts, design, *screen);
  BuildBonusTable(parts);
  // "BET 30 bonus" is longer than a plain total: the label's box takes the room left of it up to the win meter,
  // and the label shrinks on its line should that still be short.
  if (Engine::Text* bet = screen->betLabel.Get()) {
    auto& rect = Engine::RectTransform::On(*bet->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x - kBetLabelShift, rect.anchoredPosition().y});
    rect.sizeDelta.x += kBetLabelShift;
    Engine::UI::ShrinkToOneLine(bet);
  }
}

void UseJundrelKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<JundrelGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<JundrelSplitBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    bets->bPermitPerHandMultipliers = true;  // the bonus hands' multipliers
    return bets;
  };
  kinds.panel = Table::Adds<JundrelBettingSystemInterface>();
  kinds.seePays = Table::Adds<JundrelSeePays>();
  kinds.dealer = Table::Adds<JundrelDealingSystem>();
  kinds.screen = Table::Adds<JundrelPlayScreen>();
  kinds.hand = Table::Adds<JundrelHand>();
  kinds.handView = Table::Adds<JundrelSplitHandInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<JundrelAudioManager>();
    for (int i = 0; i < JundrelAudioManager::kCategorySounds; ++i) {
      audio->categorySounds.push_back(Engine::AudioClip::Named(i < 8 ? "win_big" : "win_small"));
    }
    audio->electricityLoop = Engine::AudioClip::Named("bonus_loop");
    audio->bonusIntros = {Engine::AudioClip::Named("bonus_intro"), Engine::AudioClip::Named("bonus_intro"),
                          Engine::AudioClip::Named("bonus_intro")};
    audio->transformerAppear = Engine::AudioClip::Named("bonus_appear");
    audio->transformerRetract = Engine::AudioClip::Named("bonus_retract");
    // 3 hands at 5: the steps run 0 .. hands + maximum - 2.
    for (int i = 0; i < kHands + kMaximumBet - 1; ++i) audio->betSounds.push_back(Engine::AudioClip::Named("bet_click"));
    audio->looseSound = Engine::AudioClip::Named("lose");
    audio->allHeldWin = Engine::AudioClip::Named("win_big");
    for (auto* source : {&audio->electricitySource, &audio->bonusIntroSource, &audio->transformerSource,
                         &audio->allHeldSource, &audio->winSource, &audio->betMaxSource}) {
      *source = game.AddComponent<Engine::AudioSource>();
    }
    return audio;
  };
}

}  // namespace

Table::TableDesign JundrelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Jundrel;
  design.title = "JUNDREL POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF1, GameFamily::F0SF3, GameFamily::F0SF4};  // 9/5, 8/5 and 7/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"BONUS HANDS", kBonusPage}};
  design.scrollingSeePays = true;
  design.seePaysExtraWidth = kBonusTableWidth;
  UseJundrelKinds(design);
  design.finish = [copy = design](const Table::TableParts& parts) { Finish(parts, copy); };
  return design;
}

void BuildJundrelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, JundrelTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kJundrelRoot, BuildJundrelRoot); }

}  // namespace Poker::Jundrel
