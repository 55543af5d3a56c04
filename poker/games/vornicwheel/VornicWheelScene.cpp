// Vornic Wheel's table. Sections: designer values - paytables - the wheel - the hands' marks - the prompt and
// the pick board - the design - registration.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/fendrix/FendrixTable.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/vornic/VornicGameStateController.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornicwheel/VornicWheelAudioManager.h"
#include "poker/games/vornicwheel/VornicWheelDealSystemInterface.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelEventListener.h"
#include "poker/games/vornicwheel/VornicWheelHand.h"
#include "poker/games/vornicwheel/VornicWheelHandInterfaceBehaviour.h"
#include "poker/games/vornicwheel/VornicWheelPaytable.h"
#include "poker/games/vornicwheel/VornicWheelPickScreen.h"
#include "poker/games/vornicwheel/VornicWheelPlayScreen.h"
#include "poker/games/vornicwheel/VornicWheelScenes.h"
#include "poker/games/vornicwheel/VornicWheelSeePays.h"
#include "poker/games/vornicwheel/VornicWheelSpinFlasher.h"
#include "poker/games/vornicwheel/VornicWheelWheel.h"
#include "poker/games/vornicwheel/VornicWheelWheelWinIndicator.h"

namespace Poker::VornicWheel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Dealer = VornicWheelDealingSystem;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(190, 175, 255);
constexpr Color kCredits = Color::FromBytes(30, 140, 70);
constexpr Color kMultiplier = Color::FromBytes(120, 40, 170);
constexpr Color kBigMultiplier = Color::FromBytes(190, 30, 50);
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand switches the multipliers and the wheel on
// The wheel's sequence: in, spin, show, out; and the longest wait for a running count-up.
constexpr float kSlideIn = 0.6f, kSpin = 4.5f, kShow = 2.0f, kSlideOut = 0.5f, kRollupWait = 3.0f;
// The rim is 20 wider than the face, so with both on one centre a ring of 10 shows all round.
constexpr float kWheelFace = 300, kWheelRim = 320;
constexpr float kWheelAboveScreen = 640;  // where the wheel waits out of view, above the canvas
constexpr float kBlinkSeconds = 0.5f;     // the spin badge's and the prompt's pulse
constexpr float kPoofSeconds = 1.2f;
// A fraction of the banner's width, not a length: Finish multiplies it by the banner's own width.
constexpr float kWinLabelStart = 0.4f;
// The pays window's next-hand section, its multiplier column wide enough for "Wheel Spin".
constexpr Vornic::SectionWidths kNextHandSection{.names = 220, .values = 130};  // where a banner's win text begins, across its width
constexpr float kPromptWidth = 340, kPromptHeight = 76;  // the press-to-spin prompt
// The multiplier graphics' column left of every hand's cards (as the next-hand game's), and room right of them
// for the SPIN badge and the wheel mark, in card heights.
constexpr float kMultiplierColumn = 0.78f;
constexpr float kBadgeRoom = 0.5f;
// The families' result clips: one per paytable row (Jacks or Better has nine), and the losing hand's after them.
constexpr int kResultClips = 9;

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Keeps a decorative graphic from catching touches meant for what lies under it. The same pointer
// comes back with its type, so a creation call can be wrapped in place.
template <class T>
T* NoHit(T* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// Credits and multipliers share one list of integers, and only IsMultiplierAward tells them apart:
// 14 becomes "14x", 250 stays "250". The wheel face, the hands' pictures and the pick buttons take
// their text from here, so they read alike.
std::string AwardLabel(int32_t award) {
  return Dealer::IsMultiplierAward(award) ? std::to_string(award) + "x" : std::to_string(award);
}

// The credit test has to come first, since credit awards such as 250 would also pass the test for
// 18 and up. Among the multipliers, 14 gets the plain colour and 20 the big one.
Color AwardColour(int32_t award) {
  if (!Dealer::IsMultiplierAward(award)) return kCredits;
  return award >= 18 ? kBigMultiplier : kMultiplier;
}

// A looping pulse while the bool "Animating" is on, still otherwise.
std::shared_ptr<const Engine::AnimatorController> PulseController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("Animating", Engine::AnimatorParameterType::Bool);
  // The scale is written back to 1 here because the pulse can be cut off halfway, which would
  // otherwise leave the object enlarged.
  c->AddState("Still", 1, true).sample = [](GameObject& object, float) { object.transform.localScale = {1, 1, 1}; };
  c->AddState("Pulse", kBlinkSeconds * 2, true).sample = [](GameObject& object, float t) {
    // A triangle wave: as t runs from 0 to 1 the scale rises from 1 to 1.08 at the middle and
    // falls back to 1, so the loop closes without a jump. At t = 0.25 it is 1.04.
    const float s = 1 + 0.08f * (t < 0.5f ? t * 2 : (1 - t) * 2);
    object.transform.localScale = {s, s, 1};
  };
  c->AddTransition("Still", "Pulse").When("Animating", Engine::AnimatorConditionMode::If);
  c->AddTransition("Pulse", "Still").When("Animating", Engine::AnimatorConditionMode::IfNot);
  return c;
}

}  // namespace

// ---- paytables -------------------------------------------------------------------------------------------------

std::vector<GameFamily> VornicWheelPaytables(GameType type, int hands) {
  // Starts from the families that have wheel weights at this hand count, then keeps those of the
  // asked type that also have a paytable. A hand count the table does not know gives an empty
  // list. The table design and ExactFigures both call this, so the figures cover the same choice
  // of paytables the player is offered.
  std::vector<GameFamily> families;
  const auto& table = Dealer::BuiltInTable();
  const auto count = table.find(hands);
  if (count == table.end()) return families;
  for (const auto& [family, weights] : count->second) {
    if (PokerFamilies::GetGameType(family) == type && PaytableValues::GetPaytable(family)) families.push_back(family);
  }
  return families;
}

namespace {

// ---- the hands' places -----------------------------------------------------------------------------------------

float CardHeight(int hands) { return Vornic::MultiplierCardHeight(hands, kMultiplierColumn + kBadgeRoom); }

// The next-hand game's places with the badges' room right of the cards.
Table::HandPlace Place(int hand, int hands) {
  // The room asked for is 0.78 + 0.5 = 1.28 card heights, the same sum CardHeight uses; the two
  // must stay equal, or the graphics sized by CardHeight would no longer fit the cards placed
  // here. The hand then moves left by the badge's share, 100 for a card height of 200, so that
  // this part of the room falls on the right.
  Table::HandPlace place = Vornic::MultiplierPlace(hand, hands, kMultiplierColumn + kBadgeRoom);
  place.x -= place.cardHeight * kBadgeRoom;
  return place;
}

// ---- the wheel -------------------------------------------------------------------------------------------------

// The glow beside the wheel: shown while the wheel is, bursting at the stop.
Engine::Animator* BuildPoof(GameObject* wheelRoot) {
  Engine::Image* glow = NoHit(Engine::UI::NewImage(wheelRoot, "Poof", "ui_glow", At(0, 0, kWheelRim * 1.4f, kWheelRim * 1.4f),
                                                   kGold.WithAlpha(0)));
  // The glow is made after the wheel's parts, so it has to be moved to the front of the child
  // order to lie behind them.
  glow->gameObject()->SetSiblingIndex(0);
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("visible", Engine::AnimatorParameterType::Bool);
  c->AddParameter("poof", Engine::AnimatorParameterType::Trigger);
  // Makes a sampler that holds one fixed alpha. The value is captured by copy because the sampler
  // is kept in the controller and runs long after this call has returned.
  const auto alpha = [](float a) {
    return [a](GameObject& object, float) {
      if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = a;
    };
  };
  c->AddState("Hidden", 1, true).sample = alpha(0);
  c->AddState("Shown", 1, true).sample = alpha(0.35f);
  c->AddState("Poof", kPoofSeconds).sample = [](GameObject& object, float t) {
    // The alpha falls from 1 to 1 - 0.65 = 0.35, which is the alpha of "Shown", so the return to
    // that state brings no jump in brightness. If one of the two numbers changes, the other has to
    // follow.
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = 1 - 0.65f * t;
    object.transform.localScale = Engine::Vector3{1, 1, 1} * (1 + 0.3f * t);
  };
  c->AddTransition("Hidden", "Shown").When("visible", Engine::AnimatorConditionMode::If);
  c->AddTransition("Shown", "Hidden").When("visible", Engine::AnimatorConditionMode::IfNot);
  // The burst can start only from "Shown", so "visible" has to be on before "poof" is triggered.
  // There is no way from "Poof" straight to "Hidden" either: if "visible" goes off during the
  // burst, the burst plays to its end and the glow passes through "Shown" before it hides.
  c->AddTransition("Shown", "Poof").OnTrigger("poof");
  c->AddTransition("Poof", "Shown").AtExitTime(1);
  // The animator sits on the glow itself, because the samplers look for the image on the object
  // they are handed.
  auto* animator = glow->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = c;
  return animator;
}

VornicWheelWheel* BuildWheel(GameObject* canvas, int siblingIndex) {
  // The wheel comes to rest at the middle of the hands' area. For a rectangle that starts at -400
  // and is 800 wide, x is -400 + 400 = 0.
  const Engine::Rect area = Table::HandsArea();
  const float x = area.xMin() + area.width / 2, y = area.yMin() + area.height / 2;
  // An empty marker for the resting point. It is a sibling of the wheel and not its child, so it
  // stays where it is while the wheel moves towards it.
  GameObject* stop = Engine::UI::NewRect(canvas, "WheelStop", At(x, y, 10, 10))->gameObject();
  stop->SetSiblingIndex(siblingIndex);
  // The wheel shares the marker's x and differs only in y, so its way in is a straight drop.
  GameObject* root = Engine::UI::NewRect(canvas, "Wheel", At(x, kWheelAboveScreen, kWheelRim, kWheelRim))->gameObject();
  root->SetSiblingIndex(siblingIndex + 1);
  auto* wheel = root->AddComponent<VornicWheelWheel>();
  wheel->MoveToPoint = stop;
  // This is the time of the spin alone; the slides and the show have their own fields below.
  // Together they take 0.6 + 4.5 + 2.0 + 0.5 = 7.6 seconds, before any wait for a count-up.
  wheel->setDuration(kSpin);
  wheel->InDuration = kSlideIn;
  wheel->WaitDuration = kShow;
  wheel->OutDuration = kSlideOut;
  wheel->RollupTime = kRollupWait;
  wheel->spinSound = Engine::AudioClip::Named("wheel_spin");
  wheel->stopSound = Engine::AudioClip::Named("wheel_stop");
  std::vector<Wheels::WheelSegment> segments;
  // Segments are laid out in AwardOrder, the order of the face, and not in that of Awards, which
  // the weights follow. BuildHandMarks and BuildSegmentButtons walk the same list, so one segment
  // index means the same award in all three places.
  for (int32_t award : Dealer::AwardOrder) segments.push_back({AwardLabel(award), AwardColour(award)});
  Fendrix::BuildWheelParts(*root, *wheel, segments,
                           {.sprite = "vornicwheel_wheel_face", .face = kWheelFace, .rim = kWheelRim, .labelSize = 22});
  // This has to follow BuildWheelParts: BuildPoof puts the glow first among the children that
  // exist by then.
  wheel->poofAnimator = BuildPoof(root);
  return wheel;
}

// ---- the hands' marks ------------------------------------------------------------------------------------------

// The spin mark under the hand's SPIN badge, right of its cards, and the won segment's picture over its cards.
void BuildHandMarks(VornicWheelHandInterfaceBehaviour& view) {
  GameObject* hand = view.gameObject();
  // The marks are measured from the hand's own size, so they follow the cards when the layout
  // changes.
  const Engine::Vector2 size = Engine::RectTransform::On(*hand).sizeDelta;
  // Hand 0 is the main hand and gets the larger mark and lettering.
  const bool main = view.GetHandIndex() == 0;
  const float markWidth = main ? 64 : 52, markHeight = main ? 30 : 24;
  // The mark's centre lies half the hand, a gap of 6 and half the mark to the right. For a main
  // hand 400 wide that is 200 + 6 + 32 = 238, so the mark's left edge stands at 206, just clear of
  // the hand.
  Engine::Image* mark = NoHit(Engine::UI::NewImage(hand, "WheelSpin", "ui_pill",
                                                   At(size.x / 2 + 6 + markWidth / 2, -size.y * 0.3f, markWidth, markHeight),
                                                   kMultiplier));
  NoHit(Engine::UI::NewText(mark->gameObject(), "Text", "WHEEL", Engine::UI::Fill(), Bold(main ? 14 : 11, kGold)));
  mark->gameObject()->SetActive(false);
  view.WheelSpinImage = mark;

  GameObject* holder = Engine::UI::NewRect(hand, "WheelWin", Engine::UI::Fill())->gameObject();
  // The component goes on the holder, which stays active, and not on the picture, which is
  // switched off below. It can therefore still be reached while nothing is shown.
  auto* indicator = holder->AddComponent<VornicWheelWheelWinIndicator>();
  GameObject* picture = Engine::UI::NewRect(holder, "Picture", At(0, 0, size.x * 0.5f, size.y * 0.42f))->gameObject();
  indicator->Indicator = picture;
  int k = 0;
  // One image per segment is pushed in face order, so an index into AwardIamges is a segment
  // index. An award that appears twice on the wheel gets two images, which keeps the positions in
  // step.
  for (int32_t award : Dealer::AwardOrder) {
    Engine::Image* image = NoHit(Engine::UI::NewImage(picture, "Award" + std::to_string(k++), "ui_button_gold", Engine::UI::Fill()));
    Engine::Text* text = NoHit(Engine::UI::NewText(image->gameObject(), "Text", AwardLabel(award), Engine::UI::Fill(6, 2, 6, 2),
                                                   Bold(main ? 44 : 30, AwardColour(award))));
    // Best fit is capped at the size the text was given, so a long award may shrink to fit its
    // picture but a short one does not grow.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = text->fontSize;
    // Each award starts hidden, and so does the picture around them: a won segment shows only when
    // both the picture and that segment's image are active.
    image->gameObject()->SetActive(false);
    indicator->AwardIamges.emplace_back(image);
  }
  picture->SetActive(false);
  view.WheelWinIndicator = indicator;
}

// ---- the prompt and the pick board -----------------------------------------------------------------------------

// Where GAME OVER stands once a round is over (no spin waits then), clear of the hands and the frame's column.
void BuildPressToSpin(const Table::TableParts& parts, VornicWheelPlayScreen& screen, int siblingIndex) {
  Engine::Image* prompt = NoHit(Engine::UI::NewImage(parts.canvas, "PressToSpin", "ui_pill", Engine::UI::Fill()));
  // The place is copied from the game-over text, so moving that text in the layout moves the
  // prompt with it. Without the text the prompt keeps the fill layout it was created with.
  if (Engine::Text* gameOver = screen.textGameOver.Get()) {
    const Engine::RectTransform& place = Engine::RectTransform::On(*gameOver->gameObject());
    Engine::RectTransform& rect = Engine::RectTransform::On(*prompt->gameObject());
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.sizeDelta = {kPromptWidth, kPromptHeight};
    // The position is copied along with the anchors and the pivot because it is measured from
    // them; the same numbers under other anchors would mean another place.
    rect.SetAnchoredPosition(place.anchoredPosition());
  }
  NoHit(Engine::UI::NewText(prompt->gameObject(), "Text", "TOUCH THE SCREEN\nTO SPIN THE WHEEL", Engine::UI::Fill(10, 4, 10, 4),
                            Bold(22, Color::FromBytes(110, 20, 140))));
  prompt->gameObject()->SetSiblingIndex(siblingIndex);
  // The pulse scales the object that carries the animator, so the prompt's text, being its child,
  // grows and shrinks with it.
  auto* animator = prompt->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = PulseController();
  // The screen needs both references: ActivatePressToSpin switches the pictures in this list and
  // sets "Animating" on the animator below.
  screen.pressToSpinSprites.emplace_back(prompt);
  screen.PressToSpinAnimation = animator;
  // Hidden from the start, until the screen's ActivatePressToSpin turns it on.
  prompt->gameObject()->SetActive(false);
}

void BuildSegmentButtons(const Table::TableParts& parts) {
  auto* pick = parts.game->GetComponent<VornicWheelPickScreen>();
  // Each step may come up empty: no pick screen of this kind, no panel, or no forcing band on it.
  // In all three cases the table simply gets no segment buttons.
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  NoHit(Engine::UI::NewText(band, "WheelCaption", "WHEEL", At(Anchor::Left, 0, 0, 90, 50), Bold(22, kGold)));
  // The buttons step by 68 + 4 = 72 from an offset of 96, which leaves room for the caption, 90
  // wide. They stand at 96, 168, 240 and so on, and the eleventh at 96 + 10 x 72 = 816.
  constexpr float kButton = 68, kGap = 4;
  for (int k = 0; k < Dealer::kSegments; ++k) {
    const int32_t award = Dealer::AwardOrder[static_cast<size_t>(k)];
    Engine::Button* button = Engine::UI::NewButton(band, "Segment" + std::to_string(k), "ui_button_blue", AwardLabel(award),
                                                   At(Anchor::Left, 96 + k * (kButton + kGap), 0, kButton, 50), {}, Bold(17));
    // Lets a label wider than its small button run over the edge instead of breaking into two
    // lines.
    if (Engine::Text* label = Engine::UI::LabelOf(*button)) label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    // The position in this list is the segment number that VornicWheelPickScreen::Start binds to
    // the button's click, so the buttons must be added in face order and before Start runs.
    pick->WheelButtons.emplace_back(button);
  }
}

void TakeColumnHeadings(VornicWheelSeePays& seePays) {
  // Without this panel the list of headings stays empty. The headings are found by name, "Coin0"
  // upwards, and taken in column order.
  GameObject* panel = seePays.gameObject()->Find("Window/Panel");
  if (panel == nullptr) return;
  for (int c = 0; c < VornicWheelSeePays::kShownCoins; ++c) {
    if (GameObject* heading = panel->Find("Coin" + std::to_string(c))) seePays.columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
}

// Joins the wheel's own parts to a table that is already built: the controller, the pays window,
// the hands, the prompt, the wheel and the pick board. The casts below depend on the kinds set in
// VornicWheelTableDesign; where a part is of another type, its step is skipped.
void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  // The controller, its graphics up to the wheel's 20x, and the pays window's next-hand section.
  GameObject* feature = Engine::UI::NewRect(canvas, "VornicWheel", Engine::UI::Fill())->gameObject();
  auto* listener = feature->AddComponent<VornicWheelEventListener>();
  // The state controller has to be on the game object by now. It and the listener are given each
  // other before the listener is dressed.
  auto* controller = parts.game->GetComponent<Vornic::VornicGameStateController>();
  listener->GSController = controller;
  controller->Listener = listener;
  // The card height comes from the same function and hand count as the layout, so the multiplier
  // graphics match the cards. The last argument raises their range to what the wheel can award.
  Vornic::DressListener(*listener, parts, CardHeight(kVornicWheelHands), VornicWheelEventListener::kHighestWheelMultiplier);
  if (auto* seePays = dynamic_cast<VornicWheelSeePays*>(parts.seePays)) {
    // The window reads from the same listener the state controller has.
    seePays->listener = listener;
    Vornic::AddNextHandSection(*seePays, "NEXT HAND", kNextHandSection);
    TakeColumnHeadings(*seePays);
  }
  // Each hand's SPIN badge, pulsing by its own animator, and the bar's SPIN.
  Fendrix::AddSpinParts(parts, [](GameObject& badge) -> Fendrix::FendrixFlashButton* {
    badge.AddComponent<Engine::Animator>()->controller = PulseController();
    return badge.AddComponent<VornicWheelSpinFlasher>();
  });
  // An empty slot, or a hand whose view is of another kind, is passed over and the rest are still
  // dressed.
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    auto* view = hand ? dynamic_cast<VornicWheelHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    BuildHandMarks(*view);
    // "1000 x 3 = 3000" takes the banner's right 60 per cent, on one line; it and the longest names shrink to
    // the banner rather than break off.
    for (Engine::Text* label : {view->winIndicatorLabel.Get(), view->handIndicatorLabel.Get()}) {
      if (label == nullptr) continue;
      // The present font size becomes the upper limit, so best fit can only shrink the text.
      label->resizeTextMaxSize = label->fontSize;
      label->resizeTextForBestFit = true;
    }
    Engine::Text* win = view->winIndicatorLabel.Get();
    Engine::Button* banner = view->handIndicatorObject.Get();
    if (win != nullptr && banner != nullptr) {
      auto& rect = Engine::RectTransform::On(*win->gameObject());
      // Only the left edge moves; the lower offset is read back and kept. On a banner 300 wide the
      // text starts at 300 x 0.4 = 120 and has the remaining 180 for itself.
      rect.SetOffsetMin({Engine::RectTransform::On(*banner->gameObject()).sizeDelta.x * kWinLabelStart, rect.offsetMin().y});
      win->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    }
  }
  GameObject* hands = canvas->Find("Hands");
  // Sibling order decides what covers what. If "Hands" is at 4, the prompt goes to 5, the wheel's
  // marker to 6 and the wheel to 7, so the wheel passes over both the prompt and the hands. The
  // prompt has to be inserted first for these numbers to hold.
  const int afterHands = hands != nullptr ? hands->GetSiblingIndex() + 1 : 0;
  if (auto* screen = dynamic_cast<VornicWheelPlayScreen*>(parts.screen)) BuildPressToSpin(parts, *screen, afterHands);
  // This is where the dealer gets its wheel; it was created without one in the design's dealer
  // kind.
  if (auto* dealer = dynamic_cast<Dealer*>(parts.dealer)) dealer->Wheel = BuildWheel(canvas, afterHands + 1);
  BuildSegmentButtons(parts);
}

// The amounts in this text are typed in, not read from the dealer's awards or the coin constants,
// so a change to those has to be made here as well.
std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"THE MULTIPLIER WHEEL",
           "Bet 10 a hand (5 and the 5 bonus coins). Every winning hand then earns a multiplier for the same hand in "
           "the next game, and a FULL HOUSE spins the wheel instead (a STRAIGHT FLUSH in deuces games).\n\nTouch the "
           "screen to spin: 250 to 2000 credits, times the hand's multiplier, or a 14X to 20X multiplier for that "
           "hand's next game."}};
}

}  // namespace

// ---- the design ------------------------------------------------------------------------------------------------

Table::TableDesign VornicWheelTableDesign() {
  // Begins with the next-hand game's design and replaces only what differs, so a setting not
  // touched below keeps that game's value, and a change to that design reaches this table too.
  Table::TableDesign design = Vornic::VornicTableDesign(kVornicWheelHands, GameType::Jacks);
  design.game = Common::Core::Game::VornicWheel;
  design.title = "VORNIC WHEEL";
  // The hand count here has to be the one the base design was made with, since the wheel's weights
  // are kept per hand count.
  design.paytables = VornicWheelPaytables(GameType::Jacks, kVornicWheelHands);
  design.felt = kFelt;
  design.place = Place;
  // The pays window is widened by the same constant that Finish hands to AddNextHandSection, so
  // the section and the room for it change together.
  design.seePaysExtraWidth = kNextHandSection.Total();
  design.chooserTabs = {};  // one table: three hands of Jacks or Better
  design.featureHelpPages = FeaturePages();
  Table::TableKinds& kinds = design.kinds;
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ComplexBetHandBettingSystem>();
    // On top of the 5 coins of the hand this makes a full bet of 10, the stake that IsBonusBet
    // looks for when a row reserves its flat amount.
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    bets->bPermitPerHandMultipliers = true;  // each hand's pay is multiplied by its multiplier
    bets->IgnoreBonusInPayTables = true;     // the bonus coins buy multipliers and the wheel, not higher pays
    return bets;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<Dealer>();
    dealer->WaitSound = Engine::AudioClip::Named("wheel_wait");
    dealer->CustomBetPreview = true;
    return dealer;
  };
  // These types belong together: Finish casts the hand view, the screen and the pays window to the
  // wheel game's classes, and BuildSegmentButtons looks for its pick screen. Putting another class
  // here would leave that part without its wheel features.
  kinds.dealingView = Table::Adds<VornicWheelDealSystemInterface>();
  kinds.hand = Table::Adds<VornicWheelHand>();
  kinds.handView = Table::Adds<VornicWheelHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<VornicWheelPlayScreen>();
  kinds.pickScreen = Table::Adds<VornicWheelPickScreen>();
  kinds.paytable = Table::Adds<VornicWheelPaytable>();
  kinds.seePays = Table::Adds<VornicWheelSeePays>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = Fendrix::AddFendrixAudio<VornicWheelAudioManager>(game);
    // The clips are stored by position: "vornic_win_1" to "vornic_win_9" take places 0 to 8, and
    // the losing clip added after the loop takes place 9. Changing kResultClips moves the losing
    // clip as well.
    for (int i = 0; i < kResultClips; ++i) audio->evalWinSounds.push_back(Engine::AudioClip::Named("vornic_win_" + std::to_string(i + 1)));
    audio->evalWinSounds.push_back(Engine::AudioClip::Named("vornic_lose"));
    return audio;
  };
  // Finish is only stored here; it needs the built parts as its argument, so it cannot run while
  // the design is being put together.
  design.finish = Finish;
  return design;
}

// The design is made anew for each build of the scene, so no state is carried from one table to
// the next through it.
void BuildVornicWheelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, VornicWheelTableDesign()); }

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() { Engine::Addressables::RegisterScene(kVornicWheelRoot, BuildVornicWheelRoot); }

}  // namespace Poker::VornicWheel
