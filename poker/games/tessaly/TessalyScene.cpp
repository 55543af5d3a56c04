// The two twenty-five-hand tables. Both use the many-hand table (six copies to a row) with a one-column win list;
// the multiplier game starts from the free game's design.
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/morvane/MorvaneTable.h"
#include "poker/games/tessaly/Combo25GameMode.h"
#include "poker/games/tessaly/Combo25HalvoryEventListener.h"
#include "poker/games/tessaly/Combo25Hand.h"
#include "poker/games/tessaly/Combo25HandBettingSystem.h"
#include "poker/games/tessaly/Combo25HandInterface.h"
#include "poker/games/tessaly/ComboHalvory25DoubleWinIndicator.h"
#include "poker/games/tessaly/ComboHalvory25HandInterface.h"
#include "poker/games/tessaly/ComboHalvory25WinIndicatorController.h"
#include "poker/games/tessaly/ComboHalvoryTessalyScreen.h"
#include "poker/games/tessaly/TessalyDealingSystem.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "shell/menu/GameVariants.h"

namespace Games::Poker::Tessaly {

namespace {

using Engine::GameObject;

constexpr int kHands = 25;
constexpr int kColumns = 6;
constexpr int kTitleSize = 24;  // the family name is longer than a game's title
constexpr float kCentreWidth = 360;  // the multiplier table's centre message, left of hand 0's chip
// In the hub's frame: the list's centre (canvas x), the plate's left edge right of it (from the screen's centre)
// and the message's width from there to the screen's edge, in a smaller type.
constexpr float kListX = 340;
constexpr float kBesideTheList = 422;
constexpr float kFramedCentreWidth = 212;
// Alone, the multiplier table's list stands left of hand 0's chip: right of hand 0 the multiplier's plate and its
// message take the room the plain table gives the list.
constexpr float kHalvoryListX = -372;
constexpr int kFramedCentreSize = 17;  // the whole message in two lines there

// A part by its bottom-left corner, counted from the bottom centre of the screen (a wider part grows right).
constexpr Engine::UI::Place FromTheBottomCentre(float left, float bottom, float width, float height) {
  return {{0.5f, 0}, {0.5f, 0}, {0, 0}, {left, bottom}, {width, height}};
}
// The multiplier's plate and message on the twenty-five-hand table: right of the main hand, hung from the bottom
// centre as hand 0 is (the grid spreads over a taller screen, a wider one keeps the hands in the middle), a wide
// pill with the message under it over the bottom bar, clear of the side bar's menu button at the right edge. From
// the bottom-left corner a wide phone (1560 x 720) drew the plate over hand 0's fourth and fifth cards.
const Halvory::HalvoryFeaturePlaces kFeatureBesideTheMainHand{
    .plate = FromTheBottomCentre(210, 176, 170, 46),
    .caption = Engine::UI::At(Engine::UI::Anchor::Left, 10, 0, 60, 40),
    .spot = FromTheBottomCentre(275, 177, 90, 44),
    .centre = FromTheBottomCentre(206, 112, 334, 60),
    .centreSize = 19,
};

const std::vector<::Poker::GameFamily> kPaytables = {::Poker::GameFamily::F0SF0, ::Poker::GameFamily::F0SF1,
                                                     ::Poker::GameFamily::F0SF3};

// In the hub's frame the column takes the left under the grid (which ends above it): hand 0 stands right of it and
// the list right of hand 0; the messages leave the left for the right edge, and on the multiplier table the
// plate and its prompt stand right of the list, the messages (smaller) above them.
void FitTheFrame(const ::Poker::Table::TableParts& parts, bool halvory, ComboHalvory25WinIndicatorController& list,
                 const Morvane::WinListLook& look) {
  Morvane::FramedValues values;
  if (halvory) {
    values.gameOver = {475, -102};
    values.prompt = {582, -102};
    values.promptScale = 0.7f;
  }
  ::Poker::FramedTableLayout& framed = Morvane::FitTheFrame(parts, kHands, values);
  const float builtX = list.doubleXPos;
  framed.Follow([&list, builtX, look](bool inFrame) { list.doubleXPos = inFrame ? (kListX - look.x) / look.scale : builtX; });
  if (!halvory) return;
  const auto rect = [&](const char* path) {
    GameObject* object = parts.canvas->Find(path);
    return object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
  };
  Engine::RectTransform* plate = rect("Halvory/Plate");
  Engine::RectTransform* spot = rect("Halvory/Spot");
  Engine::RectTransform* centre = rect("Halvory/Centre");
  if (plate == nullptr || spot == nullptr || centre == nullptr) return;
  // The parts keep beside the list, which stands from the screen's centre as they do.
  const float by = kBesideTheList - plate->anchoredPosition().x;
  for (Engine::RectTransform* part : {plate, spot, centre}) {
    const Engine::Vector2 builtAt = part->anchoredPosition();
    framed.Follow([part, builtAt, by](bool inFrame) { part->SetAnchoredPosition(inFrame ? builtAt + Engine::Vector2{by, 0} : builtAt); });
  }
  const float builtWidth = centre->sizeDelta.x;
  Engine::Text* message = centre->gameObject()->GetComponent<Engine::Text>();
  const int builtSize = message != nullptr ? message->fontSize : 0;
  framed.Follow([centre, message, builtWidth, builtSize](bool inFrame) {
    centre->sizeDelta.x = inFrame ? kFramedCentreWidth : builtWidth;
    if (message != nullptr) message->fontSize = inFrame ? kFramedCentreSize : builtSize;
  });
}

// The list right of hand 0 (its lines' column at doubleXPos; left of it on the multiplier table), the title
// naming the game type, the prompts left.
void Finish(const ::Poker::Table::TableParts& parts, bool halvory) {
  Morvane::WinListLook look;
  look.x = -83;  // the one column right of hand 0
  look.y = -20;
  look.scale = 1.15f;
  look.singles = false;
  look.line = ::Poker::Table::Adds<ComboHalvory25DoubleWinIndicator>();
  ComboHalvory25WinIndicatorController* list = nullptr;
  Morvane::BuildWinList(parts.canvas, look, [&list](GameObject& object) -> Morvane::Morvane_WinIndicatorController* {
    return list = object.AddComponent<ComboHalvory25WinIndicatorController>();
  });
  if (halvory) list->doubleXPos = (kHalvoryListX - look.x) / look.scale;
  if (GameObject* title = parts.canvas->Find("Top/Title")) {
    auto* mode = title->AddComponent<Combo25GameMode>();
    mode->ShowHalvory = halvory;
    if (auto* text = title->GetComponent<Engine::Text>()) text->fontSize = kTitleSize;
  }
  Morvane::PlacePrompts(parts, -565);
  FitTheFrame(parts, halvory, *list, look);
}

std::function<::Poker::Hand*(GameObject&, int)> Hands(bool halvory) {
  return [halvory](GameObject& object, int) -> ::Poker::Hand* {
    auto* hand = object.AddComponent<Combo25Hand>();
    hand->isHalvory = halvory;
    return hand;
  };
}

}  // namespace

Common::Core::UI::GameMenuDesign TessalyChooser() {
  using T = ::Poker::GameType;
  return {.game = Common::Core::Game::QVTessalyDraw,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

Common::Core::UI::GameMenuDesign Halvory25Chooser() {
  using T = ::Poker::GameType;
  return {.game = Common::Core::Game::Halvory25,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

void BuildTessalyRoot(Engine::Scene& scene) {
  ::Poker::Table::TableDesign design =
      Morvane::ManyHandDesign(
          {.hands = kHands, .columns = kColumns, .banners = true, .nonTurboSpeed = 0.03f});
  design.game = Common::Core::Game::QVTessalyDraw;
  design.title = "TESSALY 25 PLAY";
  design.paytables = kPaytables;
  design.felt = Engine::Color::FromBytes(200, 240, 210);
  design.speedSeconds[1] = 0.03f;
  design.kinds.bets = [](GameObject& game) -> ::Poker::BasicBetHandBettingSystem* {
    // No bonus coin: the plain paytables have no bonus list, so a sixth coin would buy nothing (Bet Max is 125).
    auto* bets = game.AddComponent<Combo25HandBettingSystem>();
    bets->BonusBetPerHand = 0;
    return bets;
  };
  design.kinds.dealer = ::Poker::Table::Adds<TessalyDealingSystem>();
  design.kinds.hand = Hands(false);
  design.kinds.handView = ::Poker::Table::Adds<Combo25HandInterface>();
  design.finish = [](const ::Poker::Table::TableParts& parts) {
    // The plain views leave the chip empty; the bet shows on the meter.
    if (GameObject* chip = parts.canvas->Find("Hands/Hand0/BetChip")) chip->SetActive(false);
    Finish(parts, false);
  };
  design.chooserTabs = TessalyChooser().tabs;
  ::Poker::Table::BuildPokerTable(scene, design);
}

void BuildHalvory25Root(Engine::Scene& scene) {
  ::Poker::Table::TableDesign design = Halvory::HalvoryTableDesign();
  design.game = Common::Core::Game::Halvory25;
  design.title = "HALVORY 25 PLAY";
  design.hands = kHands;
  design.paysPanel = false;
  design.turboButton = true;
  design.copyBetChips = false;
  design.miniCopies = true;
  design.speedSeconds[1] = 0.03f;
  design.copyBannerBelow = true;
  design.place = Morvane::ManyHandPlacer(kColumns, true);
  design.kinds.hand = Hands(true);
  design.kinds.handView = ::Poker::Table::Adds<ComboHalvory25HandInterface>();
  design.kinds.screen = ::Poker::Table::Adds<ComboHalvoryTessalyScreen>();
  design.finish = [](const ::Poker::Table::TableParts& parts) {
    Halvory::AddHalvoryFeature(parts,
                               {.guides = false,
                                .listener = ::Poker::Table::Adds<Combo25HalvoryEventListener>()},
                               kFeatureBesideTheMainHand);
    // Hand 0 is the small one here, so its bet chip stands further left than on the three-hand table: the
    // centre message ("Bet 6 per hand ...") wraps short of it instead of running over it.
    if (GameObject* centre = parts.canvas->Find("Halvory/Centre")) Engine::RectTransform::On(*centre).sizeDelta.x = kCentreWidth;
    Finish(parts, true);
  };
  design.chooserTabs = Halvory25Chooser().tabs;
  ::Poker::Table::BuildPokerTable(scene, design);
}

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kTessalyRoot, BuildTessalyRoot);
  Engine::Addressables::RegisterScene(kHalvory25Root, BuildHalvory25Root);
}

}  // namespace Games::Poker::Tessaly
