// The hundred-hand multiplier table: the many-hand table of a hundred hands with the free game's feature, the
// multiplier drawn knowing the coming hand, and the paytable-built coloured win list.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/halvory100/Halvory100AudioManager.h"
#include "poker/games/halvory100/Halvory100DealingSystem.h"
#include "poker/games/halvory100/Halvory100DealingSystemInterface.h"
#include "poker/games/halvory100/Halvory100EvalManager.h"
#include "poker/games/halvory100/Halvory100Hand.h"
#include "poker/games/halvory100/Halvory100Scenes.h"
#include "poker/games/halvory100/Halvory100SeePays.h"
#include "poker/games/halvory100/Halvory100WinIndicatorController.h"
#include "poker/games/halvory100/Halvory100_HandInterface.h"
#include "poker/games/halvory100/HalvoryMorvaneScreenInterface.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/morvane/MorvaneTable.h"
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"
#include "poker/games/morvane/Morvane_SingleWinIndicator.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Games::Poker::MorvaneHalvory {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
namespace Halvory = Games::Poker::Halvory;
namespace Morvane = Games::Poker::Morvane;

constexpr int kHands = 100;
constexpr int kColumns = 10;
constexpr int kMultiplyMax = 1;
// The list beside hand 0 (canvas pixels from the centre): its lines stack down from the top of a page.
constexpr float kListX = 505, kListTop = -110;
constexpr float kSmallLine = 150, kBigLine = 190, kLineHeight = 36;
// A column's room ends at the bottom bar: a line that would run into it opens the next page.
constexpr float kBarTop = -260;  // the bottom bar's top
constexpr float kListRoom = kListTop - kBarTop;
// Hand 0's result between hand 0 and the list.
constexpr float kHandZeroX = -200, kHandZeroY = -150;
// In the hub's frame GAME OVER stands in the band between the grid and hand 0, clear of the list's lines right of
// hand 0 (it lay under their top lines there); hand 0's result beside it over hand 0's right half, at 0.94 (its 16
// points still 15) so it fits the band (right of hand 0 it lay over the plate on a 4:3 screen).
constexpr Engine::Vector2 kFramedGameOver{40, -78};
constexpr Engine::Vector2 kFramedHandZero{180, -78};
constexpr float kFramedHandZeroScale = 0.94f;
// The plate, its spot and its message (centres) right of hand 0 in the frame.
constexpr Engine::Vector2 kFramedPlate{361, -67}, kFramedSpot{386, -67}, kFramedCentre{362, -140};


void WinList(const ::Poker::Table::TableParts& parts) {
  GameObject* root = Engine::UI::NewRect(parts.canvas, "WinList", At(kListX, 0, 0, 0))->gameObject();
  auto* list = root->AddComponent<Halvory100WinIndicatorController>();
  list->SideIndicatorsParent = Engine::UI::NewRect(root, "Side", At(0, kListTop, 0, 0))->gameObject();
  list->HandIndicatorParent = Engine::UI::NewRect(root, "HandZero", At(kHandZeroX, kHandZeroY, 0, 0))->gameObject();
  Morvane::PaytableListLook look;
  look.lineHeight = kLineHeight;
  // Hand 0's box: room for a long name on two lines ("4 2S, 3S, 4S" over "W/Ace,2,3,4") over the pay.
  look.box = {180, 66}, look.boxNameY = 12, look.boxNameHeight = 38, look.boxWinY = -18, look.boxWinHeight = 26;
  list->SmallSideIndicatorPrefab = Morvane::PaytableListLine(look, kSmallLine);
  list->BigSideIndicatorPrefab = Morvane::PaytableListLine(look, kBigLine);
  list->HandIndicatorPrefab = Morvane::PaytableListHandZero(look);
  list->ColumnRoom = kListRoom;
}

void Clips(Halvory100AudioManager& audio) {
  audio.LoadClips();
  audio.looseClip = Engine::AudioClip::Named("hand_lose");
}

// The plate and its message left of hand 0, right of the game-over text at the left edge. They hang from the
// screen's centre as hand 0 and the game-over text do: from the bottom-left corner a wide screen drew the plate
// over the game-over text.
const Halvory::HalvoryFeaturePlaces kLeftOfTheMainHand{
    .plate = At(-365, -161, 170, 46),
    .caption = At(Anchor::Left, 10, 0, 60, 40),
    .spot = At(-340, -161, 90, 44),
    .centre = At(-350, -218, 260, 60),
    .centreSize = 17,
};

// In the hub's frame the column takes the left under a shorter grid and hand 0 moves right of it: the plate, its
// message and the game-over text stand one over the other right of hand 0 (beside the list, which the text lay
// under at the plate's right), the list's lines right of them from the grid's lower edge down (canvas places: the
// plate's and message's bottom-left corners, the list parents' centres from the list's origin, the text's centre).
void FitTheFrame(const ::Poker::Table::TableParts& parts) {
  ::Poker::FramedTableLayout& framed =
      Morvane::FitTheFrame(parts, kHands, {.gridBottom = -40, .gameOver = kFramedGameOver, .prompt = {582, -86}, .promptScale = 0.7f});
  const auto rect = [&](const char* path) {
    GameObject* object = parts.canvas->Find(path);
    return object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
  };
  if (Engine::RectTransform* plate = rect("Halvory/Plate")) framed.Move(plate, kFramedPlate);
  if (Engine::RectTransform* spot = rect("Halvory/Spot")) framed.Move(spot, kFramedSpot);
  if (Engine::RectTransform* side = rect("WinList/Side")) framed.Move(side, {40, -44});
  if (Engine::RectTransform* handZero = rect("WinList/HandZero"))
    framed.Move(handZero, kFramedHandZero - Engine::Vector2{kListX, 0}, kFramedHandZeroScale);
  Engine::RectTransform* centre = rect("Halvory/Centre");
  if (centre == nullptr) return;
  framed.Move(centre, kFramedCentre);
  const Engine::Vector2 builtSize = centre->sizeDelta;
  Engine::Text* message = centre->gameObject()->GetComponent<Engine::Text>();
  const int builtFont = message != nullptr ? message->fontSize : 0;
  framed.Follow([centre, message, builtSize, builtFont](bool inFrame) {
    centre->sizeDelta = inFrame ? Engine::Vector2{176, 90} : builtSize;
    if (message != nullptr) message->fontSize = inFrame ? 15 : builtFont;
  });
}

void Finish(const ::Poker::Table::TableParts& parts) {
  Halvory::AddHalvoryFeature(parts, {.guides = false, .listener = {}}, kLeftOfTheMainHand);
  WinList(parts);
  Morvane::PlacePrompts(parts, -565);
  FitTheFrame(parts);
}

}  // namespace

Common::Core::UI::GameMenuDesign Halvory100Chooser() {
  using T = ::Poker::GameType;
  return {.game = Common::Core::Game::Halvory100,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus})};
}

void BuildHalvory100Root(Engine::Scene& scene) {
  ::Poker::Table::TableDesign design = Halvory::HalvoryTableDesign();
  const ::Poker::Table::TableDesign many = Morvane::ManyHandDesign({.hands = kHands, .columns = kColumns});
  design.game = Common::Core::Game::Halvory100;
  design.title = "HALVORY 100 PLAY";
  design.hands = kHands;
  design.paysPanel = many.paysPanel;
  design.turboButton = many.turboButton;
  design.copyBetChips = many.copyBetChips;
  design.miniCopies = many.miniCopies;
  design.place = many.place;
  design.felt = Color::FromBytes(255, 215, 190);
  // A hundred hands draw one card after another: a hundredth of a second per card with turbo off.
  design.speedSeconds[0] = 0.02f;
  design.speedSeconds[1] = 0.01f;
  design.speedSeconds[2] = 0.005f;
  design.kinds.manager = many.kinds.manager;
  design.kinds.bets = [](GameObject& game) -> ::Poker::BasicBetHandBettingSystem* {
    auto* bets = game.AddComponent<Halvory::HalvoryHandBettingSystem>();
    bets->MultiplyMax = kMultiplyMax;
    bets->bPermitPerHandMultipliers = true;  // the engine multiplies each hand's pays by its multiplier
    return bets;
  };
  design.kinds.dealer = [](GameObject& game) -> ::Poker::DealingSystem* {
    auto* dealer = game.AddComponent<Halvory100DealingSystem>();
    dealer->CustomBetPreview = true;  // the total bet counts the multiplier coins
    return dealer;
  };
  design.kinds.dealingView = ::Poker::Table::Adds<Halvory100DealingSystemInterface>();
  design.kinds.evaluator = ::Poker::Table::Adds<Halvory100EvalManager>();
  design.kinds.hand = ::Poker::Table::Adds<Halvory100Hand>();
  design.kinds.handView = ::Poker::Table::Adds<Halvory100_HandInterface>();
  design.kinds.screen = [](GameObject& object) -> ::Poker::PlayScreenInterfaceBehaviour* {
    auto* screen = object.AddComponent<HalvoryMorvaneScreenInterface>();
    screen->NonTurboSpeed = 0.01f;
    return screen;
  };
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<Halvory100AudioManager>();
    Clips(*audio);
    return audio;
  };
  design.kinds.seePays = ::Poker::Table::Adds<Halvory100SeePays>();
  design.finish = Finish;
  design.chooserTabs = Halvory100Chooser().tabs;
  ::Poker::Table::BuildPokerTable(scene, design);
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kHalvory100Root, BuildHalvory100Root); }

}  // namespace Games::Poker::MorvaneHalvory
