// Melquade Poker's table: the shared poker table with the game's classes; the side categories at the left under
// the bonus box, the hands at the right with a multiplier badge beside each, the awarded banner over the hands.
#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/melquade/MelquadeAnimationManager.h"
#include "poker/games/melquade/MelquadeAudioManager.h"
#include "poker/games/melquade/MelquadeBettingSystem.h"
#include "poker/games/melquade/MelquadeBonusBoxManager.h"
#include "poker/games/melquade/MelquadeBonusManager.h"
#include "poker/games/melquade/MelquadeHand.h"
#include "poker/games/melquade/MelquadeNoSplitHandInterfaceBehaviour.h"
#include "poker/games/melquade/MelquadePaytableData.h"
#include "poker/games/melquade/MelquadeParts.h"
#include "poker/games/melquade/MelquadeScenes.h"
#include "poker/games/melquade/MelquadeSideCats.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/vornic/SideCatTableScene.h"
#include "poker/games/vornic/VornicScenes.h"

namespace Poker::Melquade {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using T = GameType;
using Table::HandPlace;
using Table::TableDesign;
using Table::TableParts;
using Vornic::Bold;
using Vornic::SideCatRows;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(120, 170, 230);
constexpr Color kOffer = Color::FromBytes(200, 40, 60);
constexpr int kHands = 3;
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand lets deals award an offer

// Each paytable and its award rate per qualifying deal. An offer applied on a good dealt hand (and 12 when none
// came) pays back about half the full bet, so one deal in ten puts every table near 95% with good play; the
// default one in nine came to about 103% on Jacks or Better.
struct PaytableDesign {
  F family;
  float rate;
};
constexpr PaytableDesign kPaytables[] = {{F::F0SF0, 0.1f}, {F::F1SF0, 0.1f}, {F::F4SF0, 0.1f}};

// The rows of a list that stand on a tall row, for a name that takes two lines.
std::vector<SideCatInfo> Tall(std::vector<SideCatInfo> rows, std::initializer_list<R> tall) {
  for (SideCatInfo& row : rows) {
    if (std::find(tall.begin(), tall.end(), row.eval) != tall.end()) row.size = SideCatSize::Double;
  }
  return rows;
}

// The side categories by game type: 9, 11 and 13 rows (the controller shrinks the longer layouts); Double Double
// Bonus's two longest names on tall rows.
std::vector<GameTypeConfiguration> Configurations() {
  return {{T::Jacks, SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse}),
           SideCatRows({R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter})},
          {T::Bonus, SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK}),
           SideCatRows({R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter})},
          {T::DoubleDoubleBonus,
           Tall(SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind_AceKicker, R::FourOfAKind_Aces,
                             R::FourOfAKind_234Kicker, R::FourOfAKind_234}),
                {R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker}),
           SideCatRows({R::FourOfAKind_5ThruK, R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter})}};
}

// The ladder's pictures: a coin and a plain number per step, painted as a disc or a pill with the value over it.
constexpr std::array<int, 5> kLadder = {2, 3, 5, 8, 12};
std::string CoinPicture(int m) { return "melquade_coin_" + std::to_string(m); }
std::string TextPicture(int m) { return "melquade_text_" + std::to_string(m); }

// Canvas pixels (y up, origin at the centre).
// A row is drawn at the controller's scale (1 for the shortest table, 0.8 for the longest): its words at 19 keep
// the least readable type at 0.8 (15 on the canvas), a single row holding one line ("Jacks or Better", "4000"),
// a tall row two ("4 2S, 3S, 4S" over "W/Ace,2,3,4").
constexpr float kRowWidth = 228;
constexpr float kRowHeight = 30;
constexpr float kTallRowHeight = 46;
constexpr int kRowType = 19;
constexpr float kWinWidth = 52;
constexpr float kColumnGap = 4;
constexpr float kSideCatsWidth = 2 * kRowWidth + kColumnGap;
constexpr int kSideCatType = Table::kLeastType;  // the box's ladder and the rate line, drawn at the table's size
constexpr float kBoxWidth = 300, kBoxHeight = 80;
// Under the box: its ladder bar, then the rate line, then the side categories.
// Close under one another: in the hub's frame, at their own size, the longest table's last row ends above the
// frame's column (92 under the centre) with room for GAME OVER between them.
constexpr float kBoxBelowTop = 4, kRateBelowTop = 138, kSideCatsBelowTop = 151;
constexpr float kMainCard = 150;
constexpr float kCopyCard = 116;
constexpr float kBadgeSize = 64;
constexpr float kFramedColumnTop = 92;
constexpr float kFramedSideScale = 1.0f;  // the box, its ladder and the rate line keep their size (15 at the least) in the frame

// Writes the value of the picture an image shows over it ("8X"), so the number pictures read without picture
// files.
class PictureCaption : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> caption;

 protected:
  void LateUpdate() override {
    Engine::Image* source = image.Get();
    Engine::Text* target = caption.Get();
    if (source == nullptr || target == nullptr) return;
    const std::string& name = source->sprite.name;
    const size_t cut = name.rfind('_');
    target->text = cut == std::string::npos ? "" : name.substr(cut + 1) + "X";
  }
};

Engine::Image* Picture(GameObject* parent, const char* name, const Engine::UI::Place& place, int size, Color tint, int m,
                       Color ink = Color::white()) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, CoinPicture(m), place, tint);
  image->raycastTarget = false;
  Engine::Text* text = Engine::UI::NewText(image->gameObject(), "Value", std::to_string(m) + "X", Engine::UI::Fill(), Bold(size, ink));
  text->raycastTarget = false;
  auto* caption = image->gameObject()->AddComponent<PictureCaption>();
  caption->image = image;
  caption->caption = text;
  return image;
}

Engine::Rect Area() { return Table::HandsArea(false); }

HandPlace MelquadePlace(int hand, int) { return Vornic::BesideSideCats(hand, kSideCatsWidth, kMainCard, kCopyCard, -30); }

// ---- side categories -------------------------------------------------------------------------------------------

Engine::Prefab Row(float height) {
  return {"SideCat", [height](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kRowWidth, height};
            auto* row = root.AddComponent<MelquadeSideCat>();
            Engine::UI::NewImage(&root, "Background", "ui_round", Engine::UI::Fill(), Color::FromBytes(20, 40, 90, 220))
                ->raycastTarget = false;
            // Name and win condensed, never shrunk: a long name takes a second line of its tall row.
            const Engine::UI::TextStyle left{.size = kRowType, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft,
                                             .style = Engine::FontStyle::Bold, .shadow = true, .font = "DejaVuSansCondensed"};
            Engine::Text* name = Engine::UI::NewText(&root, "Name", "", Engine::UI::Fill(6, 0, kWinWidth + 12, 0), left);
            name->lineSpacing = 0.82f;
            name->verticalOverflow = Engine::VerticalWrapMode::Overflow;
            row->evalLabel = name;
            Engine::UI::TextStyle right = left;
            right.align = Engine::TextAnchor::MiddleRight;
            right.color = kGold;
            Engine::Text* win = Engine::UI::NewText(&root, "Win", "0", Engine::UI::Fill(kRowWidth - 6 - kWinWidth, 0, 6, 0), right);
            win->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
            row->winLabel = win;
          }};
}

void AddSideCats(const TableParts& parts) {
  const Engine::Rect area = Area();
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "SideCats", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // woken whole once its parts are set
  auto* controller = holder->AddComponent<MelquadeSideCatController>();
  const float left = area.xMin() + 4;
  const float top = area.yMax() - kSideCatsBelowTop;
  const float height = top - area.yMin();
  controller->leftColumn = Vornic::SideCatColumn(holder, "Left", left + kRowWidth / 2, top, kRowWidth, height);
  controller->rightColumn = Vornic::SideCatColumn(holder, "Right", left + kSideCatsWidth - kRowWidth / 2, top, kRowWidth, height);
  controller->singleSideCat = Row(kRowHeight);
  controller->doubleSideCat = Row(kTallRowHeight);
  holder->AddComponent<SideCatConfigs>()->configurations = Configurations();
  holder->SetActive(true);
}

// ---- the bonus box ---------------------------------------------------------------------------------------------

void AddBonusBox(const TableParts& parts, MelquadeAnimationManager& animations) {
  const Engine::Rect area = Area();
  Engine::Button* button = Engine::UI::NewButton(parts.canvas, "BonusBox", "ui_panel", "",
                                                 At(area.xMin() + 4 + kSideCatsWidth / 2, area.yMax() - kBoxBelowTop - kBoxHeight / 2,
                                                    kBoxWidth, kBoxHeight));
  GameObject* box = button->gameObject();
  box->SetActive(false);
  auto* manager = box->AddComponent<MelquadeBonusBoxManager>();
  manager->bonusBoxContainer = button;
  struct Look {
    const char* name;
    const char* sprite;
    const char* text;
  };
  // By image index: no bonus bet, bonus without an offer, the offer in the hand, held between rounds, applied.
  constexpr Look kLooks[] = {{"Off", "ui_button_gray", "BET 10 A HAND\nFOR MULTIPLIER OFFERS"},
                             {"On", "ui_button_blue", "MULTIPLIER OFFERS ON\nEVERY DEAL MAY AWARD ONE"},
                             {"InHand", "ui_button_red", "TAP TO\nAPPLY"},
                             {"Held", "ui_button_purple", "OFFER HELD\nDEAL TO RAISE IT"},
                             {"Applied", "ui_button_gold", "APPLIED TO\nALL HANDS"}};
  for (const Look& look : kLooks) {
    Engine::Image* image = Engine::UI::NewImage(box, look.name, look.sprite, Engine::UI::Fill(3));
    image->raycastTarget = false;
    const bool picture = look.name != kLooks[0].name && look.name != kLooks[1].name;
    const bool next = look.name == kLooks[2].name;
    Engine::Text* text = Engine::UI::NewText(image->gameObject(), "Text", look.text,
                                             picture ? Engine::UI::Fill(106, 4, next ? 72 : 8, 4) : Engine::UI::Fill(6, 2, 6, 2),
                                             Bold(15));
    text->raycastTarget = false;
    image->gameObject()->SetActive(false);
    manager->bonusBoxImages.emplace_back(image->gameObject());
  }
  const auto coinIn = [](GameObject* look, float x, float size) {
    return Picture(look, "Coin", At(Anchor::Left, x, 0, size, size), 20, kGold, 2);
  };
  manager->activeInGameCoin = coinIn(manager->bonusBoxImages[2].Get(), 40, 60);
  Engine::Image* next = Picture(manager->bonusBoxImages[2].Get(), "Next", At(Anchor::Right, -34, 0, 52, 36), 16,
                                Color::FromBytes(90, 20, 30), 3);
  next->sprite = Engine::Sprite::Named(TextPicture(3));
  manager->activeInGameMultiplier = next;
  manager->activePostGameCoin = coinIn(manager->bonusBoxImages[3].Get(), 40, 60);
  manager->activeAppliedCoin = coinIn(manager->bonusBoxImages[4].Get(), 40, 60);
  for (int m : kLadder) {
    manager->coinMultipliers.push_back(Engine::Sprite::Named(CoinPicture(m)));
    manager->textMultipliers.push_back(Engine::Sprite::Named(TextPicture(m)));
  }
  // The ladder under the box: the step on offer lit, the others grey.
  GameObject* ladder = Engine::UI::NewRect(box, "Ladder", At(Anchor::Bottom, 0, -26, kBoxWidth, 34))->gameObject();
  for (size_t k = 0; k < kLadder.size(); ++k) {
    const float x = (static_cast<float>(k) - 2) * 54;
    manager->bottomBarMultiplierCoins.emplace_back(
        Picture(ladder, ("Coin" + std::to_string(k)).c_str(), At(x, 0, 34, 34), kSideCatType, Color::white(), kLadder[k], Color::FromBytes(20, 30, 70)));
  }
  ladder->SetActive(false);
  manager->bonusBoxBottomBar = ladder;
  Engine::Image* border = Engine::UI::NewImage(box, "Border", "ui_frame", Engine::UI::Fill(-6), kGold);
  border->raycastTarget = false;
  border->gameObject()->SetActive(false);
  animations.bonusBoxBorder = border->gameObject();
  manager->SetBonusBoxState(false, GameStateType::WaitingForDeal);
  box->SetActive(true);
}

// ---- the displays ----------------------------------------------------------------------------------------------

void AddDisplays(const TableParts& parts, MelquadeAnimationManager& animations, MelquadeBonusManager& bonus) {
  GameObject* offer = Engine::UI::NewRect(parts.canvas, "Offer", Engine::UI::Fill())->gameObject();
  const HandPlace main = MelquadePlace(0, kHands);
  Engine::Image* banner = Engine::UI::NewImage(offer, "Awarded", "ui_button_red", At(main.x, main.y + kMainCard / 2 + 20, 420, 34));
  banner->raycastTarget = false;
  Engine::UI::NewText(banner->gameObject(), "Text", "MULTIPLIER OFFER AWARDED!", Engine::UI::Fill(2), Bold(18, kGold))
      ->raycastTarget = false;
  banner->gameObject()->SetActive(false);
  animations.multiplierAwarded = banner->gameObject();
  Engine::Image* sparkle = Engine::UI::NewImage(offer, "Sparkle", "ui_glow", At(main.x, 40, 760, 560), kGold.WithAlpha(0.25f));
  sparkle->raycastTarget = false;
  sparkle->gameObject()->SetActive(false);
  bonus.backgroundSparkleAnimation = sparkle->gameObject();
  offer->SetSiblingIndex(parts.canvas->Find("Hands") != nullptr ? parts.canvas->Find("Hands")->GetSiblingIndex() : 0);
  // The rate line under the side categories.
  const Engine::Rect area = Area();
  Engine::Text* rate = Engine::UI::NewText(parts.canvas, "OfferRate", "",
                                           At(area.xMin() + 4 + kSideCatsWidth / 2, area.yMax() - kRateBelowTop, kSideCatsWidth, 22),
                                           Bold(kSideCatType, kGold));
  rate->raycastTarget = false;
  bonus.multiRateText = rate;
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    Hand* hand = ref.Get();
    if (hand == nullptr) continue;
    const HandPlace place = MelquadePlace(hand->HandIndex, kHands);
    const float x = place.cardHeight * 150.0f / 210.0f * (4 * 1.08f + 1) / 2 + 20 + kBadgeSize / 2;
    Engine::Image* badge = Engine::UI::NewImage(hand->gameObject(), "Multiplier", "ui_circle", At(x, 0, kBadgeSize, kBadgeSize), kOffer);
    badge->raycastTarget = false;
    Engine::Image* number = Picture(badge->gameObject(), "Number", Engine::UI::Fill(4), 24, kGold, 2);
    badge->gameObject()->SetActive(false);
    animations.handMultipliers.emplace_back(badge->gameObject());
    animations.handMultiplierNumbers.emplace_back(number);
  }
  for (int m : kLadder) animations.multiplierSprites.push_back(Engine::Sprite::Named(CoinPicture(m)));
}

void DressPaytables(const TableParts& parts) {
  Table::DressPaytables<Paytable>(parts.canvas, [](GameObject& object, Paytable& paytable) {
    object.AddComponent<MelquadePaytableData>()->multiplierWinRate = MelquadeAwardRate(paytable.family);
  });
}

void FitTheFrame(const TableParts& parts) {
  Vornic::FitSideCatsToTheFrame(parts.canvas, kFramedColumnTop, kFramedSideScale, {"SideCats", "BonusBox", "OfferRate"});
}

void Finish(const TableParts& parts) {
  for (int m : kLadder) {
    Engine::SpriteCatalog::Alias(CoinPicture(m), "ui_circle");
    Engine::SpriteCatalog::Alias(TextPicture(m), "ui_pill");
  }
  GameObject* feature = Engine::UI::NewRect(parts.game, "Melquade", Engine::UI::Fill())->gameObject();
  feature->SetActive(false);
  auto* animations = feature->AddComponent<MelquadeAnimationManager>();
  auto* bonus = feature->AddComponent<MelquadeBonusManager>();
  feature->AddComponent<MelquadeEventListener>();
  AddSideCats(parts);
  AddBonusBox(parts, *animations);
  AddDisplays(parts, *animations, *bonus);
  DressPaytables(parts);
  FitTheFrame(parts);
  feature->SetActive(true);
}

MelquadeAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<MelquadeAudioManager>();
  const auto clip = [](const std::string& name) { return Engine::AudioClip::Named("melquade_" + name); };
  const auto source = [&game](const char* name) {
    GameObject* object = Engine::UI::NewRect(&game, name, Engine::UI::Fill())->gameObject();
    return Engine::Ref<Engine::AudioSource>(object->AddComponent<Engine::AudioSource>());
  };
  audio->UseSounds(clip, source, "multiplier_win", "multiplier_coin", kCoinsPerHand);
  audio->bonusBoxSounds = {clip("box_offer"), clip("box_applied")};
  audio->bonusWon = clip("bonus_won");
  audio->BetMaxSound = clip("bet_max");
  return audio;
}

void UseMelquadeKinds(TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<MelquadeGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<MelquadeBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    // Hand 0's bonus alone switches the offers on for every hand, so a bonus on hand 0 only would buy the whole
    // feature (132% at 20 credits) and the other hands' bonus coins nothing: Bet One puts the bonus on every hand
    // in one press, so the offers have one price, the full bet.
    bets->BonusBetCanBeAppliedSeparately = false;
    // The offer reaches the pays only through the per-hand multipliers.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.dealer = Table::Adds<MelquadeDealingSystem>();
  kinds.hand = Table::Adds<MelquadeHand>();
  kinds.handView = Table::Adds<MelquadeNoSplitHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<MelquadePlayScreen>();
  kinds.seePays = Table::Adds<MelquadeSeePays>();
  kinds.chooser = Table::Adds<MelquadeGameMenu>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"MULTIPLIER OFFERS",
           "Bet 10 coins a hand (5 coins and the 5-coin bonus) and every deal may award a 2X multiplier offer. Each "
           "following deal at the full bet raises the offer: 2X, 3X, 5X, 8X, then 12X.\n\nTap the box at the top "
           "left before you draw to apply the offer to all three hands; tap again to keep it for a later deal. An "
           "applied offer multiplies every hand's win of that round and is then used up. 12X applies itself."}};
}

}  // namespace

const std::vector<GameFamily>& MelquadePaytables() {
  static const std::vector<GameFamily> families = [] {
    std::vector<GameFamily> list;
    for (const PaytableDesign& design : kPaytables) list.push_back(design.family);
    return list;
  }();
  return families;
}

float MelquadeAwardRate(GameFamily family) {
  for (const PaytableDesign& design : kPaytables) {
    if (design.family == family) return design.rate;
  }
  return 0;
}

TableDesign MelquadeTableDesign() {
  TableDesign design;
  design.game = Common::Core::Game::Melquade;
  design.title = "MELQUADE POKER";
  design.hands = kHands;
  design.paytables = MelquadePaytables();
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysPanel = false;
  design.place = MelquadePlace;
  design.featureHelpPages = FeaturePages();
  UseMelquadeKinds(design);
  design.finish = Finish;
  return design;
}

void BuildMelquadeRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, MelquadeTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kMelquadeRoot, BuildMelquadeRoot); }

}  // namespace Poker::Melquade
