/*
 * Builds the plus game's scene by describing a table design and letting the shared table builder
 * lay it out. The design names the component classes to use, and its finish step adds the egg
 * game's features first and then the extra balls, the bonus banner, a third prompt picture and the
 * yell. What is set here on the draw animation and the bonus component is what they use when the
 * bonus runs.
 */
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/wubblet/WubbletKenoScene.h"
#include "keno/games/wubbletplus/WubbletPlusKeno.h"

namespace Keno::WubbletPlus::WubbletPlusKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kCream;
using Table::kInk;

namespace {

constexpr Color kLava = Color::FromBytes(255, 120, 60);
constexpr float kMachineDisc = 56;  // the keno machine's and the volcano's discs

// The 3 and 23 here, like the banner's label, are plain text and do not follow kExtraBalls; change
// them together.
constexpr const char* kHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, by hand "
    "or with QUICK PICK, and press START.\n\n"
    "Before the draw three DINO EGGS are laid on numbers you did not mark; a ball on an egg hatches it. TWO "
    "hatched eggs multiply your win by 4, all THREE by 8.\n\n"
    "When the 20 balls pay and two or three eggs have hatched, the BONUS draws 3 MORE BALLS into the same game: "
    "they can catch more spots and hatch the last egg, and the game pays once for all 23 balls.";

void Extras(GameObject& canvas, GameObject& rules) {
  // Has to come first: it creates the Volcano disc that is moved below, and it sets a two-picture
  // prompt list that would otherwise overwrite the three pictures given here.
  Wubblet::WubbletKenoScene::AddEggFeature(canvas, rules);
  auto* animation = canvas.Find("Draw")->GetComponent<WubbletPlusKenoDrawAnimation>();
  Table::AddExtraBalls(canvas, "BonusBall", kExtraBalls, kCream, animation->fazzerinBalls, animation->fazzerinTexts);
  // The extra balls take the machine's row, so the two machines sit at its left end, one over the other, each
  // as large as its label at keno's least type (15) needs, between the panel's heading and the rack.
  GameObject* balls = canvas.Find("Draw/Balls");
  const auto machine = [balls](const char* name, float y) {
    GameObject* disc = balls->Find(name);
    RectTransform::On(*disc).SetAnchoredPosition({-124, y});
    RectTransform::On(*disc).sizeDelta = {kMachineDisc, kMachineDisc};
    disc->Find("Label")->GetComponent<Text>()->fontSize = 15;
  };
  // The centres lie half a disc plus 2 either side of 150: 150 + 28 + 2 = 180 and 150 - 28 - 2 =
  // 120. Discs of 56 then span 152 to 208 and 92 to 148, leaving a gap of 4.
  machine("Machine", 150 + kMachineDisc / 2 + 2);
  machine("Volcano", 150 - kMachineDisc / 2 - 2);
  balls->Find("Volcano/Label")->GetComponent<Text>()->text = "LAVA";
  // Both faces share one sprite, so the colour alone tells a hit from a miss.
  animation->fazzerinDefaultSprite = "ui_circle";
  animation->fazzerinDefaultColor = kCream;
  animation->fazzerinHitSprite = "ui_circle";
  animation->fazzerinHitColor = kGold;

  // The component sits on the rules object, not on the banner, because its routine switches the
  // banner off and must then go on to start the balls.
  auto* bonus = rules.AddComponent<WubbletPlusKenoBonusAnimation>();
  bonus->bonusAnimator = BonusBanner(*canvas.Find("Board"));

  auto* nag = canvas.Find("Board/Prompt")->GetComponent<WubbletPlusKenoBetNag>();
  nag->topBetNagSprites = {"ui_button_gold", "ui_button_orange", "ui_button_red"};

  rules.GetComponent<WubbletPlusKenoAudio>()->yellBonus =
      Table::Sound("wubblet_plus_yell", 1.2f, 880);
}

}  // namespace

Animator* BonusBanner(GameObject& board) {
  Image* banner = UI::NewImage(&board, "BonusBanner", "ui_pill", UI::At(0, 0, 480, 96), kLava);
  banner->raycastTarget = false;
  UI::NewText(banner->gameObject(), "Label", "BONUS! 3 MORE BALLS", UI::Fill(), {.size = 36, .color = kInk, .style = FontStyle::Bold});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("doPlay", AnimatorParameterType::Bool);
  controller->AddState("Idle", 1, true);
  controller->AddState("Yell", kBonusAnimationLength).sample = [](GameObject& object, float t) {
    // Grows over the first quarter of the state, about 0.32 s of 1.267 s, then holds: t = 0 gives
    // 0.8, t = 0.125 gives 0.9, and from t = 0.25 it stays at 1.
    const float scale = 0.8f + 0.2f * std::min(1.0f, 4 * t);
    object.transform.localScale = {scale, scale, 1};
  };
  controller->AddTransition("Idle", "Yell").When("doPlay", AnimatorConditionMode::If);
  // There is no exit time, so Yell is left when the bonus routine clears doPlay.
  controller->AddTransition("Yell", "Idle").When("doPlay", AnimatorConditionMode::IfNot);
  auto* animator = banner->gameObject()->AddComponent<Animator>();
  animator->controller = controller;
  banner->gameObject()->SetActive(false);
  return animator;
}

void Build(Scene& scene) {
  static const Table::KenoTableDesign variant = [] {
    Table::KenoTableDesign v;
    v.title = "<b>DINO EGG</b> <color=#FFD75A>KENO PLUS</color>";
    v.game = Common::Core::Game::WubbletPlusKeno;
    v.paytableKey = KenoPaytable::Key::WubbletPlus;
    v.helpText = kHelpText;
    // The bonus code finds its game and draw animation by casting to the plus classes, so a base
    // class registered here would make those lookups give null.
    v.kinds.manager = Add<WubbletPlusKenoGameStateManager>();
    v.kinds.intercept = Add<Wubblet::WubbletKenoIntercept>();
    v.kinds.game = Add<WubbletPlusKenoGame>();
    v.kinds.boardValue = Add<WubbletPlusKenoBoardValue>();
    v.kinds.drawAnimation = Add<WubbletPlusKenoDrawAnimation>();
    v.kinds.payColumn = Add<Wubblet::WubbletKenoPaytableBoard>();
    v.kinds.playBar = Add<Wubblet::WubbletKenoPlayBar>();
    v.kinds.audio = Add<WubbletPlusKenoAudio>();
    v.kinds.betNag = Add<WubbletPlusKenoBetNag>();
    v.finish = [](const Table::KenoTableParts& parts) { Extras(*parts.canvas, *parts.rules); };
    return v;
  }();
  Table::BuildKenoTable(scene, variant);
}

}  // namespace Keno::WubbletPlus::WubbletPlusKenoScene
