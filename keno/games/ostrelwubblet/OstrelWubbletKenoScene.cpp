/*
 * Builds the scenes of the egg keno game with three, five and ten boards, plus the root scene that
 * leads to them. Design fills in a description for a given number of boards: component types,
 * texts, pay table and pictures. The shared cabinet builder makes the table from it, and the
 * finish step then adds what is special here: eggs and banners on the boards, the volcano, the
 * idle show, the win table's markers and the sounds. The animator parameter doPlay and several
 * object names are the contract with the round's code, so both sides must change together.
 */
#include "keno/games/ostrelwubblet/OstrelWubbletKenoScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/AnimationEvents.h"
#include "keno/core/KenoPaytable.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoBoards.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoRound.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"

// Index: designer values; pictures; the eggs; the boards; the volcano; the idle cycle; the ten-board win table; the
// scenes.

namespace Keno::Ostrel_Wubblet {

using namespace Engine;
using UI::Anchor;
using Common::Core::Animation::OnAnimationCompleteListener;
using Ostrel_Classic::Cabinet::CabinetDesign;
using Ostrel_Classic::Cabinet::CabinetParts;
using Ostrel_Classic::Cabinet::FamilyScene;
using Table::Add;
using Table::kGold;
using Table::kInk;

namespace {

// ---------------------------------------------------------------- designer values

constexpr const char* kTitle = "<b>DINO</b> <color=#FFD75A>CABINET KENO</color>";
constexpr const char* kStripTitle = "DINO CABINET KENO";
// Shared by the root scene and the three tables. The round's credits and last-paid keys begin with
// the same word.
constexpr const char* kStorageKey = "OstrelKWubblet";
constexpr Color kShell = Color::FromBytes(250, 242, 214);
constexpr Color kEggSpot = Color::FromBytes(150, 110, 70);
constexpr Color kHatchling = Color::FromBytes(112, 204, 84);
constexpr Color kLeaf = Color::FromBytes(46, 110, 60);
constexpr Color kLava = Color::FromBytes(230, 90, 30);
constexpr float kEggHatch = 0.8f;        // seconds the shell takes to crack
constexpr float kCrossing = 2.4f;        // seconds an idle creature takes across its strip
// The strip under the main board's dashboard that the idle show keeps to (stage pixels), the width of an idle
// creature's plate, and how far either side of the strip's middle it strolls, staying whole inside the strip.
constexpr Table::StageRect kIdleStrip{278, 490, 350, 70};
constexpr float kCreatureWidth = 220;
// (350 - 220) / 2 - 6 = 59. At either end of the stroll the plate's outer edge is 59 + 110 = 169
// from the middle, 6 short of the strip's half width of 175.
constexpr float kStroll = (kIdleStrip.width - kCreatureWidth) / 2 - 6;
constexpr float kEruptCycle = 0.6f;

// The rules, the help pages and the idle banners repeat numbers that the code holds elsewhere,
// such as kEggsPerBoard and the maxBet of 5 set in Design. A change there has to be carried into
// these texts by hand.
constexpr const char* kRules =
    "Mark 2 to 10 spots on the big board. Every small board with a bet copies them and plays 20 balls of its own "
    "after the big board's draw; the whole bet is taken once.\n\n"
    "Before every game three DINO EGGS are laid on every board that plays, on spots you did not mark. A ball of a "
    "board's own draw that lands on its egg hatches it: TWO hatched eggs multiply that board's win by 4, all THREE "
    "by 8.";

const std::vector<std::string>& HelpPages() {
  static const std::vector<std::string> pages = {
      "Each board's eggs hatch only in that board's own draw, and each board pays its own catch at its own bet, "
      "times its own eggs. All the boards' wins are added up and paid together at the end of the game.\n\n"
      "A board that wins with hatched eggs shows its x4 or x8 banner.",
      "BET ONE adds a credit to each board in turn, then to all of them. BET MAX puts 5 credits on every board. "
      "SKIP shows the remaining balls at once, for every board of the game."};
  return pages;
}

// ---------------------------------------------------------------- pictures

// A seven-segment digit (4 or 8) and an "x" painted on a gold pill: the banners' x4 and x8.
void RegisterMultiplier(const std::string& name, int digit) {
  // Registers the plain gold pill first, then paints on a copy of it and registers the result
  // under the same name. The catalog hands out the picture as shared and constant, hence the copy.
  Ostrel_Classic::Cabinet::RegisterRounded(name, 120, 64, 30, kGold, Color::FromBytes(150, 90, 10), 4);
  Texture2D picture = *SpriteCatalog::PictureOf(name);
  const auto box = [&picture](int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) picture.SetPixel(x, y, kInk);
    }
  };
  // The x: two strokes of 6 pixels corner to corner.
  for (int t = 0; t < 28; ++t) {
    // For t from 0 to 27 one stroke moves right from x = 24 while the other moves left from x =
    // 52, both going down from y = 18, so they cross about halfway.
    box(24 + t, 18 + t, 6, 2);
    box(52 - t, 18 + t, 6, 2);
  }
  struct Segment {
    int x, y, w, h;
  };
  // Bit order of the mask below: top, upper right, lower right, bottom, lower left, upper left,
  // middle. Neighbouring segments overlap at the corners, which leaves no gaps.
  constexpr std::array<Segment, 7> kSegments = {{{66, 10, 30, 7}, {89, 10, 7, 24}, {89, 30, 7, 24},
                                                 {66, 47, 30, 7}, {66, 30, 7, 24}, {66, 10, 7, 24}, {66, 28, 30, 7}}};
  // 0x7F lights all seven segments for the 8. 0x66 sets bits 1, 2, 5 and 6, the two right
  // segments, the upper left and the middle, which makes a 4. Any digit other than 8 is drawn as a
  // 4.
  const unsigned lit = digit == 8 ? 0x7F : 0x66;
  for (size_t s = 0; s < kSegments.size(); ++s) {
    if ((lit & (1u << s)) != 0) box(kSegments[s].x, kSegments[s].y, kSegments[s].w, kSegments[s].h);
  }
  SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(std::move(picture)));
}

// The volcano: a dark cone on lava, the balls' way out at its top.
void RegisterVolcano() {
  Texture2D picture(96, 96);
  for (int y = 0; y < 96; ++y) {
    // Half the cone's width in row y, in whole numbers: 6 at row 14, and 6 + 81 * 40 / 82 = 45 at
    // row 95, so the foot spans columns 3 to 93 of 96.
    const int half = 6 + (y - 14) * 40 / 82;
    for (int x = 0; x < 96; ++x) {
      if (y < 14 || std::abs(x - 48) > half) continue;
      // The lava fills rows 14 to 21 and leaves a dark rim on both sides. In row 14, where half is
      // 6, it covers the 3 middle columns; in row 21, where half is 9, it covers 9.
      const bool crater = y < 22 && std::abs(x - 48) < half - 4;
      picture.SetPixel(x, y, crater ? kLava : Color::FromBytes(86, 60, 44));
    }
  }
  SpriteCatalog::RegisterPicture("ostrel_wub_volcano", std::make_shared<const Texture2D>(std::move(picture)));
}

void RegisterPictures() {
  using Ostrel_Classic::Cabinet::RegisterRounded;
  // A leaf green dark enough for the white numbers at a 4:3 screen's 12 pixels (5.0:1; 74, 142, 80 read at 4.0:1).
  RegisterRounded("ostrel_wub_spot", 64, 56, 12, Color::FromBytes(62, 124, 68), Color::FromBytes(30, 70, 36), 3);
  RegisterRounded("ostrel_wub_picked", 64, 56, 12, Color::FromBytes(255, 196, 64), Color::FromBytes(170, 110, 10), 3);
  // The drawn spot's lava a shade darker than the volcano's, for the same white numbers (lava itself read at 3.6:1).
  RegisterRounded("ostrel_wub_drawn", 64, 56, 12, Color::FromBytes(190, 60, 20), Color::FromBytes(120, 36, 8), 3);
  RegisterRounded("ostrel_wub_hit", 64, 56, 12, Color::FromBytes(255, 230, 120), Color::FromBytes(170, 120, 10), 3);
  RegisterMultiplier("ostrel_wub_x4", 4);
  RegisterMultiplier("ostrel_wub_x8", 8);
  RegisterVolcano();
}

// ---------------------------------------------------------------- the eggs

std::shared_ptr<const AnimatorController> EggController() {
  // Built once and shared by the eggs of all boards. That works because the sample functions keep
  // no state and paint only the object passed in. ActivateEgg shows the egg, while doPlay is what
  // takes it from whole to hatched.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("doPlay", AnimatorParameterType::Bool);
    const auto paint = [](GameObject& egg, Color color, float scale) {
      if (auto* image = egg.GetComponent<Image>()) image->color = color;
      egg.transform.localScale = {scale, scale, 1};
    };
    c->AddState("Whole", 1, true).sample = [paint](GameObject& egg, float) { paint(egg, kShell, 1); };
    c->AddState("Hatch", kEggHatch).sample = [paint](GameObject& egg, float t) {
      // The colour runs from shell to hatchling while the size swells and settles: scale 1 at t =
      // 0, 1.35 at t = 0.5 and back to 1 at t = 1, so the change to Hatched shows no jump. min
      // keeps t from running past the end.
      paint(egg, Color::Lerp(kShell, kHatchling, std::min(1.0f, t)), 1 + 0.35f * std::sin(3.14159f * std::min(1.0f, t)));
    };
    c->AddState("Hatched", 1, true).sample = [paint](GameObject& egg, float) { paint(egg, kHatchling, 1); };
    c->AddTransition("Whole", "Hatch").When("doPlay", AnimatorConditionMode::If);
    c->AddTransition("Hatch", "Hatched").AtExitTime(1);
    // Taking doPlay off brings the egg back to Whole from any state, even in the middle of a
    // hatch, so the same object can serve the next round.
    c->AddAnyStateTransition("Whole").When("doPlay", AnimatorConditionMode::IfNot);
    return c;
  }();
  return controller;
}

// An egg over the spot's number (shown in its place), under the mark.
void AddEgg(GameObject& spot) {
  // The egg is sized from the spot's shorter side, so the same proportions fit the main board and
  // the much smaller slave spots. The speckles are given as fractions of the egg's height for the
  // same reason.
  const Vector2 size = RectTransform::On(spot).sizeDelta;
  const float h = std::min(size.x, size.y) * 0.9f;
  Image* shell = UI::NewImage(&spot, "PickBonus", "ui_circle", UI::At(0, 0, h * 0.78f, h), kShell);
  // Neither the shell nor its speckles take clicks, so they cannot get in the way of marking the
  // spot below.
  shell->raycastTarget = false;
  const float spots[][3] = {{-0.2f, 0.2f, 0.26f}, {0.17f, -0.05f, 0.2f}, {-0.08f, -0.27f, 0.17f}};
  for (const auto& s : spots) {
    UI::NewImage(shell->gameObject(), "Spot", "ui_circle", UI::At(s[0] * h, s[1] * h, s[2] * h, s[2] * h), kEggSpot)->raycastTarget = false;
  }
  shell->gameObject()->AddComponent<Animator>()->controller = EggController();
  // Hidden until the round lays an egg here.
  shell->gameObject()->SetActive(false);
  // Over the number, under the mark.
  shell->gameObject()->SetSiblingIndex(spot.Find("PickBadge")->GetSiblingIndex());
}

// ---------------------------------------------------------------- the boards

void Boards(const CabinetParts& parts, int boards) {
  // The more boards share the screen, the smaller the numbers: 20 and 10 for three boards, 17 and
  // 8 for five, 15 and 6 for ten.
  const int font = boards >= 10 ? 15 : boards >= 5 ? 17 : 20;
  const int slaveFont = boards >= 10 ? 6 : boards >= 5 ? 8 : 10;
  // Relies on the board kinds chosen in Design; with a board of another type the cast would give
  // null.
  auto* board = dynamic_cast<OstrelGlendorWubbletKenoBoard*>(parts.board);
  for (auto* spot : board->GetValues()) {
    Ostrel_Classic::Cabinet::BadgeMarksSpot(*spot->gameObject(), font, kInk);
    AddEgg(*spot->gameObject());
  }
  board->roundIndicatorFour = "ostrel_wub_x4";
  board->roundIndicatorEight = "ostrel_wub_x8";
  const Vector2 size = Ostrel_Classic::Cabinet::MainBoardSize(boards);
  // Centred on the main board, half its height below the top of the block. 180 by 96 keeps the
  // proportions of the 120 by 64 picture. It begins as x4 and hidden; the two picture names set
  // above are there for the board to choose from.
  Image* banner = UI::NewImage(parts.mainBlock, "IMG_RoundComplete", "ostrel_wub_x4", UI::At(Anchor::Top, 0, -size.y / 2, 180, 96));
  banner->raycastTarget = false;
  banner->gameObject()->SetActive(false);
  board->roundCompleteOverlay = banner->gameObject();
  for (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* plain : parts.slaves) {
    auto* slave = dynamic_cast<OstrelGlendorWubbletKenoSlaveBoard*>(plain);
    if (slave == nullptr) continue;
    for (const auto& spot : slave->Values) {
      Ostrel_Classic::Cabinet::BadgeMarksSpot(*spot->gameObject(), slaveFont, kInk);
      AddEgg(*spot->gameObject());
    }
    // Sized from the slave board's own width, since that differs between the layouts. 0.5 to 0.27
    // is close to the picture's 120 to 64.
    const float width = RectTransform::On(*slave->gameObject()).sizeDelta.x;
    Image* small = UI::NewImage(slave->gameObject(), "IMG_RoundComplete", "ostrel_wub_x4", UI::At(0, 8, width * 0.5f, width * 0.27f));
    small->raycastTarget = false;
    small->gameObject()->SetActive(false);
    slave->roundCompleteOverlay = small->gameObject();
  }
}

// ---------------------------------------------------------------- the volcano

std::shared_ptr<const AnimatorController> VolcanoController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("doPlay", AnimatorParameterType::Bool);
    c->AddState("Quiet", 1, true).sample = [](GameObject& volcano, float) {
      if (auto* image = volcano.GetComponent<Image>()) image->color = Color::white();
    };
    c->AddState("Erupt", kEruptCycle, true).sample = [](GameObject& volcano, float t) {
      // The tint is back at white at both ends of the cycle, because the sine is 0 at t = 0 and t
      // = 1, so the loop has no visible seam. Quiet sets white again in case the eruption is
      // broken off partway.
      if (auto* image = volcano.GetComponent<Image>()) image->color = Color::Lerp(Color::white(), Color::FromBytes(255, 170, 120), std::fabs(std::sin(3.14159f * t)));
    };
    c->AddTransition("Quiet", "Erupt").When("doPlay", AnimatorConditionMode::If);
    c->AddTransition("Erupt", "Quiet").When("doPlay", AnimatorConditionMode::IfNot);
    return c;
  }();
  return controller;
}

void Volcano(const CabinetParts& parts) {
  // Turns the table's ball machine into the volcano instead of adding an object. The path must
  // match the objects the table builder creates, as the result is used directly.
  GameObject* machine = parts.table.canvas->Find("Draw/Balls/Machine");
  auto* image = machine->GetComponent<Image>();
  image->SetSprite("ostrel_wub_volcano");
  image->color = Color::white();
  if (GameObject* label = machine->Find("Label")) label->SetActive(false);
  auto* animator = machine->AddComponent<Animator>();
  animator->controller = VolcanoController();
  // This link is what lets BeginAnimation and AnimationComplete switch the eruption on and off;
  // without it the draw runs with neither the animation nor its sound.
  parts.table.drawAnimation->drawAnimator = animator;
}

// ---------------------------------------------------------------- the idle cycle

// A creature that crosses the boards once when played and tells its listener when it is over.
std::shared_ptr<const AnimatorController> CrossingController(float fromX, float y, float wave) {
  // Made anew for each creature, unlike the egg and volcano controllers, because start, height and
  // wave are captured in the sample function.
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  c->AddState("Hidden", 1, true);
  c->AddState("Play", kCrossing).sample = [fromX, y, wave](GameObject& object, float t) {
    // Runs from fromX to its mirror image: with fromX = -59 the creature is at -59 for t = 0, at 0
    // for t = 0.5 and at 59 for t = 1. The height goes through one full wave on the way.
    RectTransform::On(object).SetAnchoredPosition({fromX - 2 * fromX * std::min(1.0f, t), y + wave * std::sin(6.2832f * t)});
  };
  c->AddTransition("Hidden", "Play").When("doPlay", AnimatorConditionMode::If);
  // Play does not fall back by itself at its end. The listener's handler takes doPlay off, and
  // that makes the next showing start from Hidden.
  c->AddTransition("Play", "Hidden").When("doPlay", AnimatorConditionMode::IfNot);
  return c;
}

GameObject* Creature(GameObject* layer, const char* name, const char* words, Color color, float wave) {
  // The plate is 56 high in a strip of 70, so a wave can be at most 7 before the mask cuts it; the
  // largest in use is 6.
  Image* pill = UI::NewImage(layer, name, "ui_pill", UI::At(-kStroll, 0, kCreatureWidth, 56), color);
  pill->raycastTarget = false;
  UI::NewText(pill->gameObject(), "Words", words, UI::Fill(8, 0, 8, 0), {.size = 22, .color = kInk, .style = FontStyle::Bold});
  GameObject* object = pill->gameObject();
  auto* listener = object->AddComponent<OnAnimationCompleteListener>();
  auto* animator = object->AddComponent<Animator>();
  animator->controller = CrossingController(-kStroll, 0, wave);
  // The clip's last moment calls the listener, as an animation event at the end of the clip would.
  animator->clipEnded.Add([listener = Ref<OnAnimationCompleteListener>(listener)](const std::string& state) {
    if (listener && state == "Play") listener->AnimationComplete();
  });
  // Inactive until StartIdleTimer picks it; CeaseIdleAnimations and OnIdleAnimationEnded return it
  // to this state.
  object->SetActive(false);
  return object;
}

// Fills the two lists that the round's idle timer walks through. It alternates between them and
// starts with a banner, so the order is first banner, Triceratops, second banner, Pterodactyl,
// third banner, Raptor, and then from the beginning.
void IdleCycle(const CabinetParts& parts) {
  auto* animation = dynamic_cast<OstrelGlendorWubbletKenoDrawAnimation*>(parts.table.drawAnimation);
  // The idle show keeps to the strip of the board panel under the main board's dashboard, left of the small boards
  // in every layout (three, five or ten boards), where it covers no number or dashboard while the player marks and
  // bets; nothing here takes a click.
  GameObject* layer = UI::NewSortingCanvas(parts.table.canvas, "Idle", 6);
  Table::OnStage(kIdleStrip).ApplyTo(RectTransform::On(*layer));
  // Clips whatever reaches past the strip, while the mask's own graphic stays unseen.
  layer->AddComponent<Mask>()->showMaskGraphic = false;
  const std::array<const char*, 3> banners = {"MARK 2 TO 10 SPOTS\nAND PRESS START", "TWO HATCHED EGGS\nPAY x4",
                                              "THREE HATCHED EGGS\nPAY x8"};
  for (size_t i = 0; i < banners.size(); ++i) {
    animation->idleBanners.emplace_back(Ostrel_Classic::Cabinet::Banner(layer, Str("Banner", i).c_str(), banners[i],
                                                                        UI::At(0, 0, kIdleStrip.width - 8, kIdleStrip.height - 6), 22, kGold));
  }
  animation->idleAnimations.emplace_back(Creature(layer, "Triceratops", "TRICERATOPS", Color::FromBytes(150, 210, 110), 2));
  // The name has to contain "Ptero", because the idle timer looks for that to play the screech.
  // The screech comes 1 s into a crossing of 2.4 s, so it has sounded before the end restarts the
  // timer.
  animation->idleAnimations.emplace_back(Creature(layer, "Pterodactyl", "PTERODACTYL!", Color::FromBytes(200, 170, 240), 6));
  animation->idleAnimations.emplace_back(Creature(layer, "Raptor", "RAPTOR", Color::FromBytes(240, 180, 100), 3));
}

// ---------------------------------------------------------------- the ten-board win table

void WinTable(const CabinetParts& parts) {
  // Only the design with ten boards asks for this win table type; with three or five boards the
  // cast fails and nothing is added.
  auto* table = dynamic_cast<OstrelDravikWubbletKenoWintableBoard*>(parts.winTable);
  if (table == nullptr) return;
  table->defaultHitsOffset = 8;
  table->hatchedHitsOffset = 30;
  table->defaultInsetColor = Color(1, 1, 1, 0);
  table->hatchedInsetColor = Color(1, 1, 1, 0.45f);
  for (const auto& row : table->tableRows) {
    Image* inset = UI::NewImage(row.Get(), "IMG_Foreground", "ui_round", UI::Fill(2), Color(1, 1, 1, 0));
    inset->raycastTarget = false;
    // Moved to the front of the children so that the row's texts are drawn over it. It begins
    // fully transparent, in the same colour as defaultInsetColor.
    inset->gameObject()->SetAsFirstSibling();
    Image* hatchling = UI::NewImage(row.Get(), "IMG_Hatchling", "ui_circle", UI::At(Anchor::Left, 6, 0, 16, 16), kHatchling);
    hatchling->raycastTarget = false;
    hatchling->gameObject()->SetActive(false);
  }
}

void Sounds(KenoAudio* audio) {
  // The clips are set only on this game's audio component, the one its static play functions look
  // up.
  auto* themed = dynamic_cast<OstrelGlendorWubbletKenoAudio*>(audio);
  if (themed == nullptr) return;
  themed->eggSpawnClip = Table::Sound("ostrel_wub_egg", 0.15f, 620);
  themed->eggHatchClip = Table::Sound("ostrel_wub_hatch", 0.45f, 1180);
  themed->pteroScreechClip = Table::Sound("ostrel_wub_screech", 0.7f, 2100);
  themed->volcanoEruptClip = Table::Sound("ostrel_wub_volcano", 0.8f, 70);
}

}  // namespace

// ---------------------------------------------------------------- the scenes

const std::vector<FamilyScene>& OstrelWubbletKenoScene::FamilyScenes() {
  static const std::vector<FamilyScene> scenes = {{OstrelWubbletKeno3HScene::kName, "3 BOARDS"},
                                                  {OstrelWubbletKeno5HScene::kName, "5 BOARDS"},
                                                  {OstrelWubbletKeno10HScene::kName, "10 BOARDS"}};
  return scenes;
}

// Describes one table without building it. Besides the component types, what varies with the
// number of boards is the pay table key and what finish does.
CabinetDesign OstrelWubbletKenoScene::Design(int boards) {
  CabinetDesign d;
  d.table.game = Common::Core::Game::OstrelWubbletKeno;
  // Tested from the top down, so the thresholds must stay in falling order: 10 takes the first
  // key, 5 the second and 3 the last.
  d.table.paytableKey = boards >= 10  ? KenoPaytable::Key::OstrelWubblet_Dravik
                        : boards >= 5 ? KenoPaytable::Key::OstrelWubblet_Quistel
                                      : KenoPaytable::Key::OstrelWubblet_Glendor;
  d.table.title = kTitle;
  d.table.helpText = kRules;
  d.table.maxBet = 5;
  Table::KenoTableKinds& k = d.table.kinds;
  // Each of these adds this game's own subclass in place of the family's. The casts in finish and
  // in the round's GetInstance functions succeed only because of these choices.
  k.manager = Add<OstrelGlendorWubbletKenoGameStateManager>();
  k.intercept = Add<OstrelGlendorWubbletKenoGameStateIntercept>();
  k.game = Add<OstrelGlendorWubbletKenoGame>();
  k.drawAnimation = Add<OstrelGlendorWubbletKenoDrawAnimation>();
  k.audio = Add<OstrelGlendorWubbletKenoAudio>();
  d.kinds.spot = Add<OstrelGlendorWubbletKenoBoardValue>();
  d.kinds.slaveSpot = Add<OstrelGlendorWubbletKenoSlaveBoardValue>();
  // Ten boards get a win table and no pay column; the smaller layouts get the pay column and no
  // win table.
  if (boards >= 10) {
    k.board = Add<OstrelDravikWubbletKenoBoard>();
    d.kinds.slaveBoard = Add<OstrelDravikWubbletKenoSlaveBoard>();
    d.kinds.winTable = Add<OstrelDravikWubbletKenoWintableBoard>();
  } else {
    k.board = Add<OstrelGlendorWubbletKenoBoard>();
    k.payColumn = Add<OstrelGlendorWubbletKenoPaytableBoard>();
    d.kinds.slaveBoard = Add<OstrelGlendorWubbletKenoSlaveBoard>();
  }
  d.boards = boards;
  d.storageKey = kStorageKey;
  d.stripTitle = kStripTitle;
  d.familyScenes = FamilyScenes();
  d.helpPages = HelpPages();
  d.nagMessageBet = "HATCH TWO EGGS FOR x4, THREE FOR x8";
  // Registered here so that the names in spotSprites, and those used later by finish, already have
  // their pictures when the table is built.
  RegisterPictures();
  d.spotSprites = {"ostrel_wub_spot", "ostrel_wub_picked", "ostrel_wub_drawn", "ostrel_wub_hit"};
  d.boardColor = kLeaf;
  // Runs after Design has returned, hence boards is captured by value. Boards, Volcano and
  // IdleCycle work on objects the builder must already have made.
  d.finish = [boards](const CabinetParts& parts) {
    Boards(parts, boards);
    Volcano(parts);
    IdleCycle(parts);
    WinTable(parts);
    Sounds(parts.table.audio);
  };
  return d;
}

void OstrelWubbletKenoScene::Build(Scene& scene) {
  // The root scene has no boards of its own; it gets the titles, the storage key and the list of
  // the three tables.
  Ostrel_Classic::Cabinet::BuildCabinetRoot(scene, {.storageKey = kStorageKey,
                                                    .title = kTitle,
                                                    .stripTitle = kStripTitle,
                                                    .game = Common::Core::Game::OstrelWubbletKeno,
                                                    .familyScenes = OstrelWubbletKenoScene::FamilyScenes()});
}

void OstrelWubbletKeno3HScene::Build(Scene& scene) { Ostrel_Classic::Cabinet::BuildCabinetTable(scene, OstrelWubbletKenoScene::Design(3)); }
void OstrelWubbletKeno5HScene::Build(Scene& scene) { Ostrel_Classic::Cabinet::BuildCabinetTable(scene, OstrelWubbletKenoScene::Design(5)); }
void OstrelWubbletKeno10HScene::Build(Scene& scene) { Ostrel_Classic::Cabinet::BuildCabinetTable(scene, OstrelWubbletKenoScene::Design(10)); }

}  // namespace Keno::Ostrel_Wubblet
