// Fennoch Poker's table: the draw table with three hands on the animal-bank bet, the copies side by side at the top
// and hand 0 at the bottom, and between them the farm: the barn whose doors open while the banks are armed, the two
// animals beside it with their two-digit counters, and the multipliers that fly from a blown bank to the hands.
//
// Sections: designer values; the animal pictures and their clips; the farm; the kinds; the design.
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/DigitPictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/fennoch/FennochAudioManager.h"
#include "poker/games/fennoch/FennochBettingSystem.h"
#include "poker/games/fennoch/FennochBonusManager.h"
#include "poker/games/fennoch/FennochDealingSystem.h"
#include "poker/games/fennoch/FennochGameStateController.h"
#include "poker/games/fennoch/FennochHand.h"
#include "poker/games/fennoch/FennochHandInterfaceBehaviour.h"
#include "poker/games/fennoch/FennochHelpScreen.h"
#include "poker/games/fennoch/FennochMenuHider.h"
#include "poker/games/fennoch/FennochMultiplier.h"
#include "poker/games/fennoch/FennochPlayScreenInterfaceBehaviour.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Fennoch {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(140, 190, 110);
constexpr Color kBarnRed = Color::FromBytes(160, 38, 32);
constexpr Color kBarnRoof = Color::FromBytes(92, 30, 26);
constexpr Color kTrim = Color::FromBytes(246, 238, 220);
constexpr Color kDoor = Color::FromBytes(120, 70, 36);
constexpr Color kWood = Color::FromBytes(128, 84, 46);
constexpr Color kInside = Color::FromBytes(40, 24, 14);
constexpr Color kPanel = Color::FromBytes(24, 20, 16);
constexpr const char* kCounterDigits = "fennoch_counter_";
constexpr const char* kWinDigits = "fennoch_win_";

// Canvas pixels (1280 x 720, y up, origin at the centre): hand 0 at the bottom, the copies side by side at the top.
constexpr float kMainX = 228, kMainY = -150, kMainCards = 130;
constexpr float kCopyY = 252, kCopyCards = 72;
constexpr float kCopyX[2] = {30, 426};
// The farm's own units (the animals' rest places at x 80 and 747, their feet near y -285) sit on the canvas at
// this origin and scale; a small multiplier lands right of its hand's cards.
constexpr float kFarmX = -175, kFarmY = 207, kFarmScale = 0.95f;
constexpr float kMultiplierBesideCards = 26;

// The barn in farm units: its body and roof, the door window (the doors meet at its middle and slide out of it),
// the counters above the animals. The barn's foot stays above hand 0's HELD marks.
constexpr float kBarnX = 413, kBarnY = -163.5f, kBarnWidth = 440, kBarnHeight = 217;
constexpr float kWindowY = -189, kWindowWidth = 366, kWindowHeight = 150;
constexpr float kDoorWidth = 672;
constexpr float kCounterY = -186, kCounterWidth = 124, kCounterHeight = 44;
constexpr float kCounterOffsetX = -17;  // a counter's middle left of its animal

// The help: two pages before the round's own, and the banks' four pages from page 2 (the last, page 5, is the one
// opened in the middle of a round).
constexpr const char* kBanksPage =
    "Bet 10 on every hand (5 and the 5 bonus coins, 30 in all) and the barn opens: the two animals beside it each "
    "hold a bank of multiplier points, shown on the counter above them.";
constexpr const char* kGrowPage =
    "Every deal at the full bet feeds one bank: a pair of jacks or better adds 7 points, two pairs 11, up to 15 "
    "for a full house or better (Deuces Wild: 3 to 15). An unpaid pair adds 2 or 3. A bank holds at most 36.";
constexpr const char* kBlowPage =
    "At the start of every deal a bank may blow: the bigger it is, the likelier (33 and up always). Its points are "
    "shared over the three hands as multipliers for that round, and a new animal starts the bank again.";
constexpr const char* kRoundPage =
    "The small multipliers on the hands multiply each hand's final pay: 10 x 4 = 40. A golden pig restarts its bank "
    "at 12 extra points. Below the full bet every hand pays x1 and the banks wait.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::Vector3 FarmPoint(float canvasX, float canvasY) {
  return {(canvasX - kFarmX) / kFarmScale, (canvasY - kFarmY) / kFarmScale, 0};
}

Table::HandPlace Place(int hand, int) {
  if (hand == 0) return {kMainX, kMainY, kMainCards};
  return {kCopyX[(hand - 1) % 2], kCopyY, kCopyCards};
}

float HandRight(int hand) {
  const Table::HandPlace place = Place(hand, kHands);
  const float width = place.cardHeight * 150.0f / 210.0f;
  return place.x + (4 * 1.08f * width + width) / 2;
}

// ---- the animal pictures and their clips ---------------------------------------------------------------------

struct Look {
  const char* name;
  Color body, head, legs;
  Color mark;       // spots, horns, wool or snout
  bool spots, horns, wool, snout;
};

constexpr Look kLooks[kAnimalCount] = {
    {"Goat", Color::FromBytes(214, 206, 192), Color::FromBytes(226, 220, 206), Color::FromBytes(90, 80, 70),
     Color::FromBytes(120, 100, 80), false, true, false, false},
    {"Sheep", Color::FromBytes(246, 244, 236), Color::FromBytes(60, 56, 52), Color::FromBytes(50, 46, 42),
     Color::FromBytes(255, 252, 244), false, false, true, false},
    {"Cow", Color::white(), Color::white(), Color::FromBytes(60, 56, 52), Color::FromBytes(36, 32, 30), true, false,
     false, false},
    {"Pig", Color::FromBytes(246, 170, 180), Color::FromBytes(250, 184, 192), Color::FromBytes(220, 140, 150),
     Color::FromBytes(226, 120, 140), false, false, false, true},
    {"GoldenPig", Color::FromBytes(246, 200, 70), Color::FromBytes(255, 214, 90), Color::FromBytes(210, 160, 40),
     Color::FromBytes(200, 140, 30), false, false, false, true},
};

GameObject* Part(GameObject* parent, const char* name, const char* sprite, float x, float y, float w, float h, Color color) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, At(x, y, w, h), color);
  image->raycastTarget = false;
  return image->gameObject();
}

void SetChildY(GameObject& root, const char* child, float y) {
  if (GameObject* part = root.Find(child)) part->transform.localPosition.y = y;
}

void SetAlphaAll(GameObject& root, float alpha) {
  for (Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>(true)) graphic->color.a = alpha;
}

// The clips every animal plays: standing, a walk that bobs, a noise that lifts the head, a swell as it grows and
// a burst as its bank blows (it fades out in a star).
std::shared_ptr<const Engine::AnimatorController> AnimalController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  constexpr float kPi = 3.14159265f;
  c->AddState("Static", 1, true).sample = [](GameObject& o, float) {
    SetChildY(o, "Body", 0);
    SetChildY(o, "Head", 0.2f);
  };
  c->AddState("Walk", 0.5f, true).sample = [kPi](GameObject& o, float t) {
    SetChildY(o, "Body", 0.06f * std::fabs(std::sin(2 * kPi * t)));
    SetChildY(o, "Head", 0.2f + 0.06f * std::fabs(std::sin(2 * kPi * t)));
  };
  c->AddState("Sound", 0.8f).sample = [kPi](GameObject& o, float t) { SetChildY(o, "Head", 0.2f + 0.18f * std::sin(kPi * t)); };
  for (const char* grow : {"ThinToFat", "FatToFat"}) {
    c->AddState(grow, 0.5f).sample = [kPi](GameObject& o, float t) {
      if (GameObject* body = o.Find("Body")) body->transform.localScale = {1 + 0.18f * std::sin(kPi * t), 1, 1};
    };
    c->AddTransition(grow, "Static").AtExitTime(1);
  }
  c->AddTransition("Sound", "Static").AtExitTime(1);
  c->AddState("Explosion", 0.7f).sample = [](GameObject& o, float t) {
    SetAlphaAll(o, std::max(0.0f, 1 - t));
    if (GameObject* burst = o.Find("Burst")) {
      burst->SetActive(t < 1);
      if (auto* star = burst->GetComponent<Engine::Image>()) star->color.a = std::max(0.0f, 1 - t * 0.8f);
    }
  };
  return c;
}

// An animal facing right in units of its own (about 1.6 wide and 1.2 tall at scale 1); its scale sizes it.
GameObject* BuildAnimal(GameObject* parent, Animal animal) {
  const Look& look = kLooks[static_cast<int>(animal)];
  GameObject* root = Engine::UI::NewRect(parent, look.name, At(0, 0, 1, 1))->gameObject();
  for (float x : {-0.45f, -0.2f, 0.2f, 0.45f}) Part(root, "Leg", "ui_round", x, -0.5f, 0.16f, 0.45f, look.legs);
  GameObject* body = Part(root, "Body", "ui_round", 0, 0, 1.35f, 0.8f, look.body);
  if (look.spots) {
    Part(body, "Spot", "ui_circle", -0.3f, 0.1f, 0.35f, 0.3f, look.mark);
    Part(body, "Spot", "ui_circle", 0.25f, -0.12f, 0.3f, 0.26f, look.mark);
  }
  if (look.wool) {
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f}) Part(body, "Wool", "ui_circle", x, 0.3f, 0.42f, 0.42f, look.mark);
  }
  GameObject* head = Part(root, "Head", "ui_circle", 0.72f, 0.2f, 0.58f, 0.54f, look.head);
  Part(head, "Ear", "ui_round", -0.18f, 0.28f, 0.16f, 0.22f, look.legs);
  Part(head, "Eye", "ui_circle", 0.1f, 0.08f, 0.1f, 0.1f, Color::FromBytes(20, 20, 20));
  if (look.horns) {
    Part(head, "Horn", "ui_round", 0, 0.34f, 0.1f, 0.3f, look.mark);
    Part(head, "Beard", "ui_round", 0.12f, -0.32f, 0.12f, 0.22f, look.mark);
  }
  if (look.snout) Part(head, "Snout", "ui_round", 0.24f, -0.08f, 0.22f, 0.16f, look.mark);
  GameObject* burst = Part(root, "Burst", "ui_star", 0, 0, 1.6f, 1.6f, kGold);
  burst->SetActive(false);
  auto* animator = root->AddComponent<Engine::Animator>();
  animator->controller = AnimalController();
  return root;
}

// ---- the farm ----------------------------------------------------------------------------------------------------

GameObject* Label(GameObject* parent, const char* name, std::string text, float x, float y, float w, float h, int size, Color color) {
  Engine::Text* label = Engine::UI::NewText(parent, name, std::move(text), At(x, y, w, h), Bold(size, color));
  label->raycastTarget = false;
  return label->gameObject();
}

// A counter's window (masked, so digits slide in from below), its plate in the bank's two looks behind it.
GameObject* BuildCounter(GameObject* farm, FennochBonusManager& manager, const char* side, float x) {
  const std::string name = std::string("Counter") + side;
  manager.multiplierBankGraphics.emplace_back(Part(farm, (name + "Gold").c_str(), "ui_round", x, kCounterY, kCounterWidth + 12, kCounterHeight + 10, kGold));
  manager.multiplierBankGraphicsWood.emplace_back(
      Part(farm, (name + "Wood").c_str(), "ui_round", x, kCounterY, kCounterWidth + 12, kCounterHeight + 10, kWood));
  GameObject* window = Part(farm, name.c_str(), "ui_round", x, kCounterY, kCounterWidth, kCounterHeight, kPanel);
  window->AddComponent<Engine::Mask>();
  Engine::Text* sign = Engine::UI::NewText(window, "X", "x", At(0, 0, 20, 30), Bold(24, kGold));
  sign->raycastTarget = false;
  return window;
}

void BuildTemplates(GameObject* farm, FennochBonusManager& manager) {
  GameObject* templates = Engine::UI::NewRect(farm, "Templates", At(0, 0, 1, 1))->gameObject();
  for (int a = 0; a < kAnimalCount; ++a) manager.animalTemplates[static_cast<size_t>(a)] = BuildAnimal(templates, static_cast<Animal>(a));
  for (int d = 0; d < 10; ++d) {
    manager.counterDigitTemplates[static_cast<size_t>(d)] =
        Part(templates, "Digit", (kCounterDigits + std::to_string(d)).c_str(), 0, 0, 22, 32, Color::white());
    manager.multiplierWinTemplates[static_cast<size_t>(d)] =
        Part(templates, "WinDigit", (kWinDigits + std::to_string(d)).c_str(), 0, 0, 0.6f, 0.9f, Color::white());
  }
  // No shadow: its offset is in pixels before the display's scale, so it would land far from the sign.
  Engine::UI::TextStyle sign{.size = 1, .color = kGold, .style = Engine::FontStyle::Bold};
  Engine::Text* x = Engine::UI::NewText(templates, "WinX", "x", At(0, -0.22f, 0.7f, 0.9f), sign);
  x->raycastTarget = false;
  x->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  x->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  manager.multiplierWinTemplates[10] = x->gameObject();
  manager.panelTemplate = Part(templates, "Panel", "ui_round", 0, 0, 26, 36, Color::FromBytes(60, 50, 40));
  templates->SetActive(false);
}

void BuildBarn(GameObject* farm, FennochBonusManager& manager) {
  GameObject* barn = Part(farm, "Barn", "ui_round", kBarnX, kBarnY, kBarnWidth, kBarnHeight, kBarnRed);
  barn->AddComponent<FennochMenuHider>();
  Part(farm, "Roof", "ui_round", kBarnX, kBarnY + kBarnHeight / 2 - 14, kBarnWidth + 30, 40, kBarnRoof);
  Label(farm, "Sign", "FENNOCH FARM", kBarnX, kBarnY + kBarnHeight / 2 - 14, kBarnWidth, 36, 24, kTrim);
  Part(farm, "Frame", "ui_round", kBarnX, kWindowY, kWindowWidth + 16, kWindowHeight + 16, kTrim);
  GameObject* window = Part(farm, "Doors", "ui_white", kBarnX, kWindowY, kWindowWidth, kWindowHeight, kInside);
  window->AddComponent<Engine::Mask>();
  GameObject* armed = Label(window, "BanksArmed", "ANIMAL BANKS\nIN PLAY", 0, 0, kWindowWidth, kWindowHeight, 26, kGold);
  manager.multiplierBankGraphics.emplace_back(armed);
  const float closed[2] = {manager.barnDoorLeftClosed, manager.barnDoorRightClosed};
  for (int i = 0; i < 2; ++i) {
    GameObject* door = Part(window, i == 0 ? "DoorLeft" : "DoorRight", "ui_white", closed[i], 0, kDoorWidth, kWindowHeight, kDoor);
    // The X brace of a barn door, on the half that shows.
    const float inner = i == 0 ? kDoorWidth / 2 - 92 : -kDoorWidth / 2 + 92;
    Part(door, "Brace", "ui_white", inner, 0, 160, 10, kTrim);
    Part(door, "Rim", "ui_white", inner, 0, 170, kWindowHeight - 14, kTrim.WithAlpha(0.25f));
    manager.pigDoorGraphics[static_cast<size_t>(i)] = door;
  }
  manager.betMaxForBonusGraphics.emplace_back(
      Label(window, "BetMaxForBonus", "BET MAX (30)\nTO OPEN THE BARN", 0, 0, kWindowWidth, kWindowHeight, 22, kTrim));
}

// The farm object carries the bonus manager: the animals and multipliers it makes are its children.
FennochBonusManager& BuildFarm(const Table::TableParts& parts, int siblingIndex) {
  Engine::UI::RegisterDigitPictures(kCounterDigits, kGold);
  Engine::UI::RegisterDigitPictures(kWinDigits, Color::FromBytes(255, 236, 120));
  GameObject* root = Engine::UI::NewRect(parts.canvas, "Farm", At(kFarmX, kFarmY, 1, 1))->gameObject();
  root->SetSiblingIndex(siblingIndex);
  root->transform.localScale = {kFarmScale, kFarmScale, 1};
  FennochBonusManager& manager = *root->AddComponent<FennochBonusManager>();
  BuildBarn(root, manager);
  manager.multiplierPanelLeft = BuildCounter(root, manager, "Left", manager.leftAnimalX + kCounterOffsetX);
  manager.multiplierPanelRight = BuildCounter(root, manager, "Right", manager.rightAnimalX + kCounterOffsetX);
  manager.multiplierXLeft = manager.multiplierPanelLeft->Find("X");
  manager.multiplierXRight = manager.multiplierPanelRight->Find("X");
  BuildTemplates(root, manager);
  for (int hand = 0; hand < kHands; ++hand) {
    manager.handMultiplierPositions.push_back(FarmPoint(HandRight(hand) + kMultiplierBesideCards, Place(hand, kHands).y));
  }
  return manager;
}

// ---- the kinds ---------------------------------------------------------------------------------------------------

FennochAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<FennochAudioManager>();
  const auto named = [](const std::string& prefix, int count) {
    std::vector<Engine::AudioClip> clips;
    for (int i = 0; i < count; ++i) clips.push_back(Engine::AudioClip::Named(prefix + std::to_string(i)));
    return clips;
  };
  audio->loseSound = Engine::AudioClip::Named("fennoch_lose");
  audio->fennochTunes = named("fennoch_tune_", 3);
  const struct {
    const char* name;
    Engine::AudioClip* appears;
    FennochAudioManager::Clips* grows;
    FennochAudioManager::Clips* blows;
  } animals[] = {{"cow", &audio->cowAppears, &audio->cowGrows, &audio->cowBlows},
                 {"goat", &audio->goatAppears, &audio->goatGrows, &audio->goatBlows},
                 {"sheep", &audio->sheepAppears, &audio->sheepGrows, &audio->sheepBlows},
                 {"pig", &audio->pigAppears, &audio->pigGrows, &audio->pigBlows},
                 {"goldpig", &audio->goldenPigAppears, &audio->goldenPigGrows, &audio->goldenPigBlows}};
  for (const auto& a : animals) {
    const std::string prefix = std::string("fennoch_") + a.name;
    *a.appears = Engine::AudioClip::Named(prefix + "_appears");
    *a.grows = named(prefix + "_grows_", 3);
    *a.blows = named(prefix + "_blows_", 2);
  }
  for (size_t i = 0; i < audio->registerUp.size(); ++i) audio->registerUp[i] = Engine::AudioClip::Named("fennoch_register_up_" + std::to_string(i));
  audio->registerDown = Engine::AudioClip::Named("fennoch_register_down");
  return audio;
}

void UseFennochKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<FennochGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<FennochBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // The banks reach the pays only through the per-hand multipliers.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.panel = Table::Adds<FennochBettingSystemInterface>();
  kinds.dealer = Table::Adds<FennochDealingSystem>();
  kinds.hand = Table::Adds<FennochHand>();
  kinds.handView = Table::Adds<FennochHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<FennochPlayScreenInterfaceBehaviour>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
  kinds.help = Table::Adds<FennochHelpScreen>();
}

void Finish(const Table::TableParts& parts) {
  auto* screen = dynamic_cast<FennochPlayScreenInterfaceBehaviour*>(parts.screen);
  auto* controller = parts.game->GetComponent<FennochGameStateController>();
  if (screen == nullptr || controller == nullptr) return;
  GameObject* hands = parts.canvas->Find("Hands");
  // Over the hands: the small multipliers land beside their cards.
  FennochBonusManager* manager = &BuildFarm(parts, hands != nullptr ? hands->GetSiblingIndex() + 1 : 0);
  manager->gameStateController = controller;
  controller->bonusManager = manager;
  if (auto* bets = dynamic_cast<FennochBettingSystem*>(parts.bets)) bets->bonusManager = manager;
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    if (auto* fennoch = dynamic_cast<FennochHand*>(hand.Get())) fennoch->bonusManager = manager;
  }
  screen->bonusManager = manager;
  // The win meter is the win label object; its amount the label the screen writes.
  if (screen->winImage) screen->winLabelObject = screen->winImage->gameObject();
  screen->textWinLabel = screen->textWin;
}

}  // namespace

Common::Core::UI::GameMenuDesign FennochChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Fennoch,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::BonusDeluxe, T::DoubleBonus,
                                                                  T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces,
                                                                  T::DeucesWildBonus},
                                                                 FennochFamiliesOf)};
}

std::vector<GameFamily> FennochFamiliesOf(GameType type) {
  // The banks have rules for paytables of their own, which are not the floor's standard ones (which have no Bonus
  // Poker Deluxe or Deuces Wild Bonus at all): a type plays every family of it the banks have rules for.
  std::vector<GameFamily> families;
  for (const auto& entry : FennochMultiplierTables()) {
    const auto family = static_cast<GameFamily>(entry.first);
    if (PokerFamilies::GetGameType(family) == type && PaytableValues::GetPaytable(family)) families.push_back(family);
  }
  return families;
}

Table::TableDesign FennochTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Fennoch;
  design.title = "FENNOCH POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = FennochFamiliesOf(type);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = FennochChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Place;
  design.featureHelpPages = {{"THE ANIMAL BANKS", kBanksPage},
                             {"FEEDING THE BANKS", kGrowPage},
                             {"A BANK BLOWS", kBlowPage},
                             {"MULTIPLIED PAYS", kRoundPage}};
  UseFennochKinds(design);
  design.finish = Finish;
  return design;
}

void BuildFennochRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(FennochChooser(), scene.name());
  Table::BuildPokerTable(scene, FennochTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kFennochRoot, BuildFennochRoot); }

}  // namespace Poker::Fennoch
