// Ossiric Poker's bonus pieces over the table: the press-to-spin prompt, the bonus screen with the wheel (its two
// faces on a flipping plate), the pointer, the dragon and its fireball, the flames, the landing sparkle, the respin
// icon, the bonus-win sign and the counter - and the animator of each, whose clip ends the controller waits on.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DigitPictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/AnimationEvents.h"
#include "poker/games/ossiric/DigitCounter.h"
#include "poker/games/ossiric/OssiricAnimationController.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricFireballAnimationCallback.h"
#include "poker/games/ossiric/OssiricScenes.h"
#include "poker/games/ossiric/OssiricWheel.h"
#include "poker/games/wheels/WheelFace.h"

namespace Poker::Ossiric {

namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::AnimatorParameterType;
using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using Common::Core::Animation::OnAnimationCompleteListener;
using Controller = std::shared_ptr<const AnimatorController>;

// ---- designer values (canvas pixels, y up, origin at the centre)
constexpr float kScreenX = 235, kScreenY = 22, kScreenWidth = 800, kScreenHeight = 560;
// The face is 20 pixels narrower than the rim, which leaves a ring of 10 showing around it.
constexpr float kWheelX = 70, kWheelY = 20, kWheelFace = 330, kWheelRim = 350;
constexpr float kDragonX = -265, kDragonY = 40;
constexpr float kPromptX = 107, kPromptY = 150, kPromptWidth = 420, kPromptHeight = 120;
constexpr int kCounterPlaces = 5;  // the largest wheel win, 18888, has five digits
constexpr float kDigitWidth = 36, kDigitHeight = 54;
// Prefix of the digit pictures' names. RegisterDigitPictures and BuildCounter must both use it, or
// the counter would name pictures that were not registered under it.
constexpr const char* kDigits = "ossiric_digit";
constexpr Color kScreenBack = Color::FromBytes(52, 8, 14);
constexpr Color kFrontColours[2] = {Color::FromBytes(170, 20, 30), Color::FromBytes(25, 25, 30)};
constexpr Color kBackColours[2] = {Color::FromBytes(200, 140, 20), Color::FromBytes(120, 20, 130)};
constexpr Color kRespinSegment = Color::FromBytes(20, 140, 60);
constexpr Color kFire = Color::FromBytes(255, 120, 20);

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

template <class T>
T* NoHit(T* graphic) {
  // Takes the graphic out of pointer hit testing, so a picture or label does not catch a press
  // meant for what lies beneath it. Returning the same pointer lets the call wrap the line that
  // creates the graphic.
  graphic->raycastTarget = false;
  return graphic;
}

// The samples below treat t as the fraction of the clip played. Clamping it keeps a one-shot clip
// at its end pose rather than running past it.
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Sets the fade and the touch state together. Without a CanvasGroup on the object it does nothing,
// so the group has to be added for the screen's clips to show.
void SetGroup(GameObject& object, float alpha, bool live) {
  if (auto* group = object.GetComponent<Engine::CanvasGroup>()) {
    group->alpha = alpha;
    group->blocksRaycasts = live;
    group->interactable = live;
  }
}

void SetImageAlpha(GameObject& object, float alpha) {
  if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = alpha;
}

// The animator on the object with its clip ends relayed to an OnAnimationCompleteListener: the states named.
Engine::Animator* Animate(GameObject* object, Controller controller, std::initializer_list<const char*> ends) {
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->controller = std::move(controller);
  auto* listener = object->AddComponent<OnAnimationCompleteListener>();
  // The list's own storage does not outlive this call, while the handler below runs much later, so
  // the names are copied into a vector that the handler keeps.
  std::vector<std::string> names(ends.begin(), ends.end());
  // The handler holds a Ref and looks the listener up at each clip end instead of keeping a raw
  // pointer. AnimationComplete is called without the state's name, so where two states are relayed
  // the receiver has to know which end it is waiting for.
  animator->clipEnded.Add([listener = Engine::Ref<OnAnimationCompleteListener>(listener), names](const std::string& state) {
    if (std::find(names.begin(), names.end(), state) == names.end()) return;
    if (OnAnimationCompleteListener* l = listener.Get()) l->AnimationComplete();
  });
  return animator;
}

// ---- the animators ---------------------------------------------------------------------------------------------

// The bonus screen: fades and grows in, stays, fades out; hidden it takes no touches.
Controller ScreenController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  c->AddState("Hidden", 1, true).sample = [](GameObject& o, float) { SetGroup(o, 0, false); };
  c->AddState("Reveal", 0.6f).sample = [](GameObject& o, float t) {
    SetGroup(o, Clamp01(t), false);
    // Grows from 0.85 to full size in step with the fade; halfway through, the alpha is 0.5 and
    // the scale 0.925.
    const float s = 0.85f + 0.15f * Clamp01(t);
    o.transform.localScale = {s, s, 1};
  };
  // The one state that passes live as true: touches count only once the reveal has finished, and
  // stop as soon as the hide begins.
  c->AddState("Shown", 1, true).sample = [](GameObject& o, float) {
    SetGroup(o, 1, true);
    o.transform.localScale = {1, 1, 1};
  };
  c->AddState("Hide", 0.5f).sample = [](GameObject& o, float t) { SetGroup(o, 1 - Clamp01(t), false); };
  c->AddTransition("Hidden", "Reveal").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("Reveal", "Shown").AtExitTime(1);
  c->AddTransition("Shown", "Hide").When("doPlay", AnimatorConditionMode::IfNot);
  // Turning doPlay off during the reveal also leads to Hide, so the screen need not reach Shown
  // before it can be closed.
  c->AddTransition("Reveal", "Hide").When("doPlay", AnimatorConditionMode::IfNot);
  c->AddTransition("Hide", "Hidden").AtExitTime(1);
  return c;
}

// The spin prompt pulses while it waits and bursts when pressed; its words follow the picture's fade.
Controller PromptController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  // Copies the picture's alpha to the Text components of its direct children; deeper descendants
  // are not reached. The samples capture this function by value because they outlive the builder.
  const auto wordsFollow = [](GameObject& o) {
    const auto* image = o.GetComponent<Engine::Image>();
    for (const auto& child : o.children()) {
      if (auto* text = child->GetComponent<Engine::Text>(); text != nullptr && image != nullptr) text->color.a = image->color.a;
    }
  };
  c->AddState("Idle", 1, true).sample = [wordsFollow](GameObject& o, float) {
    // Undoes the scale of 1.25 that the burst ends with, ready for the next prompt.
    o.transform.localScale = {1, 1, 1};
    wordsFollow(o);
  };
  c->AddState("Prompt", 1.2f, true).sample = [wordsFollow](GameObject& o, float t) {
    // One full sine period per pass, between 0.94 and 1.06. It starts and ends at 1, so the loop
    // repeats without a jump.
    const float s = 1 + 0.06f * std::sin(t * 6.2831853f);
    o.transform.localScale = {s, s, 1};
    wordsFollow(o);
  };
  c->AddState("Hide", 0.35f).sample = [](GameObject& o, float t) {
    const float s = 1 + 0.25f * Clamp01(t);
    o.transform.localScale = {s, s, 1};
  };
  c->AddTransition("Idle", "Prompt").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("Prompt", "Hide").When("doPlay", AnimatorConditionMode::IfNot);
  c->AddTransition("Hide", "Idle").AtExitTime(1);
  return c;
}

// A sign that pops up and then pulses while "doPlay" is on.
Controller PopController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  // Zero scale makes the sign invisible even while its object is active.
  c->AddState("Off", 1, true).sample = [](GameObject& o, float) { o.transform.localScale = {0, 0, 1}; };
  c->AddState("Win", 1.4f).sample = [](GameObject& o, float t) {
    const float u = Clamp01(t);
    // Overshoots and then settles: 0.6 at u = 0.2, the peak of 1.2 at u = 0.4, 1.1 at u = 0.7 and
    // 1 at the end. Both branches give 1.2 where they meet, and the final 1 is where Hold's pulse
    // begins.
    const float s = u < 0.4f ? 1.2f * u / 0.4f : 1.2f - 0.2f * (u - 0.4f) / 0.6f;
    o.transform.localScale = {s, s, 1};
  };
  c->AddState("Hold", 0.8f, true).sample = [](GameObject& o, float t) {
    const float s = 1 + 0.04f * std::sin(t * 6.2831853f);
    o.transform.localScale = {s, s, 1};
  };
  c->AddTransition("Off", "Win").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("Win", "Hold").AtExitTime(1);
  c->AddTransition("Win", "Off").When("doPlay", AnimatorConditionMode::IfNot);
  c->AddTransition("Hold", "Off").When("doPlay", AnimatorConditionMode::IfNot);
  return c;
}

// Switches both faces in one call so that one shows and the other does not. The paths start at the
// flipping plate and must match the object names given in BuildWheel; a face that is not found is
// skipped.
void ShowFace(GameObject& plate, bool back) {
  if (GameObject* front = plate.Find("Dial/Front")) front->SetActive(!back);
  if (GameObject* respin = plate.Find("Dial/Back")) respin->SetActive(back);
}

// The wheel's plate turns edge-on and shows the respin face; false puts the front back at once.
Controller FlipController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  c->AddState("Front", 1, true).sample = [](GameObject& o, float) {
    o.transform.localScale = {1, 1, 1};
    ShowFace(o, false);
  };
  c->AddState("Flip", 0.6f).sample = [](GameObject& o, float t) {
    const float u = Clamp01(t);
    // Width shrinks and grows again: 0.5 at u = 0.25, nearly nothing at u = 0.5, 0.5 again at u =
    // 0.75. The floor of 0.02 keeps the scale from reaching zero in the middle.
    o.transform.localScale = {std::max(std::abs(1 - 2 * u), 0.02f), 1, 1};
    // The faces change places at the narrowest moment, which hides the swap.
    ShowFace(o, u >= 0.5f);
  };
  c->AddState("Back", 1, true).sample = [](GameObject& o, float) {
    o.transform.localScale = {1, 1, 1};
    ShowFace(o, true);
  };
  c->AddTransition("Front", "Flip").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("Flip", "Back").AtExitTime(1);
  c->AddTransition("Flip", "Front").When("doPlay", AnimatorConditionMode::IfNot);
  c->AddTransition("Back", "Front").When("doPlay", AnimatorConditionMode::IfNot);
  return c;
}

// The dragon rears and sways for its spin.
Controller DragonController() {
  auto c = std::make_shared<AnimatorController>();
  // A trigger rather than a bool: the clip plays once and returns to Idle by its exit time, so
  // there is no transition that waits for a value to be turned off.
  c->AddParameter("doPlay", AnimatorParameterType::Trigger);
  c->AddState("Idle", 1, true).sample = [](GameObject& o, float) {
    o.transform.localEulerAngles = {0, 0, 0};
    o.transform.localScale = {1, 1, 1};
  };
  c->AddState("Spin", 1.0f).sample = [](GameObject& o, float t) {
    const float u = Clamp01(t);
    // Two full swings that die away: about 12 degrees at u = 0.125, and zero at the end, so Idle
    // takes over without a jerk.
    o.transform.localEulerAngles = {0, 0, 14 * std::sin(u * 12.566371f) * (1 - u)};
    // Half a sine wave, swelling to 1.15 midway and back to 1.
    const float s = 1 + 0.15f * std::sin(u * 3.1415927f);
    o.transform.localScale = {s, s, 1};
  };
  c->AddTransition("Idle", "Spin").OnTrigger("doPlay");
  c->AddTransition("Spin", "Idle").AtExitTime(1);
  return c;
}

// The fireball flies from the dragon's mouth to the hub; "BeginWheelFlip" as it strikes.
Controller FireballController(float fromX, float fromY) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  // The resting pose is invisible and back at the start point, so a later throw begins from the
  // mouth again.
  const auto rest = [fromX, fromY](GameObject& o, float) {
    SetImageAlpha(o, 0);
    o.transform.localPosition = {fromX, fromY, 0};
  };
  c->AddState("Idle", 1, true).sample = rest;
  // The event time and the divisor in the sample below are the same 0.75 on purpose: the ball
  // reaches the hub just as the event is raised. Change one and the other must follow, or the flip
  // starts before or after the strike.
  c->AddState("Throw", 1.0f).Event(0.75f, "BeginWheelFlip").sample = [fromX, fromY](GameObject& o, float t) {
    const float u = Clamp01(t / 0.75f);
    // The ball stays lit on the hub for a moment after the strike, from 0.75 to 0.9, and then
    // vanishes.
    SetImageAlpha(o, t < 0.9f ? 1 : 0);
    // A straight line to the parent's origin with an arc of up to 60 pixels added. From (-275,
    // 40), the start BuildBonusScreen passes, t = 0.375 gives u = 0.5 and the point (-137.5, 80).
    o.transform.localPosition = {fromX * (1 - u), fromY * (1 - u) + 60 * std::sin(u * 3.1415927f), 0};
    const float s = 0.5f + u;
    o.transform.localScale = {s, s, 1};
  };
  // Holds the ball out of sight until doPlay is turned off. Returning straight to Idle with doPlay
  // still on would throw it again.
  c->AddState("Done", 1, true).sample = [](GameObject& o, float) { SetImageAlpha(o, 0); };
  c->AddTransition("Idle", "Throw").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("Throw", "Done").AtExitTime(1);
  c->AddTransition("Throw", "Idle").When("doPlay", AnimatorConditionMode::IfNot);
  c->AddTransition("Done", "Idle").When("doPlay", AnimatorConditionMode::IfNot);
  return c;
}

// The sparkle over the pointer where the wheel stopped.
Controller SparkleController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Trigger);
  c->AddState("Idle", 1, true).sample = [](GameObject& o, float) { SetImageAlpha(o, 0); };
  c->AddState("Sparkle", 1.0f).sample = [](GameObject& o, float t) {
    const float u = Clamp01(t);
    // Three flashes in the clip, with full alpha at u = 1/6, 1/2 and 5/6 and a dip to 0.5 between
    // them.
    SetImageAlpha(o, 0.5f + 0.5f * std::abs(std::sin(u * 9.424778f)));
    const float s = 0.6f + 0.8f * u;
    o.transform.localScale = {s, s, 1};
  };
  c->AddTransition("Idle", "Sparkle").OnTrigger("doPlay");
  c->AddTransition("Sparkle", "Idle").AtExitTime(1);
  return c;
}

// The flames flicker while the bonus runs.
Controller FlamesController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("doPlay", AnimatorParameterType::Bool);
  c->AddState("Off", 1, true).sample = [](GameObject& o, float) { SetImageAlpha(o, 0); };
  c->AddState("On", 0.45f, true).sample = [](GameObject& o, float t) {
    // Alpha moves between 0.55 and 0.9. Taking the absolute value gives two flickers a pass,
    // against one stretch of the height below, and both end where they started so the loop has no
    // seam.
    SetImageAlpha(o, 0.55f + 0.35f * std::abs(std::sin(t * 6.2831853f)));
    o.transform.localScale = {1, 0.9f + 0.15f * std::abs(std::sin(t * 3.1415927f)), 1};
  };
  c->AddTransition("Off", "On").When("doPlay", AnimatorConditionMode::If);
  c->AddTransition("On", "Off").When("doPlay", AnimatorConditionMode::IfNot);
  return c;
}

Engine::Image* Flames(GameObject* parent, const char* name, float x) {
  Engine::Image* flames = NoHit(Engine::UI::NewImage(parent, name, "ui_glow", At(x, kWheelY, 130, 420), kFire.WithAlpha(0)));
  // The list of ends is empty: On loops for as long as the flames burn, and nothing is told of its
  // passes.
  Animate(flames->gameObject(), FlamesController(), {});
  return flames;
}

// Segment k on the picture takes value k of the list, so the order must stay that of the value
// tables the bonus pays from. Otherwise the label under the pointer would not match the win.
std::vector<Wheels::WheelSegment> Segments(const std::vector<int32_t>& values, const Color (&colours)[2], bool front) {
  std::vector<Wheels::WheelSegment> segments;
  for (size_t k = 0; k < values.size(); ++k) {
    // Only the front face has the respin segment, so its value of 0 is shown as a word. On the
    // back, segment 0 is an ordinary win and reads 8888.
    if (front && static_cast<int32_t>(k) == OssiricBonusManager::WheelRespinSegment) {
      segments.push_back({"RESPIN", kRespinSegment});
    } else {
      // Colours alternate by index. With eight segments the last is odd and the first even, so
      // neighbours differ across the join too.
      segments.push_back({std::to_string(values[k]), colours[k % 2]});
    }
  }
  return segments;
}

OssiricWheel* BuildWheel(GameObject* screen, Color accent) {
  GameObject* root = Engine::UI::NewRect(screen, "Wheel", At(kWheelX, kWheelY, kWheelRim, kWheelRim))->gameObject();
  auto* wheel = root->AddComponent<OssiricWheel>();
  wheel->numberSegments = OssiricBonusManager::kSegments;
  NoHit(Engine::UI::NewImage(root, "Rim", "ui_circle", At(0, 0, kWheelRim, kWheelRim), Color::FromBytes(30, 14, 6)));
  // The plate is what FlipController squeezes and the dial inside it carries both faces. Rim, hub
  // and pointer are children of the root instead, so the flip leaves them alone. ShowFace and
  // BuildBonusScreen find these objects by name.
  GameObject* plate = Engine::UI::NewRect(root, "Flip", Engine::UI::Fill())->gameObject();
  GameObject* dial = Engine::UI::NewRect(plate, "Dial", Engine::UI::Fill())->gameObject();
  const Wheels::WheelFaceLook look{.sprite = "", .diameter = kWheelFace, .labelSize = 22, .labelRadius = 0.68f, .radialLabels = true};
  Wheels::WheelFaceLook front = look;
  front.sprite = "ossiric_wheel_front";
  Wheels::WheelFaceLook back = look;
  back.sprite = "ossiric_wheel_back";
  Wheels::BuildWheelFace(dial, "Front", Segments(OssiricBonusManager::WheelSegmentValues(), kFrontColours, true), front);
  // The respin face starts switched off, in agreement with the Front state the plate's animator
  // begins in.
  Wheels::BuildWheelFace(dial, "Back", Segments(OssiricBonusManager::WheelRespinSegmentValues(), kBackColours, false), back)
      ->SetActive(false);
  wheel->wheel = dial;
  Engine::Image* hub = NoHit(Engine::UI::NewImage(root, "Hub", "ui_circle", At(0, 0, 86, 86), accent));
  NoHit(Engine::UI::NewText(hub->gameObject(), "Eight", "8", Engine::UI::Fill(), Bold(46, Color::FromBytes(120, 10, 20))));
  // Centred at y = 171 and 46 high, the pointer reaches from 148 to 194 and so overlaps the edges
  // of both the face (165) and the rim (175).
  GameObject* pointer = Engine::UI::NewRect(root, "Pointer", At(0, kWheelRim / 2 - 4, 40, 46))->gameObject();
  NoHit(Engine::UI::NewImage(pointer, "Arrow", "ui_arrow_down", Engine::UI::Fill(), accent));
  wheel->pointer = pointer;
  return wheel;
}

DigitCounter* BuildCounter(GameObject* parent, const char* name, Engine::UI::Place place, float digitWidth, float digitHeight) {
  GameObject* row = Engine::UI::NewRect(parent, name, place)->gameObject();
  auto* counter = row->AddComponent<DigitCounter>();
  // The index in this list is the digit itself: entry 7 is the picture named with a 7.
  for (int d = 0; d < 10; ++d) counter->numberSprites.push_back(kDigits + std::to_string(d));
  // Centres the row on its parent. With five places of 36 pixels the first stands at -72 and the
  // last at 72.
  const float left = -digitWidth * (kCounterPlaces - 1) / 2;
  for (int i = 0; i < kCounterPlaces; ++i) {
    // Each place starts as a 0 and is 4 pixels narrower than its step, which leaves a gap between
    // digits. The places are stored from left to right.
    Engine::Image* place = NoHit(Engine::UI::NewImage(row, "Digit" + std::to_string(i), counter->numberSprites[0],
                                                      At(left + digitWidth * static_cast<float>(i), 0, digitWidth - 4, digitHeight)));
    counter->numberInstances.emplace_back(place);
  }
  return counter;
}

}  // namespace

void BuildBonusScreen(const Table::TableParts& parts, OssiricAnimationController& animation, OssiricBonusManager& bonus,
                      Color accent) {
  GameObject* canvas = parts.canvas;
  // Registered before BuildCounter hands these picture names to its images.
  Engine::UI::RegisterDigitPictures(kDigits, accent);

  // Not wrapped in NoHit, unlike the pictures placed on it: the backing can stop presses from
  // reaching the table while the screen is shown, and the CanvasGroup decides when it does.
  Engine::Image* back = Engine::UI::NewImage(canvas, "BonusScreen", "ui_white", At(kScreenX, kScreenY, kScreenWidth, kScreenHeight), kScreenBack);
  GameObject* screen = back->gameObject();
  screen->AddComponent<Engine::CanvasGroup>();
  // Both ends are relayed, the reveal's and the hide's, since the bonus sequence has a step
  // waiting on each. The looping Hidden and Shown states are not.
  animation.topScreenAimAnimator = Animate(screen, ScreenController(), {"Reveal", "Hide"});
  NoHit(Engine::UI::NewText(screen, "Title", "EIGHTS WHEEL BONUS", At(0, kScreenHeight / 2 - 34, 600, 48), Bold(34, accent)));

  for (int i = 0; i < 2; ++i) {
    // The flames stand 215 pixels to either side of the wheel's centre, at x = -145 and x = 285 on
    // the screen.
    animation.flamesAnimators.emplace_back(
        Flames(screen, i == 0 ? "Flames0" : "Flames1", kWheelX + (i == 0 ? -1 : 1) * (kWheelRim / 2 + 40))->gameObject()->GetComponent<Engine::Animator>());
  }
  Engine::Image* dragon = NoHit(Engine::UI::NewImage(screen, "Dragon", "ui_circle", At(kDragonX, kDragonY, 170, 170), Color::FromBytes(150, 20, 20)));
  NoHit(Engine::UI::NewText(dragon->gameObject(), "Name", "FIRE\nDRAGON", Engine::UI::Fill(10), Bold(24, accent)));
  animation.dragonSpinAnimator = Animate(dragon->gameObject(), DragonController(), {});

  OssiricWheel* wheel = BuildWheel(screen, accent);
  animation.wheel = wheel;
  // The animation controller and the bonus manager are given the same wheel, so the one that is
  // animated is the one the bonus spins.
  bonus.bonusWheel = wheel;
  GameObject* wheelRoot = wheel->gameObject();
  // The animator goes on the plate, not on the wheel's root, and the end of the turn to the respin
  // face is relayed.
  animation.wheelAnimator = Animate(wheelRoot->Find("Flip"), FlipController(), {"Flip"});

  // The fireball waits in the dragon's mouth (its place among the wheel's children is kept for its return).
  Engine::Image* fireball = NoHit(Engine::UI::NewImage(wheelRoot, "Fireball", "ui_glow", At(0, 0, 90, 90), kFire.WithAlpha(0)));
  // The start point is converted from screen to wheel coordinates, because the ball is a child of
  // the wheel and its flight ends at that parent's origin: -265 - 70 + 60 = -275 and 40 - 20 + 20
  // = 40.
  animation.fireballAnimator = Animate(fireball->gameObject(), FireballController(kDragonX - kWheelX + 60, kDragonY - kWheelY + 20), {});
  fireball->gameObject()->AddComponent<OssiricFireballAnimationCallback>();
  auto* relay = fireball->gameObject()->GetComponent<OssiricFireballAnimationCallback>();
  // This event comes in the middle of the clip, so it has its own path beside the relay of clip
  // ends. The Ref is checked when the event arrives, and other event names are ignored.
  animation.fireballAnimator->animationEvent.Add([relay = Engine::Ref<OssiricFireballAnimationCallback>(relay)](const std::string& name) {
    if (OssiricFireballAnimationCallback* r = relay.Get(); r != nullptr && name == "BeginWheelFlip") r->BeginWheelFlip();
  });

  // The holder fixes the place near the top of the rim, while the sparkle inside it sits at zero
  // and changes only its own scale and alpha.
  GameObject* holder = Engine::UI::NewRect(wheelRoot, "SparkleHolder", At(0, kWheelRim / 2 - 10, 10, 10))->gameObject();
  Engine::Image* sparkle = NoHit(Engine::UI::NewImage(holder, "Sparkle", "ui_glow", At(0, 0, 150, 150), Color::FromBytes(255, 240, 160, 0)));
  animation.sparkleAnimator = Animate(sparkle->gameObject(), SparkleController(), {"Sparkle"});

  Engine::Image* respin = NoHit(Engine::UI::NewImage(screen, "RespinIcon", "ui_pill", At(kWheelX, kWheelY, 250, 90), kRespinSegment));
  NoHit(Engine::UI::NewText(respin->gameObject(), "Text", "RESPIN!\nTOUCH TO SPIN", Engine::UI::Fill(6), Bold(22)));
  // The icon is handed over as a rect transform and gets no animator here. With NoHit on it and
  // its text it is a picture, not a button.
  animation.respinIcon = respin->rectTransform();

  Engine::Image* win = NoHit(Engine::UI::NewImage(screen, "BonusWin", "ui_pill", At(kWheelX, kWheelY + 40, 340, 80), Color::FromBytes(200, 30, 40)));
  NoHit(Engine::UI::NewText(win->gameObject(), "Text", "WHEEL WIN!", Engine::UI::Fill(6), Bold(40, accent)));
  // Only the pop is relayed. Hold repeats while the sign is up, and relaying it would report a
  // completion on every pulse.
  animation.bonusWinAnimator = Animate(win->gameObject(), PopController(), {"Win"});
  // Starts inactive, so the object has to be activated as well as played before the sign can
  // appear.
  win->gameObject()->SetActive(false);

  Engine::Image* counterBack = NoHit(Engine::UI::NewImage(screen, "CounterBack", "ui_pill", At(kWheelX, -kScreenHeight / 2 + 40, 260, 64),
                                                          Color::FromBytes(20, 6, 8, 230)));
  (void)counterBack;
  // Shares its centre with the pill behind it; five digits of 36 pixels take 180 of the pill's
  // 260.
  bonus.bonusWheelCounter = BuildCounter(screen, "Counter", At(kWheelX, -kScreenHeight / 2 + 40, 200, 56), kDigitWidth, kDigitHeight);

  // The prompt stands over the bonus screen, which it reveals when pressed.
  Engine::Button* prompt = Engine::UI::NewButton(canvas, "SpinPrompt", "ui_button_red", "PRESS TO SPIN\nTHE EIGHTS WHEEL!",
                                                 At(kPromptX, kPromptY, kPromptWidth, kPromptHeight), {}, Bold(30, accent));
  // A pass of the waiting clip counts only while the prompt waits: once pressed, only the burst's end does.
  Engine::Animator* promptAnimator = Animate(prompt->gameObject(), PromptController(), {"Hide"});
  // Animate has already put this listener on the button. It is fetched again so that the handler
  // below reports to the same one.
  auto* promptEnd = prompt->gameObject()->GetComponent<OnAnimationCompleteListener>();
  // A second handler beside the one Animate added, which passes on only the end of Hide. This one
  // adds the passes of the looping Prompt clip, under a condition the plain list of names cannot
  // express.
  promptAnimator->clipEnded.Add([animator = Engine::Ref<Engine::Animator>(promptAnimator),
                                 listener = Engine::Ref<OnAnimationCompleteListener>(promptEnd)](const std::string& state) {
    // doPlay is read at the moment the pass ends. If the press has already turned it off, that
    // pass is dropped and the end of Hide is the next completion reported, so one press is not
    // counted twice.
    if (state == "Prompt" && animator && animator->GetBool("doPlay") && listener) listener->AnimationComplete();
  });
  animation.pressToSpinAnimator = promptAnimator;
}

}  // namespace Poker::Ossiric
