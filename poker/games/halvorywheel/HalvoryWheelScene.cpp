// The HalvoryWheel table's scene data. Index: values, places, the feature over the table (bonus card and box, side
// rows, pick buttons), the prize wheel, the big win panel, the see-pays text, the design, registration.
#include "poker/games/halvorywheel/HalvoryWheelScenes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/io/Addressables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DigitPictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/side/SideCats.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/halvorywheel/HalvoryBonusBox.h"
#include "poker/games/halvorywheel/HalvoryBonusCard.h"
#include "poker/games/halvorywheel/HalvoryWheelAudioManager.h"
#include "poker/games/halvorywheel/HalvoryWheelBetSystem.h"
#include "poker/games/halvorywheel/HalvoryWheelDealer.h"
#include "poker/games/halvorywheel/HalvoryWheelFeatureListener.h"
#include "poker/games/halvorywheel/HalvoryWheelFrameAnimator.h"
#include "poker/games/halvorywheel/HalvoryWheelGameStateController.h"
#include "poker/games/halvorywheel/HalvoryWheelHand.h"
#include "poker/games/halvorywheel/HalvoryWheelHandInterface.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplier.h"
#include "poker/games/halvorywheel/HalvoryWheelMultiplierSprites.h"
#include "poker/games/halvorywheel/HalvoryWheelPick.h"
#include "poker/games/halvorywheel/HalvoryWheelPictures.h"
#include "poker/games/halvorywheel/HalvoryWheelPlayScreen.h"
#include "poker/games/halvorywheel/HalvoryWheelSeePays.h"
#include "poker/games/halvorywheel/HalvoryWheelSegmentController.h"
#include "poker/games/halvorywheel/HalvoryWheelSideCat.h"
#include "poker/games/halvorywheel/HalvoryWheelSideCatController.h"
#include "poker/games/halvorywheel/HalvoryWheelTableIndex.h"
#include "poker/games/halvorywheel/HalvoryWheelWeights.h"
#include "poker/games/halvorywheel/HalvoryWheel_WheelController.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/wheels/FendrixWinDisplay.h"
#include "poker/games/wheels/WheelFace.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/menu/GameVariants.h"

namespace Poker::HalvoryWheel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;
using Segments = HalvoryWheelSegmentController::BackgroundColourType;

// ---- values ----------------------------------------------------------------------------------------------------

const Color kGold = Color::FromBytes(255, 205, 70);
// The same pink as the halo painted around glowing multiplier plates, and kGold is the plates' rim
// colour. Change them together if the bonus box's frame and captions are to go on matching the
// pictures.
const Color kPink = Color::FromBytes(255, 90, 190);
const Color kFelt = Color::FromBytes(200, 230, 255);

// The wheel table of each paytable. The multipliers alone lift the base pays by a third, so the wheel must be the
// leanest there is: table 12 averages 490.56 credits (1 averages 515.06, 13 648.57, 20 721.05), and even with it a
// 9/6 table returns about 100% at Bet Max with good play; richer wheels on the tighter tables paid 108-111%.
struct WheelTableOf {
  // Compared with the paytable's own family in DressPaytables, and with the chooser's families in
  // ExactFigures.
  GameFamily family;
  // The number that GetWheelWeights takes to find the prize weights.
  int32_t wheelTable;
};
// Read both when the paytables are dressed and when the exact returns are worked out, so one edit
// moves the two together. A family missing here keeps the default of HalvoryWheelTableIndex on the
// table but is counted with wheel table 1 in ExactFigures, so a newly offered paytable needs its
// own row.
constexpr std::array<WheelTableOf, 3> kWheelTables = {{
    {GameFamily::F0SF0, 12},  // 9/6 Jacks or Better
    {GameFamily::F0SF1, 12},  // 9/5
    {GameFamily::F0SF3, 12},  // 8/5
}};

// The values that get painted pictures and forcing buttons. Drawing a multiplier that isn't listed
// leaves the symbol without a sprite, and its image is then hidden. A longer or shorter list also
// shifts the centring in AddPickButtons.
constexpr std::array<int32_t, 6> kMultipliers = {2, 3, 4, 5, 8, 10};
constexpr float kSymbolFrameSeconds = 0.06f;  // the reel's first symbol; the whole cycle about 15.9 times that
constexpr float kMoveSpeed = 700;             // the symbol's slide into the box, canvas pixels a second

// Hand 0 a little smaller than the draw table's and further left, so the bonus box stands beside its cards.
constexpr float kMainX = 178, kMainY = -126, kMainCardHeight = 150;
// Width over height: the main hand's 150 gives a bonus card about 107 wide, computed in
// AddBonusCard.
constexpr float kCardAspect = 150.0f / 210.0f;
// The box stands a little below the symbol's row so that the last game's prize reads under the symbol.
constexpr float kBoxX = 553, kBoxWidth = 124, kBoxHeight = 190, kBoxDrop = 15;
// The multiplied pays in the right column, from the top bar down past the copies' lower edge (over the bonus
// box): a row holds a name on two lines at the least type a 4:3 screen reads ("Straight / Flush").
constexpr float kSideX = 555, kSideTop = 296, kSideRowHeight = 38, kSideWidth = 150;
using Table::kLeastType;

// The wheel: its face, where it rests below the screen and where it rises to over the hands.
constexpr float kWheelX = 220, kWheelRaisedY = 40, kWheelLoweredY = -780, kWheelFace = 440;
// One colour per wheel segment, in the order of kSegmentPrizes; BuildWheel indexes both with the
// same i, so this must not be the shorter one. No two neighbours share a colour, the last and
// first included (white beside yellow), which keeps the segments apart on the turning wheel.
const std::array<Segments, 11> kSegmentColours = {Segments::Yellow, Segments::Red,  Segments::Blue, Segments::White,
                                                  Segments::Red,    Segments::Blue, Segments::White, Segments::Red,
                                                  Segments::Blue,   Segments::Yellow, Segments::White};

// These shades colour the painted face. The highlight over the winning segment uses named sprites
// set in BuildWheel instead, so a changed shade may need a matching sprite there.
Color ColourOf(Segments type) {
  switch (type) {
    case Segments::Red: return Color::FromBytes(210, 40, 50);
    case Segments::Blue: return Color::FromBytes(40, 90, 210);
    case Segments::White: return Color::FromBytes(235, 235, 240);
    case Segments::Yellow: return Color::FromBytes(250, 200, 40);
  }
  return Color::white();
}

// The one place that forms a prize picture's name: RegisterPictures registers under it, and the
// bonus box and the wheel's highlight refer to it. A prize of 200 gives "halvorywheel_prize_200".
std::string PrizePicture(int32_t prize) { return "halvorywheel_prize_" + std::to_string(prize); }

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Decoration that takes no pointer input: with the raycast target off, a picture lying over the
// table doesn't catch taps meant for the cards and buttons beneath. Caption does the same for
// texts.
Engine::Image* Plain(GameObject* parent, const std::string& name, std::string_view sprite, const Engine::UI::Place& place,
                     Color colour = Color::white()) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, place, colour);
  image->raycastTarget = false;
  return image;
}

Engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text, const Engine::UI::Place& place,
                      const Engine::UI::TextStyle& style) {
  Engine::Text* caption = Engine::UI::NewText(parent, name, text, place, style);
  caption->raycastTarget = false;
  return caption;
}

// ---- places ----------------------------------------------------------------------------------------------------

Table::HandPlace PlaceOf(int hand, int hands) {
  // The played hand keeps one spot whatever the number of hands, because the bonus card is placed
  // with the same constants and the bonus box takes its height from them. Moving the hand any
  // other way would leave those two behind.
  if (hand == 0) return {kMainX, kMainY, kMainCardHeight};
  // Of the 3, 5 and 10 hands the chooser offers, this serves the copies of the three-hand table.
  if (hands <= 3) return Table::DefaultHandPlace(hand, hands);
  // Five and ten hands: the copies in two columns between the lane and the side rows (the width, not the height,
  // bounds their cards, so two columns give the larger cards).
  return Games::Poker::Halvory::HalvoryCopyInGrid(hand, hands, 2, -30);
}

// ---- the feature over the table --------------------------------------------------------------------------------

void DressPaytables(const Table::TableParts& parts) {
  // The callback runs with a paytable and its object, and hangs the wheel table's number beside
  // the paytable.
  Table::DressPaytables<Paytable>(parts.canvas, [](GameObject& object, Paytable& paytable) {
    auto* index = object.AddComponent<HalvoryWheelTableIndex>();
    for (const WheelTableOf& entry : kWheelTables) {
      // Without a match the component keeps the number it was created with.
      if (entry.family == paytable.family) index->wheelTable = entry.wheelTable;
    }
  });
}

void RegisterPictures() {
  for (int32_t prize : HalvoryWheelWeights::kPrizes) {
    // A wide pill instead of the default round plate, to make room for four digits: 4 * 28 - 6 =
    // 106 pixels, starting at x = 47 of 200. No halo is asked for, so the rim runs close to the
    // edge.
    RegisterValuePlate(PrizePicture(prize), {.width = 200, .height = 84, .digits = std::to_string(prize)});
  }
}

void AddBonusBox(GameObject* feature) {
  // Its centre is at -126 - 15 = -141, measured from the main hand's row, so the box follows if
  // that row moves.
  Engine::Image* back = Plain(feature, "BonusBox", "ui_panel", At(kBoxX, kMainY - kBoxDrop, kBoxWidth, kBoxHeight));
  GameObject* box = back->gameObject();
  auto* bonus = box->AddComponent<HalvoryBonusBox>();
  // The negative inset lets the frame stand out 4 units past the box on each side.
  Engine::Image* glow = Plain(box, "Active", "ui_frame", Engine::UI::Fill(-4), kPink);
  bonus->activeLook = glow->gameObject();
  Caption(box, "Caption", "BONUS", At(Anchor::Top, 0, -6, kBoxWidth, 24), Bold(17, kGold));
  Engine::Text* last = Caption(box, "LastGame", "LAST GAME", At(Anchor::Bottom, 0, 2, kBoxWidth, 20), Bold(kLeastType));
  bonus->lastGameLook = last->gameObject();
  // 90 by 38 keeps close to the 200 by 84 shape of the prize plates, so the digits aren't visibly
  // stretched.
  Engine::Image* prize = Plain(box, "WheelWin", "ui_white", At(0, -kBoxHeight / 2 + 42, 90, 38));
  // Hidden at first, as the plain white sprite it is built with is only a placeholder until a
  // prize is set.
  prize->SetEnabled(false);
  bonus->WheelWin = prize;
  // Each sprite is stored next to its prize, so it can be found by value and not by position.
  for (int32_t win : HalvoryWheelWeights::kPrizes) bonus->SerializedWheelWinSprites.push_back({win, Engine::Sprite::Named(PrizePicture(win))});
}

void AddBonusCard(GameObject* feature, const std::string& wheelIcon) {
  const float width = kMainCardHeight * kCardAspect;
  Engine::Image* face = Plain(feature, "BonusCard", "card_blank", At(kMainX, kMainY, width, kMainCardHeight));
  GameObject* cardObject = face->gameObject();
  // The card starts fully transparent but active. It is laid out at the main hand's centre, with
  // the size of one of that hand's cards.
  cardObject->AddComponent<Engine::CanvasGroup>()->alpha = 0;
  auto* card = cardObject->AddComponent<HalvoryBonusCard>();
  card->CardWaitTime = 1;
  card->MultiplierMoveSpeed = kMoveSpeed;
  // Added before the symbol so that it is drawn behind it.
  Engine::Image* glow = Plain(cardObject, "WheelGlow", "ui_glow", At(0, 0, 120, 120));
  glow->SetEnabled(false);
  Engine::Image* symbolImage = Plain(cardObject, "Symbol", "ui_white", At(0, 0, 100, 100));
  GameObject* symbolObject = symbolImage->gameObject();
  auto* symbol = symbolObject->AddComponent<HalvoryWheelMultiplier>();
  // With a single frame the icon stands still even while animated: after 0.25 s at 0.1 s a frame
  // the index is 2, past the end, and HalvoryWheelMultiplier::LateUpdate leaves the sprite as it
  // was.
  symbol->WheelFrames = {Engine::Sprite::Named(wheelIcon)};
  symbol->WheelFrameTime = 0.1f;
  symbol->WheelGlow = glow;
  // Green and pink share one glow sprite here, so the tick doesn't change the look behind the
  // wheel icon.
  symbol->WheelGlowG = Engine::Sprite::Named("ui_glow");
  symbol->WheelGlowP = Engine::Sprite::Named("ui_glow");
  auto* cycler = symbolObject->AddComponent<HalvoryWheelFrameAnimator>();
  cycler->FrameTime = kSymbolFrameSeconds;
  // The animator sits on the symbol's object, next to the multiplier component; the card reaches
  // it through this pointer.
  card->animator = cycler;
}

Engine::Prefab SideRow() {
  return {"SideCat", [](GameObject& root) {
            // The row is 35 high, and the column's spacing of 3 makes up the full pitch of 38. The
            // two numbers have to change together, or nine rows no longer fill the holder exactly.
            Engine::RectTransform::On(root).sizeDelta = {kSideWidth, kSideRowHeight - 3};
            auto* row = root.AddComponent<HalvoryWheelSideCat>();
            Plain(&root, "Colour", "ui_round", At(Anchor::Left, 4, 0, 8, kSideRowHeight - 10));  // first child: the colour
            Plain(&root, "Back", "ui_round", Engine::UI::Fill(16, 0, 0, 0), Color(0, 0, 0, 0.45f));
            // The name stops where a five-digit pay (a royal at ten times) begins, so the two never run together.
            Engine::Text* name = Caption(&root, "Name", "", Engine::UI::Fill(22, 0, 56, 0),
                                         {.size = kLeastType, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft});
            name->font = "DejaVuSansCondensed";
            name->verticalOverflow = Engine::VerticalWrapMode::Overflow;  // two lines a little taller than the row
            row->evalLabel = name;
            // The text is right-aligned, so its area may begin at 74 although the name's area runs
            // to 150 - 56 = 94: a short figure stays clear of the name, and best fit shrinks one
            // too wide for the area.
            row->winLabel = Caption(&root, "Win", "0", Engine::UI::Fill(74, 0, 5, 0),
                                    {.size = 15, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                     .style = Engine::FontStyle::Bold, .bestFit = true});
          }};
}

}  // namespace

void AddHalvorySideCats(GameObject* feature, const std::function<SideCatController*(GameObject&)>& controllerKind) {
  // Has to equal the number of categories listed below, since the holder's height and centre come
  // from it: the centre is 296 - 9 * 38 / 2 = 125, and the column reaches from 296 down to -46.
  const float rows = 9;
  GameObject* holder = Engine::UI::NewRect(feature, "SideCats", At(kSideX, kSideTop - rows * kSideRowHeight / 2,
                                                                  kSideWidth, rows * kSideRowHeight))->gameObject();
  // The holder stays inactive while it is put together, so its components don't wake before the
  // configurations, the controller and the row prefabs are set. The last line of the function
  // switches it on.
  holder->SetActive(false);
  auto* configs = holder->AddComponent<SideCatConfigs>();
  std::vector<SideCatInfo> list;
  // Listed from the highest category to the lowest.
  for (R category : {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse, R::Flush, R::Straight,
                     R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}) {
    list.push_back({category, SideCatSize::Single});
  }
  configs->configurations = {{GameType::Jacks, list, {}}};
  // The caller supplies the kind of controller, so another game can use the same column with its
  // own rules for the pays. It must add the component to this holder and return it, since the
  // result is used at once.
  SideCatController* controller = controllerKind(*holder);
  configs->Controller = controller;
  GameObject* column = Engine::UI::NewRect(holder, "Column", Engine::UI::Fill())->gameObject();
  auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = 3;
  controller->leftColumn = column;
  // The same row serves both sizes; the list above asks for single rows throughout.
  controller->singleSideCat = SideRow();
  controller->doubleSideCat = SideRow();
  holder->SetActive(true);
}

namespace {

// The forcing band of the pick board: the multipliers, then the wheel's prizes, each button named by its value.
void AddPickButtons(HalvoryWheelPick& pick) {
  GameObject* board = pick.pickScreenPanel.Get();
  // A pick board without the forcing band is left as it is, and no buttons are made.
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  constexpr float kStep = 70;
  // This comes to -560, and the seventeenth button stands at -560 + 16 * 70 = 560.
  float x = -5.5f * kStep - 2.5f * kStep;  // seventeen buttons centred: 8 left of centre, 8 right
  for (int32_t m : kMultipliers) {
    // The object's name must be the bare number, because HalvoryWheelPick::ValueOf parses it; the
    // "x2" is just the label. A name such as "x2" would be read as 0.
    pick.multiGaffButtons.emplace_back(Engine::UI::NewButton(band, std::to_string(m), "ui_button_purple", "x" + std::to_string(m),
                                                             At(x, 0, 64, 56), {}, Bold(20)));
    x += kStep;
  }
  // x carries on from the multipliers: after six of them the first prize stands at -560 + 6 * 70 =
  // -140.
  for (int32_t prize : HalvoryWheelWeights::kPrizes) {
    pick.wheelGaffButtons.emplace_back(
        Engine::UI::NewButton(band, std::to_string(prize), "ui_button_blue", std::to_string(prize), At(x, 0, 64, 56), {}, Bold(15)));
    x += kStep;
  }
}

// ---- the prize wheel ---------------------------------------------------------------------------------------------

Common::Core::UI::FrameAnimator* Animation(GameObject* parent, const std::string& name, const Engine::UI::Place& place,
                                           std::vector<std::string> frames, Color colour, float frameTime, bool loop) {
  // The list must not be empty, as its first frame is the image's starting sprite. That use comes
  // before the move below, which empties the list.
  Engine::Image* image = Plain(parent, name, frames.front(), place, colour);
  auto* animator = image->gameObject()->AddComponent<Common::Core::UI::FrameAnimator>();
  animator->Frames = std::move(frames);
  animator->FrameTime = frameTime;
  animator->loop = loop;
  // The object is switched off at the end of this function, so activating it is what starts the
  // animation. Without this flag it would show a still first frame when enabled.
  animator->enablingStartsAnimator = true;
  animator->_image = image;
  image->gameObject()->SetActive(false);
  return animator;
}

std::string BuildWheel(GameObject* canvas) {
  // An empty marker: its position alone matters, as the place the wheel rises to.
  GameObject* raised = Engine::UI::NewRect(canvas, "HalvoryWheelRaised", At(kWheelX, kWheelRaisedY, 10, 10))->gameObject();
  // The wheel is built at its resting place, y = -780, below the screen. It shares its x with the
  // marker, so the way up is a straight line.
  GameObject* root = Engine::UI::NewRect(canvas, "HalvoryWheelWheel", At(kWheelX, kWheelLoweredY, kWheelFace + 40, kWheelFace + 120))
                         ->gameObject();
  auto* controller = root->AddComponent<HalvoryWheel_WheelController>();
  controller->moveToPos = &Engine::RectTransform::On(*raised);
  Plain(root, "Glow", "ui_glow", At(0, -20, kWheelFace + 60, kWheelFace + 60), kPink.WithAlpha(0.6f));
  std::vector<Wheels::WheelSegment> segments;
  for (size_t i = 0; i < HalvoryWheelWeights::kSegmentPrizes.size(); ++i) {
    const Segments type = kSegmentColours[i];
    // White and yellow segments get dark labels, the red and blue ones white, so the numbers stay
    // readable.
    const bool light = type == Segments::White || type == Segments::Yellow;
    segments.push_back({std::to_string(HalvoryWheelWeights::kSegmentPrizes[i]), ColourOf(type),
                        light ? Color::FromBytes(40, 20, 60) : Color::white()});
  }
  // The name is also returned, and the bonus card uses the same picture at a smaller size as its
  // wheel symbol.
  const std::string faceSprite = "halvorywheel_face";
  GameObject* holder = Engine::UI::NewRect(root, "Disc", At(0, -20, kWheelFace, kWheelFace))->gameObject();
  GameObject* face = Wheels::BuildWheelFace(holder, "Face", segments,
                                            {.sprite = faceSprite, .diameter = kWheelFace, .labelSize = 24, .radialLabels = true});
  auto* wheel = root->AddComponent<HalvoryWheel_Wheel>();
  wheel->wheel = face;
  // Counted from the list the face was drawn with, so the spin and the picture agree on the width
  // of a segment.
  wheel->numberSegments = static_cast<int32_t>(segments.size());
  wheel->easing = Engine::Ease::OutQuart;
  controller->wheel = wheel;

  // The highlight stands over the top segment, under the pointer.
  GameObject* highlight = Engine::UI::NewRect(root, "Segment", At(0, -20 + kWheelFace * 0.36f, 96, 130))->gameObject();
  auto* segmentController = root->AddComponent<HalvoryWheelSegmentController>();
  // The highlight starts 0.36 of the face's diameter above the disc's centre: -20 + 440 * 0.36 =
  // 138.4.
  segmentController->segment = highlight;
  segmentController->background = Plain(highlight, "Background", "ui_round", At(0, 0, 96, 130));  // a fixed size: it moves onto the face
  segmentController->value = Plain(highlight, "Value", "ui_white", At(0, 0, 92, 40));
  segmentController->redBackground = Engine::Sprite::Named("ui_button_red");
  segmentController->blueBackground = Engine::Sprite::Named("ui_button_blue");
  segmentController->whiteBackground = Engine::Sprite::Named("ui_panel_light");
  segmentController->yellowBackground = Engine::Sprite::Named("ui_button_gold");
  // Colours and values are filled in segment order, as the face was. Index i must mean the same
  // segment in both lists and on the disc, or the highlight would show a prize other than the one
  // it covers.
  segmentController->backgroundColours.assign(kSegmentColours.begin(), kSegmentColours.end());
  for (int32_t prize : HalvoryWheelWeights::kSegmentPrizes) segmentController->values.push_back(Engine::Sprite::Named(PrizePicture(prize)));
  // The first two bursts play once, the third loops; the last argument decides it.
  segmentController->fireworks1 = Animation(root, "Fireworks1", At(-190, 170, 110, 110), {"ui_star", "ui_glow", "ui_star"}, kGold, 0.15f, false);
  segmentController->fireworks2 = Animation(root, "Fireworks2", At(190, 170, 120, 120), {"ui_glow", "ui_star", "ui_glow"}, kPink, 0.15f, false);
  segmentController->fireworks3 = Animation(root, "Fireworks3", At(-190, -170, 120, 120), {"ui_star", "ui_glow", "ui_star", "ui_glow"}, kGold, 0.15f, true);
  controller->segmentController = segmentController;

  GameObject* pointer = Plain(root, "Pointer", "ui_arrow_down", At(0, -20 + kWheelFace / 2 + 14, 44, 52), kGold)->gameObject();
  // With the pivot at the top centre the pointer turns about its upper edge, and its position
  // refers to that edge.
  Engine::RectTransform::On(*pointer).pivot = {0.5f, 1.0f};
  wheel->pointer = pointer;

  // One plate below the disc carries the three messages: its centre is at -274, its top at -251,
  // and the face ends at -240. The messages fill the same area and each starts inactive, so
  // showing one means hiding the others.
  Engine::Image* plate = Plain(root, "Message", "ui_pill", At(0, -20 - kWheelFace / 2 - 34, 330, 46), Color::FromBytes(30, 10, 40, 235));
  auto* swipe = Animation(plate->gameObject(), "SwipeToSpin", Engine::UI::Fill(), {"ui_frame", "ui_glow"}, kGold, 0.4f, true);
  Caption(swipe->gameObject(), "Text", "SWIPE TO SPIN!", Engine::UI::Fill(4), Bold(22, kGold));
  controller->swipeToSpin = swipe;
  // This message runs through its frames once, while goodLuckRepeat, with the same words, loops.
  // The controller is given both.
  auto* intro = Animation(plate->gameObject(), "GoodLuckIn", Engine::UI::Fill(), {"ui_glow", "ui_frame", "ui_glow"}, kPink, 0.2f, false);
  Caption(intro->gameObject(), "Text", "GOOD LUCK!", Engine::UI::Fill(4), Bold(24));
  controller->goodLuckIn = intro;
  auto* repeat = Animation(plate->gameObject(), "GoodLuckRepeat", Engine::UI::Fill(), {"ui_frame", "ui_glow"}, kPink, 0.4f, true);
  Caption(repeat->gameObject(), "Text", "GOOD LUCK!", Engine::UI::Fill(4), Bold(24, kGold));
  controller->goodLuckRepeat = repeat;
  return faceSprite;
}

// ---- the big win panel -----------------------------------------------------------------------------------------

void BuildWinDisplay(GameObject* canvas) {
  // A name prefix: a digit's picture is the prefix followed by the digit, as in
  // "halvorywheel_digit_7". The images and the number table below rely on that form.
  const std::string digits = "halvorywheel_digit_";
  Engine::UI::RegisterDigitPictures(digits, kGold);
  GameObject* object = Engine::UI::NewRect(canvas, "WheelWinDisplay", At(kWheelX, 150, 380, 160))->gameObject();
  // Disabling the canvas hides the panel while its object and the display component stay active.
  object->AddComponent<Engine::Canvas>()->SetEnabled(false);
  auto* display = object->AddComponent<Sulvane::FendrixWinDisplay>();
  Plain(object, "Back", "ui_panel", Engine::UI::Fill(), Color::FromBytes(70, 10, 60));
  Caption(object, "Caption", "WHEEL WIN", At(Anchor::Top, 0, -8, 300, 30), Bold(22, kGold));
  // Four places hold figures up to 9999; the help text gives 4,000 as the top prize.
  constexpr int kPlaces = 4;
  constexpr float kStep = 52;
  for (int i = 0; i < kPlaces; ++i) {
    // Centres the places around 0: -78, -26, 26 and 78.
    const float x = (static_cast<float>(i) - (kPlaces - 1) / 2.0f) * kStep;
    display->Credits.emplace_back(Plain(object, "Digit" + std::to_string(i), digits + "0", At(x, -18, 44, 66)));
  }
  // Indexed by the digit itself, so entry 7 names the picture of a 7.
  for (int d = 0; d < 10; ++d) display->NumberImages[static_cast<size_t>(d)] = digits + std::to_string(d);
}

// ---- the see-pays text -------------------------------------------------------------------------------------------

constexpr float kSeePaysInfoWidth = 300;  // the game's text at the least type

void AddGameInfo(const Table::TableParts& parts) {
  auto* seePays = dynamic_cast<HalvoryWheelSeePays*>(parts.seePays);
  GameObject* window = seePays != nullptr ? seePays->window.Get() : nullptr;
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  // Covers three cases at once: a see-pays view of another kind, no window, or a window without a
  // "Panel" child. The text is then left out and the table still builds.
  if (panel == nullptr) return;
  // The table design widens the window by the same kSeePaysInfoWidth, so the text fits in the
  // added strip. The 14 taken off its width matches the 14 it stands in from the right edge.
  seePays->gameInfo = Caption(panel, "GameInfo", "", At(Anchor::Right, -14, 10, kSeePaysInfoWidth - 14, 330),
                              {.size = kLeastType, .color = Color::white(), .align = Engine::TextAnchor::UpperLeft});
  seePays->gameInfo->font = "DejaVuSansCondensed";
  Engine::Image* marker = Plain(panel, "BonusBetActive", "ui_pill", At(Anchor::TopRight, -14, -66, kSeePaysInfoWidth - 14, 30), kPink);
  Caption(marker->gameObject(), "Text", "WITH THE HALVORY FEATURE", Engine::UI::Fill(2), Bold(13));
  seePays->bonusBetActiveObject = marker->gameObject();
}

// The result banners take their category's colour, light ones among them: their texts go dark to stay readable.
void DarkenBannerTexts(const Table::TableParts& parts) {
  const Color ink = Color::FromBytes(30, 16, 40);
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    // Hands that are absent or have no view are passed over, and each label is checked by itself,
    // so a view with just one of them is still darkened.
    HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr;
    if (view == nullptr) continue;
    if (Engine::Text* name = view->handIndicatorLabel.Get()) name->color = ink;
    if (Engine::Text* win = view->winIndicatorLabel.Get()) win->color = ink;
  }
}

// Runs on the built table's parts. The order matters in two places: the free game's feature has to
// exist before its pieces are found and removed, and the wheel has to be built before the bonus
// card, which needs the name of its face sprite.
void Finish(const Table::TableParts& parts) {
  DressPaytables(parts);
  DarkenBannerTexts(parts);
  RegisterPictures();
  // The free game's feature gives the colours, the glow while the coins are bet and the prompt; the multiplier
  // shows on the bonus card and in the box here, so its PAYS plate goes.
  HalvoryWheelFeatureListener* listener = nullptr;
  Games::Poker::Halvory::AddHalvoryFeature(
      parts,
      {.guides = false,
       .listener = [&listener](GameObject& object) -> Games::Poker::Halvory::HalvoryEventListener* {
         // The factory hands the listener to the feature and keeps a pointer for the settings
         // below. It captures a local by reference, so it may only be called while this function
         // runs.
         return listener = object.AddComponent<HalvoryWheelFeatureListener>();
       }},
      Games::Poker::Halvory::HalvoryBesideThePays());
  if (listener != nullptr) {
    // The listener lets go of multiplyStatic before the Plate and Spot objects are destroyed
    // below.
    listener->multiplyStatic = nullptr;
    // The figure comes from the two bet constants, 5 + 5 = 10, so the prompt follows if either
    // changes.
    listener->BetMaxMessage = "Bet " + std::to_string(kMaximumBet + kBonusBet) + " per hand to play the Halvory Feature!";
  }
  GameObject* free = parts.canvas->Find("Halvory");
  for (const char* name : {"Plate", "Spot"}) {
    // A part that isn't there is skipped, as are both when the "Halvory" object itself is missing.
    if (GameObject* part = free != nullptr ? free->Find(name) : nullptr) Engine::Destroy(part);
  }
  GameObject* feature = Engine::UI::NewRect(parts.canvas, "HalvoryWheel", Engine::UI::Fill())->gameObject();
  // The values painted here are the ones the pick board can force, as both use kMultipliers.
  feature->AddComponent<HalvoryWheelMultiplierSprites>()->UseHousePictures(kMultipliers);
  AddHalvorySideCats(feature, Table::Adds<HalvoryWheelSideCatController>());
  AddBonusBox(feature);
  const std::string wheelIcon = BuildWheel(parts.canvas);
  AddBonusCard(feature, wheelIcon);
  BuildWinDisplay(parts.canvas);
  // Buttons are added only if the game carries this pick screen. Its Awake ties the listeners to
  // the buttons it finds in the lists, so they must be in place by then.
  if (auto* pick = parts.game->GetComponent<HalvoryWheelPick>()) AddPickButtons(*pick);
  AddGameInfo(parts);
}

}  // namespace

// ---- the design --------------------------------------------------------------------------------------------------

Common::Core::UI::GameMenuDesign HalvoryWheelChooser() {
  // ExactFigures and BuildHalvoryWheelRoot both read these tabs, so a hand count added here also
  // needs a multiplier table, or ExactFigures gives no figure for it. PlaceOf must have room for
  // its copies too.
  return {.game = Common::Core::Game::HalvoryWheel,
          .tabs = Common::Core::UI::GameVariants::Tabs({3, 5, 10}, {GameType::Jacks})};
}

// The feature is drawn before the deal and never depends on the cards: a multiplier pays every hand's win that
// many times (so the best hold is the plain game's) and a wheel pays its prize once for the round. At the full bet
// a hand stakes 5 coins and 5 for the feature and is paid at its five, so a paytable returns its plain figure times
// the mean multiplier, halved, plus the wheel's mean prize over the round's stake.
Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::ExactFigures figures;
  for (const auto& tab : HalvoryWheelChooser().tabs) {
    for (const auto& variant : tab.variants) {
      const int hands = variant.handCount;
      const std::vector<HalvoryWeightedValue>* features = HalvoryWheelMultiplierWeights::GetMultiplierTable(hands);
      // A hand count without a multiplier table adds no figures, instead of wrong ones.
      if (features == nullptr) continue;
      double weights = 0, multiplied = 0, wheelChance = 0;
      // The weights are summed first, because each one counts as its share of the whole.
      for (const HalvoryWeightedValue& entry : *features) weights += entry.Weight;
      for (const HalvoryWeightedValue& entry : *features) {
        // Builds the mean multiplier: weights of 90 at 1X and 10 at 3X, for instance, give 0.9 +
        // 0.3 = 1.2. A wheel entry contributes its own Multiplier here as well as its share to
        // wheelChance.
        multiplied += entry.Weight / weights * entry.Multiplier;
        if (entry.IsWheel) wheelChance += entry.Weight / weights;
      }
      for (const GameFamily family : Common::Core::UI::GameVariants::Paytables(variant)) {
        const auto wheel = std::find_if(kWheelTables.begin(), kWheelTables.end(),
                                        [&](const WheelTableOf& entry) { return entry.family == family; });
        const std::optional<double> plain = Common::Stoplight::PaytableReturns::Percentage(family);
        const auto* prizes = HalvoryWheelWeights::GetWheelWeights(wheel != kWheelTables.end() ? wheel->wheelTable : 1);
        // A family without a known plain return, or without prize weights, is left out of the
        // result.
        if (!plain || prizes == nullptr) continue;
        double total = 0, prize = 0;
        for (const HalvoryWheelWheelWeights& entry : *prizes) total += entry.Weight;
        for (const HalvoryWheelWheelWeights& entry : *prizes) prize += entry.Weight / total * entry.Win;
        // The stake of one hand; the wheel's part below divides by the stake of all the hands, as
        // its prize is paid once a round.
        const double stake = kMaximumBet + kBonusBet;
        // With a plain 99% and a mean multiplier of 1.3 the hands give 99 * 1.3 * 5 / 10 = 64.35.
        // A wheel chance of 1 in 50, say, at a mean prize of 490.56 adds 0.02 * 490.56 / 30 * 100
        // = 32.7 on three hands. The plain return is already a percentage, so only the wheel's
        // part is multiplied by 100.
        figures.push_back({family, *plain * multiplied * kMaximumBet / stake + wheelChance * prize / (hands * stake) * 100,
                           hands});
      }
    }
  }
  return figures;
}

Table::TableDesign HalvoryWheelTableDesign() {
  // Starts from the free game's design and replaces what differs, so a setting not named here
  // follows that game when it changes.
  Table::TableDesign design = Games::Poker::Halvory::HalvoryTableDesign();
  design.game = Common::Core::Game::HalvoryWheel;
  design.title = "HALVORY WHEEL";
  design.felt = kFelt;
  // The base coins alone; the feature's extra coins are set as MultiplyMax on the bet system
  // below.
  design.maximumBetPerHand = kMaximumBet;
  design.place = PlaceOf;
  design.seePaysExtraWidth = kSeePaysInfoWidth;
  // The amounts in these texts are typed in, not derived. A change to the bets, kMultipliers, the
  // prize list or the wheel's waiting time has to be repeated here by hand.
  design.featureHelpPages = {
      {"THE HALVORY FEATURE",
       "Bet 5 credits per hand on all hands plus 5 more per hand (Bet Per Hand once more at 5, or Bet Max) to "
       "play the Halvory Feature. A bonus card may then turn up on one of your dealt cards: it spins like a reel "
       "and stops on a multiplier from 2X to 10X, which multiplies every hand's win this game, or on the Wheel."},
      {"THE WHEEL",
       "When the bonus card stops on the Wheel, the prize wheel rises after the draw. Swipe it to spin it (it "
       "spins by itself after two minutes); it pays 200 to 4,000 credits on top of the hands' wins. The last "
       "game's multiplier or Wheel win stays in the BONUS box beside your cards until the next deal."}};
  // Each kind is a factory that adds one component to an object. Table::Adds serves where nothing
  // needs setting; the lambdas below also set fields or load clips before handing the component
  // over.
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<HalvoryWheelGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<HalvoryWheelBetSystem>();
    bets->MultiplyMax = kBonusBet;
    bets->bPermitPerHandMultipliers = true;  // the engine multiplies each hand's pays by its multiplier
    return bets;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<HalvoryWheelDealer>();
    dealer->CustomBetPreview = true;  // the total bet counts the multiplier coins
    return dealer;
  };
  kinds.hand = Table::Adds<HalvoryWheelHand>();
  kinds.handView = Table::Adds<HalvoryWheelHandInterface>();
  kinds.screen = Table::Adds<HalvoryWheelPlayScreen>();
  kinds.pickScreen = Table::Adds<HalvoryWheelPick>();
  kinds.seePays = Table::Adds<HalvoryWheelSeePays>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<HalvoryWheelAudioManager>();
    // Loaded as soon as the component is added, so the wheel's clips have been requested before
    // the table gets the manager.
    audio->LoadWheelClips();
    return audio;
  };
  // Stored, not called here: the steps in Finish need the canvas, dealer and other parts that the
  // table builder passes in.
  design.finish = Finish;
  return design;
}

void BuildHalvoryWheelRoot(Engine::Scene& scene) {
  Table::TableDesign design = HalvoryWheelTableDesign();
  // Set here and not in HalvoryWheelTableDesign, so a caller that takes the bare design has to
  // supply the tabs itself if it wants this game's choices.
  design.chooserTabs = HalvoryWheelChooser().tabs;
  Table::BuildPokerTable(scene, design);
}

// ---- registration ------------------------------------------------------------------------------------------------

void RegisterScenes() { Engine::Addressables::RegisterScene(kHalvoryWheelRoot, BuildHalvoryWheelRoot); }

}  // namespace Poker::HalvoryWheel
