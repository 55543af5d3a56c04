// Vornic Gold's table. Sections: designer values - pictures and captions - hand places - side categories - the
// hands' second indicator row - logos, prompt and labels - the shows' objects - sounds - the design - registration.
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/vornic/SideCatTableScene.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornicgold/VornicGoldAnimationManager.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"
#include "poker/games/vornicgold/VornicGoldComplexBetHandBettingSystem.h"
#include "poker/games/vornicgold/VornicGoldDealingSystem.h"
#include "poker/games/vornicgold/VornicGoldEventListener.h"
#include "poker/games/vornicgold/VornicGoldGameMenu.h"
#include "poker/games/vornicgold/VornicGoldGameStateController.h"
#include "poker/games/vornicgold/VornicGoldHand.h"
#include "poker/games/vornicgold/VornicGoldNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornicgold/VornicGoldPlayScreen.h"
#include "poker/games/vornicgold/VornicGoldScenes.h"
#include "poker/games/vornicgold/VornicGoldSeePays.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "poker/games/vornicgold/VornicGoldSideCatMultiplierManager.h"
#include "shell/menu/GameVariants.h"

namespace Poker::VornicGold {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;
using T = GameType;
using Table::HandPlace;
using Table::TableDesign;
using Table::TableParts;
using Vornic::Bold;
using Vornic::SideCatRows;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(235, 200, 120);
constexpr Color kRow = Color::FromBytes(60, 30, 10, 225);
constexpr int kHands = 3;
using Table::kLeastType;
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand lights the ladders
// Canvas pixels (y up, origin at the centre). The two columns of pay rows at the table's sides, the hands between.
constexpr float kRowWidth = 270, kRowHeight = 52, kRowGap = 4;
constexpr float kColumnInset = 16;
constexpr float kColumnsTop = 284;
constexpr float kLadderX = 100;  // the ladder's centre in a row, towards the hands (mirrored on the right)
constexpr float kLadderWidth = 66;
constexpr float kCoinSize = 40;
constexpr float kFlyingCoinSize = 44;
// The logo's pill in the top bar, from its left edge: up to the chooser's PICK button, wide enough for "FOR GOLD
// LADDERS" at the least type.
constexpr float kLogoLeft = 270, kLogoWidth = 172;
// The full-bet prompt under the right column's rows (it never has more than five).
constexpr float kNagY = -150, kNagHeight = 44;
// The pays window's ladder section: its names ("4 5S thru KS" at the least type) and "1X, 2X, 3X, 5X, 6X" on
// its gold plate.
constexpr Vornic::SectionWidths kLadderSection{.names = 205, .values = 220};
// In the tablet frame, whose column stands at the screen's left: the hands move right, so the column's controls
// cover none of their cards. The left column of pay rows keeps its size (shrunk, its names fell under the least
// type a 4:3 screen reads) and ends just above the frame's column.
constexpr float kFramedHandsShift = 91;
constexpr float kFramedHandsScale = 0.92f;
// The column's top edge below the screen's centre on every screen shape: under the left column's six rows.
constexpr float kFramedColumnTop = 60;

// The side categories by game type, left column then right, in paytable order.
std::vector<GameTypeConfiguration> Configurations() {
  const auto bonus = [](T type) {
    return GameTypeConfiguration{
        type, SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK, R::FullHouse}),
        SideCatRows({R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter})};
  };
  return {{T::Jacks, SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse, R::Flush}),
           SideCatRows({R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter})},
          bonus(T::Bonus), bonus(T::DoubleBonus)};
}

// ---- pictures and captions -------------------------------------------------------------------------------------
// The ladder's numbers and the flown multipliers are pictures by name ("vornicgold_number_3_lit",
// "vornicgold_flight_4"); without picture files each is a plain plate and a caption writes its value over it.

std::string NumberPicture(int m, bool lit) { return "vornicgold_number_" + std::to_string(m) + (lit ? "_lit" : "_dim"); }
std::string FlightPicture(int m) { return "vornicgold_flight_" + std::to_string(m); }

void RegisterPictures() {
  for (int m = 1; m <= kHighestLadderMultiplier; ++m) {
    Engine::SpriteCatalog::Alias(NumberPicture(m, true), "ui_white");
    Engine::SpriteCatalog::Alias(NumberPicture(m, false), "ui_white");
    Engine::SpriteCatalog::Alias(FlightPicture(m), "ui_button_gold");
  }
  Engine::SpriteCatalog::Alias("vornicgold_plate_dim", "ui_panel");
  Engine::SpriteCatalog::Alias("vornicgold_plate_lit", "ui_button_gold");
  Engine::SpriteCatalog::Alias("vornicgold_coin_dim", "ui_button_gray");
  Engine::SpriteCatalog::Alias("vornicgold_coin_lit", "ui_button_red");
  Engine::SpriteCatalog::Alias("vornicgold_maxed_dim", "ui_button_gray");
  Engine::SpriteCatalog::Alias("vornicgold_maxed_lit", "ui_button_purple");
}

// The value of a number picture ("..._3_lit" reads 3X), gold when lit and grey when not.
class NumberCaption : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> caption;

 protected:
  void LateUpdate() override {
    Engine::Image* source = image.Get();
    Engine::Text* target = caption.Get();
    if (source == nullptr || target == nullptr) return;
    const std::string& name = source->sprite.name;
    const size_t end = name.rfind('_');
    const size_t start = end == std::string::npos ? end : name.rfind('_', end - 1);
    if (start == std::string::npos) return;
    target->text = name.substr(start + 1, end - start - 1) + "X";
    target->color = name.ends_with("_lit") ? kGold : Color::FromBytes(200, 200, 200);
  }
};

// Writes "4X" on every flown multiplier ("multiplier_4x") that has no caption yet.
class FlightCaptions : public Engine::Behaviour {
 protected:
  void LateUpdate() override {
    for (const auto& child : gameObject()->children()) {
      if (child->Find("Value") != nullptr) continue;
      const std::string& name = child->name();
      const size_t cut = name.find('_');
      if (cut == std::string::npos || name.size() < cut + 3) continue;
      std::string value = name.substr(cut + 1);
      value.back() = 'X';
      Engine::UI::NewText(child.get(), "Value", value, Engine::UI::Fill(), Bold(26, Color::FromBytes(80, 30, 0)))
          ->raycastTarget = false;
    }
  }
};

// ---- hand places -----------------------------------------------------------------------------------------------

HandPlace GoldPlace(int hand, int hands) {
  // The next-hand table's rows at cards of its height, centred between the two columns of pay rows.
  HandPlace place = Vornic::MultiplierPlace(hand, hands, 0);
  place.x = 0;
  return place;
}

// ---- side categories -------------------------------------------------------------------------------------------

Engine::Image* Plain(GameObject* parent, const char* name, const char* sprite, const Engine::UI::Place& place,
                     Color colour = Color::white()) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, place, colour);
  image->raycastTarget = false;
  return image;
}

Engine::Prefab Row() {
  return {"SideCat", [](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kRowWidth, kRowHeight};
            auto* row = root.AddComponent<VornicGoldSideCat>();
            Plain(&root, "Background", "ui_round", Engine::UI::Fill(), kRow);
            Engine::Text* name = Engine::UI::NewText(&root, "Name", "", At(0, 10, 128, 24), Bold(15));
            name->resizeTextForBestFit = true;
            name->resizeTextMaxSize = 15;
            row->evalLabel = name;
            Engine::Text* win = Engine::UI::NewText(&root, "Win", "0", At(0, -12, 128, 22), Bold(16, kGold));
            row->winLabel = win;
            GameObject* ladder = Engine::UI::NewRect(&root, "Ladder", Engine::UI::Fill())->gameObject();
            row->multContainer = ladder;
            GameObject* items = Engine::UI::NewRect(ladder, "Items", At(kLadderX, 0, kLadderWidth, kRowHeight - 4))->gameObject();
            row->multiplierItems = items;
            row->multiplierBackground = Plain(items, "Plate", "vornicgold_plate_dim", Engine::UI::Fill());
            Engine::Image* joint = Plain(items, "JointPlate", "vornicgold_plate_dim", At(0, VornicGoldSideCat::kJointRaise / 2, kLadderWidth, kRowHeight - 4 + VornicGoldSideCat::kJointRaise));
            joint->gameObject()->SetActive(false);
            row->multiplierJointBackground = joint;
            Engine::Image* flame = Plain(items, "Flame", "ui_glow", At(0, 0, kCoinSize + 24, kCoinSize + 24), Color::FromBytes(255, 120, 30));
            flame->gameObject()->SetActive(false);
            row->multiplierMaxedFlame = flame;
            row->multiplierCoin = Plain(items, "Coin", "vornicgold_coin_dim", At(0, 0, kCoinSize, kCoinSize));
            Engine::Image* maxed = Plain(items, "Maxed", "vornicgold_maxed_dim", At(0, -kRowHeight / 2 + 6, 40, 14));
            Engine::UI::NewText(maxed->gameObject(), "Text", "MAX", Engine::UI::Fill(), Bold(10))->raycastTarget = false;
            maxed->gameObject()->SetActive(false);
            row->multiplierMaxed = maxed;
            // The number stands outside the items, so the right column's mirror does not turn its figures round.
            Engine::Image* number = Plain(ladder, "Number", NumberPicture(1, false).c_str(), At(kLadderX, 0, kCoinSize, kCoinSize), Color(1, 1, 1, 0));
            Engine::Text* caption = Engine::UI::NewText(number->gameObject(), "Value", "", Engine::UI::Fill(-6), Bold(17));
            caption->raycastTarget = false;
            auto* captioner = number->gameObject()->AddComponent<NumberCaption>();
            captioner->image = number;
            captioner->caption = caption;
            row->multiplierText = number;
            for (int m = 1; m <= kHighestLadderMultiplier; ++m) {
              row->multiplierNumbersInactive.push_back(Engine::Sprite::Named(NumberPicture(m, false)));
              row->multiplierNumbersActive.push_back(Engine::Sprite::Named(NumberPicture(m, true)));
            }
            row->multiplierBackgroundSprites = {Engine::Sprite::Named("vornicgold_plate_dim"), Engine::Sprite::Named("vornicgold_plate_lit")};
            row->multiplierJointBackgroundSprites = row->multiplierBackgroundSprites;
            row->coinSprites = {Engine::Sprite::Named("vornicgold_coin_dim"), Engine::Sprite::Named("vornicgold_coin_lit")};
            row->maxedMultSprites = {Engine::Sprite::Named("vornicgold_maxed_dim"), Engine::Sprite::Named("vornicgold_maxed_lit")};
            ladder->SetActive(false);
          }};
}

// A column of rows from the top down, in a side of its own: the controller sets the column's scale on every game
// type change, so the tablet frame shrinks the side instead.
GameObject* Column(GameObject* parent, const char* name, float x) {
  const float height = 2 * kColumnsTop;
  GameObject* side = Engine::UI::NewRect(parent, std::string(name) + "Side", At(x, 0, kRowWidth, height))->gameObject();
  GameObject* column = Engine::UI::NewRect(side, name, Engine::UI::Fill())->gameObject();
  auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = kRowGap;
  return column;
}

// The layouts first, then the ladders' controller: on every paytable set the rows of a new game type are built
// before the ladders are set up on them.
void AddSideCats(const TableParts& parts) {
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "SideCats", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);
  auto* configs = holder->AddComponent<SideCatConfigs>();
  configs->configurations = Configurations();
  auto* controller = holder->AddComponent<VornicGoldSideCatController>();
  configs->Controller = controller;
  controller->leftColumn = Column(holder, "Left", -640 + kColumnInset + kRowWidth / 2);
  controller->rightColumn = Column(holder, "Right", 640 - kColumnInset - kRowWidth / 2);
  controller->singleSideCat = Row();
  controller->doubleSideCat = Row();
  holder->SetActive(true);
}

void DressPaytables(const TableParts& parts) {
  Table::DressPaytables<Paytable>(parts.canvas, [](GameObject& object, Paytable& paytable) {
    object.AddComponent<VornicGoldSideCatData>()->handDataSets = VornicGoldLadders(paytable.family);
  });
}

// ---- the hands' second indicator row ---------------------------------------------------------------------------

void AddMultipliedIndicators(const TableParts& parts) {
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    auto* view = hand ? dynamic_cast<VornicGoldNoSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    Engine::Button* banner = view != nullptr ? view->handIndicatorObject.Get() : nullptr;
    if (banner == nullptr) continue;
    view->multiplierButtonGroup = banner->gameObject();
    for (int k = 1; k <= Vornic::VornicNoSplitHandInterfaceBehaviour::kWinIndicators; ++k) {
      // A gold rim round the lit result: the win was multiplied by a ladder.
      Engine::Image* rim = Plain(banner->gameObject(), ("Multiplied" + std::to_string(k)).c_str(), "ui_frame",
                                 Engine::UI::Fill(-4), kGold);
      rim->gameObject()->SetActive(false);
      view->multiplierHandIndicatorButtons.emplace_back(rim->gameObject());
    }
  }
}

// ---- logos, prompt and labels ----------------------------------------------------------------------------------

GameObject* Logo(GameObject* top, const char* name, const char* sprite, const char* text, bool shown) {
  Engine::Image* pill = Plain(top, name, sprite, At(Anchor::Left, kLogoLeft, 0, kLogoWidth, 44));
  // Two condensed lines at the least type a 1024 x 768 screen reads: "FOR GOLD LADDERS" keeps to its line. On the
  // gold pill the words are dark (white read under 2:1 on it), with no shadow to double them.
  const bool gold = std::string_view(sprite) == "ui_button_gold";
  Engine::UI::TextStyle style = Bold(kLeastType, gold ? Engine::kDarkInk : Color::white());
  style.shadow = !gold;
  Engine::Text* words = Engine::UI::NewText(pill->gameObject(), "Text", text, Engine::UI::Fill(4, 2, 4, 2), style);
  words->font = "DejaVuSansCondensed";
  words->raycastTarget = false;
  pill->gameObject()->SetActive(shown);
  return pill->gameObject();
}

// The game type of the active paytable, in turns with GAME OVER while the bonus bet is on.
class GameTypeCaption : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> label;

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add) {
    Wire<Common::Core::MessengerMessageType::OnPaytableSet>(add, {this, [this](Paytable* const& p) {
                                                                    Engine::Text* text = label.Get();
                                                                    if (text == nullptr || p == nullptr) return;
                                                                    text->text = Common::Core::UI::GameVariants::PaysHeading(
                                                                        p->GetGameType(Paytable::PaytableType::Standard));
                                                                  }});
  }
};

void AddLabels(const TableParts& parts, VornicGoldEventListener& listener) {
  if (GameObject* top = parts.canvas->Find("Top")) {
    listener.inactiveLogo = Logo(top, "LogoInactive", "ui_button_gray", "BET 10 A HAND\nFOR GOLD LADDERS", true);
    listener.activeLogo = Logo(top, "LogoActive", "ui_button_gold", "GOLD LADDERS\nLIT", false);
    // The title keeps left of the logo (its best fit shrinks a long one).
    if (GameObject* title = top->Find("Title")) {
      Engine::RectTransform& rect = Engine::RectTransform::On(*title);
      rect.sizeDelta.x = kLogoLeft - rect.anchoredPosition().x - 8;
    }
  }
  auto* screen = dynamic_cast<VornicGoldPlayScreen*>(parts.screen);
  if (screen != nullptr) {
    Engine::Text* type = Engine::UI::NewText(parts.canvas, "GameType", "", Engine::UI::Fill(), Bold(26, kGold));
    Table::PlaceLikeGameOver(parts, *type->gameObject());
    type->resizeTextForBestFit = true;
    type->resizeTextMaxSize = 26;
    type->raycastTarget = false;
    type->gameObject()->AddComponent<GameTypeCaption>()->label = type;
    screen->gameTypeInfoLabel = type;
    screen->drawButtonEnabled = Engine::Sprite::Named("ui_button_orange");
    screen->drawButtonDisabled = Engine::Sprite::Named("ui_button_red");
  }
  Engine::Image* nag = Plain(parts.canvas, "MaxBetNag", "ui_button_red",
                             At(640 - kColumnInset - kRowWidth / 2, kNagY, kRowWidth, kNagHeight));
  Engine::Text* nagText = Engine::UI::NewText(nag->gameObject(), "Text", "", Engine::UI::Fill(6, 2, 6, 2), Bold(20, kGold));
  nagText->raycastTarget = false;
  nag->gameObject()->SetActive(false);
  listener.maxBetNag = nag->gameObject();
  listener.maxBetNagText = nagText;
}

// ---- the shows' objects ----------------------------------------------------------------------------------------

void AddShows(const TableParts& parts, VornicGoldAnimationManager& animations) {
  // The show pops up under the right column's rows, where the full-bet prompt stands while the bet is short (the
  // show needs the full bet): over the copies it hid their cards while the player could already hold.
  GameObject* upgrade = Engine::UI::NewRect(parts.canvas, "Upgrade", Engine::UI::Fill())->gameObject();
  const float showX = 640 - kColumnInset - kRowWidth / 2;
  Engine::Image* effect = Plain(upgrade, "Effect", "ui_glow", At(showX, kNagY, kRowWidth + 20, 150), kGold.WithAlpha(0.6f));
  effect->gameObject()->SetActive(false);
  animations.coinUpgradeAnim = effect->gameObject();
  Engine::Image* logo = Plain(upgrade, "Logo", "ui_button_gold", At(showX, kNagY, kRowWidth, 80));
  Engine::UI::ShrinkToOneLine(Engine::UI::NewText(logo->gameObject(), "Text", "LADDERS UP!", Engine::UI::Fill(8, 4, 8, 4),
                                                  Bold(32, Color::FromBytes(90, 30, 0))))
      ->raycastTarget = false;
  logo->gameObject()->SetActive(false);
  animations.upgradeLogo = logo->gameObject();
  Engine::Image* coin = Plain(upgrade, "Coin", "ui_circle", At(0, 0, kFlyingCoinSize, kFlyingCoinSize), kGold);
  coin->gameObject()->SetActive(false);
  animations.movingCoinAnim = coin->gameObject();
  GameObject* flights = Engine::UI::NewRect(parts.canvas, "Flights", Engine::UI::Fill())->gameObject();
  flights->AddComponent<FlightCaptions>();
  animations.movingMultiplierAnimGroup = flights;
  animations.multiplierSprites.assign(kHighestLadderMultiplier + 1, {});
  for (int m = 2; m <= kHighestLadderMultiplier; ++m) {
    animations.multiplierSprites[static_cast<size_t>(m)] = Engine::Sprite::Named(FlightPicture(m));
  }
}

// ---- the tablet frame -----------------------------------------------------------------------------------------

void FitTheFrame(const TableParts& parts) {
  auto& layout = *parts.canvas->AddComponent<FramedTableLayout>();
  layout.columnTop = kFramedColumnTop;
  if (GameObject* hands = parts.canvas->Find("Hands")) {
    Engine::RectTransform& rect = Engine::RectTransform::On(*hands);
    layout.Move(&rect, {rect.anchoredPosition().x + kFramedHandsShift, rect.anchoredPosition().y}, kFramedHandsScale);
  }
  // GAME OVER and the game type stand at the bottom left, under the frame's controls: framed, they go to the free
  // room under the right column, over the full-bet prompt (anchored at the centre there, as the columns are).
  for (const char* path : {"GameOver", "GameType"}) {
    GameObject* label = parts.canvas->Find(path);
    if (label == nullptr) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*label);
    struct Anchoring {
      Engine::Vector2 anchorMin, anchorMax, pivot, position, size;
    };
    const Anchoring built{rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition(), rect.sizeDelta};
    const Anchoring framed{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {640 - kColumnInset - kRowWidth / 2, kNagY + kNagHeight / 2 + 6 + rect.sizeDelta.y / 2},
                           {kRowWidth, rect.sizeDelta.y}};
    layout.Follow([ref = Engine::Ref<Engine::RectTransform>(&rect), built, framed](bool inFrame) {
      Engine::RectTransform* r = ref.Get();
      if (r == nullptr) return;
      const Anchoring& a = inFrame ? framed : built;
      r->anchorMin = a.anchorMin;
      r->anchorMax = a.anchorMax;
      r->pivot = a.pivot;
      r->sizeDelta = a.size;
      r->SetAnchoredPosition(a.position);
    });
  }
  // The coins fly to where the ladders stand now.
  layout.Follow([](bool) {
    if (VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance()) ladders->SetSideCatAnimPositions();
  });
}

// ---- sounds ----------------------------------------------------------------------------------------------------

VornicGoldAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<VornicGoldAudioManager>();
  const auto clip = [](const std::string& name) { return Engine::AudioClip::Named("vornicgold_" + name); };
  const auto source = [&game](const char* name) {
    return Engine::Ref<Engine::AudioSource>(game.CreateChild(name)->AddComponent<Engine::AudioSource>());
  };
  audio->UseSounds(clip, source, "ladders_up", "ladder_coin", kCoinsPerHand);
  audio->BetMaxSound = clip("bet_max");
  return audio;
}

// ---- the design ------------------------------------------------------------------------------------------------

void UseGoldKinds(TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<VornicGoldGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<VornicGoldComplexBetHandBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    bets->bPermitPerHandMultipliers = true;  // the ladders reach the pays through the hands' multipliers
    bets->IgnoreBonusInPayTables = true;     // the bonus coins light the ladders, not a higher pay column
    return bets;
  };
  kinds.dealer = Table::Adds<VornicGoldDealingSystem>();
  kinds.hand = Table::Adds<VornicGoldHand>();
  kinds.handView = Table::Adds<VornicGoldNoSplitHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<VornicGoldPlayScreen>();
  kinds.seePays = Table::Adds<VornicGoldSeePays>();
  kinds.chooser = Table::Adds<VornicGoldGameMenu>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"GOLD LADDERS",
           "Bet 10 coins a hand (5 coins and the 5-coin bonus) and the ladders beside the pay rows light up. A dealt "
           "hand raises ladders: a high pair the two pair and three of a kind ladders, two pair the full house, "
           "three of a kind the four of a kind, and a dealt straight, flush, full house or better its own.\n\nA hand "
           "that ends in a row with a raised ladder is paid that many times over; the ladder then drops back to 1X. "
           "The pays window lists every ladder. In tracked play the ladders are kept for your next visit."}};
}

void Finish(const TableParts& parts) {
  RegisterPictures();
  Vornic::AddWinIndicatorButtons(parts);
  AddMultipliedIndicators(parts);
  AddSideCats(parts);
  DressPaytables(parts);
  GameObject* feature = Engine::UI::NewRect(parts.canvas, "VornicGold", Engine::UI::Fill())->gameObject();
  feature->SetActive(false);
  auto* animations = feature->AddComponent<VornicGoldAnimationManager>();
  feature->AddComponent<VornicGoldSideCatMultiplierManager>();
  // The round's listener comes last: stored ladders are put back after the ladders' set-up.
  auto* listener = feature->AddComponent<VornicGoldEventListener>();
  listener->GameStateController = parts.game->GetComponent<VornicGoldGameStateController>();
  AddLabels(parts, *listener);
  if (auto* seePays = dynamic_cast<VornicGoldSeePays*>(parts.seePays)) {
    seePays->listener = listener;
    Vornic::AddNextHandSection(*seePays, "LADDER", kLadderSection);
  }
  AddShows(parts, *animations);
  FitTheFrame(parts);
  feature->SetActive(true);
}

}  // namespace

TableDesign VornicGoldTableDesign() {
  TableDesign design;
  design.game = Common::Core::Game::VornicGold;
  design.title = "VORNIC GOLD";
  design.hands = kHands;
  design.paytables = VornicGoldPaytables();
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysPanel = false;  // the pay rows stand in the two columns beside the hands
  design.mainBetChip = false;
  design.copyBetChips = false;
  design.seePaysRows = 11;
  design.seePaysExtraWidth = kLadderSection.Total();
  design.place = GoldPlace;
  design.featureHelpPages = FeaturePages();
  UseGoldKinds(design);
  design.finish = Finish;
  return design;
}

void BuildVornicGoldRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, VornicGoldTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kVornicGoldRoot, BuildVornicGoldRoot); }

}  // namespace Poker::VornicGold
