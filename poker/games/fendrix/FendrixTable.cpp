/*
 * Adapts a draw table to the wheel-bonus game in three separate passes. UseFendrixKinds fills the
 * design with factories before the table is built, and AddSpinParts then works on the built table,
 * casting its parts to the wheel-bonus classes and hanging the SPIN buttons, bonus banners and
 * pays column on them. BuildWheelParts stands apart from both: it creates a wheel's pictures under
 * a root and stores them in the FendrixWheel that will move and hide them. Pieces are tied
 * together by object name, so a renamed child is skipped without an error.
 */
#include "poker/games/fendrix/FendrixTable.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixBettingSystem.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixFlashButton.h"
#include "poker/games/fendrix/FendrixHand.h"
#include "poker/games/fendrix/FendrixHandInterface.h"
#include "poker/games/fendrix/FendrixLightBlinking.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixSeePaysTable.h"
#include "poker/games/fendrix/FendrixWheel.h"

namespace Poker::Fendrix {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr float kBlinkSeconds = 0.5f;       // the spin badges' and the bar button's blink
constexpr float kLightBlinkSeconds = 0.15f; // the rim lights while the wheel shows its stop
constexpr float kPoofSeconds = 1.6f;        // the stop's flash

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- the hands, the bar and the pays window --------------------------------------------------------------------

void BuildHandParts(FendrixHand& hand, FendrixHandInterface& view, const Table::Kind<FendrixFlashButton>& flasherKind) {
  GameObject* object = hand.gameObject();
  // The badge is placed from the hand's own width, so the hand must have its final size before
  // this runs.
  const Engine::Vector2 size = Engine::RectTransform::On(*object).sizeDelta;
  // Hand 0 gets the larger badge and lettering; the other hands get the small one.
  const bool main = hand.HandIndex == 0;
  const float badgeWidth = main ? 64 : 52, badgeHeight = main ? 40 : 30;
  // The x offset leaves a gap of 6 between the hand's right edge and the badge. For hand 0 at a
  // width of 400 it is 200 + 6 + 32 = 238, which puts the badge's left edge at 206.
  Engine::Button* badge = Engine::UI::NewButton(object, "Spin", "ui_button_orange", "SPIN",
                                                At(size.x / 2 + 6 + badgeWidth / 2, 0, badgeWidth, badgeHeight), {},
                                                Bold(main ? 17 : 13));
  // A game's own kind adds its component to the badge itself and returns it; the blink time and
  // sound below are then set on either kind, overwriting what that kind chose for them.
  FendrixFlashButton* flasher = flasherKind ? flasherKind(*badge->gameObject()) : badge->gameObject()->AddComponent<FendrixFlashButton>();
  flasher->flashTime = kBlinkSeconds;
  flasher->blinkSound = Engine::AudioClip::Named("spin_blink");
  hand.spinButton = badge;

  // The bonus banner stands where the plain one does, in the wheel's colour.
  Engine::Button* banner = view.handIndicatorObject.Get();
  // Without a plain banner there is nothing to copy: the hand keeps its badge, and the view's
  // bonus fields stay as they were.
  if (banner == nullptr) return;
  // The copy brings the children "Name" and "Win" with it, which is why they are looked up by name
  // on the copy and not on the plain banner.
  GameObject* bonus = Engine::Instantiate(*banner->gameObject(), object);
  bonus->SetName("BonusBanner");
  if (Engine::Image* image = bonus->GetComponent<Engine::Image>()) image->color = kBonusBanner;
  // The button carries a colour of its own for its disabled state, so tinting the image alone
  // would not cover a banner whose button is disabled.
  if (auto* button = bonus->GetComponent<Engine::Button>()) button->colors.disabledColor = kBonusBanner;
  view.bonusHandIndicatorObject = bonus;
  if (GameObject* name = bonus->Find("Name")) view.bonusHandIndicatorLabel = name->GetComponent<Engine::Text>();
  if (GameObject* win = bonus->Find("Win")) {
    // The win and its " + spin" (then " + 2000") take the banner's right half and more, never cut.
    auto* label = win->GetComponent<Engine::Text>();
    label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    auto& rect = Engine::RectTransform::On(*win);
    // Only the left edge moves, to 42% of the banner's width; the vertical offset is kept. A
    // banner 200 wide has its win text start at 84.
    rect.SetOffsetMin({Engine::RectTransform::On(*bonus).sizeDelta.x * 0.42f, rect.offsetMin().y});
    view.bonusWinIndicatorLabel = label;
  }
  // The banner is left hidden; whoever shows the hand's bonus has to activate it.
  bonus->SetActive(false);
}

}  // namespace

void TakeOverSeePays(FendrixSeePaysTable& table, const std::string& deucesNote) {
  GameObject* panel = table.gameObject()->Find("Window/Panel");
  // The panel is the parent of everything below, so without it the table is left untouched, note
  // included.
  if (panel == nullptr) return;
  if (GameObject* mark = panel->Find("MarkExtra")) table.bonusRedColumn = mark;
  if (GameObject* cell = panel->Find("PayExtra")) table.bonusTextColumn = cell->GetComponent<Engine::Text>();
  for (int c = 0; c < FendrixSeePaysTable::kVisibleColumns; ++c) {
    // Headings are appended in column order, so an entry's index equals its column as long as each
    // "Coin<c>" exists. A second call on the same table would append them again.
    if (GameObject* heading = panel->Find("Coin" + std::to_string(c))) table.columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
  Engine::Text* note = Engine::UI::NewText(panel, "DeucesNote", deucesNote, At(0, -190, 760, 30), {.size = 15, .color = kGold});
  // The note is built for each table but starts hidden, and the table gets the object, not the
  // text, so it can switch the note on.
  note->gameObject()->SetActive(false);
  table.deucesDescription = note->gameObject();
}

void UseFendrixKinds(Table::TableDesign& design) {
  // The bet limit, the bonus factory below and the extra column's heading belong together: 5 coins
  // and 1 bonus coin make the 6 in "6 (BONUS)". A change to kMaximumBet or kBonusBet needs the
  // heading changed too.
  design.maximumBetPerHand = kMaximumBet;
  design.seePaysCoins = FendrixSeePaysTable::kVisibleColumns;
  design.seePaysExtraColumn = "6 (BONUS)";
  Table::TableKinds& kinds = design.kinds;
  // Assigned without a test, like the hand, screen and pays window kinds below: a game that wants
  // its own version of one of these must set it after this call, or it is overwritten.
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<FendrixBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  // A dealer kind that is already set is kept whole, so the wait sound given below does not reach
  // it and such a game has to supply its own.
  if (!kinds.dealer) {
    kinds.dealer = [](GameObject& game) -> DealingSystem* {
      auto* dealer = game.AddComponent<FendrixDealingSystem>();
      dealer->WaitSound = Engine::AudioClip::Named("wheel_wait");
      return dealer;
    };
  }
  kinds.hand = [](GameObject& object, int) -> Hand* { return object.AddComponent<FendrixHand>(); };
  if (!kinds.handView) {
    kinds.handView = [](GameObject& object, int) -> HandInterfaceBehaviour* { return object.AddComponent<FendrixHandInterface>(); };
  }
  kinds.screen = [](GameObject& object) -> PlayScreenInterfaceBehaviour* { return object.AddComponent<FendrixPlayScreen>(); };
  if (!kinds.audio) {
    kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
      return AddFendrixAudio<FendrixAudioManager>(game);
    };
  }
  kinds.seePays = [](GameObject& object) -> SeePaysTable* { return object.AddComponent<FendrixSeePaysTable>(); };
}

// Needs the hands already in the dealer's list, each with its view attached, because both are
// reached through parts.dealer. The canvas is used without a test as well.
void AddSpinParts(const Table::TableParts& parts, const Table::Kind<FendrixFlashButton>& flasher) {
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    auto* hand = dynamic_cast<FendrixHand*>(ref.Get());
    // A hand or view of another class gives a null cast and is passed over, so a mixed table gets
    // badges just on its wheel-bonus hands.
    auto* view = hand != nullptr ? dynamic_cast<FendrixHandInterface*>(hand->GetInterface()) : nullptr;
    if (view != nullptr) BuildHandParts(*hand, *view, flasher);
  }
  // SPIN takes the place of Deal and Draw on the bar while a spin waits (the draw is paused then).
  auto* screen = dynamic_cast<FendrixPlayScreen*>(parts.screen);
  if (GameObject* bar = parts.canvas->Find("Bar"); bar != nullptr && screen != nullptr) {
    // The spot fixes the place and size at the bar's right end, and the button merely fills it.
    // Moving the SPIN button therefore means moving the spot.
    GameObject* spot = Engine::UI::NewRect(bar, "SpinSpot", At(Anchor::Right, -20, 0, 216, 80))->gameObject();
    screen->spinButton = Engine::UI::NewButton(spot, "Spin", "ui_button_red", "SPIN", Engine::UI::Fill(), {}, Bold(34));
  }
  if (auto* table = dynamic_cast<FendrixSeePaysTable*>(parts.seePays)) {
    TakeOverSeePays(*table,
                    "Deuces are wild: the wheel spins on four deuces, five of a kind with one deuce and a natural four "
                    "of a kind.");
  }
}

// ---- a wheel -------------------------------------------------------------------------------------------------

// The stop's flash: a glow behind the wheel that swells and fades, and the rim lights blinking meanwhile.
std::shared_ptr<const Engine::AnimatorController> FlashController() {
  // Each call builds a new controller, so wheels share no flash state. The cycle is Idle, Poof on
  // the trigger, then Idle again.
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("poof", Engine::AnimatorParameterType::Trigger);
  // Idle keeps the glow invisible by its alpha alone. The scale Poof leaves behind does not
  // matter, since Poof starts again from scale 1.
  c->AddState("Idle", 1, true).sample = [](GameObject& object, float) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 0;
  };
  // As t goes from 0 to 1 the glow fades from full to nothing while growing by a quarter: at t =
  // 0.5 the alpha is 0.5 and the scale 1.125.
  c->AddState("Poof", kPoofSeconds).sample = [](GameObject& object, float t) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 1 - t;
    object.transform.localScale = Engine::Vector3{1, 1, 1} * (1 + 0.25f * t);
  };
  c->AddTransition("Idle", "Poof").OnTrigger("poof");
  // Poof runs to its end before Idle is entered, and that entry is what stops the rim lights in
  // BuildWheelParts.
  c->AddTransition("Poof", "Idle").AtExitTime(1);
  return c;
}

// The order of creation is the order of layers: glow, background disc with its lights, face, then
// pointer and hub on top. Reordering the blocks would change what covers what.
void BuildWheelParts(GameObject& root, FendrixWheel& wheel, const std::vector<Wheels::WheelSegment>& segments,
                     const WheelLook& look) {
  GameObject* r = &root;
  Engine::Animator* flash = nullptr;
  if (look.flash) {
    // Half as wide again as the rim, so that it shows around the disc: 426 for the default rim of
    // 284. It starts with alpha 0, unseen until the first flash.
    Engine::Image* glow = Engine::UI::NewImage(r, "Flash", "ui_glow", At(0, 0, look.rim * 1.5f, look.rim * 1.5f), kGold.WithAlpha(0));
    // None of the wheel's pictures takes part in pointer hits, so they do not catch clicks meant
    // for what lies under them.
    glow->raycastTarget = false;
    flash = glow->gameObject()->AddComponent<Engine::Animator>();
    flash->controller = FlashController();
    wheel.flashAnimator = flash;
  }
  Engine::Image* back = Engine::UI::NewImage(r, "Background", "ui_circle", At(0, 0, look.rim, look.rim), Color::FromBytes(30, 18, 8));
  back->raycastTarget = false;
  wheel.background = back->gameObject();
  std::vector<Engine::Ref<FendrixLightBlinking>> lights;
  // Two lights per segment, spread evenly. An empty segment list gives no lights, and the division
  // by count below is then never reached.
  const int count = 2 * static_cast<int>(segments.size());
  for (int i = 0; i < count; ++i) {
    // Sine goes to x and cosine to y, so light 0 sits at the top and the numbers run clockwise.
    // With 12 segments there are 24 lights 15 degrees apart, and light 6 is at the far right.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    // Keeps the lights inside the disc: with a rim of 284 their centres lie at 137, and at 7 wide
    // they reach 140.5 of the disc's 142.
    const float radius = look.rim / 2 - 5;
    Engine::Image* light = Engine::UI::NewImage(back->gameObject(), "Light" + std::to_string(i), "ui_circle",
                                                At(radius * std::sin(angle), radius * std::cos(angle), 7, 7),
                                                Color::FromBytes(255, 240, 170));
    light->raycastTarget = false;
    auto* blinking = light->gameObject()->AddComponent<FendrixLightBlinking>();
    blinking->blinkTime = kLightBlinkSeconds;
    lights.emplace_back(blinking);
  }
  // The scene binds the rim lights to the stop's flash: they blink while it shows, and are lit again after.
  if (flash != nullptr) {
    // The handler holds its own copy of the list, because the local one is gone when the animator
    // calls it. The entries are references that are looked up again on each call, so a destroyed
    // light is skipped.
    flash->stateEntered.Add([lights](const std::string& state) {
      for (const Engine::Ref<FendrixLightBlinking>& ref : lights) {
        FendrixLightBlinking* light = ref.Get();
        if (light == nullptr) continue;
        if (state == "Poof") {
          light->enableBlinking();
        } else {
          light->disableBlinking();
          // Blinking can stop while a light is in its dark half, so its image is switched on
          // explicitly.
          if (light->image) light->image->SetEnabled(true);
        }
      }
    });
  }
  // Counted from the same list the face is painted from, so the wheel's arithmetic and its picture
  // agree.
  wheel.numberOfSegments = static_cast<int32_t>(segments.size());
  wheel.wheel = Wheels::BuildWheelFace(r, "Face", segments, {.sprite = look.sprite, .diameter = look.face, .labelSize = look.labelSize,
                                                                  .radialLabels = look.radialLabels});
  // The pointer over the face's top and the hub at its centre stand still while the face turns, and come and go
  // with it.
  GameObject* pointer = Engine::UI::NewRect(r, "Pointer", Engine::UI::Fill())->gameObject();
  // With the default face of 264 the arrow's centre is at 136 and its lower end at 117, which is
  // 15 inside the face's edge at 132.
  Engine::Image* arrow = Engine::UI::NewImage(pointer, "Arrow", "ui_arrow_down", At(0, look.face / 2 + 4, 38, 38), kGold);
  arrow->raycastTarget = false;
  Engine::Image* hub = Engine::UI::NewImage(pointer, "Hub", "ui_circle", At(0, 0, 46, 46), kGold);
  hub->raycastTarget = false;
  Engine::UI::NewText(hub->gameObject(), "Label", look.hubLabel, Engine::UI::Fill(), Bold(13, Color::FromBytes(70, 40, 0)))
      ->raycastTarget = false;
  // Arrow and hub share this one parent, so FendrixWheel::hide switches both with a single call.
  wheel.pointer = pointer;
}

}  // namespace Poker::Fendrix
