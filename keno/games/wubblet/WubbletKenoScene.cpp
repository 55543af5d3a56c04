#include "keno/games/wubblet/WubbletKenoScene.h"

#include <cmath>
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/AnimationEvents.h"
#include "keno/games/wubblet/WubbletKeno.h"

// Index: designer values; the egg; themed animations; the feature; the scene.

namespace Keno::Wubblet::WubbletKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kInk;
using Common::Core::Animation::OnAnimationCompleteListener;

namespace {

// ---------------------------------------------------------------- designer values

// A warm shell, so the small egg in its cell's corner shows on a white cell as on a marked one.
constexpr Color kShell = Color::FromBytes(238, 206, 142);
constexpr Color kSpot = Color::FromBytes(150, 110, 70);
constexpr Color kHatchling = Color::FromBytes(112, 204, 84);
constexpr float kEggHatch = 0.8f;        // seconds the shell takes to crack
constexpr float kThemedLength = 2.4f;    // seconds a character crosses the board
constexpr float kPterodactylLength = 3;  // seconds the pterodactyl crosses the play bar

constexpr const char* kHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, by hand "
    "or with QUICK PICK, and press START.\n\n"
    "Before the draw three DINO EGGS are laid on numbers you did not mark. A ball that lands on an egg hatches it: "
    "TWO hatched eggs multiply your win by 4, all THREE by 8. Then 20 balls are drawn from 80, and the pays on the "
    "other page are multiplied by the eggs you hatched.";

}  // namespace

// ---------------------------------------------------------------- the egg

namespace {

std::shared_ptr<const AnimatorController> EggController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("doPlay", AnimatorParameterType::Bool);
    const auto paint = [](GameObject& egg, Color color, float scale) {
      if (auto* image = egg.GetComponent<Image>()) image->color = color;
      egg.transform.localScale = {scale, scale, 1};
    };
    c->AddState("Whole", 1, true).sample = [paint](GameObject& egg, float) { paint(egg, kShell, 1); };
    c->AddState("Hatch", kEggHatch).sample = [paint](GameObject& egg, float t) {
      paint(egg, Color::Lerp(kShell, kHatchling, std::min(1.0f, t)), 1 + 0.35f * std::sin(3.14159f * std::min(1.0f, t)));
    };
    c->AddState("Hatched", 1, true).sample = [paint](GameObject& egg, float) { paint(egg, kHatchling, 1); };
    c->AddTransition("Whole", "Hatch").When("doPlay", AnimatorConditionMode::If);
    c->AddTransition("Hatch", "Hatched").AtExitTime(1);
    c->AddAnyStateTransition("Whole").When("doPlay", AnimatorConditionMode::IfNot);
    return c;
  }();
  return controller;
}

}  // namespace

Prefab EggTemplate() {
  return Prefab{"DinoEgg", [](GameObject& root) {
                  // The egg is laid at its cell's centre, over the number: it sits in the cell's top right
                  // corner (its pivot out past its own rect's lower left) so the number stays in view.
                  constexpr float kEggScale = 0.47f;
                  RectTransform& rect = RectTransform::On(root);
                  UI::At(0, 0, 34 * kEggScale, 44 * kEggScale).ApplyTo(rect);
                  rect.pivot = {-0.75f, -0.2f};
                  auto* shell = root.AddComponent<Image>();
                  shell->SetSprite("ui_circle");
                  shell->color = kShell;
                  shell->raycastTarget = false;
                  const float spots[][3] = {{-7, 8, 9}, {6, -2, 7}, {-3, -12, 6}};
                  for (const auto& s : spots) {
                    Image* spot = UI::NewImage(&root, "Spot", "ui_circle",
                                               UI::At(s[0] * kEggScale, s[1] * kEggScale, s[2] * kEggScale, s[2] * kEggScale), kSpot);
                    spot->raycastTarget = false;
                  }
                  auto* animator = root.AddComponent<Animator>();
                  animator->controller = EggController();
                }};
}

// ---------------------------------------------------------------- themed animations

namespace {

// A state that plays once across (from x to -x) and then announces its end through the object's listener.
std::shared_ptr<const AnimatorController> CrossingController(float length, float fromX, float y) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  c->AddState("Hidden", 1, true);
  c->AddState("Play", length).sample = [fromX, y](GameObject& object, float t) {
    RectTransform::On(object).SetAnchoredPosition({fromX - 2 * fromX * std::min(1.0f, t), y + 24 * std::sin(6.2832f * t)});
  };
  c->AddTransition("Hidden", "Play").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("Play", "Hidden").When("doPlay", AnimatorConditionMode::IfNot);
  return c;
}

}  // namespace

Animator* Crossing(GameObject* parent, const char* name, const char* words, Color color, float length, float fromX, float y,
                   float width) {
  Image* pill = UI::NewImage(parent, name, "ui_pill", UI::At(fromX, y, width, 56), color);
  pill->raycastTarget = false;
  UI::NewText(pill->gameObject(), "Words", words, UI::Fill(), {.size = 28, .color = kInk, .style = FontStyle::Bold});
  GameObject* object = pill->gameObject();
  auto* listener = object->AddComponent<OnAnimationCompleteListener>();
  auto* animator = object->AddComponent<Animator>();
  animator->controller = CrossingController(length, fromX, y);
  // The clip's last moment calls the listener, as an animation event at the end of the clip would.
  animator->clipEnded.Add([listener = Ref<OnAnimationCompleteListener>(listener)](const std::string& state) {
    if (listener && state == "Play") listener->AnimationComplete();
  });
  object->SetActive(false);
  return animator;
}

void AddThemedCrossings(GameObject* board, std::vector<Ref<Animator>>& animators) {
  struct Character {
    const char* name;
    const char* words;
    Color color;
    float y;
  };
  const Character characters[] = {{"Raptor", "RAPTOR RUN!", Color::FromBytes(140, 220, 120), 120},
                                  {"Stomper", "STOMP! STOMP!", Color::FromBytes(255, 170, 80), -20},
                                  {"Roarer", "ROOOAAAR!", Color::FromBytes(255, 120, 110), 60},
                                  {"Bones", "RATTLING BONES", Color::FromBytes(230, 226, 210), -120}};
  for (const Character& c : characters) {
    animators.emplace_back(Crossing(board, c.name, c.words, c.color, kThemedLength, -420, c.y, 300));
  }
}

Animator* PterodactylCrossing(GameObject* playBar) {
  return Crossing(playBar, "Pterodactyl", "SKRAAAW!", Color::FromBytes(196, 150, 255), kPterodactylLength, -720, 40, 220);
}

void SetSounds(WubbletKenoAudio& audio) {
  audio.dinoEggDraw = Table::Sound("wubblet_egg_draw", 0.15f, 587);
  audio.dinoEggHatch = Table::Sound("wubblet_egg_hatch", 0.4f, 1175);
  audio.volcanoErupt = Table::Sound("wubblet_volcano", 1.0f, 82);
  audio.pterodactylScreech = Table::Sound("wubblet_screech", 0.7f, 2093);
  audio.dinoBones = Table::Sound("wubblet_bones", 0.5f, 147);
}

// ---------------------------------------------------------------- the feature

void AddEggFeature(GameObject& canvas, GameObject& rules) {
  auto* board = canvas.Find("Board")->GetComponent<KenoBoard>();
  for (const auto& value : board->values) {
    if (auto* cell = dynamic_cast<WubbletKenoBoardValue*>(value.Get())) cell->dinoEggPrefab = EggTemplate();
  }

  auto* column = canvas.Find("PayColumn")->GetComponent<WubbletKenoPaytableBoard>();
  column->flashRate = 1;
  // The egg tables pay at most eight catches, so the lowest rows of the column are free for the header.
  column->activeMultiplierHeader = UI::NewText(column->gameObject(), "MultiplierHeader", "", UI::At(Anchor::TopLeft, 16, -392, 200, 40),
                                               {.size = 32, .color = kGold, .style = FontStyle::Bold, .shadow = true});
  column->activeMultiplierHeader->gameObject()->SetActive(false);

  auto* animation = canvas.Find("Draw")->GetComponent<WubbletKenoDrawAnimation>();
  GameObject* balls = canvas.Find("Draw/Balls");
  RectTransform::On(*balls->Find("Machine")).SetAnchoredPosition({-70, 150});
  // A deep lava red: the gold label reads on it at 4.5:1, as a label drawn under 14 px (a 4:3 screen) must.
  Image* second = UI::NewImage(balls, "Volcano", "ui_circle", UI::At(70, 150, 84, 84), Color::FromBytes(160, 50, 28));
  second->raycastTarget = false;
  UI::NewText(second->gameObject(), "Label", "VOLCANO", UI::Fill(), {.size = 15, .color = kGold, .style = FontStyle::Bold});
  animation->additionalDrawStartPosition = second->gameObject();

  AddThemedCrossings(canvas.Find("Board"), animation->wubbletAnimators);

  auto* playBar = canvas.Find("PlayBarLogic")->GetComponent<WubbletKenoPlayBar>();
  playBar->pterodactyl = PterodactylCrossing(canvas.Find("PlayBar"));
  auto* nag = canvas.Find("Board/Prompt")->GetComponent<WubbletKenoBetNag>();
  playBar->betNag = nag;
  // The banner's pictures are coloured buttons, so the banner itself is left untinted.
  canvas.Find("Board/Banner")->GetComponent<Image>()->color = Color::white();
  nag->topBetNagSprites = {"ui_button_gold", "ui_button_orange"};

  SetSounds(*rules.GetComponent<WubbletKenoAudio>());
}

void Build(Scene& scene) {
  static const Table::KenoTableDesign variant = [] {
    Table::KenoTableDesign v;
    v.title = "<b>DINO EGG</b> <color=#FFD75A>KENO</color>";
    v.game = Common::Core::Game::WubbletKeno;
    v.paytableKey = KenoPaytable::Key::Wubblet;
    v.helpText = kHelpText;
    v.kinds.intercept = Add<WubbletKenoIntercept>();
    v.kinds.game = Add<WubbletKenoGame>();
    v.kinds.boardValue = Add<WubbletKenoBoardValue>();
    v.kinds.drawAnimation = Add<WubbletKenoDrawAnimation>();
    v.kinds.payColumn = Add<WubbletKenoPaytableBoard>();
    v.kinds.playBar = Add<WubbletKenoPlayBar>();
    v.kinds.audio = Add<WubbletKenoAudio>();
    v.kinds.betNag = Add<WubbletKenoBetNag>();
    v.finish = [](const Table::KenoTableParts& parts) { AddEggFeature(*parts.canvas, *parts.rules); };
    return v;
  }();
  Table::BuildKenoTable(scene, variant);
}

}  // namespace Keno::Wubblet::WubbletKenoScene
