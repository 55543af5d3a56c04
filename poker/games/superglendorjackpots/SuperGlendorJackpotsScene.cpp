// Super Glendor Jackpots' table: the bonus-coin table (its design and its bet nag and hand guides) with the jackpot
// classes in its kinds, and, added in finish: the jackpot amount under the pays, each hand's bonus indicator over
// its result banner, its win segment left of its bet chip, its wheel (60 segments, sliding up over the copies from
// below the table, the SPIN button on its hub) and the two forcing buttons on the pick board.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/round/GameStateController.h"
#include "poker/games/superglendor/BonusCoinKinds.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendorjackpots/SuperGlendorForceJackpot.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBettingSystem.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotHand.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotHandGuideBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotPlayScreen.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSeePays.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWinSegment.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsDealingSystem.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsScenes.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/wheels/WheelFace.h"
#include "shell/menu/GameVariants.h"

namespace Poker::SuperGlendorJackpots {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using F = GameFamily;
using T = GameType;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(90, 30, 120);
constexpr Color kBonusRed = Color::FromBytes(200, 30, 40);
// Slightly see-through (alpha 230 of 255), which suits the jackpot panel. The wheel's back and its
// title plate ask for WithAlpha(1) instead, so the cards and the wheels beneath do not show
// through.
constexpr Color kNight = Color::FromBytes(20, 10, 30, 230);
// The colours of the wheel's segments, in WheelColor order.
constexpr std::array<Color, 7> kSliceColors = {Color::FromBytes(40, 90, 200),  Color::FromBytes(200, 30, 40),
                                               Color::FromBytes(80, 180, 230), Color::FromBytes(240, 130, 30),
                                               Color::FromBytes(40, 160, 70),  Color::FromBytes(240, 210, 40),
                                               Color::FromBytes(212, 175, 55)};
// The wheel: 60 segments of 6 degrees. Segment 0 is the jackpot; every other value stands on segments 1 to 29 (the
// half the search looks at first) and again on 30 to 59.
constexpr int kSegments = 60;
// Index 0 is the jackpot and is read once; indexes 1 to 29 are read twice, through SegmentValue. A
// value written once here therefore stands on two segments: 4000 at index 10 is on segments 10 and
// 50. A new value also needs a case in ColorOf, and the help page quotes the top value in words.
constexpr std::array<int, 30> kHalfWheel = {20000, 125, 250, 300, 400, 500, 600, 800, 1000, 2000, 4000, 125, 250, 300, 125,
                                            250,   400, 125, 500, 250, 300, 125, 600, 250, 800,  125,  400,  300, 250, 125};
constexpr float kWheelDiameter = 460;
// The Y values are centres. Hidden, the wheel's top edge is at -760 + 230 = -530, well below the
// bottom edge of a 720-high canvas (-360), and the arrow's tip is still out of sight at -494.
// Revealed, the arrow's top reaches 80 + 244 + 22 = 346, just inside the upper edge at 360. A
// larger diameter needs both checked again.
constexpr float kWheelX = 227, kWheelRevealedY = 80, kWheelHiddenY = -760;
constexpr float kArrowY = kWheelDiameter / 2 + 14;
// The win segment left of each copy's bet chip and right of hand 0's cards (the frame's column lies left of
// hand 0); the jackpot amount right of the copies, under the hand guides.
constexpr float kSegmentWidth = 84, kSegmentHeight = 40, kSegmentGap = 26;
// Centre of hand 0's segment: with a width of 84 it covers 551 to 635, just inside the right edge
// (640) of a 1280-wide canvas.
constexpr float kMainSegmentX = 593;
// The jackpot panel under the guides, low enough that a thirteen-row table's guides keep two lines of name.
constexpr float kJackpotX = 557, kJackpotY = 9, kJackpotWidth = 150, kJackpotHeight = 56;
constexpr float kJackpotClearance = 6;  // between the guides' last row and the jackpot panel under them

// One game type with its paytables, the default first, since Finish sets up the hand guides from
// the first one. The array has exactly three places, so a type with fewer paytables repeats one
// and FamiliesOf drops the repeat.
struct Offered {
  T type;
  std::array<F, 3> families;
};
// Each type the chooser lists needs a row here, or its table would quietly play the Jacks
// paytables. The Jacks row itself must stay, because FamiliesOf falls back on it.
constexpr Offered kOffered[] = {
    {T::Jacks, {F::F0SF2, F::F0SF3, F::F0SF4}},
    {T::Bonus, {F::F1SF1, F::F1SF2, F::F1SF2}},
    {T::DoubleBonus, {F::F3SF2, F::F3SF3, F::F3SF4}},
    {T::DoubleDoubleBonus, {F::F4SF2, F::F4SF3, F::F4SF4}},
    {T::TripleDoubleBonus, {F::F7SF1, F::F7SF2, F::F7SF3}},
    {T::Deuces, {F::F9SF3, F::F9SF5, F::F9SF6}},
};

// The figures are plain text and do not follow the constants: 18 is three hands at 5 + 1, and
// 20,000 is the first value of kHalfWheel. Change them together.
constexpr const char* kWheelPage =
    "Bet 5 on every hand and add the bonus coin (18 in all): every four of a kind a hand draws to earns a spin of "
    "that hand's wheel (in the deuces games four deuces and a wild royal). Press SPIN on each wheel; its value is "
    "added to the round's win. The top of the wheel is the 20,000 credit jackpot.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::AudioClip Clip(const std::string& name) { return Engine::AudioClip::Named(name); }

// Gives the type's paytables in table order without repeats: Bonus yields two, F1SF1 and F1SF2,
// the other types three. The result is never empty, which lets Finish call front() on it
// unchecked.
std::vector<F> FamiliesOf(T type) {
  for (const Offered& offered : kOffered) {
    if (offered.type != type) continue;
    std::vector<F> families;
    for (F family : offered.families)
      if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
    return families;
  }
  // An unlisted type plays as Jacks. The recursion ends after one step only because kOffered has a
  // Jacks row.
  return FamiliesOf(T::Jacks);
}

// Colours are shared, so a colour does not tell the value: 4000 and 500 are both red, 2000 and 300
// orange, 1000 and 400 green, 600 and 250 light blue. Only gold (20000), yellow (800) and blue
// (125) stand for one value. A value without a case turns blue, like 125.
WheelColor ColorOf(int value) {
  switch (value) {
    case 20000: return WheelColor::Gold;
    case 4000: return WheelColor::Red;
    case 2000: return WheelColor::Orange;
    case 1000: return WheelColor::Green;
    case 800: return WheelColor::Yellow;
    case 600: return WheelColor::LBlue;
    case 500: return WheelColor::Red;
    case 400: return WheelColor::Green;
    case 300: return WheelColor::Orange;
    case 250: return WheelColor::LBlue;
    default: return WheelColor::Blue;
  }
}

// Takes k from 0 to 59 and mirrors the half wheel: 31 reads index 29, 50 reads index 10 (4000) and
// 59 reads index 1 (125). Segment 30 is its own case, since 60 - 30 = 30 is one past the end of
// the 30 entries. The jackpot thus has a 125 on either side, and segments 29, 30 and 31 are all
// 125.
int SegmentValue(int k) { return k < 30 ? kHalfWheel[static_cast<size_t>(k)] : k == 30 ? 125 : kHalfWheel[static_cast<size_t>(60 - k)]; }

// Fills in the clips and gives the manager its sources. It is called through kinds.audio, which
// needs this function rather than a plain Adds because the component is of no use without its
// clips.
SuperGlendorJackpotAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<SuperGlendorJackpotAudioManager>();
  // The clip names count from 0, so the sound set must hold jackpots_category_0 up to
  // kCategoryClips - 1, in the order of the categorySounds array.
  for (int i = 0; i < SuperGlendorJackpotAudioManager::kCategoryClips; ++i)
    audio->categorySounds[static_cast<size_t>(i)] = Clip("jackpots_category_" + std::to_string(i));
  audio->loserSound = Clip("miss");
  audio->last4KSound = Clip("jackpots_last_four");
  audio->allHeldDealtWin = Clip("superglendor_all_held_win");
  audio->wheelSpin = Clip("jackpots_wheel_spin");
  audio->wheelStop = Clip("jackpots_wheel_stop");
  audio->wheelStopTopAward = Clip("jackpots_wheel_stop_jackpot");
  audio->wheelPendingIntro = Clip("jackpots_wheel_pending_intro");
  audio->wheelPendingLoop = Clip("jackpots_wheel_pending_loop");
  audio->valueFlies = Clip("jackpots_value_flies");
  audio->bonusWheelAnnouncement = Clip("jackpots_bonus_wheel");
  audio->fastDealClip = Clip("jackpots_fast_deal");
  // Each source sits on a child object of its own, so one sound can be stopped without cutting off
  // the others, as the fast-draw sound must be when the last card falls.
  audio->winSource = game.CreateChild("WinSource")->AddComponent<Engine::AudioSource>();
  audio->allHeldSource = game.CreateChild("AllHeldSource")->AddComponent<Engine::AudioSource>();
  audio->wheelSpinSource = game.CreateChild("WheelSpinSource")->AddComponent<Engine::AudioSource>();
  audio->fastDealSource = game.CreateChild("FastDealSource")->AddComponent<Engine::AudioSource>();
  return audio;
}

// ---- the hands' own parts ---------------------------------------------------------------------------------------

// The bonus indicator: a red banner over the result banner, its name and win in the same places.
void AddBonusIndicator(SuperGlendorJackpotSplitHandInterface& view, GameObject& banner) {
  // The indicator becomes a sibling of the banner, so the banner's position and size can be copied
  // without converting them. Being added later, it also draws over the banner.
  const auto& bannerRect = Engine::RectTransform::On(banner);
  Engine::Image* bonus = Engine::UI::NewImage(banner.parent(), "BonusBanner", "ui_pill",
                                              At(bannerRect.anchoredPosition().x, bannerRect.anchoredPosition().y,
                                                 bannerRect.sizeDelta.x, bannerRect.sizeDelta.y),
                                              kBonusRed);
  bonus->raycastTarget = false;
  // The type is 55% of the banner's height, rounded down, and never under 12: a 40-pixel banner
  // gives 22.
  const int size = std::max(12, static_cast<int>(bannerRect.sizeDelta.y * 0.55f));
  const float w = bannerRect.sizeDelta.x;
  // The name may use the left 55% of the banner and the win the right 55%, less 12 at the outer
  // edges. At a width of 200 that is 12 to 110 and 90 to 188: the two boxes share the middle
  // tenth, and their opposite alignments keep ordinary texts apart.
  view.bonusHandLabel = Engine::UI::NewText(bonus->gameObject(), "Name", "", Engine::UI::Fill(12, 0, w * 0.45f, 0),
                                            {.size = size, .color = kGold, .align = Engine::TextAnchor::MiddleLeft,
                                             .style = Engine::FontStyle::Bold, .shadow = true});
  view.bonusWinLabel = Engine::UI::NewText(bonus->gameObject(), "Win", "", Engine::UI::Fill(w * 0.45f, 0, 12, 0),
                                           {.size = size, .align = Engine::TextAnchor::MiddleRight,
                                            .style = Engine::FontStyle::Bold, .shadow = true});
  view.bonusHandLabel->raycastTarget = view.bonusWinLabel->raycastTarget = false;
  // Starts hidden, so a new table shows the plain result banner; the view keeps the object to
  // switch it on.
  bonus->gameObject()->SetActive(false);
  view.bonusHandIndicator = bonus->gameObject();
}

// The win segment, left of the hand's bet chip; answers its centre in canvas pixels.
Engine::Vector2 AddWinSegment(SuperGlendorJackpotSplitHandInterface& view, GameObject& hand, GameObject& canvas) {
  // A hand without a chip is tolerated: the segment is then measured from the hand's centre with a
  // chip width of 0.
  GameObject* chip = hand.Find("BetChip");
  const Engine::Vector3 chipAt = chip != nullptr ? chip->position() : hand.position();
  const float chipWidth = chip != nullptr ? Engine::RectTransform::On(*chip).sizeDelta.x : 0;
  Engine::Button* segment = Engine::UI::NewButton(&canvas, "WinSegment" + std::to_string(view.GetHandIndex()), "ui_pill", "",
                                                  At(0, 0, kSegmentWidth, kSegmentHeight));
  // Set by world position because the chip belongs to the hand while the segment belongs to the
  // canvas, so their local positions do not compare. For a chip 60 wide the segment's centre lies
  // 30 + 26 + 42 = 98 left of the chip's centre.
  segment->gameObject()->SetPosition({chipAt.x - chipWidth / 2 - kSegmentGap - kSegmentWidth / 2, chipAt.y, 0});
  // Only x is replaced for hand 0; the height still follows its chip.
  if (view.GetHandIndex() == 0) {
    Engine::Vector3 local = segment->gameObject()->transform.localPosition;
    local.x = kMainSegmentX;
    segment->gameObject()->transform.localPosition = local;
  }
  auto* slices = segment->gameObject()->AddComponent<SuperGlendorJackpotWinSegment>();
  // All seven slices use the same sprite, so the tints alone tell them apart. sliceTints is filled
  // in the order of kSliceColors, which has to stay the order of WheelColor.
  const Engine::Sprite pill = Engine::Sprite::Named("ui_pill");
  slices->blueSlice = slices->redSlice = slices->lBlueSlice = slices->orangeSlice = slices->greenSlice = slices->yellowSlice =
      slices->goldSlice = pill;
  for (size_t i = 0; i < kSliceColors.size(); ++i) slices->sliceTints[i] = kSliceColors[i];
  // Fully transparent at first: the button exists and has its place, but nothing shows before a
  // win is put on it.
  segment->image()->color = Color(1, 1, 1, 0);
  view.winDisplaySegment = segment->image();
  // Read only now, after the move for hand 0, because the wheel receives this point as its
  // settling place.
  const Engine::Vector3 local = segment->gameObject()->transform.localPosition;
  return {local.x, local.y};
}

// Builds one hand's wheel in its hidden place and links it with the hand's view. Draw order
// follows creation order: back, face, arrow, sparkle, SPIN button, title. The settle point is in
// canvas coordinates, which fit here because the Wheels layer fills the canvas and shares its
// centre.
SuperGlendorJackpotWheel* AddWheel(GameObject& wheels, SuperGlendorJackpotSplitHandInterface& view, Engine::Vector2 settle) {
  const int hand = view.GetHandIndex();
  GameObject* root = Engine::UI::NewRect(&wheels, "Wheel" + std::to_string(hand), At(kWheelX, kWheelHiddenY, kWheelDiameter, kWheelDiameter))->gameObject();
  auto* wheel = root->AddComponent<SuperGlendorJackpotWheel>();
  Engine::Image* back = Engine::UI::NewImage(root, "Back", "ui_circle", At(0, 0, kWheelDiameter + 24, kWheelDiameter + 24), kNight.WithAlpha(1));
  back->raycastTarget = true;  // the wheel takes the taps over the cards under it
  std::vector<Wheels::WheelSegment> faces;
  for (int k = 0; k < kSegments; ++k) {
    const int value = SegmentValue(k);
    // Thousands are shortened by whole division: 20000 reads 20K and 1000 reads 1K, while 800
    // stays as it is. A value such as 1500 would read 1K, so values from 1000 up have to be whole
    // thousands. The jackpot's label is black to stand out on gold.
    faces.push_back({value >= 1000 ? std::to_string(value / 1000) + "K" : std::to_string(value),
                     kSliceColors[static_cast<size_t>(ColorOf(value))], value == 20000 ? Color(0, 0, 0, 1) : Color::white()});
  }
  GameObject* face = Wheels::BuildWheelFace(root, "Face", faces,
                                            {.sprite = "jackpots_wheel_face", .diameter = kWheelDiameter, .labelSize = 12,
                                             .labelRadius = 0.8f, .radialLabels = true});
  wheel->face = face;
  // A second pass, since the labels exist only once the face is built; they are found by the names
  // Segment0 to Segment59. Value and colour come from the same two functions as the printed face,
  // so what the player reads is what the segment holds.
  for (int k = 0; k < kSegments; ++k) {
    GameObject* label = face->Find("Segment" + std::to_string(k));
    // A missing label is skipped, and from there on the index in wheelSegments no longer equals k.
    if (label == nullptr) continue;
    auto* segment = label->AddComponent<SuperGlendorJackpotWheelSegment>();
    segment->winValue = SegmentValue(k);
    segment->isJackpot = k == 0;
    segment->wheelColor = ColorOf(segment->winValue);
    segment->valueImage = label;
    wheel->wheelSegments.emplace_back(segment);
  }
  // The arrow hangs on the root and not on the face, so turning the face leaves it pointing at the
  // top. The SPIN button is placed on the root for the same reason.
  Engine::Image* arrow = Engine::UI::NewImage(root, "Arrow", "ui_arrow_down", At(0, kArrowY, 44, 44), kGold);
  arrow->raycastTarget = false;
  wheel->arrow = arrow->gameObject();
  // The same height at which the root was created above, so the wheel starts where its hidden
  // state expects it.
  wheel->hiddenY = kWheelHiddenY;
  wheel->revealedY = kWheelRevealedY;
  // Both heights are equal because the arrow is a child of the root: it travels with the wheel and
  // needs no slide of its own.
  wheel->arrowHiddenY = wheel->arrowRevealedY = kArrowY;
  wheel->localHandRightPosCredits = settle;
  // Starts both inactive and fully transparent, so activating it alone shows nothing until its
  // alpha is raised.
  Engine::Image* sparkle = Engine::UI::NewImage(root, "Sparkle", "ui_glow", At(0, 0, 90, 90), kGold.WithAlpha(0));
  sparkle->raycastTarget = false;
  sparkle->gameObject()->SetActive(false);
  wheel->sparkle = sparkle->gameObject();
  Engine::Button* spin = Engine::UI::NewButton(root, "Spin", "ui_button_green", "SPIN", At(0, 0, 110, 110), {}, Bold(26));
  view.spinButton = spin;
  // The wheels of a round stand one over the other: each title has a plate of its own, so only the top one reads.
  Engine::Image* plate = Engine::UI::NewImage(root, "TitlePlate", "ui_pill", At(0, -kWheelDiameter / 2 - 8, 220, 34), kNight.WithAlpha(1));
  plate->raycastTarget = false;
  // Hands count from 0 in the code and from 1 for the player: hand 0 has the HAND 1 WHEEL.
  Engine::Text* title = Engine::UI::NewText(plate->gameObject(), "Title", "HAND " + std::to_string(hand + 1) + " WHEEL",
                                            Engine::UI::Fill(), Bold(20, kGold));
  title->raycastTarget = false;
  // The link runs both ways: the view reaches its wheel, and the wheel reports to its own hand's
  // view.
  view.wheel = wheel;
  wheel->handInterface = &view;
  return wheel;
}

void AddForcingButtons(const Table::TableParts& parts) {
  GameObject* band = parts.canvas->Find(std::string(PickBoardBuilder::kName) + "/" + PickBoardBuilder::kForcing);
  // A table whose pick board has no forcing band simply goes without the two buttons.
  if (band == nullptr) return;
  Engine::Button* four = Engine::UI::NewButton(band, "Force4K", "ui_button_gray", "FOUR OF A KIND", At(-170, 0, 300, 56), {}, Bold(20));
  four->gameObject()->AddComponent<SuperGlendorJackpotForce4K>();
  // Centred at 170 with a width of 320 it covers 10 to 330; the other button ends at -20, which
  // leaves 30 between them.
  Engine::Button* jackpot = Engine::UI::NewButton(band, "ForceJackpot", "ui_button_red", "4 OF A KIND + JACKPOT", At(170, 0, 320, 56), {}, Bold(20));
  jackpot->gameObject()->AddComponent<SuperGlendorForceJackpot>();
}

void AddJackpotAmount(const Table::TableParts& parts) {
  Engine::Image* panel = Engine::UI::NewImage(parts.canvas, "Jackpot", "ui_round", At(kJackpotX, kJackpotY, kJackpotWidth, kJackpotHeight), kNight);
  panel->raycastTarget = false;
  Engine::UI::NewText(panel->gameObject(), "Caption", "WHEEL JACKPOT", At(0, 14, kJackpotWidth, 22), Bold(15, kGold))
      ->raycastTarget = false;
  Engine::Text* amount = Engine::UI::NewText(panel->gameObject(), "Amount", "", At(0, -9, kJackpotWidth, 34), Bold(26));
  amount->raycastTarget = false;
  // The amount is created empty and is filled through the screen. A screen of another class is not
  // linked, and the panel then keeps its caption with no figure.
  if (auto* screen = dynamic_cast<SuperGlendorJackpotPlayScreen*>(parts.screen)) screen->jackpotWinText = amount;
}

// Runs once the table stands, as it needs the hands, their views and their banners. It takes the
// place of the finish step in the design it starts from, so the bet nag and the hand guides are
// added here explicitly.
void Finish(const Table::TableParts& parts, T type) {
  SuperGlendor::AddBetNag(parts);
  AddJackpotAmount(parts);
  // One layer for all the wheels, so they can be restacked among themselves below without
  // disturbing the rest of the canvas. The win segments join the canvas later and therefore draw
  // over it.
  GameObject* wheels = Engine::UI::NewRect(parts.canvas, "Wheels", Engine::UI::Fill())->gameObject();
  for (int i = 0; i < parts.dealer->HandCount(); ++i) {
    Hand* hand = parts.dealer->GetHand(i);
    auto* view = hand != nullptr ? dynamic_cast<SuperGlendorJackpotSplitHandInterface*>(hand->GetInterface()) : nullptr;
    GameObject* banner = hand != nullptr ? hand->gameObject()->Find("Banner") : nullptr;
    // All or nothing: a hand without the jackpot view or without a banner gets no indicator,
    // segment or wheel, and the other hands are still fitted out.
    if (view == nullptr || banner == nullptr) continue;
    AddBonusIndicator(*view, *banner);
    // The segment comes before the wheel because its final centre is the wheel's settle point.
    const Engine::Vector2 settle = AddWinSegment(*view, *hand->gameObject(), *parts.canvas);
    AddWheel(*wheels, *view, settle);
  }
  // The last hand's wheel is the first to spin: the wheels stack with hand 0's on top.
  for (int i = parts.dealer->HandCount() - 1; i >= 0; --i) {
    // Each call moves a wheel to the end of the layer, where it is drawn last. With three hands
    // the order of calls is 2, 1, 0, which leaves wheel 0 on top. A hand skipped above has no
    // wheel to find.
    if (GameObject* w = wheels->Find("Wheel" + std::to_string(i))) w->SetAsLastSibling();
  }
  // The guides are set up from the type's first paytable. The last argument is the lowest height
  // they may reach: 9 + 28 + 6 = 43, just above the jackpot panel.
  SuperGlendor::AddHandGuides(parts, FamiliesOf(type).front(),
                              [](GameObject& row, GameObject* bonusCell, Engine::Text* bonusPay) -> HandGuideBehaviour* {
                                auto* guide = row.AddComponent<SuperGlendorJackpotHandGuideBehaviour>();
                                guide->equalBGBonus = bonusCell;
                                guide->equalLabelBonus = bonusPay;
                                return guide;
                              },
                              kJackpotY + kJackpotHeight / 2 + kJackpotClearance);
  AddForcingButtons(parts);
}

// The shared bonus-coin kinds go in first and the jackpot classes after them, so a jackpot class
// wins wherever both set the same field.
void UseJackpotKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  SuperGlendor::UseBonusCoinKinds<GameStateController, SuperGlendorJackpotBettingSystem, SuperGlendorJackpotBonusManager>(
      kinds, SuperGlendor::kBonusCoin);
  kinds.dealer = Table::Adds<SuperGlendorJackpotsDealingSystem>();
  kinds.hand = Table::Adds<SuperGlendorJackpotHand>();
  kinds.handView = Table::Adds<SuperGlendorJackpotSplitHandInterface>();
  kinds.screen = Table::Adds<SuperGlendorJackpotPlayScreen>();
  kinds.seePays = Table::Adds<SuperGlendorJackpotSeePays>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

// One tab set for three hands and six game types. The menu, the table design and the lookup by
// scene name all use this list, so a type added here becomes playable and needs its row in
// kOffered.
Common::Core::UI::GameMenuDesign SuperGlendorJackpotsChooser() {
  return {.game = Common::Core::Game::SuperGlendorJackpots,
          .tabs = Common::Core::UI::GameVariants::Tabs(
              {kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces})};
}

// Starts from the bonus-coin design and replaces what differs; a field not named here keeps the
// value from that design.
Table::TableDesign SuperGlendorJackpotsTableDesign(T type) {
  Table::TableDesign design = SuperGlendor::SuperGlendorTableDesign(type);
  design.game = Common::Core::Game::SuperGlendorJackpots;
  design.title = "SUPER GLENDOR JACKPOTS";
  design.paytables = FamiliesOf(type);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = SuperGlendorJackpotsChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.seePaysExtraColumn = nullptr;
  design.featureHelpPages = {{"THE JACKPOT WHEELS", kWheelPage}};
  // Cleared before the next call, so a class chosen by the bonus-coin design cannot linger in a
  // field the jackpot kinds leave unset. Swapping the two lines would wipe out the jackpot
  // classes.
  design.kinds = {};
  UseJackpotKinds(design);
  // The type is captured by value because the callback runs after this function has returned.
  design.finish = [type](const Table::TableParts& parts) { Finish(parts, type); };
  return design;
}

void BuildSuperGlendorJackpotsRoot(Engine::Scene& scene) {
  // The scene's name picks the game type; a name that matches no variant, such as a plain root
  // scene, gets the Jacks table.
  const auto variant = Common::Core::UI::GameVariants::OfScene(SuperGlendorJackpotsChooser(), scene.name());
  Table::BuildPokerTable(scene, SuperGlendorJackpotsTableDesign(variant ? variant->family : T::Jacks));
}

// Hands over the builder and not a built scene, so this has to run before the root is asked for by
// its name.
void RegisterScenes() { Engine::Addressables::RegisterScene(kSuperGlendorJackpotsRoot, BuildSuperGlendorJackpotsRoot); }

}  // namespace Poker::SuperGlendorJackpots
