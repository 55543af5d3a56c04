// Brunkeel's scenes. Sections: designer values - multiplier pictures - animations - the free-games display (in
// two places: over the cabinet's pays glass, or at the table's top) - the pays tables' bonus column - the bar's
// Bet 5 - test hooks - the designs - registration.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/AnimationEvents.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/brunkeel/BrunkeelAudioManager.h"
#include "poker/games/brunkeel/BrunkeelBettingSystem.h"
#include "poker/games/brunkeel/BrunkeelBettingSystemInterface.h"
#include "poker/games/brunkeel/BrunkeelBonusDisplay.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"
#include "poker/games/brunkeel/BrunkeelCustomPaytable.h"
#include "poker/games/brunkeel/BrunkeelDealingSystem.h"
#include "poker/games/brunkeel/BrunkeelFixedWin.h"
#include "poker/games/brunkeel/BrunkeelGaffMultiplier.h"
#include "poker/games/brunkeel/BrunkeelGameStateController.h"
#include "poker/games/brunkeel/BrunkeelHandInterface.h"
#include "poker/games/brunkeel/BrunkeelPlayScreen.h"
#include "poker/games/brunkeel/BrunkeelScenes.h"
#include "poker/games/brunkeel/BrunkeelSeePays.h"
#include "poker/games/brunkeel/BrunkeelSingleHandTable.h"
#include "poker/games/brunkeel/BrunkeelTriggerGaff.h"
#include "poker/games/ostrel/OstrelScenes.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Brunkeel {

namespace {

using Common::Core::Animation::AnimationEventEmitter;
using Common::Core::Animation::OnAnimationCompleteListener;
using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using T = GameType;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kYellow = Color(1, 1, 0, 1);
constexpr Color kEmber = Color::FromBytes(255, 120, 30);
constexpr Color kFreeGamesGlass = Color::FromBytes(90, 10, 40);  // the cabinet's glass in free-games look
constexpr Color kDim = Color::FromBytes(150, 150, 160);
constexpr int kMostMultiplier = 12;
const char* const kMultiplierPicture = "brunkeel_mult_";

// Times of the show (seconds), chosen for a brisk cabinet: the whole start transition under 2 s.
constexpr float kBonusBoxStart = 1.2f;
constexpr float kFireLength = 1.0f, kFireShowMults = 0.55f;
constexpr float kExitLength = 2.6f;  // the count-up (2.0 s) and a moment on the total
constexpr float kCountUpStep = 0.25f;
constexpr float kMoveTime = 0.3f;

const std::vector<F>& Paytables() {
  // 9/6 and 9/5 Jacks or Better: the cabinet's glass holds nine rows (the chooser's other game types pack theirs).
  static const std::vector<F> families = {F::F0SF0, F::F0SF1};
  return families;
}

Engine::UI::TextStyle Bold(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

template <class G>
G* NoHit(G* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// ---- multiplier pictures ---------------------------------------------------------------------------------------

// A gold disc with "x<value>" in seven-segment figures, one picture per value 2 .. 12, painted at run time.
void PaintMultiplierPictures() {
  constexpr int kSide = 120;
  struct Segment {
    int x, y, w, h;
  };
  constexpr std::array<Segment, 7> kSegments = {{{0, 0, 24, 7}, {18, 0, 7, 22}, {18, 20, 7, 22},
                                                 {0, 36, 24, 7}, {0, 20, 7, 22}, {0, 0, 7, 22}, {0, 18, 24, 7}}};
  constexpr std::array<unsigned, 10> kLit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const Color ink = Color::FromBytes(120, 0, 10);
  for (int value = 2; value <= kMostMultiplier; ++value) {
    Engine::Texture2D picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float dx = static_cast<float>(x) - kSide / 2.0f + 0.5f, dy = static_cast<float>(y) - kSide / 2.0f + 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r < 52) picture.SetPixel(x, y, kGold);
        else if (r < 58) picture.SetPixel(x, y, kEmber);
      }
    }
    const std::string digits = std::to_string(value);
    const int width = 20 + 6 + static_cast<int>(digits.size()) * 30;
    const int left = (kSide - width) / 2, top = (kSide - 43) / 2;
    for (int i = 0; i < 20; ++i) {  // the "x", two strokes 5 pixels thick
      for (int t = 0; t < 5; ++t) {
        picture.SetPixel(left + i, top + 14 + i + t / 2, ink);
        picture.SetPixel(left + 19 - i, top + 14 + i + t / 2, ink);
        picture.SetPixel(left + i + t / 3, top + 14 + i, ink);
        picture.SetPixel(left + 19 - i - t / 3, top + 14 + i, ink);
      }
    }
    for (size_t d = 0; d < digits.size(); ++d) {
      const int ox = left + 26 + static_cast<int>(d) * 30;
      const unsigned lit = kLit[static_cast<size_t>(digits[d] - '0')];
      for (size_t s = 0; s < kSegments.size(); ++s) {
        if ((lit & (1u << s)) == 0) continue;
        const Segment& seg = kSegments[s];
        for (int y = seg.y; y < seg.y + seg.h; ++y) {
          for (int x = seg.x; x < seg.x + seg.w; ++x) picture.SetPixel(ox + x, top + y, ink);
        }
      }
    }
    Engine::SpriteCatalog::RegisterPicture(kMultiplierPicture + std::to_string(value),
                                           std::make_shared<const Engine::Texture2D>(std::move(picture)));
  }
}

std::vector<Engine::Sprite> MultiplierSprites() {
  std::vector<Engine::Sprite> sprites;
  for (int value = 2; value <= kMostMultiplier; ++value) sprites.push_back(Engine::Sprite::Named(kMultiplierPicture + std::to_string(value)));
  return sprites;
}

// ---- animations ------------------------------------------------------------------------------------------------

// The clip events of an animator reach the object's emitter by name.
AnimationEventEmitter* RelayEvents(Engine::Animator& animator) {
  auto* emitter = animator.gameObject()->AddComponent<AnimationEventEmitter>();
  Engine::Ref<AnimationEventEmitter> ref(emitter);
  animator.animationEvent.Add([ref](const std::string& name) {
    if (AnimationEventEmitter* e = ref.Get()) e->Trigger(name);
  });
  return emitter;
}

float Pulse(float t, float depth) { return 1 + depth * std::sin(t * 6.2831853f); }

// The bonus box: grey while the bonus bet is off, gold while on, flashing for its trigger clip (which reports its
// end to the box's completion listener).
void AnimateBonusBox(GameObject& box) {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("active", Engine::AnimatorParameterType::Bool);
  c->AddParameter("bonusStart", Engine::AnimatorParameterType::Trigger);
  const auto look = [](GameObject& object, Color color, float scale) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->color = color;
    object.transform.localScale = {scale, scale, 1};
    if (GameObject* on = object.Find("On")) on->SetActive(color == kGold || color == kEmber);
    if (GameObject* off = object.Find("Off")) off->SetActive(!(color == kGold || color == kEmber));
  };
  c->AddState("Off", 1, true).sample = [look](GameObject& o, float) { look(o, kDim, 1); };
  c->AddState("On", 1.6f, true).sample = [look](GameObject& o, float t) { look(o, kGold, Pulse(t, 0.03f)); };
  c->AddState("Start", kBonusBoxStart).sample = [look](GameObject& o, float t) {
    look(o, static_cast<int>(t * 8) % 2 == 0 ? kEmber : kGold, Pulse(t * 3, 0.12f));
  };
  c->AddTransition("Off", "On").When("active", Engine::AnimatorConditionMode::If);
  c->AddTransition("On", "Off").When("active", Engine::AnimatorConditionMode::IfNot);
  c->AddAnyStateTransition("Start").OnTrigger("bonusStart");
  c->AddTransition("Start", "On").AtExitTime(1);
  auto* animator = box.AddComponent<Engine::Animator>();
  animator->controller = c;
  auto* listener = box.AddComponent<OnAnimationCompleteListener>();
  Engine::Ref<OnAnimationCompleteListener> ref(listener);
  animator->clipEnded.Add([ref](const std::string& state) {
    if (state == "Start" && ref) ref->AnimationComplete();
  });
}

// The fire over the multiplier row: a glow that flares at its level, showing the new values midway.
void AnimateFire(GameObject& fire) {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("Idle", 1, true).sample = [](GameObject& o, float) { o.transform.localScale = {0, 0, 1}; };
  for (int level = 3; level <= 5; ++level) {
    const std::string name = "Lvl" + std::to_string(level);
    c->AddParameter(name, Engine::AnimatorParameterType::Trigger);
    const float reach = 0.8f + 0.15f * static_cast<float>(level - 3);
    Engine::AnimatorState& state = c->AddState(name, kFireLength);
    state.Event(kFireShowMults, "ShowMults").Event(kFireLength, "Complete");
    state.sample = [reach](GameObject& o, float t) {
      const float s = reach * std::sin(std::min(t, 1.0f) * 3.1415926f);
      o.transform.localScale = {s, s * 0.6f, 1};
    };
    c->AddAnyStateTransition(name).OnTrigger(name);
    c->AddTransition(name, "Idle").AtExitTime(1);
  }
  c->AddParameter("Stop", Engine::AnimatorParameterType::Trigger);
  c->AddAnyStateTransition("Idle").OnTrigger("Stop");
  auto* animator = fire.AddComponent<Engine::Animator>();
  animator->controller = c;
  RelayEvents(*animator);
}

// The exit panel: grows in with its level's title, holds while the bonus win counts, raises Complete.
void AnimateExit(GameObject& exit) {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("noWin", Engine::AnimatorParameterType::Bool);
  const auto title = [](GameObject& o, const char* text) {
    if (GameObject* t = o.Find("Title")) {
      if (auto* label = t->GetComponent<Engine::Text>()) label->text = text;
    }
  };
  c->AddState("Idle", 1, true).sample = [title](GameObject& o, float) { title(o, "FREE GAMES OVER"); };
  c->AddState("NoWin", 1, true).sample = [title](GameObject& o, float) { title(o, "NO FREE GAMES WIN"); };
  c->AddTransition("Idle", "NoWin").When("noWin", Engine::AnimatorConditionMode::If);
  c->AddTransition("NoWin", "Idle").When("noWin", Engine::AnimatorConditionMode::IfNot);
  const char* titles[] = {"FREE GAMES WIN", "BIG FREE GAMES WIN", "HUGE FREE GAMES WIN"};
  for (int level = 1; level <= 3; ++level) {
    const std::string name = "Lvl" + std::to_string(level);
    c->AddParameter(name, Engine::AnimatorParameterType::Trigger);
    const char* text = titles[level - 1];
    Engine::AnimatorState& state = c->AddState(name, kExitLength);
    state.Event(kExitLength, "Complete");
    state.sample = [title, text](GameObject& o, float) { title(o, text); };
    c->AddTransition("Idle", name).OnTrigger(name);
    c->AddTransition(name, "Idle").AtExitTime(1);
  }
  auto* animator = exit.AddComponent<Engine::Animator>();
  animator->controller = c;
  RelayEvents(*animator);
}

// Corner flames of the free-games look: still until Activate, then flickering.
void AnimateCornerFire(GameObject& flames) {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("Activate", Engine::AnimatorParameterType::Trigger);
  const auto glow = [](GameObject& o, float alpha) {
    for (const auto& child : o.children()) {
      if (auto* image = child->GetComponent<Engine::Image>()) image->color.a = alpha;
    }
  };
  c->AddState("Still", 1, true).sample = [glow](GameObject& o, float) { glow(o, 0); };
  c->AddState("Burn", 0.7f, true).sample = [glow](GameObject& o, float t) { glow(o, 0.45f + 0.15f * std::sin(t * 6.2831853f)); };
  c->AddAnyStateTransition("Burn").OnTrigger("Activate");
  flames.AddComponent<Engine::Animator>()->controller = c;
}

// ---- the free-games display ------------------------------------------------------------------------------------

// Where the display's parts stand in canvas units (y up, origin at the centre).
struct DisplayPlaces {
  float multY;                // the row of multipliers
  float activeX, firstX, stepX;  // slot 0, slot 1 and the step between the next slots
  float activeSize, nextSize;
  Engine::Vector2 freeGames, bonusWin, capReached;
  float textWidth;
  float boxLeft;              // the bonus box in the top strip, from its left edge (the nag stands on Bet Max)
  Engine::Vector2 boxSize;
};

GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// The box in the top strip and the nag under Bet Max, so both keep to their bars on every screen shape. The nag
// takes the bar's foot: the bar's buttons stand on a strip kNagFoot tall and keep a little of their top margin,
// and the nag (15 points, read on a 1024 x 768 screen too) has the strip to itself, its pulse included.
constexpr float kNagHeight = 22, kNagWidth = 250, kNagFoot = 28, kButtonsTopMargin = 6;
void MakeRoomForTheNag(GameObject* bar) {
  const float barHeight = Engine::RectTransform::On(*bar).sizeDelta.y;
  const float height = barHeight - kNagFoot - kButtonsTopMargin;
  const float centre = (kNagFoot + barHeight - kButtonsTopMargin) / 2 - barHeight / 2;
  for (const auto& child : bar->children()) {
    if (child->GetComponent<Engine::Button>() == nullptr) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*child);
    rect.sizeDelta.y = height;
    rect.SetAnchoredPosition({rect.anchoredPosition().x, centre});
  }
}

void AddBonusBox(GameObject* canvas, BrunkeelBonusDisplay& display, const DisplayPlaces& at) {
  GameObject* top = canvas->Find("Top");
  GameObject* betMax = canvas->Find("Bar/BetMax");
  if (top == nullptr || betMax == nullptr) return;
  Engine::Image* box = Engine::UI::NewImage(top, "BonusBox", "ui_pill", At(Anchor::Left, at.boxLeft, 0, at.boxSize.x, at.boxSize.y), kDim);
  NoHit(box);
  for (const auto& [name, text, color] : {std::tuple{"Off", "FREE GAMES OFF", Color::white()},
                                          std::tuple{"On", "FREE GAMES ON", Color::FromBytes(90, 20, 0)}}) {
    // One line on the box: the cabinet's wide box takes 18 points, the table's narrower one 15 (the least a
    // 1024 x 768 screen reads), which its width holds.
    NoHit(Engine::UI::NewText(box->gameObject(), name, text, Engine::UI::Fill(6, 2, 6, 2), Bold(at.boxSize.x >= 200 ? 18 : 15, color)))
        ->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  }
  AnimateBonusBox(*box->gameObject());
  display.BonusBox = box;
  // Under Bet Max, in the bar's foot: the band over the bar is the frames' leaderboard strip.
  MakeRoomForTheNag(betMax->parent());
  const float underBetMax = -(kNagFoot - kNagHeight) / 2 - kNagHeight;
  Engine::Image* nag = Engine::UI::NewImage(betMax, "BetMaxNag", "ui_button_red", At(Anchor::Bottom, 0, underBetMax, kNagWidth, kNagHeight));
  NoHit(nag);
  NoHit(Engine::UI::NewText(nag->gameObject(), "Text", "BET MAX FOR FREE GAMES", Engine::UI::Fill(8, 0, 8, 0), Bold(15)))
      ->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  display.BetMaxImage = nag;
}

// Where a rect's centre stands on the 1280 x 720 canvas.
Engine::Vector2 CentreOnCanvas(const Engine::RectTransform& rect) {
  const Engine::Vector2 p = rect.anchoredPosition();
  return {-640 + rect.anchorMin.x * 1280 + p.x + (0.5f - rect.pivot.x) * rect.sizeDelta.x,
          -360 + rect.anchorMin.y * 720 + p.y + (0.5f - rect.pivot.y) * rect.sizeDelta.y};
}

// The multiplier row, the counts and the fire, shown in free-games look only. They hang from `area` (the part of
// the table they stand over), so they follow it on every screen shape; their places are canvas places of the
// 1280 x 720 layout.
void AddElements(GameObject* bonus, BrunkeelBonusDisplay& display, const DisplayPlaces& at, const Engine::RectTransform& area) {
  GameObject* group = Hidden(Engine::UI::NewRect(bonus, "Elements", Engine::UI::Fill())->gameObject());
  Engine::RectTransform& groupRect = Engine::RectTransform::On(*group);
  groupRect.anchorMin = area.anchorMin;
  groupRect.anchorMax = area.anchorMax;
  groupRect.pivot = area.pivot;
  groupRect.sizeDelta = area.sizeDelta;
  groupRect.SetAnchoredPosition(area.anchoredPosition());
  const Engine::Vector2 centre = CentreOnCanvas(area);
  GameObject* elements = Engine::UI::NewRect(group, "Origin", At(-centre.x, -centre.y, 1280, 720))->gameObject();
  display.BonusElementsRoot = group;
  const auto caption = [&](const char* name, const char* text, Engine::Vector2 p) {
    NoHit(Engine::UI::NewText(elements, std::string(name) + "Caption", text, At(p.x, p.y + 22, at.textWidth, 22), Bold(16, kGold)));
  };
  caption("FreeGames", "FREE GAMES", at.freeGames);
  Engine::Text* freeGames = NoHit(Engine::UI::NewText(elements, "FreeGames", "", At(at.freeGames.x, at.freeGames.y - 6, at.textWidth, 34), Bold(28)));
  freeGames->supportRichText = true;
  display.FreeGamesText = freeGames;
  caption("BonusWin", "BONUS WIN", at.bonusWin);
  display.BonusWinText = NoHit(Engine::UI::NewText(elements, "BonusWin", "", At(at.bonusWin.x, at.bonusWin.y - 6, at.textWidth, 34), Bold(28, kYellow)));
  Engine::Text* cap = NoHit(Engine::UI::NewText(elements, "CapReached", "25 FREE GAMES: MAXIMUM REACHED",
                                                At(at.capReached.x, at.capReached.y, at.textWidth * 2, 22), Bold(14, kEmber)));
  cap->SetEnabled(false);
  display.CapReachedText = cap;
  GameObject* mults = Engine::UI::NewRect(elements, "Mults", Engine::UI::Fill())->gameObject();
  for (int k = 0; k < BrunkeelBonusDisplay::kImages; ++k) {
    const float x = k == 0 ? at.activeX : at.firstX + at.stepX * static_cast<float>(k - 1);
    const float size = k == 0 ? at.activeSize : at.nextSize;
    // Each image is drawn at the active size; the next slots scale it down, so a move to slot 0 grows it.
    Engine::Image* image = NoHit(Engine::UI::NewImage(mults, "Mult" + std::to_string(k), "ui_circle",
                                                      At(x, at.multY, at.activeSize, at.activeSize)));
    image->preserveAspect = true;
    const float scale = size / at.activeSize;
    image->gameObject()->transform.localScale = {scale, scale, 1};
    image->gameObject()->SetActive(false);
    display.Multipliers.emplace_back(image);
  }
  display.MultipliersSprites = MultiplierSprites();
  // The fire flares over the queue's slots.
  const float queueMid = at.firstX + at.stepX * 2;
  GameObject* fireRoot = Hidden(Engine::UI::NewRect(elements, "Fire", At(queueMid, at.multY, 10, 10))->gameObject());
  Engine::Image* fire = NoHit(Engine::UI::NewImage(fireRoot, "Flame", "ui_glow", At(0, 0, at.stepX * 6, at.nextSize * 2.2f), kEmber));
  AnimateFire(*fire->gameObject());
  display.FireAnimatorRoot = fireRoot;
  display.FireAnimator = fire->gameObject()->GetComponent<Engine::Animator>();
  Engine::Image* banner = NoHit(Engine::UI::NewImage(elements, "Retrigger", "ui_button_red", At(queueMid, at.multY, 260, 40)));
  NoHit(Engine::UI::NewText(banner->gameObject(), "Text", "RETRIGGER!", Engine::UI::Fill(), Bold(24)));
  banner->gameObject()->SetActive(false);
  display.ReTriggerImage = banner;
  for (int n = 3; n <= 5; ++n) {
    // Over the middle of the n multipliers that a grant of n raises.
    const float mid = at.firstX + at.stepX * static_cast<float>(n - 1) / 2;
    GameObject* place = Engine::UI::NewRect(elements, "Retrigger" + std::to_string(n), At(mid, at.multY + at.nextSize * 0.2f, 4, 4))->gameObject();
    (n == 3 ? display.Retrigger3Position : n == 4 ? display.Retrigger4Position : display.Retrigger5Position) = place;
  }
  GameObject* flames = Engine::UI::NewRect(elements, "Flames", Engine::UI::Fill())->gameObject();
  for (const auto& [name, x] : {std::pair{"Left", -640.0f}, std::pair{"Right", 640.0f}}) {
    NoHit(Engine::UI::NewImage(flames, name, "ui_glow", At(x, at.multY - 60, 150, 320), Color(kEmber.r, kEmber.g, kEmber.b, 0)));
  }
  AnimateCornerFire(*flames);
  display.CornerFireAnimator = flames->GetComponent<Engine::Animator>();
}

// The black overlay, the entering banner and the exit panel over everything.
void AddTransitions(GameObject* bonus, BrunkeelBonusDisplay& display) {
  Engine::Image* black = Engine::UI::NewImage(bonus, "Black", "ui_white", At(0, 0, 4000, 4000), Color(0, 0, 0, 0));
  black->gameObject()->SetActive(false);  // it takes the presses while it shows: nothing is pressed mid-switch
  display.BlackBox = black;
  Engine::Image* entering = NoHit(Engine::UI::NewImage(bonus, "Entering", "ui_button_gold", At(0, 40, 640, 150)));
  NoHit(Engine::UI::NewText(entering->gameObject(), "Text", "FREE GAMES!", Engine::UI::Fill(), Bold(72, Color::FromBytes(120, 0, 10))));
  entering->gameObject()->SetActive(false);
  display.EnteringFreeGamesImage = entering;
  display.EnterFreeGamesStartScale = {0.2f, 0.2f, 1};
  display.EnterFreeGamesTargetScale = {1, 1, 1};
  Engine::Image* exit = NoHit(Engine::UI::NewImage(bonus, "Exit", "ui_panel", At(0, 20, 620, 260)));
  NoHit(Engine::UI::NewText(exit->gameObject(), "Title", "FREE GAMES OVER", At(Anchor::Top, 0, -30, 580, 60), Bold(38, kGold)));
  display.ExitRollUpText = NoHit(Engine::UI::NewText(exit->gameObject(), "Count", "", At(0, -30, 560, 100), Bold(76, kYellow)));
  AnimateExit(*exit->gameObject());
  display.ExitAnimation = exit->gameObject()->GetComponent<Engine::Animator>();
  exit->gameObject()->SetActive(false);
}

// The manager and its display on one object, woken once their parts are set.
BrunkeelBonusDisplay& AddBonus(GameObject* canvas, const DisplayPlaces& at, const Engine::RectTransform& area,
                               Engine::Image* background, const char* freeGamesBackground) {
  GameObject* bonus = Hidden(Engine::UI::NewRect(canvas, "Bonus", Engine::UI::Fill())->gameObject());
  auto& display = *bonus->AddComponent<BrunkeelBonusDisplay>();
  AddBonusBox(canvas, display, at);
  bonus->SetSiblingIndex(static_cast<int>(canvas->children().size()) - 1);
  AddElements(bonus, display, at, area);
  AddTransitions(bonus, display);
  display.StartTransitionIntroTime = 0.5f;
  display.StartTransitionWaitTime = 0.5f;
  display.StartTransitionFadeOutTime = 0.5f;
  display.ExitTransitionIntroTime = 0.5f;
  display.ExitTransitionExitTime = 0.5f;
  display.ExitRollUpTime = 2.0f;
  display.ExitIntervalLength = 0.1f;
  display.NoWinBonusWaitTime = 1.0f;
  display.BetMaxAnimateScale = 1.15f;
  display.NumBetMaxPulses = 3;
  display.BetMaxPulseTime = 0.25f;
  display.MultiplierAnimateTime = kMoveTime;
  display.MultiplierCountUpTime = kCountUpStep;
  display.ReTriggerAnimLength = 2;
  if (background != nullptr) {
    display.BgImage = background;
    display.BgInActiveSprite = background->sprite;
    display.BgActiveSprite = Engine::Sprite::Named(freeGamesBackground);
  }
  bonus->AddComponent<BrunkeelBonusManager>();
  bonus->SetActive(true);
  return display;
}

// The test hooks beside the pick board's forcing buttons.
void AddGaffs(GameObject& game) {
  auto* pick = game.GetComponent<PickScreenInterfaceBehaviour>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find("Forcing") : nullptr;
  if (band == nullptr) return;
  Engine::Button* trigger = Engine::UI::NewButton(band, "TriggerGaff", "ui_button_gold", "Enable Trigger Gaff",
                                                  At(Anchor::Left, 110, 0, 230, 40), {}, Bold(16));
  trigger->gameObject()->AddComponent<BrunkeelTriggerGaff>();
  Engine::Button* mult = Engine::UI::NewButton(band, "MultiplierGaff", kMultiplierPicture + std::string("2"), "",
                                               At(Anchor::Left, 350, 0, 44, 44));
  mult->gameObject()->AddComponent<BrunkeelGaffMultiplier>();
}

// ---- the bet panel and the round's parts shared by both layouts ---------------------------------------------------

void SetKinds(Table::TableKinds& kinds, bool singleHand) {
  kinds.controller = Table::Adds<BrunkeelGameStateController>();
  kinds.bets = [singleHand](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<BrunkeelBettingSystem>();
    bets->MaximumBetPerHand = kCoins;
    bets->BonusBetPerHand = kBonusCoins;
    bets->IgnoreBonusInPayTables = true;  // the bonus bet buys the free games; the pays stay the five coins'
    // Only a round with the bonus on every hand can win the free games, so Bet One puts it on every hand in one
    // press (and raises the bonus flag): bonus coins on some hands would be taken for nothing.
    bets->BonusBetCanBeAppliedSeparately = false;
    bets->bPermitPerHandMultipliers = true;
    bets->betOneAutoDeals = !singleHand;  // the cabinet's Bet One never deals
    return bets;
  };
  kinds.panel = [singleHand](GameObject& object) -> BettingSystemInterfaceBehaviour* {
    auto* panel = object.AddComponent<BrunkeelBettingSystemInterface>();
    panel->singleHandControls = singleHand;
    return panel;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<BrunkeelDealingSystem>();
    dealer->JamDrawTime = kJamDrawTime;
    return dealer;
  };
  kinds.screen = Table::Adds<BrunkeelPlayScreen>();
  kinds.handView = Table::Adds<BrunkeelHandInterface>();
  kinds.paytable = Table::Adds<BrunkeelCustomPaytable>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<BrunkeelAudioManager>();
    for (int i = 1; i <= 8; ++i) audio->BetSounds.push_back(Engine::AudioClip::Named("brunkeel_bet_" + std::to_string(i)));
    for (int i = 1; i <= 8; ++i) audio->MultiplierCountUpSounds.push_back(Engine::AudioClip::Named("brunkeel_count_" + std::to_string(i)));
    audio->BonusTriggeredClip = Engine::AudioClip::Named("brunkeel_bonus_triggered");
    audio->InitialTriggerClip = Engine::AudioClip::Named("brunkeel_initial_trigger");
    audio->ReTriggerClip = Engine::AudioClip::Named("brunkeel_retrigger");
    audio->MultFallingClip = Engine::AudioClip::Named("brunkeel_mult_falling");
    audio->AllHeldClip = Engine::AudioClip::Named("brunkeel_all_held");
    audio->BonusRollUpEnd = Engine::AudioClip::Named("brunkeel_rollup_end");
    const auto source = [&game](const char* clip, bool loop) {
      auto* s = game.AddComponent<Engine::AudioSource>();
      s->clip = Engine::AudioClip::Named(clip);
      s->loop = loop;
      return s;
    };
    audio->BonusBg = source("brunkeel_bonus_loop", true);
    audio->BonusRollUpSource = source("brunkeel_bonus_rollup", true);
    audio->FastDrawSource = source("brunkeel_fast_draw", true);
    return audio;
  };
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"FREE GAMES",
           "Bet the 5-coin bonus beside your 5 coins (BET MAX) and every round may start 3, 4 or 5 FREE GAMES, "
           "one round in 15 on average.\n\nEach free game pays at a multiplier of 2 to 12, shown in the row of "
           "multipliers in the order they come. A free game may retrigger: more games, and every waiting multiplier "
           "grows. At most 25 free games a bonus.\n\nThe free games cost nothing. Their wins, and the win of the "
           "round that started them, go to your credits when the free games end."}};
}

// ---- the cabinet -----------------------------------------------------------------------------------------------

// Over the right of the pays glass (coin columns 2 to 5, which free games hide): the multipliers and the counts.
constexpr DisplayPlaces kCabinetPlaces{.multY = 226,
                                       .activeX = 60,
                                       .firstX = 170,
                                       .stepX = 86,
                                       .activeSize = 104,
                                       .nextSize = 72,
                                       .freeGames = {150, 110},
                                       .bonusWin = {420, 110},
                                       .capReached = {285, 62},
                                       .textWidth = 220,
                                       .boxLeft = 210,
                                       .boxSize = {240, 40}};

// The pays glass's bonus column: the names over the name rows, the five-coin pays over the first coin column; the
// coin columns, their markers and the names move under "Normal".
void DressPaysGlass(const Table::TableParts& parts) {
  auto* table = dynamic_cast<BrunkeelSingleHandTable*>(parts.seePays);
  if (table == nullptr) return;
  GameObject* glass = table->gameObject();
  const Engine::Vector2 size = Engine::RectTransform::On(*glass).size();
  GameObject* normal = Engine::UI::NewRect(glass, "Normal", Engine::UI::Fill())->gameObject();
  for (const char* name : {"Names", "ColumnsGlass", "Marker1", "Marker2", "Marker3", "Marker4", "Marker5"}) {
    if (GameObject* child = glass->Find(name)) child->SetParent(normal, false);
  }
  GameObject* bonus = Hidden(Engine::UI::NewRect(glass, "BonusColumn", Engine::UI::Fill())->gameObject());
  constexpr float kNameWidth = 420, kColumn = 140;
  const float rows = size.y - 24;
  table->BonusEvalMask = Engine::UI::NewRect(bonus, "Names", At(Anchor::TopLeft, 16, -12, kNameWidth + 100, rows));
  // The glass over the other columns cuts the dot leaders at the five-coin pays.
  NoHit(Engine::UI::NewImage(bonus, "Glass", "ui_white", At(Anchor::TopRight, 0, 0, size.x - kNameWidth - 20, size.y),
                             Color::FromBytes(18, 30, 140)));
  NoHit(Engine::UI::NewImage(bonus, "Marker", "ui_white", At(Anchor::TopLeft, 20 + kNameWidth, -8, kColumn - 6, size.y - 16),
                             Color::FromBytes(150, 20, 60)));
  table->BonusPayMask = Engine::UI::NewRect(bonus, "Pays", At(Anchor::TopLeft, 20 + kNameWidth, -12, kColumn - 18, rows));
  table->BonusObj = bonus;
  table->NormalObj = normal;
  table->RowPadding = 2;
  table->ColumnAnimTime = 0.12f;
}

// Bet One, Bet 5 and Bet Max share the room the cabinet gives two buttons.
void AddBetFive(const Table::TableParts& parts) {
  GameObject* bar = parts.canvas->Find("Bar");
  auto* panel = dynamic_cast<BrunkeelBettingSystemInterface*>(parts.panel);
  if (bar == nullptr || panel == nullptr) return;
  constexpr float kWidth = 150, kGap = 20, kRight = 270;
  const Engine::UI::TextStyle label{.size = 26, .color = Color::FromBytes(40, 20, 0), .style = Engine::FontStyle::Bold};
  const auto place = [&](const char* name, int fromRight) {
    if (GameObject* button = bar->Find(name)) {
      At(Anchor::Right, -(kRight + (kWidth + kGap) * static_cast<float>(fromRight)), 0, kWidth, 80)
          .ApplyTo(Engine::RectTransform::On(*button));
      if (Engine::Text* text = Engine::UI::LabelOf(*button->GetComponent<Engine::Button>())) text->fontSize = label.size;
    }
  };
  place("BetMax", 0);
  place("BetOne", 2);
  Engine::Button* five = Engine::UI::NewButton(bar, "BetFive", "ui_button_gold", "BET 5",
                                               At(Anchor::Right, -(kRight + kWidth + kGap), 0, kWidth, 80), {}, label);
  panel->BetFiveButton = five;
}

// The fixed win label is the WIN meter's caption: "WIN", then "WIN 170" after a bonus.
void AddFixedWin(GameObject* canvas, const char* captionPath) {
  GameObject* caption = canvas->Find(captionPath);
  if (caption == nullptr) return;
  caption->AddComponent<BrunkeelFixedWin>();
  if (auto* text = caption->GetComponent<Engine::Text>()) text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
}

// The hand's own win label, hidden on the plain cabinet, reads "8 x 3 = 24" right of the result's name.
void ShowHandWin(const Table::TableParts& parts) {
  GameObject* win = parts.canvas->Find("Hand/Win");
  if (win == nullptr) return;
  At(300, -112, 220, 36).ApplyTo(Engine::RectTransform::On(*win));
  if (auto* label = win->GetComponent<Engine::Text>()) {
    label->fontSize = 24;
    label->color = kGold;
    label->alignment = Engine::TextAnchor::MiddleRight;
    label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  }
}

void FinishCabinet(const Table::TableParts& parts) {
  PaintMultiplierPictures();
  ShowHandWin(parts);
  DressPaysGlass(parts);
  AddBetFive(parts);
  AddFixedWin(parts.canvas, "Bar/WinCaption");
  Engine::Image* glass = parts.canvas->Find("Glass") != nullptr ? parts.canvas->Find("Glass")->GetComponent<Engine::Image>() : nullptr;
  AddBonus(parts.canvas, kCabinetPlaces, Engine::RectTransform::On(*parts.seePays->gameObject()), glass, "ui_felt");
  AddGaffs(*parts.game);
}

// ---- the three-hand table --------------------------------------------------------------------------------------

// In the pays panel's place at the top left (the panel hides during free games): the multipliers in a row, the
// counts under them. The bonus box stands in the top bar after the title, the nag over Bet Max.
constexpr DisplayPlaces kTablePlaces{.multY = 246,
                                     .activeX = -576,
                                     .firstX = -488,
                                     .stepX = 66,
                                     .activeSize = 88,
                                     .nextSize = 60,
                                     .freeGames = {-520, 150},
                                     .bonusWin = {-300, 150},
                                     .capReached = {-410, 100},
                                     .textWidth = 200,
                                     .boxLeft = 225,
                                     .boxSize = {190, 44}};

// Each hand's free-games banner: a copy of its result banner in the colour of the bonus, swapped in by SetBonus.
void AddBonusBanners(const Table::TableParts& parts) {
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    auto* view = ref ? dynamic_cast<BrunkeelHandInterface*>(ref->GetInterface()) : nullptr;
    Engine::Button* banner = view != nullptr ? view->handIndicatorObject.Get() : nullptr;
    if (banner == nullptr) continue;
    GameObject* copy = Engine::Instantiate(*banner->gameObject(), banner->gameObject()->parent());
    copy->SetName("BonusBanner");
    auto* button = copy->GetComponent<Engine::Button>();
    button->image()->color = Color(kEmber.r, kEmber.g, kEmber.b, 0.85f);
    button->colors.disabledColor = button->image()->color;
    view->BonusWinIndicatorObject = button;
    if (GameObject* name = copy->Find("Name")) view->BonusWinIndicatorWinTypeText = name->GetComponent<Engine::Text>();
    if (GameObject* win = copy->Find("Win")) {
      // "45 x 3 = 135" is longer than a plain win: it may run left into the banner's middle.
      view->BonusWinIndicatorWinText = win->GetComponent<Engine::Text>();
      view->BonusWinIndicatorWinText->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    }
    copy->SetActive(false);
  }
}

// The see-pays window's bonus column over its name rows and its first coin column; the coin columns, their marks
// and headings and the names move under "Normal".
void DressSeePays(const Table::TableParts& parts) {
  auto* pays = dynamic_cast<BrunkeelSeePays*>(parts.seePays);
  GameObject* window = pays != nullptr ? pays->window.Get() : nullptr;
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  GameObject* names = panel != nullptr ? panel->Find("Names") : nullptr;
  GameObject* mark = panel != nullptr ? panel->Find("Mark0") : nullptr;
  if (names == nullptr || mark == nullptr) return;
  const Engine::RectTransform& nameRect = Engine::RectTransform::On(*names);
  const Engine::RectTransform& markRect = Engine::RectTransform::On(*mark);
  GameObject* normal = Engine::UI::NewRect(panel, "Normal", Engine::UI::Fill())->gameObject();
  std::vector<GameObject*> moved;
  for (const auto& child : panel->children()) {
    const std::string& name = child->name();
    if (name == "Names" || name.rfind("Mark", 0) == 0 || name.rfind("Coin", 0) == 0) moved.push_back(child.get());
  }
  for (GameObject* child : moved) child->SetParent(normal, false);
  GameObject* bonus = Hidden(Engine::UI::NewRect(panel, "BonusColumn", Engine::UI::Fill())->gameObject());
  const Engine::Vector2 namePos = nameRect.anchoredPosition(), nameSize = nameRect.sizeDelta;
  const Engine::Vector2 markPos = markRect.anchoredPosition(), markSize = markRect.sizeDelta;
  NoHit(Engine::UI::NewText(bonus, "Heading", "FREE GAMES PAY 5 COINS", At(markPos.x, namePos.y + nameSize.y / 2 + 14, 360, 26),
                            Bold(18, kGold, Engine::TextAnchor::MiddleRight)));
  Engine::RectTransform* evalMask = Engine::UI::NewRect(bonus, "Names", At(namePos.x, namePos.y, nameSize.x, nameSize.y));
  evalMask->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  NoHit(Engine::UI::NewImage(bonus, "Mark", "ui_round", At(markPos.x, markPos.y, markSize.x, markSize.y), Color::FromBytes(150, 20, 60, 200)));
  pays->BonusEvalMask = evalMask;
  pays->BonusPayMask = Engine::UI::NewRect(bonus, "Pays", At(markPos.x, namePos.y, markSize.x - 8, nameSize.y));
  pays->BonusObj = bonus;
  pays->NormalObj = normal;
  pays->rowTextColor = kYellow;
  pays->RowPadding = 0;
}

void FinishTable(const Table::TableParts& parts) {
  PaintMultiplierPictures();
  AddBonusBanners(parts);
  DressSeePays(parts);
  // The win meter hides between rounds; its caption, the fixed win label, stays on the bar so it hears every deal.
  if (GameObject* caption = parts.canvas->Find("Bar/WinMeter/WinCaption")) {
    caption->SetParent(parts.canvas->Find("Bar"), false);
    At(Anchor::Left, 196, 22, 130, 30).ApplyTo(Engine::RectTransform::On(*caption));  // where it stood on the meter
  }
  AddFixedWin(parts.canvas, "Bar/WinCaption");
  Engine::Image* felt = parts.canvas->Find("Felt") != nullptr ? parts.canvas->Find("Felt")->GetComponent<Engine::Image>() : nullptr;
  GameObject* paysPanel = parts.canvas->Find("Pays");
  if (paysPanel == nullptr) return;
  BrunkeelBonusDisplay& display = AddBonus(parts.canvas, kTablePlaces, Engine::RectTransform::On(*paysPanel), felt, "ui_panel");
  display.SideCats = paysPanel;
  AddGaffs(*parts.game);
}

}  // namespace

Common::Core::UI::GameMenuDesign BrunkeelChooser() {
  return {.game = Common::Core::Game::Brunkeel,
          .tabs = Common::Core::UI::GameVariants::Tabs({1, 3}, {T::Jacks, T::Bonus, T::DoubleDoubleBonus}),
          .accent = kGold};
}

Table::CabinetDesign BrunkeelCabinetDesign() {
  Table::CabinetDesign design = Ostrel::OstrelDesign();
  design.game = Common::Core::Game::Brunkeel;
  // The name alone: the bonus box stands in the top strip after it.
  design.title = "BRUNKEEL";
  design.paytables = Paytables();
  design.maximumBetPerHand = kCoins;
  design.chooserTabs = BrunkeelChooser().tabs;
  design.featureHelpPages = FeaturePages();
  SetKinds(design.kinds, true);
  design.kinds.seePays = [](GameObject& glass) -> SeePaysTable* {
    auto* pays = glass.AddComponent<BrunkeelSingleHandTable>();
    pays->rowTextColor = kYellow;
    return pays;
  };
  design.finish = FinishCabinet;
  return design;
}

Table::TableDesign BrunkeelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Brunkeel;
  design.title = "BRUNKEEL";  // the bonus box stands after it
  design.hands = 3;
  design.paytables = Paytables();
  design.maximumBetPerHand = kCoins;
  design.accent = kGold;
  // The three hands offer the same choices as the cabinet, so each of their variant scenes plays its own type.
  design.chooserTabs = BrunkeelChooser().tabs;
  design.featureHelpPages = FeaturePages();
  SetKinds(design.kinds, false);
  design.kinds.seePays = Table::Adds<BrunkeelSeePays>();
  design.finish = FinishTable;
  return design;
}

void BuildBrunkeelTable(Engine::Scene& scene, int hands) {
  if (hands <= 1) {
    Table::BuildCabinetTable(scene, BrunkeelCabinetDesign());
    return;
  }
  Table::TableDesign design = BrunkeelTableDesign();
  design.hands = hands;
  Table::BuildPokerTable(scene, design);
}

void BuildBrunkeelRoot(Engine::Scene& scene) {
  // The root plays the single hand; a variant scene of the chooser its own hands.
  const Table::PlayedValues played = Table::PlayedInScene(scene, BrunkeelChooser(), {1, Paytables(), "JACKS OR BETTER"});
  BuildBrunkeelTable(scene, played.hands);
}

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kBrunkeelRoot, BuildBrunkeelRoot);
  Engine::Addressables::RegisterScene(kBrunkeelThreeHands, [](Engine::Scene& scene) { BuildBrunkeelTable(scene, 3); });
}

}  // namespace Poker::Brunkeel
