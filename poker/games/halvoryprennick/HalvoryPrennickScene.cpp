// Halvory Prennick: the free game's table with the stacks feature. The hand area is three screens tall: the base
// hands at the bottom, then two screens of bonus-hand slots; the scroll moves between them. The two bonus cards
// fire over hand 0, their values fly sideways into the boxes beside it, and the banners on the bonus screens say
// what the feature offers and what it gave.
//
// Sections: designer values, the table design, the bonus screens, the bonus cards and boxes, the banners, the
// scroll, the pick screen's rows, the see-pays window, the scene.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/halvoryprennick/HalvoryPrennickScenes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBetSystem.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusBoxes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusCards.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusHand.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusUI.h"
#include "poker/games/halvoryprennick/HalvoryStacksCardScroll.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealingSystemInterface.h"
#include "poker/games/halvoryprennick/HalvoryStacksEventListener.h"
#include "poker/games/halvoryprennick/HalvoryStacksFrameAnimator.h"
#include "poker/games/halvoryprennick/HalvoryStacksGameStateController.h"
#include "poker/games/halvoryprennick/HalvoryStacksHand.h"
#include "poker/games/halvoryprennick/HalvoryStacksHandInterface.h"
#include "poker/games/halvoryprennick/HalvoryStacksMultiplier.h"
#include "poker/games/halvoryprennick/HalvoryStacksPick.h"
#include "poker/games/halvoryprennick/HalvoryStacksPlayScreen.h"
#include "poker/games/halvoryprennick/HalvoryStacksSeePays.h"
#include "poker/games/halvoryprennick/HalvoryStacksSideCatController.h"
#include "poker/games/halvoryprennick/HalvoryStacksWeights.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"
#include "poker/games/halvorywheel/HalvoryWheelScenes.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "shell/effects/FrameAnimator.h"
#include "shell/menu/GameVariants.h"

namespace Poker::HalvoryPrennick {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Sprites = ::Poker::HalvoryWheel::HalvoryWheelMultiplierSprites;

// ---- designer values -------------------------------------------------------------------------------------------

// A value cycle of about 1.3 s (15.9 x the first value's time), the glow a second, then a quick slide to the box.
constexpr float kFrameTime = 0.08f;
constexpr float kCardWaitSeconds = 1;
constexpr float kMoveSpeed = 900;  // canvas pixels per second
// The MULTI and HANDS boxes beside hand 0, their captions above them, and hand 0's bet chip over the MULTI caption.
constexpr float kBoxWidth = 72, kBoxHeight = 96, kBoxCaption = 22, kChipOverCaption = 34;
using Table::kLeastType;
constexpr float kTopFlashFrameSeconds = 0.12f;
constexpr int kTopFlashFrames = 8;
constexpr float kScreenHeight = 720;  // one screen of the hand area: the canvas's height
constexpr int kMostBonusHands = 30;
constexpr int kMostMultiplier = 10;

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kPink = Color::FromBytes(235, 70, 150);
constexpr Color kPlum = Color::FromBytes(70, 20, 60);
constexpr Color kCardRed = Color::FromBytes(120, 20, 40);
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;

// The bonus screens' hand area: right of the pays panel, left of the side categories, between the screen's
// header strip and its banner strip (canvas pixels, y up, origin at the centre of the screen).
// The top stays under the multiplier's plate, which stands in the lane at the top left of the area.
constexpr float kBonusLeft = -168, kBonusRight = 474, kBonusTop = 200, kBonusBottom = -196;
constexpr float kHeaderY = 276, kBannerY = -224;

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

std::string HandsName(int hands) { return std::to_string(hands) + "-HAND STACKS"; }

// ---- the bonus screens -----------------------------------------------------------------------------------------

// Bonus hand i of a table of `base` hands: the middle screen holds the first secondScreenHandAmount, the top screen
// the rest, each in a grid (two columns, three for the ten-hand table's fifteen).
Table::HandPlace BonusHandPlace(int i, int base) {
  const int perScreen = HalvoryStacksCardScroll::SecondScreenHandAmountFor(base);
  const int screen = i < perScreen ? 1 : 2;
  const int k = screen == 1 ? i : i - perScreen;
  const int columns = perScreen <= 8 ? 2 : 3;
  const int rows = (perScreen + columns - 1) / columns;
  const float cellWidth = (kBonusRight - kBonusLeft) / static_cast<float>(columns);
  const float cellHeight = (kBonusTop - kBonusBottom) / static_cast<float>(rows);
  const float height = std::min((cellWidth - 24) / (5 * kCardAspect * kCardGap), cellHeight - 34);
  return {kBonusLeft + cellWidth * (static_cast<float>(k % columns) + 0.5f),
          kBonusTop - cellHeight * (static_cast<float>(k / columns) + 0.5f) + 12 + kScreenHeight * static_cast<float>(screen),
          height};
}

void BuildBonusHands(const Table::TableParts& parts, const Table::TableDesign& design, HalvoryStacksDealer& dealer,
                     GameObject& hands, std::array<GameObject*, 2>& screens) {
  Table::TableDesign bonus = design;
  bonus.kinds.hand = Table::Adds<HalvoryStacksBonusHand>();
  const int base = dealer.HandCount();
  const int slots = HalvoryStacksDealer::GetBonusHandsForAmountOfHands(base);
  // Each screen is one hand area's height above the last, whatever the screen's shape: its anchors stand a whole
  // height (two for the top) over the area's, so no screen ever shows beside another.
  for (int s = 0; s < 2; ++s) {
    Engine::RectTransform* screen = Engine::UI::NewRect(&hands, "Stack" + std::to_string(s + 1), Engine::UI::Fill());
    screen->anchorMin = {0, static_cast<float>(s + 1)};
    screen->anchorMax = {1, static_cast<float>(s + 2)};
    screens[static_cast<size_t>(s)] = screen->gameObject();
  }
  (void)parts;
  const int perScreen = HalvoryStacksCardScroll::SecondScreenHandAmountFor(base);
  for (int i = 0; i < slots; ++i) {
    Table::HandPlace place = BonusHandPlace(i, base);
    GameObject* screen = screens[i < perScreen ? 0 : 1];
    place.y -= kScreenHeight * (i < perScreen ? 1.0f : 2.0f);
    Hand* hand = Table::BuildExtraHand(screen, "BonusHand" + std::to_string(i), place, bonus);
    auto* slot = dynamic_cast<HalvoryStacksBonusHand*>(hand);
    if (slot == nullptr) continue;
    slot->HandIndex = base + i;
    dealer.bonusHands.emplace_back(slot);
  }
}

// ---- the bonus cards and boxes ---------------------------------------------------------------------------------

// The sprites every value image draws from: the wheel game's pictures, painted for the multipliers and every
// bonus-hand count (2 .. 30). The map is read when the component wakes, so it is filled before.
void BuildValuePictures(GameObject& game) {
  GameObject* holder = game.CreateChild("ValuePictures");
  holder->SetActive(false);
  auto* sprites = holder->AddComponent<Sprites>();
  std::vector<int32_t> values;
  for (int v = 2; v <= kMostBonusHands; ++v) values.push_back(v);
  sprites->UseHousePictures(values);
  holder->SetActive(true);
}

// A value image with its cycle, under the card's flying part.
HalvoryStacksFrameAnimator* BuildValue(GameObject* flying, float size) {
  Engine::Image* value = Engine::UI::NewImage(flying, "Value", "ui_white", At(0, 0, size, size * 0.62f));
  value->raycastTarget = false;
  value->preserveAspect = true;
  auto* image = value->gameObject()->AddComponent<HalvoryStacksMultiplier>();
  auto* cycle = value->gameObject()->AddComponent<HalvoryStacksFrameAnimator>();
  cycle->multiplier = image;
  cycle->frameTime = kFrameTime;
  return cycle;
}

template <class CardKind>
CardKind* BuildCard(GameObject* feature, const std::string& name, const Engine::Vector2& at, const Engine::Vector2& size) {
  Engine::Image* face = Engine::UI::NewImage(feature, name, "ui_round", At(at.x, at.y, size.x, size.y), kCardRed);
  face->raycastTarget = false;
  GameObject* object = face->gameObject();
  object->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  GameObject* flying = Engine::UI::NewRect(object, "Flying", At(0, 0, size.x, size.y))->gameObject();
  HalvoryStacksFrameAnimator* cycle = BuildValue(flying, size.x * 0.95f);
  // The card reads its parts when it wakes, so they are named before it is added.
  object->SetActive(false);
  auto* card = object->AddComponent<CardKind>();
  card->animator = cycle;
  card->cardWaitTime = kCardWaitSeconds;
  object->SetActive(true);
  return card;
}

// The box's looks by the animator's parameters: dim without the bonus bet, lit with it, a flash as a value lands,
// gold after a game that paid the multiplier.
std::shared_ptr<const Engine::AnimatorController> BoxController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  using T = Engine::AnimatorParameterType;
  using Mode = Engine::AnimatorConditionMode;
  c->AddParameter(std::string(HalvoryStacksBox::kBonusActive), T::Bool);
  c->AddParameter(std::string(HalvoryStacksBox::kLastGamePaid), T::Bool);
  c->AddParameter(std::string(HalvoryStacksBox::kWheelWin), T::Int);
  c->AddParameter(std::string(HalvoryStacksBox::kMoveX), T::Trigger);
  c->AddParameter(std::string(HalvoryStacksBox::kShowX), T::Trigger);
  auto tint = [](Color colour) {
    return [colour](GameObject& object, float) {
      if (auto* image = object.GetComponent<Engine::Image>()) image->color = colour;
    };
  };
  c->AddState("Off", 1, true).sample = tint(kPlum);
  c->AddState("Bonus", 1, true).sample = tint(kPink);
  c->AddState("Arrive", 0.4f).sample = [](GameObject& object, float t) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->color = Color::Lerp(Color::white(), kPink, t);
  };
  c->AddState("Paid", 1, true).sample = tint(kGold);
  c->AddTransition("Off", "Bonus").When(std::string(HalvoryStacksBox::kBonusActive), Mode::If);
  c->AddTransition("Bonus", "Off").When(std::string(HalvoryStacksBox::kBonusActive), Mode::IfNot);
  c->AddTransition("Bonus", "Arrive").OnTrigger(std::string(HalvoryStacksBox::kMoveX));
  c->AddTransition("Off", "Arrive").OnTrigger(std::string(HalvoryStacksBox::kMoveX));
  c->AddTransition("Arrive", "Bonus").AtExitTime();
  c->AddAnyStateTransition("Paid").When(std::string(HalvoryStacksBox::kLastGamePaid), Mode::If);
  c->AddTransition("Paid", "Bonus")
      .When(std::string(HalvoryStacksBox::kLastGamePaid), Mode::IfNot)
      .When(std::string(HalvoryStacksBox::kBonusActive), Mode::If);
  c->AddTransition("Paid", "Off")
      .When(std::string(HalvoryStacksBox::kLastGamePaid), Mode::IfNot)
      .When(std::string(HalvoryStacksBox::kBonusActive), Mode::IfNot);
  return c;
}

template <class BoxKind>
BoxKind* BuildBox(GameObject* feature, const std::string& name, const char* caption, const Engine::Vector2& at) {
  Engine::Image* box = Engine::UI::NewImage(feature, name, "ui_round", At(at.x, at.y, kBoxWidth, kBoxHeight), kPlum);
  box->raycastTarget = false;
  GameObject* object = box->gameObject();
  Engine::UI::NewText(object, "Caption", caption, At(Anchor::Top, 0, kBoxCaption, 110, kBoxCaption), Bold(kLeastType, kGold))
      ->raycastTarget = false;
  object->SetActive(false);
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->controller = BoxController();
  auto* component = object->AddComponent<BoxKind>();
  object->SetActive(true);
  return component;
}

// ---- the banners -----------------------------------------------------------------------------------------------

Engine::Sprite Plain(int value) { return Engine::Sprite::Named(Sprites::HousePictureName(value, Sprites::GlowColor::None, false)); }

Engine::Image* Banner(GameObject* parent, const std::string& name, const std::string& caption, const Engine::UI::Place& place) {
  Engine::Image* banner = Engine::UI::NewImage(parent, name, "ui_button_red", place);
  banner->raycastTarget = false;
  Engine::UI::NewText(banner->gameObject(), "Caption", caption, Engine::UI::Fill(10, 2, 10, 2), Bold(17))
      ->raycastTarget = false;
  return banner;
}

Engine::Image* Number(GameObject* parent, const std::string& name, const Engine::UI::Place& place) {
  Engine::Image* number = Engine::UI::NewImage(parent, name, "ui_white", place);
  number->raycastTarget = false;
  number->preserveAspect = true;
  return number;
}

void BuildBanners(GameObject* canvas, GameObject* feature, const std::array<GameObject*, 2>& screens, int base) {
  GameObject* holder = feature->CreateChild("BonusUI");
  holder->SetActive(false);
  auto* ui = holder->AddComponent<HalvoryStacksBonusUI>();
  // The two banner forms are one plate in two colours: dim with what the feature may give, bright with the award.
  ui->multiplierTextBannerSprites = {Engine::Sprite::Named("ui_button_red"), Engine::Sprite::Named("ui_button_gold")};
  ui->extraHandsTextBannerSprites = ui->multiplierTextBannerSprites;
  ui->handsTypeText = {Engine::Sprite::Named("ui_button_gold"), Engine::Sprite::Named("ui_button_orange")};
  ui->handType = {Engine::Sprite::Named("ui_button_red"), Engine::Sprite::Named("ui_button_blue"), Engine::Sprite::Named("ui_button_teal")};
  ui->handsWonSprites.assign(kMostBonusHands + 1, Engine::Sprite{});
  for (int v = 2; v <= kMostBonusHands; ++v) ui->handsWonSprites[static_cast<size_t>(v)] = Plain(v);
  ui->multiplierWonSprites.assign(kMostMultiplier + 1, Engine::Sprite{});
  for (int m : {2, 3, 4, 5, 8, 10}) {
    ui->multiplierWonSprites[static_cast<size_t>(m)] =
        Engine::Sprite::Named(Sprites::HousePictureName(m, Sprites::GlowColor::Green, true));
  }
  // The middle screen's banners: the multiplier and the extra hands, "up to" before a feature, won after it.
  GameObject* middle = screens[0];
  Engine::Image* multiplier = Banner(middle, "MultiplierBanner", "MULTIPLIER", At(-10, kBannerY, 200, 40));
  Engine::Image* extra = Banner(middle, "ExtraHandsBanner", "EXTRA HANDS", At(300, kBannerY, 200, 40));
  ui->multiplierText = multiplier;
  ui->extraHandsText = extra;
  ui->multiplierNumber = Number(middle, "MultiplierNumber", At(140, kBannerY, 80, 44));
  ui->extraHandsNumber = Number(middle, "ExtraHandsNumber", At(450, kBannerY, 80, 44));
  for (size_t s = 0; s < screens.size(); ++s) {
    Engine::Image* type = Banner(screens[s], "HandType", HandsName(base), At(153, kHeaderY, 300, 34));
    ui->handTypeBanners.emplace_back(type);
  }
  // The won messages over the middle of the table.
  // The message and its number share a centre and rise together; each draws from its own side of it, the
  // message above and the number below, and each fades as one with its caption.
  Engine::Image* won = Banner(canvas, "HandsWon", "BONUS HANDS WON!", At(153, 0, 360, 70));
  Engine::RectTransform::On(*won->gameObject()).pivot = {0.5f, -0.1f};
  won->gameObject()->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  won->gameObject()->SetActive(false);
  ui->bonusHandsWonText = won;
  Engine::Image* wonNumber = Number(canvas, "HandsWonNumber", At(153, 0, 160, 110));
  Engine::RectTransform::On(*wonNumber->gameObject()).pivot = {0.5f, 1.0f};
  wonNumber->gameObject()->SetActive(false);
  ui->bonusHandsWonNumber = wonNumber;
  Engine::Image* maxed = Banner(canvas, "MaxMultiplierWon", "10X MULTIPLIER!", At(153, 150, 360, 70));
  maxed->gameObject()->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  maxed->gameObject()->SetActive(false);
  ui->bonusMultiplierWonText = maxed;
  // The top screen's flash: a frame around its hands that blinks once the view first climbs there.
  Engine::Image* flash = Engine::UI::NewImage(screens[1], "TopFlash", "ui_round",
                                              At(153, 30, kBonusRight - kBonusLeft + 24, kBonusTop - kBonusBottom + 40),
                                              Color(1, 0.84f, 0.35f, 0.25f));
  flash->raycastTarget = false;
  flash->gameObject()->SetAsFirstSibling();
  auto* frames = flash->gameObject()->AddComponent<Common::Core::UI::FrameAnimator>();
  for (int f = 0; f < kTopFlashFrames; ++f) frames->Frames.emplace_back(f % 2 == 0 ? "ui_round" : "ui_panel");
  frames->FrameTime = kTopFlashFrameSeconds;
  ui->topScreenAnimation = frames;
  holder->SetActive(true);
}

// ---- the scroll ------------------------------------------------------------------------------------------------

void BuildScroll(GameObject* feature, GameObject& hands) {
  GameObject* holder = feature->CreateChild("Scroll");
  holder->SetActive(false);
  auto* scroll = holder->AddComponent<HalvoryStacksCardScroll>();
  scroll->scrollRect = &Engine::RectTransform::On(hands);
  scroll->scrollUpBtn = Engine::UI::NewButton(feature, "ScrollUp", "ui_button_blue", "BONUS \u25B2", At(Anchor::BottomRight, -8, 104, 110, 34), {}, Bold(15));
  scroll->scrollDownBtn = Engine::UI::NewButton(feature, "ScrollDown", "ui_button_blue", "BACK \u25BC", At(Anchor::BottomRight, -126, 104, 110, 34), {}, Bold(15));
  // Under hand 0's right end, above the bottom bar: at the bottom only the way up shows, at the top only the way
  // down, in the middle both.
  holder->SetActive(true);
}

// ---- the pick screen's rows ------------------------------------------------------------------------------------

void BuildPickRows(HalvoryStacksPick& pick) {
  GameObject* board = pick.pickScreenPanel.Get();
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  // One row each, so a count and a multiplier of the same number keep their own names.
  GameObject* hands = Engine::UI::NewRect(band, "Hands", At(Anchor::Left, 0, 14, 700, 44))->gameObject();
  GameObject* multi = Engine::UI::NewRect(band, "Multipliers", At(Anchor::Left, 0, -32, 700, 44))->gameObject();
  Engine::UI::NewText(hands, "Label", "HANDS", At(Anchor::Left, 0, 0, 90, 40), Bold(18, kGold));
  Engine::UI::NewText(multi, "Label", "MULTI", At(Anchor::Left, 0, 0, 90, 40), Bold(18, kGold));
  const auto table = HalvoryStacksBonusHandWeights::GetBonusHandTable(3);
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string count = std::to_string(table[i].Hands);
    pick.extraHandsGaffButtons.emplace_back(Engine::UI::NewButton(
        hands, count, "ui_button_blue", count, At(Anchor::Left, 100 + 80 * static_cast<float>(i), 0, 72, 40), {}, Bold(18)));
  }
  for (size_t i = 0; i < std::size(HalvoryStacksFrameAnimator::kFrames); ++i) {
    const std::string m = std::to_string(static_cast<int>(HalvoryStacksFrameAnimator::kFrames[i]));
    pick.multiGaffButtons.emplace_back(Engine::UI::NewButton(
        multi, m, "ui_button_gold", "x" + m, At(Anchor::Left, 100 + 80 * static_cast<float>(i), 0, 72, 40), {}, Bold(18)));
  }
}

// ---- the see-pays window ---------------------------------------------------------------------------------------

void DressSeePays(HalvoryStacksSeePays& seePays) {
  if (seePays.payColumns.empty() || !seePays.payColumns.front()) return;
  GameObject* panel = seePays.payColumns.front()->gameObject()->parent();
  seePays.tableParent = panel;
  Engine::Text* info = Engine::UI::NewText(panel, "GameInfo", "", At(Anchor::Bottom, 0, 70, 720, 180),
                                           {.size = kLeastType, .color = Color::white(), .align = Engine::TextAnchor::UpperLeft});
  info->raycastTarget = false;
  // The feature's nine lines whole at the least type, between the last pay row and the buttons.
  info->font = "DejaVuSansCondensed";
  seePays.gameInfo = info;
  if (Engine::Text* bet = seePays.betLabel.Get()) {
    Engine::Text* marker = Engine::UI::NewText(bet->gameObject(), "BonusBet", "+ BONUS", At(Anchor::Top, 0, 22, 140, 24),
                                               Bold(15, kGold));
    marker->gameObject()->SetActive(false);
    seePays.bonusBetActiveObject = marker->gameObject();
  }
}

}  // namespace

// ---- the table design ------------------------------------------------------------------------------------------

Common::Core::UI::GameMenuDesign HalvoryPrennickChooser() {
  return {.game = Common::Core::Game::HalvoryPrennick,
          .tabs = Common::Core::UI::GameVariants::Tabs({3, 5, 10}, {GameType::Jacks})};
}

void AddStacksFeature(const Table::TableParts& parts, const Table::TableDesign& design) {
  auto* dealer = dynamic_cast<HalvoryStacksDealer*>(parts.dealer);
  GameObject* hands = parts.canvas->Find("Hands");
  if (dealer == nullptr || hands == nullptr) return;
  BuildValuePictures(*parts.game);
  // The table clips what it draws to itself: the two bonus screens above it (and the base hands below it while
  // the view is up) then cost nothing to draw.
  parts.canvas->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  std::array<GameObject*, 2> screens{};
  BuildBonusHands(parts, design, *dealer, *hands, screens);

  GameObject* feature = Engine::UI::NewRect(parts.canvas, "Stacks", Engine::UI::Fill())->gameObject();
  if (GameObject* trainer = parts.canvas->Find("Trainer")) feature->SetSiblingIndex(trainer->GetSiblingIndex());
  // The pays column shows, from the end of a feature deal to the next wait for a deal, what every category pays
  // at the awarded multiplier; it stands beside the scrolling hand area, so the bonus screens show it too.
  ::Poker::HalvoryWheel::AddHalvorySideCats(feature, Table::Adds<HalvoryStacksSideCatController>());
  // The cards stand over hand 0's cards; their boxes flank hand 0 at the same height, so a value only slides.
  Engine::Vector2 at{228, -126};
  Engine::Vector2 size{120, 168};
  Hand* hand0 = dealer->GetHand(0);
  if (hand0 != nullptr && hand0->GetInterface() != nullptr && !hand0->GetInterface()->cardButtons.empty()) {
    at = Engine::RectTransform::On(*hand0->gameObject()).anchoredPosition();
    const Engine::RectTransform& card = Engine::RectTransform::On(*hand0->GetInterface()->cardButtons.front()->gameObject());
    size = card.sizeDelta * hand0->gameObject()->transform.localScale.x;
  }
  // They scroll away with the base hands, so the bonus screens show only their own hands.
  const float halfWidth = 5 * size.x * kCardGap / 2;
  BuildBox<HalvoryStacksBonusBox>(hands, "MultiplierBox", "MULTI", {at.x - halfWidth - 44, at.y});
  // The MULTI box takes the place of hand 0's bet chip: the chip stands over the box's caption instead.
  if (GameObject* chip = hand0 != nullptr ? hand0->gameObject()->Find("BetChip") : nullptr) {
    const float scale = hand0->gameObject()->transform.localScale.x > 0 ? hand0->gameObject()->transform.localScale.x : 1;
    Engine::RectTransform::On(*chip).SetAnchoredPosition(
        {(-halfWidth - 44) / scale, (kBoxHeight / 2 + kBoxCaption + kChipOverCaption) / scale});
  }
  BuildBox<HalvoryStacksBonusHandsBox>(hands, "HandsBox", "HANDS", {at.x + halfWidth + 44, at.y});
  BuildCard<HalvoryStacksBonusCard>(hands, "MultiplierCard", at, size)->multiplierMoveSpeed = kMoveSpeed;
  BuildCard<HalvoryStacksBonusHandCard>(hands, "HandsCard", at, size)->bonusHandsMoveSpeed = kMoveSpeed;
  BuildBanners(parts.canvas, feature, screens, dealer->HandCount());
  BuildScroll(feature, *hands);
  if (auto* pick = parts.game->GetComponent<HalvoryStacksPick>()) BuildPickRows(*pick);
  if (auto* seePays = dynamic_cast<HalvoryStacksSeePays*>(parts.seePays)) DressSeePays(*seePays);
}

Table::TableDesign HalvoryPrennickTableDesign() {
  Table::TableDesign design = Games::Poker::Halvory::HalvoryTableDesign();
  design.game = Common::Core::Game::HalvoryPrennick;
  design.title = "HALVORY PRENNICK";
  design.maximumBetPerHand = kMaximumBetPerHand;
  design.seePaysRows = 13;
  design.kinds.controller = Table::Adds<HalvoryStacksGameStateController>();
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<HalvoryStacksBetSystem>();
    bets->BonusBetPerHand = kBonusBetPerHand;
    bets->bPermitPerHandMultipliers = true;  // the multiplier reaches the pays only so
    bets->IgnoreBonusInPayTables = true;     // the bonus bet buys the feature; the pays stay those of 5 coins
    return bets;
  };
  design.kinds.panel = {};
  design.kinds.dealer = Table::Adds<HalvoryStacksDealer>();
  design.kinds.dealingView = Table::Adds<HalvoryStacksDealingSystemInterface>();
  design.kinds.hand = Table::Adds<HalvoryStacksHand>();
  design.kinds.handView = Table::Adds<HalvoryStacksHandInterface>();
  design.kinds.screen = Table::Adds<HalvoryStacksPlayScreen>();
  design.kinds.seePays = Table::Adds<HalvoryStacksSeePays>();
  design.kinds.pickScreen = Table::Adds<HalvoryStacksPick>();
  design.chooserTabs = HalvoryPrennickChooser().tabs;
  design.featureHelpPages = {
      {.title = "THE STACKS FEATURE",
       .text = "Bet 10 per hand (5 plus the 5 credit bonus bet) on every hand to qualify.\n\nOn the deal a multiplier "
               "card may appear over one of your cards: it awards 2x to 10x on every hand, and the card beside it "
               "awards extra hands stacked above the base hands. The extra hands take your held cards and draw "
               "like the base hands; every hand pays times the multiplier."}};
  design.finish = [](const Table::TableParts& parts) {
    Games::Poker::Halvory::HalvoryFeatureOptions options;
    options.guides = false;  // the side categories stand in the guides' place and show the multiplied pays
    options.listener = [](GameObject& object) -> Games::Poker::Halvory::HalvoryEventListener* {
      auto* listener = object.AddComponent<HalvoryStacksEventListener>();
      return listener;
    };
    Games::Poker::Halvory::AddHalvoryFeature(parts, options, Games::Poker::Halvory::HalvoryBesideThePays());
    // The free game's glow over the felt stays off: here the boxes show that the bonus bet is played, and two
    // translucent layers over the whole table cost more than the rest of a ten-hand draw frame.
    if (GameObject* backdrop = parts.canvas->Find("Backdrop")) backdrop->SetActive(false);
    if (GameObject* halvory = parts.canvas->Find("Halvory")) {
      if (auto* listener = halvory->GetComponent<HalvoryStacksEventListener>()) {
        listener->BetMaxMessage = "Bet 10 per hand on every hand for the stacks!";
      }
    }
    AddStacksFeature(parts, HalvoryPrennickTableDesign());
  };
  return design;
}

void BuildHalvoryPrennickRoot(Engine::Scene& scene) {
  Table::TableDesign design = HalvoryPrennickTableDesign();
  const auto variant = Common::Core::UI::GameVariants::OfScene(HalvoryPrennickChooser(), scene.name());
  if (variant && variant->handCount > 3) design.place = Games::Poker::Halvory::HalvoryManyHandPlace;
  Table::BuildPokerTable(scene, design);
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kHalvoryPrennickRoot, BuildHalvoryPrennickRoot); }

}  // namespace Poker::HalvoryPrennick
