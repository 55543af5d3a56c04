// Morkesh Poker's scene. Sections: designer values - bonus-hand sets - screens - the design - registration.
#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/morkesh/MorkeshScenes.h"
#include "poker/games/morkesh/Morkesh_AudioManager.h"
#include "poker/games/morkesh/Morkesh_BettingSystem.h"
#include "poker/games/morkesh/Morkesh_BlinkyInfoScreen.h"
#include "poker/games/morkesh/Morkesh_DealingSystem.h"
#include "poker/games/morkesh/Morkesh_GameState.h"
#include "poker/games/morkesh/Morkesh_bonusHand.h"
#include "poker/games/morkesh/Morkesh_hand.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Morkesh {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using F = GameFamily;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(110, 160, 230);
// An alpha of 235 out of 255 lets a little of the table show through the panels.
constexpr Color kScreen = Color::FromBytes(20, 30, 70, 235);
constexpr Color kCardBack = Color::FromBytes(8, 20, 48);
constexpr Color kHeld = Color::FromBytes(255, 215, 90);
// Width over height: a card 100 high is 71.4 wide.
constexpr float kBonusCardAspect = 0.714f;
// The distance between card centres in card widths, so the gap is 6% of a card: about 4.3 for a
// card 71.4 wide.
constexpr float kBonusCardGap = 1.06f;

// The 6, 5 and 1 are plain text here. They have to be changed by hand together with kCoinsPerHand
// and kBonusCoinsPerHand.
const char* const kHelpPage =
    "Bet 6 on every hand (5 and the 1 bonus coin). A natural three of a kind dealt to the first hand (not a "
    "full house or four of a kind) starts the bonus: extra hands are laid over the table, each keeping the three of "
    "a kind. One Draw draws every hand, and all of them pay at the first hand's bet.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- bonus-hand sets -------------------------------------------------------------------------------------------

// The set covers the hands' area above hand 0 in a grid of up to four columns, so a set of 33 hands still reads.
Engine::Rect BonusArea(int tableHands) {
  // The lower edge is hand 0's top edge plus 30, which keeps the first hand in view while the set
  // covers the others; the remaining sides are inset by 4.
  const Engine::Rect area = Table::HandsArea(true);
  const Table::HandPlace first = Table::DefaultHandPlace(0, tableHands);
  const float bottom = first.y + first.cardHeight / 2 + 30;
  return Engine::Rect::MinMax(area.xMin() + 4, bottom, area.xMax() - 4, area.yMax() - 4);
}

// Builds one hand centred on (x, y) and appends it to the set. Every size follows from cardHeight:
// at 100 a card is 71.4 wide, the step 75.7 and the whole hand 378.4.
void BuildBonusHand(GameObject* set, int index, float x, float y, float cardHeight, Morkesh_bonusHand& bonus) {
  const float width = cardHeight * kBonusCardAspect;
  const float step = width * kBonusCardGap;
  GameObject* object = Engine::UI::NewRect(set, "Hand" + std::to_string(index), At(x, y, 5 * step, cardHeight))->gameObject();
  Hand* hand = object->AddComponent<Hand>();
  // The caller counts from 1, because index 0 belongs to the table's first hand, which stays in
  // play during the round.
  hand->HandIndex = index;
  auto* view = object->AddComponent<StandardSplitHandInterfaceBehaviour>();
  for (int slot = 0; slot < 5; ++slot) {
    // Slots 0 to 4 sit at -2, -1, 0, 1 and 2 steps, so the middle card lies on the hand's centre.
    const float cx = (static_cast<float>(slot) - 2) * step;
    Engine::Button* card = Engine::UI::NewButton(object, "Card" + std::to_string(slot), "card_back", "", At(cx, 0, width, cardHeight));
    view->cardButtons.emplace_back(card);
  }
  // Large cards give the strip a fifth of their height, small ones 9% but at least 5: a card of 80
  // gets 16, a card of 50 gets 5 where 9% would be 4.5.
  const float heldHeight = cardHeight >= 70 ? cardHeight * 0.2f : std::max(5.0f, cardHeight * 0.09f);
  for (int slot = 0; slot < 5; ++slot) {
    const float cx = (static_cast<float>(slot) - 2) * step;
    Engine::Image* held = Engine::UI::NewImage(object, "Held" + std::to_string(slot), "ui_pill",
                                               At(cx, cardHeight / 2 - heldHeight * 0.6f, width * 0.9f, heldHeight), kHeld);
    // The strip lies over the top of the card's button, so it must not catch the taps meant for
    // the card.
    held->raycastTarget = false;
    // Small cards show a plain gold strip; the word only where it fits.
    if (cardHeight >= 70) {
      Engine::UI::NewText(held->gameObject(), "Label", "HELD", Engine::UI::Fill(), Bold(static_cast<int>(heldHeight * 0.7f), Color::FromBytes(70, 40, 0)))
          ->raycastTarget = false;
    }
    view->heldIndicators.emplace_back(held->gameObject());
  }
  // The banner takes 26% of the card height, at least 16, and its lower edge stays 2 above the
  // cards' lower edge. For a card of 100 it is 26 high and centred at -35.
  const float bannerHeight = std::max(16.0f, cardHeight * 0.26f);
  Engine::Button* banner = Engine::UI::NewButton(object, "Banner", "ui_pill", "",
                                                 At(0, -cardHeight / 2 + bannerHeight / 2 + 2, 5 * step, bannerHeight));
  banner->image()->color = Color(0.05f, 0.08f, 0.16f, 0.88f);
  // The banner is built as a button but lies across all five cards, so its image lets taps
  // through.
  banner->image()->raycastTarget = false;
  const int size = std::max(10, static_cast<int>(bannerHeight * 0.6f));
  // The insets split the banner: the hand's name has the left 65% and the win the right 35%, so a
  // long name doesn't run under the figure.
  view->handIndicatorLabel = Engine::UI::NewText(banner->gameObject(), "Name", "", Engine::UI::Fill(6, 0, 5 * step * 0.35f, 0),
                                                 {.size = size, .color = kGold, .align = Engine::TextAnchor::MiddleLeft,
                                                  .style = Engine::FontStyle::Bold, .shadow = true});
  view->winIndicatorLabel = Engine::UI::NewText(banner->gameObject(), "Win", "", Engine::UI::Fill(5 * step * 0.65f, 0, 6, 0),
                                                {.size = size, .color = Color::white(), .align = Engine::TextAnchor::MiddleRight,
                                                 .style = Engine::FontStyle::Bold, .shadow = true});
  view->handIndicatorObject = banner;
  // Hands are appended in index order, so entry 0 of the set is the hand with HandIndex 1.
  bonus.hands.emplace_back(hand);
}

// The set of `total - 1` bonus hands for a round of `total` hands.
Engine::Prefab BonusHandSet(int total, int tableHands) {
  // The numbers are captured by value because the prefab keeps this builder and can run it after
  // Finish has returned. Nothing is built at this point.
  return {"BonusHands", [total, tableHands](GameObject& root) {
            Engine::UI::Fill().ApplyTo(Engine::RectTransform::On(root));
            auto* set = root.AddComponent<Morkesh_bonusHand>();
            set->indicatorScale = 1;  // the banners already span their hands
            const Engine::Rect area = BonusArea(tableHands);
            // The backdrop is made before the hands, so they are drawn on top of it and the table
            // hands below are covered.
            Engine::Image* back = Engine::UI::NewImage(&root, "Backdrop", "ui_round",
                                                       At(area.center().x, area.center().y, area.width, area.height), kCardBack);
            back->raycastTarget = false;
            const int count = total - 1;
            // More hands get more columns, which keeps the cells from becoming too flat. The row
            // count is rounded up: 7 hands take 3 columns and 3 rows, 33 hands take 6 columns and
            // 6 rows.
            const int columns = count <= 4 ? 2 : count <= 12 ? 3 : count <= 20 ? 4 : 6;
            const int rows = (count + columns - 1) / columns;
            const float cellWidth = area.width / static_cast<float>(columns);
            const float cellHeight = area.height / static_cast<float>(rows);
            // Takes the smaller of two limits: 86% of the cell's height, and the height at which
            // five cards with their gaps fill 90% of its width. In a cell 300 wide and 100 high
            // these are 86 and about 71.3, so the width decides.
            const float cardHeight = std::min(cellHeight * 0.86f, cellWidth * 0.9f / (5 * kBonusCardAspect * kBonusCardGap));
            for (int i = 0; i < count; ++i) {
              // Cells fill from left to right and from the top down. With 3 columns, i = 7 lands
              // in column 1 of row 2, both counted from 0.
              const int column = i % columns;
              const int row = i / columns;
              const float x = area.xMin() + cellWidth * (static_cast<float>(column) + 0.5f);
              const float y = area.yMax() - cellHeight * (static_cast<float>(row) + 0.5f);
              BuildBonusHand(&root, i + 1, x, y, cardHeight, *set);
            }
          }};
}

// ---- screens ---------------------------------------------------------------------------------------------------

GameObject* Screen(GameObject* canvas, const Engine::Rect& area, const char* name, const char* title, float width, float height,
                   Engine::Text** number) {
  Engine::Image* panel = Engine::UI::NewImage(canvas, name, "ui_panel", At(area.center().x, area.center().y, width, height), kScreen);
  // The panels only inform, so neither they nor their texts take taps.
  panel->raycastTarget = false;
  Engine::UI::NewText(panel->gameObject(), "Title", title, At(0, height / 4, width - 20, height / 2 - 10), Bold(30, kGold))->raycastTarget = false;
  // A caller that passes null gets a panel with a title alone, as the sign does.
  if (number != nullptr) {
    *number = Engine::UI::NewText(panel->gameObject(), "Number", "", At(0, -height / 5, width - 20, height / 2), Bold(56));
    (*number)->raycastTarget = false;
  }
  return panel->gameObject();
}

// Runs as the design's finish step and connects the dealer to the objects only this game has. It
// relies on the dealer and controller that UseMorkeshKinds names; with another kind of dealer it
// leaves the table untouched.
void Finish(const Table::TableParts& parts) {
  auto* dealer = dynamic_cast<Morkesh_DealingSystem*>(parts.dealer);
  if (dealer == nullptr) return;
  GameObject* canvas = parts.canvas;
  // The hand count is read from the dealer, so its Hands must be filled before this step. It
  // decides both the area to cover and the totals to prepare.
  const int tableHands = static_cast<int>(dealer->Hands.size());
  const Engine::Rect area = BonusArea(tableHands);
  dealer->playScreen = parts.screen;
  dealer->gsController = parts.game->GetComponent<Morkesh_GameState_preWaitingForDeal>();
  // The meters and Deal / Draw stay over the bonus hands.
  dealer->persistentPlayScreenTransform = canvas->Find("Bar");
  // The list is indexed by the round's total number of hands, 0 to 34, and totals that can't occur
  // keep an empty prefab. The index below is unchecked, so a larger possible total needs a longer
  // list.
  dealer->extraHands.assign(static_cast<size_t>(34 + 1), Engine::Prefab{});
  for (int total : Morkesh_DealingSystem::PossibleTotals(tableHands)) {
    // A total of 1 means no bonus hand: the set would have 0 rows, and its cell height would be
    // divided by that.
    if (total > 1) dealer->extraHands[static_cast<size_t>(total)] = BonusHandSet(total, tableHands);
  }
  if (GameObject* pays = canvas->Find("Pays")) pays->AddComponent<Morkesh_HidePayCats>();

  Engine::Text* number = nullptr;
  GameObject* sign = Screen(canvas, area, "MorkeshSign", "THREE OF A KIND!\nEXTRA HANDS BONUS", 520, 150, nullptr);
  dealer->morkeshInitiatedSign = sign;
  dealer->numHandsScreenBG = Screen(canvas, area, "NumHandsScreen", "BONUS HANDS", 420, 200, &number);
  // Store the pointer before the next Screen call, which overwrites the same variable with the
  // congratulations number.
  dealer->numHandsScreen_number = number;
  dealer->congratsScreenBG = Screen(canvas, area, "CongratsScreen", "CONGRATULATIONS!\nYOU WON", 460, 220, &number);
  dealer->congratsScreen_number = number;

  // The last bonus round's summary blinks over the copies while the next bet is chosen.
  GameObject* summary = Engine::UI::NewRect(canvas, "BonusSummary", At(area.center().x, area.yMax() - 40, 460, 64))->gameObject();
  auto* blinky = summary->AddComponent<Morkesh_BlinkyInfoScreen>();
  Engine::Image* background = Engine::UI::NewImage(summary, "Background", "ui_round", Engine::UI::Fill(), kScreen);
  background->raycastTarget = false;
  blinky->background = background;
  // The two texts share the strip without overlapping: each is 220 wide, centred 110 to either
  // side of the middle, which leaves 10 free at both ends of the 460.
  blinky->numHands = Engine::UI::NewText(summary, "Hands", "", At(-110, 0, 220, 56), Bold(22, kGold));
  blinky->numCredits = Engine::UI::NewText(summary, "Credits", "", At(110, 0, 220, 56), Bold(22));
  blinky->numHands->raycastTarget = false;
  blinky->numCredits->raycastTarget = false;
  dealer->blinkyInfoScreen = blinky;
}

Morkesh_AudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<Morkesh_AudioManager>();
  // Clip names count from 1 while the array counts from 0, so entry 0 is "win_clip_1".
  for (size_t i = 0; i < audio->clips.size(); ++i) audio->clips[i] = Engine::AudioClip::Named("win_clip_" + std::to_string(i + 1));
  audio->looseClip = Engine::AudioClip::Named("lose");
  audio->MorkeshSound = Engine::AudioClip::Named("morkesh_bonus_loop");
  return audio;
}

// Each kind is a factory that adds this game's component to the object it is given. Finish looks
// up the dealer and controller by their Morkesh types, so replacing either here means changing
// Finish too.
void UseMorkeshKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.manager = Table::Adds<Morkesh_GameStateManagerBehaviour>();
  kinds.controller = [](GameObject& game) -> GameStateController* {
    auto* controller = game.AddComponent<Morkesh_GameState_preWaitingForDeal>();
    // The bonus manager has no kind of its own, so it is added along with the controller, on the
    // same object.
    game.AddComponent<Morkesh_BonusManager>();
    return controller;
  };
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<Morkesh_BettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    // Every hand pays at its 5 coins; the bonus coin only opens the extra hands.
    bets->IgnoreBonusInPayTables = true;
    // The extra hands come from hand 0's bonus coin alone, and one coin on hand 0 would buy the whole feature
    // (109% at 16 credits) while the other hands' coins bought nothing: Bet One puts the bonus on every hand in
    // one press, so the feature has one price, the full bet.
    bets->BonusBetCanBeAppliedSeparately = false;
    return bets;
  };
  kinds.panel = Table::Adds<Morkesh_BettingSystemInterface>();
  kinds.dealer = Table::Adds<Morkesh_DealingSystem>();
  kinds.hand = Table::Adds<Morkesh_hand>();
  kinds.handView = Table::Adds<Morkesh_HandInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

// Three hand counts times six types give 18 variants. The table design, the scene registration and
// the stated figures all read this list, so a change here reaches all of them.
Common::Core::UI::GameMenuDesign MorkeshChooser() {
  using T = GameType;
  Common::Core::UI::GameMenuDesign chooser;
  chooser.game = Common::Core::Game::Morkesh;
  for (int hands : kMorkeshHandCounts) {
    std::vector<Common::Core::UI::GameMenuDesign::Variant> variants;
    for (T type : {T::Jacks, T::Bonus, T::BonusDeluxe, T::DoubleBonus, T::DoubleDoubleBonus, T::TripleDoubleBonus}) {
      // emplace_back returns the new variant, whose paytables are set before the vector is moved
      // into its tab.
      variants.emplace_back(hands, type).paytables = MorkeshPaytables(type);
    }
    chooser.tabs.emplace_back(std::move(variants));
  }
  return chooser;
}

// ExactFigures skips a paytable whose draw range is not positive, so one added here without
// extra-hand entries would get no stated figure.
std::vector<GameFamily> MorkeshPaytables(GameType type) {
  // Each type's pays tables are those the extra-hands table deals for, so every one of them can start the bonus
  // round with extra hands.
  switch (type) {
    case GameType::Bonus: return {F::F1SF0, F::F1SF1, F::F1SF2};
    case GameType::BonusDeluxe: return {F::F2SF0, F::F2SF1, F::F2SF2};
    case GameType::DoubleBonus: return {F::F3SF1, F::F3SF2, F::F3SF3};
    case GameType::DoubleDoubleBonus: return {F::F4SF1, F::F4SF2, F::F4SF3};
    case GameType::TripleDoubleBonus: return {F::F7SF0_250800, F::F7SF1_250800, F::F7SF2_250800};
    // Jacks takes this branch, and so does any type without a case above.
    default: return {F::F0SF0, F::F0SF1, F::F0SF3};
  }
}

Table::TableDesign MorkeshTableDesign(int hands, GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Morkesh;
  design.title = "MORKESH POKER";
  design.hands = hands;
  // The bonus coin is not part of this limit: 5 coins and 1 bonus coin make the full bet of 6.
  design.maximumBetPerHand = kCoinsPerHand;
  design.paytables = MorkeshPaytables(type);  // the chooser's variants and the paytables mode offer the same
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = MorkeshChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"EXTRA HANDS BONUS", kHelpPage}};
  UseMorkeshKinds(design);
  design.finish = Finish;
  return design;
}

void BuildMorkeshTable(Engine::Scene& scene, int hands, GameType type) { Table::BuildPokerTable(scene, MorkeshTableDesign(hands, type)); }

void BuildMorkeshRoot(Engine::Scene& scene) {
  // The root opens as the player's last choice in the chooser; never chosen, the three-hand Jacks or Better table.
  const auto variant = Common::Core::UI::GameVariants::OfScene(MorkeshChooser(), scene.name());
  // Without a matching variant the optional is empty and both defaults apply. The variant's
  // "family" is a GameType, not a GameFamily.
  BuildMorkeshTable(scene, variant ? variant->handCount : kMorkeshHands, variant ? variant->family : GameType::Jacks);
}

void RegisterScenes() {
  // The root and the variants share one builder, which tells them apart by the scene's name.
  Engine::Addressables::RegisterScene(kMorkeshRoot, BuildMorkeshRoot);
  // The chooser loads "Morkesh_<n>H_<suffix>" for each of its buttons.
  Common::Core::UI::GameVariants::RegisterScenes(MorkeshChooser(), BuildMorkeshRoot);
}

}  // namespace Poker::Morkesh
