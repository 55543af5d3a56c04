// Vornic Poker's scenes. Sections: designer values - hand places - result buttons - multiplier graphics and logo -
// the pays window's section - the design - registration.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/vornic/VornicAudioManagerBehaviour.h"
#include "poker/games/vornic/VornicDealingSystem.h"
#include "poker/games/vornic/VornicEventListener.h"
#include "poker/games/vornic/VornicGameStateController.h"
#include "poker/games/vornic/VornicHand.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornic/VornicSeePays.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Vornic {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using T = GameType;
using F = GameFamily;
using Table::HandPlace;
using Table::TableDesign;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(170, 205, 255);
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand switches the multipliers on
// Units of the next-hand names' width per point of their size: the longest name fits at that size.
constexpr float kNameWidthPerPoint = 13.5f;
constexpr float kCardAspect = 150.0f / 210.0f;
constexpr float kCardGap = 1.08f;               // card step over card width, as the table lays cards
constexpr float kCardsWidth = kCardAspect * (4 * kCardGap + 1);  // five cards, in card heights
constexpr float kColumnWidth = 0.78f;           // the multiplier column left of the cards, in card heights
constexpr float kColumnX = -(kCardsWidth / 2 + 0.06f + kColumnWidth / 2);  // its centre, from the cards' centre
constexpr float kMainMarks = 34;   // hand 0's held marks stand over its cards
constexpr float kMainBanner = 48;  // and its result banner under them
constexpr float kRowGap = 12;
constexpr float kLargestCard = 168;
// The least type a 1024 x 768 screen reads (it draws the 1280-wide table at 0.8).
using Table::kLeastType;
// The NEXT HAND caption over a small hand's multipliers: one condensed line at the least type, wider than the
// column (it reaches into the room on the column's left, its right end halfway to the cards) and as tall as its line.
constexpr float kNextHandWidth = 88, kNextHandHeight = 20;
// The sixteen result buttons by number: the colours of the categories the win-indicator table gives them.
constexpr std::array<Color, VornicNoSplitHandInterfaceBehaviour::kWinIndicators> kIndicatorColours = {
    Color::FromBytes(40, 90, 170),  Color::FromBytes(30, 120, 110), Color::FromBytes(40, 130, 60),
    Color::FromBytes(110, 120, 30), Color::FromBytes(150, 100, 20), Color::FromBytes(160, 70, 20),
    Color::FromBytes(90, 60, 160),  Color::FromBytes(150, 40, 120), Color::FromBytes(120, 40, 160),
    Color::FromBytes(170, 40, 80),  Color::FromBytes(140, 30, 60),  Color::FromBytes(180, 50, 40),
    Color::FromBytes(170, 30, 30),  Color::FromBytes(200, 120, 0),  Color::FromBytes(120, 50, 30),
    Color::FromBytes(100, 20, 100),
};

struct TypeDesign {
  T type;
  const char* heading;  // the pays panel's and the pays window's heading
  std::array<F, 3> paytables;
};

constexpr TypeDesign kTypes[] = {
    {T::Jacks, "JACKS OR BETTER", {F::F0SF0, F::F0SF1, F::F0SF3}},
    {T::BonusDeluxe, "BONUS DELUXE", {F::F2SF0, F::F2SF1, F::F2SF2}},
    {T::Bonus, "BONUS POKER", {F::F1SF0, F::F1SF1, F::F1SF2}},
    // 10/7/5 (F3SF0) returns 100.17% at five coins, and the multipliers (a flush earns x10) lift it to about 103%
    // at the full bet: 102.4-103.7 +- 2.3% on five and ten hands.
    {T::DoubleBonus, "DOUBLE BONUS", {F::F3SF1, F::F3SF2, F::F3SF3}},
    {T::DoubleDoubleBonus, "DOUBLE DOUBLE BONUS", {F::F4SF0, F::F4SF1, F::F4SF2}},
    // The multiplier table knows these two types' first four families only.
    {T::TripleDoubleBonus, "TRIPLE DOUBLE BONUS", {F::F7SF0, F::F7SF1, F::F7SF2}},
    {T::Deuces, "DEUCES WILD", {F::F9SF1, F::F9SF2, F::F9SF3}},  // full pay (F9SF0) returns 100.76% at five coins
    {T::DeucesWildBonus, "DEUCES WILD BONUS", {F::F10SF0, F::F10SF1, F::F10SF2}},
};

const TypeDesign& DesignOf(T type) {
  for (const TypeDesign& design : kTypes) {
    if (design.type == type) return design;
  }
  return kTypes[0];
}

}  // namespace

Engine::UI::TextStyle Bold(int size, Engine::Color color) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

namespace {

// ---- hand places -----------------------------------------------------------------------------------------------

int Columns(int hands) { return hands > 5 ? 2 : 1; }
int Rows(int hands) { return (hands + Columns(hands) - 1) / Columns(hands); }

}  // namespace

float MultiplierCardHeight(int hands, float column) {
  const Engine::Rect area = Table::HandsArea();
  const int rows = Rows(hands);
  const float byHeight = (area.height - kMainMarks - kMainBanner - kRowGap * static_cast<float>(rows - 1)) /
                         static_cast<float>(rows);
  const float byWidth = (area.width / static_cast<float>(Columns(hands)) - 24) / (kCardsWidth + column + 0.06f);
  return std::min({byHeight, byWidth, kLargestCard});
}

HandPlace MultiplierPlace(int hand, int hands, float column) {
  const Engine::Rect area = Table::HandsArea();
  const float height = MultiplierCardHeight(hands, column);
  const int rows = Rows(hands);
  const int at = hand / rows;
  const int row = hand % rows;
  const float cellWidth = area.width / static_cast<float>(Columns(hands));
  const float width = height * (kCardsWidth + column + 0.06f);
  // The column of graphics first, then the cards; the pair centred in the cell.
  const float x = area.xMin() + cellWidth * static_cast<float>(at) + (cellWidth - width) / 2 +
                  height * (column + 0.06f) + height * kCardsWidth / 2;
  const float y = area.yMin() + kMainBanner + height / 2 + static_cast<float>(row) * (height + kRowGap) +
                  (row > 0 ? kMainMarks : 0);
  return {x, y, height};
}

float VornicCardHeight(int hands) { return MultiplierCardHeight(hands, kColumnWidth); }

HandPlace VornicPlace(int hand, int hands) { return MultiplierPlace(hand, hands, kColumnWidth); }

// ---- result buttons --------------------------------------------------------------------------------------------

void AddWinIndicatorButtons(const TableParts& parts) {
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    auto* view = hand ? dynamic_cast<VornicNoSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    Engine::Button* banner = view != nullptr ? view->handIndicatorObject.Get() : nullptr;
    if (banner == nullptr) continue;
    // The lit button is the result's colour; the banner only holds the texts over it.
    banner->image()->color = Color(0, 0, 0, 0);
    banner->colors.disabledColor = Color(0, 0, 0, 0);
    for (int k = 1; k <= VornicNoSplitHandInterfaceBehaviour::kWinIndicators; ++k) {
      Engine::Button* button = Engine::UI::NewButton(banner->gameObject(), "Win" + std::to_string(k), "ui_pill", "",
                                                     Engine::UI::Fill());
      const Color colour = kIndicatorColours[static_cast<size_t>(k - 1)];
      button->image()->color = colour;
      button->image()->raycastTarget = false;
      button->colors.disabledColor = colour;
      button->gameObject()->SetSiblingIndex(k - 1);  // behind the name and the win
      view->handIndicatorButtons.emplace_back(button);
    }
    if (Engine::Text* name = view->handIndicatorLabel.Get()) {
      name->color = Color::white();
      // Every hand is as small as the copies: a long name shrinks to its banner rather than break off.
      name->resizeTextMaxSize = name->fontSize;
      name->resizeTextForBestFit = true;
    }
    if (Engine::Text* win = view->winIndicatorLabel.Get()) {
      win->resizeTextMaxSize = win->fontSize;
      win->resizeTextForBestFit = true;  // "12 x 800 = 9600"
    }
  }
}

// ---- multiplier graphics and logo ------------------------------------------------------------------------------

namespace {

const char* BadgeSprite(int m) { return m >= 10 ? "ui_button_red" : m >= 5 ? "ui_button_purple" : "ui_button_blue"; }

Engine::Prefab Badge(int m, float cardHeight) {
  return {"Multiplier" + std::to_string(m), [m, cardHeight](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {cardHeight * 0.56f, cardHeight * 0.3f};
            auto* image = root.AddComponent<Engine::Image>();
            image->SetSprite(BadgeSprite(m));
            image->raycastTarget = false;
            Engine::UI::NewText(&root, "Value", std::to_string(m) + "X", Engine::UI::Fill(),
                                Bold(std::max(12, static_cast<int>(cardHeight * 0.2f))))
                ->raycastTarget = false;
          }};
}

Engine::Prefab NextHandLabel(float cardHeight) {
  return {"NextHand", [cardHeight](GameObject& root) {
            const int size = std::max(kLeastType, static_cast<int>(cardHeight * 0.11f));
            Engine::RectTransform::On(root).sizeDelta = {std::max(cardHeight * kColumnWidth, kNextHandWidth),
                                                         std::max(cardHeight * 0.16f, kNextHandHeight)};
            Engine::Text* text = Engine::UI::NewText(&root, "Text", "NEXT HAND", Engine::UI::Fill(), Bold(size, kGold));
            if (size == kLeastType) text->font = "DejaVuSansCondensed";
            text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
            text->raycastTarget = false;
          }};
}

// The logo: lit and breathing while the bonus bet is on, dim with the way to switch it on while it is off.
constexpr float kLogoLeft = 280;  // the logo's pill in the top bar, from its left edge

GameObject* Logo(GameObject* top, const char* name, const char* text, bool active) {
  Engine::Image* pill = Engine::UI::NewImage(top, name, active ? "ui_button_gold" : "ui_button_gray",
                                             At(Anchor::Left, kLogoLeft, 0, 160, 44));
  pill->raycastTarget = false;
  // Two condensed lines of 15 points ("FOR MULTIPLIERS"), the least a 1024 x 768 screen reads, in the pill; the
  // lit logo pulses down to 0.95, so it takes 16. On the lit gold pill the words are dark (white read 1.9:1 on
  // it), with no shadow to double them.
  Engine::UI::TextStyle style = Bold(active ? 16 : 15, active ? Engine::kDarkInk : Color::white());
  style.shadow = !active;
  Engine::Text* words = Engine::UI::NewText(pill->gameObject(), "Text", text, Engine::UI::Fill(6, 2, 6, 2), style);
  words->raycastTarget = false;
  words->font = "DejaVuSansCondensed";
  auto controller = std::make_shared<Engine::AnimatorController>();
  Engine::AnimatorState& state = controller->AddState(active ? "LogoActive" : "LogoInactive", 1.2f, true);
  if (active) {
    state.sample = [](GameObject& object, float t) {
      const float s = 1 + 0.05f * std::sin(t * 6.2831853f);
      object.transform.localScale = {s, s, 1};
    };
  }
  pill->gameObject()->AddComponent<Engine::Animator>()->controller = controller;
  pill->gameObject()->SetActive(!active);
  return pill->gameObject();
}

}  // namespace

void DressListener(VornicEventListener& listener, const TableParts& parts, float cardHeight, int highest) {
  listener.multiplierPrefabs.assign(static_cast<size_t>(highest) + 1, {});
  for (int m = 2; m <= highest; ++m) {
    listener.multiplierPrefabs[static_cast<size_t>(m)] = Badge(m, cardHeight);
  }
  listener.nextHandMultiplierIndicator = NextHandLabel(cardHeight);
  listener.multiplierClip1 = Engine::AudioClip::Named("vornic_multiplier_small");
  listener.multiplierClip2 = Engine::AudioClip::Named("vornic_multiplier_mid");
  listener.multiplierClip3 = Engine::AudioClip::Named("vornic_multiplier_large");
  // One layout for every hand count: the tables size every hand alike, so the places follow the card height.
  const float x = cardHeight * kColumnX;
  // A caption wider than the column ends where the cards begin, reaching out into the room on the column's left.
  const float labelWidth = std::max(cardHeight * kColumnWidth, kNextHandWidth);
  const float labelX = x + std::min(0.0f, cardHeight * (kColumnWidth / 2 + 0.03f) - labelWidth / 2);
  const auto fill = [&](Engine::Vector3& label, Engine::Vector3& upper, Engine::Vector3& lower, Engine::Vector3& labelScale,
                        Engine::Vector3& down, Engine::Vector3& up) {
    label = {labelX, cardHeight * 0.42f, 0};
    upper = {x, cardHeight * 0.17f, 0};
    lower = {x, -cardHeight * 0.24f, 0};
    labelScale = down = {1, 1, 1};
    up = {1.2f, 1.2f, 1};
  };
  fill(listener.nextLabel3HPos, listener.multiUpper3HPos, listener.multiLower3HPos, listener.nextLabelScale3H,
       listener.multiScaleDown3H, listener.multiScaleUp3H);
  fill(listener.nextLabel5HPos, listener.multiUpper5HPos, listener.multiLower5HPos, listener.nextLabelScale5H,
       listener.multiScaleDown5H, listener.multiScaleUp5H);
  fill(listener.nextLabel10HPos, listener.multiUpper10HPos, listener.multiLower10HPos, listener.nextLabelScale10H,
       listener.multiScaleDown10H, listener.multiScaleUp10H);
  AddLogos(listener, parts, "NEXT HAND\nMULTIPLIERS ON", "BET 10 A HAND\nFOR MULTIPLIERS");
}

void AddLogos(VornicEventListener& listener, const TableParts& parts, const char* activeText, const char* inactiveText) {
  GameObject* top = parts.canvas->Find("Top");
  if (top == nullptr) return;
  listener.activeLogo = Logo(top, "LogoActive", activeText, true);
  listener.inactiveLogo = Logo(top, "LogoInactive", inactiveText, false);
  // The title keeps left of the logo (its best fit shrinks a long one): it ran under the logo's pill.
  if (GameObject* title = top->Find("Title")) {
    Engine::RectTransform& rect = Engine::RectTransform::On(*title);
    rect.sizeDelta.x = kLogoLeft - rect.anchoredPosition().x - 8;
  }
}

// ---- the pays window's section ---------------------------------------------------------------------------------

void AddNextHandSection(VornicSeePays& seePays, const char* heading, SectionWidths widths) {
  const float sectionWidth = widths.Total();
  const float namesWidth = widths.names;
  const float valuesWidth = widths.values;
  GameObject* window = seePays.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  const Engine::Text* pay = seePays.payColumns.empty() ? nullptr : seePays.payColumns[0].Get();
  GameObject* mark = seePays.redColumns.empty() ? nullptr : seePays.redColumns[0].Get();
  if (panel == nullptr || pay == nullptr || mark == nullptr) return;
  const float panelWidth = Engine::RectTransform::On(*panel).sizeDelta.x;
  const float rowY = Engine::RectTransform::On(*pay->gameObject()).anchoredPosition().y;
  const Engine::RectTransform& markRect = Engine::RectTransform::On(*mark);
  const float left = panelWidth / 2 - sectionWidth;
  GameObject* section = Engine::UI::NewRect(panel, "NextHand", Engine::UI::Fill())->gameObject();
  const float multiplierX = left + namesWidth + 8 + valuesWidth / 2;
  Engine::Image* lit = Engine::UI::NewImage(section, "Lit", "ui_round",
                                            At(multiplierX, markRect.anchoredPosition().y, valuesWidth - 6,
                                               markRect.sizeDelta.y),
                                            Color::FromBytes(255, 200, 40, 170));
  lit->raycastTarget = false;
  seePays.bonusRedColumn = lit->gameObject();
  Engine::UI::NewText(section, "Heading", heading, At(left + (namesWidth + valuesWidth) / 2, rowY + 34,
                                                      namesWidth + valuesWidth, 34),
                      {.size = 18, .color = kGold, .style = Engine::FontStyle::Bold});
  // The names run on in dots up to the multipliers; the rect they sit in cuts them there.
  const float namesHeight = markRect.sizeDelta.y;
  GameObject* names = Engine::UI::NewRect(section, "Names",
                                          At(left + namesWidth / 2, rowY + 17 - namesHeight / 2, namesWidth,
                                             namesHeight))
                          ->gameObject();
  names->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  // Set at a size at which the longest names ("4 2S, 3S, 4S W/Ace,2,3,4", "Royal Flush No Deuces") end before the
  // cut, so only their dots are lost; never under the least type (a section's names are at least
  // kLeastType * kNameWidthPerPoint wide).
  const int nameSize = std::max(kLeastType, std::min(18, static_cast<int>(namesWidth / kNameWidthPerPoint)));
  Engine::Text* name = Engine::UI::NewText(names, "Name", "", At(Anchor::Top, 0, 0, namesWidth, 34),
                                           {.size = nameSize, .align = Engine::TextAnchor::MiddleLeft});
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  name->gameObject()->SetActive(false);
  seePays.bonusNameText = name;
  seePays.bonusNameSize = nameSize;
  Engine::Text* multiplier = Engine::UI::NewText(section, "Multiplier", "", At(multiplierX, rowY, valuesWidth, 34),
                                                 {.size = 20, .style = Engine::FontStyle::Bold});
  Engine::UI::ShrinkToOneLine(multiplier);  // a long streak stays on its row, inside its column
  multiplier->gameObject()->SetActive(false);
  seePays.bonusMultiplierText = multiplier;
}

// ---- the design ------------------------------------------------------------------------------------------------

const std::vector<GameType>& VornicGameTypes() {
  static const std::vector<GameType> types = [] {
    std::vector<GameType> list;
    for (const TypeDesign& design : kTypes) list.push_back(design.type);
    return list;
  }();
  return types;
}

std::vector<GameFamily> VornicPaytables(GameType type) {
  const auto& families = DesignOf(type).paytables;
  return {families.begin(), families.end()};
}

namespace {

std::vector<Common::Core::UI::GameMenuDesign::Tab> ChooserTabs() {
  std::vector<Common::Core::UI::GameMenuDesign::Tab> tabs;
  for (int hands : kVornicHandCounts) {
    std::vector<Common::Core::UI::GameMenuDesign::Variant> variants;
    for (const TypeDesign& design : kTypes) variants.emplace_back(hands, design.type);
    tabs.emplace_back(std::move(variants));
  }
  return tabs;
}

std::vector<Common::Core::UI::HelpDesign::Page> HelpPages(int hands) {
  const std::string bets = Table::BetHelpText({BetControl::SelectHands, BetControl::BetPerHand, BetControl::BetMax}, hands);
  return {
      {"HOW TO PLAY",
       bets + " BET PER HAND goes from 1 to 5 coins, then to 10: the 5 bonus coins switch the next-hand multipliers "
              "on.\n\nPress DEAL: the bottom hand is dealt and copied into every other hand. Touch the cards you want "
              "to keep, then press DRAW: every hand draws its own cards."},
      {"NEXT HAND MULTIPLIERS",
       "With the bonus coins bet, every winning hand earns a multiplier for the same hand in the next game, shown "
       "beside it under NEXT HAND. At the next deal it moves into place and multiplies that hand's win.\n\nThe pays "
       "window lists what every hand earns. In tracked play waiting multipliers are kept for your next visit."},
      {"THE TRAINER",
       "In training play the light beside the cards rates your hold: green is the best hold, yellow close, red a "
       "costly one. A red hold is refused once so you can think again.",
       true}};
}

}  // namespace

TableDesign VornicTableDesign(int hands, GameType type) {
  const TypeDesign& typeDesign = DesignOf(type);
  TableDesign design;
  design.game = Common::Core::Game::Vornic;
  design.title = "VORNIC POKER";
  design.hands = hands;
  design.paytables = VornicPaytables(type);
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.mainBetChip = false;  // the hands show their multipliers where other tables show the bet
  design.copyBetChips = false;
  design.paysHeading = typeDesign.heading;
  design.seePaysRows = 13;
  design.seePaysExtraWidth = SectionWidths{}.Total();
  design.chooserTabs = ChooserTabs();
  design.helpPages = HelpPages(hands);
  design.place = VornicPlace;
  design.kinds.controller = Table::Adds<VornicGameStateController>();
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ComplexBetHandBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    bets->bPermitPerHandMultipliers = true;  // each hand's pay is multiplied by its multiplier
    bets->IgnoreBonusInPayTables = true;     // the bonus coins buy multipliers, not a higher pay column
    return bets;
  };
  design.kinds.dealer = Table::Adds<VornicDealingSystem>();
  design.kinds.hand = Table::Adds<VornicHand>();
  design.kinds.handView = Table::Adds<VornicNoSplitHandInterfaceBehaviour>();
  design.kinds.seePays = Table::Adds<VornicSeePays>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<VornicAudioManagerBehaviour>();
    audio->UseVornicClips();
    return audio;
  };
  const float cardHeight = VornicCardHeight(hands);
  design.finish = [cardHeight](const TableParts& parts) {
    AddWinIndicatorButtons(parts);
    GameObject* feature = Engine::UI::NewRect(parts.canvas, "Vornic", Engine::UI::Fill())->gameObject();
    auto* listener = feature->AddComponent<VornicEventListener>();
    auto* controller = parts.game->GetComponent<VornicGameStateController>();
    listener->GSController = controller;
    controller->Listener = listener;
    DressListener(*listener, parts, cardHeight);
    if (auto* seePays = dynamic_cast<VornicSeePays*>(parts.seePays)) {
      seePays->listener = listener;
      AddNextHandSection(*seePays, "NEXT HAND");
    }
  };
  return design;
}

void BuildVornicTable(Engine::Scene& scene, int hands, GameType type) {
  Table::BuildPokerTable(scene, VornicTableDesign(hands, type));
}

Common::Core::UI::GameMenuDesign VornicChooser() {
  return {.game = Common::Core::Game::Vornic, .tabs = ChooserTabs(), .accent = kGold};
}

void BuildVornicRoot(Engine::Scene& scene) {
  // The root opens as the player's last choice in the chooser; its graphics are sized for that hand count, so the
  // design is made for it rather than resized by the table.
  const auto chosen = Common::Core::UI::GameVariants::OfScene(VornicChooser(), scene.name());
  if (chosen) {
    BuildVornicTable(scene, chosen->handCount, chosen->family);
  } else {
    BuildVornicTable(scene, 3, GameType::Jacks);
  }
}

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kVornicRoot, BuildVornicRoot);
  // The chooser loads "Vornic_<n>H_<suffix>" for each of its buttons.
  for (int hands : kVornicHandCounts) {
    for (const TypeDesign& design : kTypes) {
      const std::string name = Common::Core::GameData::GetGameFamilySceneName(
          Common::Core::Game::Vornic, PokerFamilies::GetSceneNameFamilySuffix(design.type), hands);
      Engine::Addressables::RegisterScene(name, [hands, type = design.type](Engine::Scene& scene) {
        BuildVornicTable(scene, hands, type);
      });
    }
  }
}

}  // namespace Poker::Vornic
