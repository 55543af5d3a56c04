/*
 * Builds the table of this game by taking the Vornic design, swapping in the Halvory classes and
 * adding the panels that show the multiplier. Build paints the multiplier pictures, then hands
 * Design to the shared several-card builder; Finish travels inside the design and works on the
 * objects once they exist. Finish reaches many of them by path, and the views later look up the
 * pictures made here by child name, so those names must agree on both sides. Weights and Design
 * are each made once and handed out by reference.
 */
#include "keno/games/halvory/HalvoryKenoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/halvory/HalvoryKenoViews.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/vornic/VornicKenoScene.h"

// Index: designer values; the pay panels; the forced-draw screen's button; the finish; the scene.

namespace Keno::Halvory::HalvoryKenoScene {

using namespace Engine;
using Table::Add;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;
using UI::Anchor;
using Yendrick::SeveralCardDesign;

namespace {

// ---------------------------------------------------------------- designer values

constexpr const char* kPrefix = "hkeno";
// The order is part of the contract with GetMultiplierSprite: Finish makes one sprite entry per
// value, so 2 must land at entry 0 and 10 at entry 5.
constexpr int kPictureValues[] = {2, 3, 4, 5, 8, 10};
// The pay table pays from 2 spots; the cards take up to 8.
constexpr int kMinimumPicks = 2;
// Seconds between two switches, so the banner text is on for 0.6 s and off for 0.6 s, a cycle of
// 1.2 s.
constexpr float kFlashRate = 0.6f;
// The rate is the time of one direction: out and back takes 1.6 s, and the first stretch begins
// 0.4 s after the stretcher's Start.
constexpr float kStretchRate = 0.8f, kStretchDelay = 0.4f;
constexpr Color kPanel = Color::FromBytes(18, 36, 88);

// The numbers are plain text that nothing ties to the code. A change of kCreditsPerLevel or
// kMinimumPicks has to be made here by hand too.
constexpr const char* kHelpPage1 =
    "Play four keno cards on one draw at one bet. BET ONE chooses the level, 1 to 4 (5 credits a level for all "
    "four cards), and every card needs 2 to 8 spots: mark them by hand on a card, or press QUICK PICK or ERASE on "
    "the boards to fill or clear all four cards at once. START draws 20 balls from 80.";

// The values listed are those above 1 in Weights, so both lists have to change together.
constexpr const char* kHelpPage2 =
    "RANDOM MULTIPLIER: any draw may bring a multiplier of x2, x3, x4, x5, x8 or x10. When it does, the draw stops "
    "early on while the reel spins, and the multiplier then pays every card of that round. SKIP speeds the rest of "
    "the draw up, or finishes the count of a win.";

// The spot range and the x10 are again fixed text; the x10 is the highest value in Weights and
// also stands on the banner made in Panels.
const char* const kNagMessages[] = {"BET ONE TO CHOOSE YOUR BET", "MARK 2 TO 8 SPOTS ON EVERY CARD",
                                     "ANY DRAW CAN PAY UP TO x10", "PRESS START TO PLAY"};

// ---------------------------------------------------------------- the pay panels

CanvasGroup* Group(GameObject* parent, const char* name, const UI::Place& place) {
  // The group is what the views fade: they set its alpha and leave the object active, so two
  // groups can lie on one spot with one of them at alpha 0.
  GameObject* object = UI::NewRect(parent, name, place)->gameObject();
  return object->AddComponent<CanvasGroup>();
}

// Below the card selector: the round's banner (bling and super while it rests, last paid and paid once a
// multiplier paid) beside the reel and the revealed multiplier.
void Panels(GameObject& draw, HalvoryKenoPaytableBoardManager& panels, std::vector<Ref<GameObject>>& decorations) {
  // The name "Multiplier" under "Draw" is the path by which Finish finds this box again for the
  // blinker and the stretcher. Raycasts are off on the box and its pictures so that they take no
  // presses.
  GameObject* box = UI::NewImage(&draw, "Multiplier", "ui_round", UI::At(Anchor::Top, 0, -314, 320, 112), kPanel)->gameObject();
  box->GetComponent<Image>()->raycastTarget = false;
  CanvasGroup* bling = Group(box, "GRP_Bling", UI::At(Anchor::TopLeft, 10, -8, 200, 40));
  Label(bling->gameObject(), "Label", "RANDOM MULTIPLIER", UI::Fill(), 15, kGold);
  CanvasGroup* super = Group(box, "GRP_Super", UI::At(Anchor::TopLeft, 10, -56, 200, 44));
  Text* superText = Label(super->gameObject(), "Label", "UP TO x10 EVERY DRAW", UI::Fill(), 15, kCream);
  // Last paid lies exactly where bling does, and paid where super does. Whoever shows one of a
  // pair must hide the other, or the texts overlap.
  CanvasGroup* last = Group(box, "GRP_LastPaid", UI::At(Anchor::TopLeft, 10, -8, 200, 40));
  Label(last->gameObject(), "Label", "LAST GAME", UI::Fill(), 15, kGold);
  CanvasGroup* paid = Group(box, "GRP_Paid", UI::At(Anchor::TopLeft, 10, -56, 200, 44));
  Label(paid->gameObject(), "Label", "PAID TIMES", UI::Fill(), 15, kCream);
  CanvasGroup* reel = Group(box, "GRP_Reel", UI::At(Anchor::Right, -12, 0, 96, 64));
  Image* reelPicture = UI::NewImage(reel->gameObject(), "IMG_Reel", "", UI::Fill());
  reelPicture->raycastTarget = false;
  // Shares the reel's place, so the revealed multiplier replaces the reel instead of appearing
  // beside it.
  CanvasGroup* wins = Group(box, "GRP_Wins", UI::At(Anchor::Right, -12, 0, 96, 64));
  Image* winsPicture = UI::NewImage(wins->gameObject(), "IMG_Wins", "", UI::Fill());
  winsPicture->raycastTarget = false;
  // Set_Wins looks this child up by its name below the wins picture and gives it the highlight
  // that belongs to the multiplier.
  Image* highlight = UI::NewImage(winsPicture->gameObject(), "IMG_Highlight", "", UI::Fill(-10), Color(1, 0.85f, 0.3f, 0.5f));
  highlight->raycastTarget = false;
  highlight->gameObject()->SetAsFirstSibling();
  panels.cgBling = bling;
  panels.cgSuper = super;
  panels.cgLastpaid = last;
  panels.cgPaid = paid;
  panels.cgReel = reel;
  panels.cgWins = wins;
  panels.imageReel = reelPicture;
  panels.imageWins = winsPicture;
  // Finish reads these by position: entry 0 is the text that blinks, entry 1 the picture that
  // stretches.
  decorations = {Ref<GameObject>(superText->gameObject()), Ref<GameObject>(winsPicture->gameObject())};
}

// The fields' large picture carries the round's multiplier ("GRP_Amount" with its "IMG_Highlight").
void FieldPictures(HalvoryKenoPaytableBoardManager& rows) {
  for (Vornic::CardField& field : rows.cardFields) {
    // A field without a large picture has nothing to carry the amount and is passed over.
    if (!field.imageNewMultiplier) continue;
    GameObject* holder = field.imageNewMultiplier->gameObject();
    // Both names are looked up by ShowMultiplierOn, which sets the two sprites when it refreshes
    // the field; until then the amount has no picture.
    Image* amount = UI::NewImage(holder, "GRP_Amount", "", UI::Fill());
    amount->raycastTarget = false;
    Image* glow = UI::NewImage(amount->gameObject(), "IMG_Highlight", "", UI::Fill(-4), Color(1, 0.85f, 0.3f, 0.5f));
    glow->raycastTarget = false;
  }
}

// ---------------------------------------------------------------- the forced-draw screen's button

void PickScreenButton(GameObject& canvas, HalvoryKenoPickScreen& screen) {
  GameObject* panel = canvas.Find("PickScreen/Container/Panel");
  // Without the forced-draw panel neither the button nor the group is made, and the screen's two
  // references keep their values.
  if (panel == nullptr) return;
  Button* button = Table::BarButton(panel, "Multiplier", "ui_button_purple", "MULTIPLIER", UI::At(Anchor::BottomLeft, 20, 18, 150, 60), 18);
  screen.multiplierButton = button;
  GameObject* group = UI::NewRect(panel, "MultiplierGroup", UI::At(Anchor::BottomRight, -20, 16, 96, 64))->gameObject();
  Image* picture = UI::NewImage(group, "IMG_Multiplier", "", UI::Fill());
  picture->raycastTarget = false;
  // The group starts inactive, so no multiplier shows on the screen before one is chosen.
  group->SetActive(false);
  screen.multiplierGroup = group;
}

// ---------------------------------------------------------------- the finish

void Finish(const Yendrick::SeveralCardParts& parts) {
  // Runs first so that the settings below, such as minimumPicks, have the last word over what the
  // shared finish does.
  Vornic::VornicKenoScene::FinishTable(parts);
  GameObject& canvas = *parts.table.canvas;
  // The static casts in this function are unchecked and rely on the kinds set in Design. Replacing
  // a kind there by a class that doesn't derive from the one named here makes the cast undefined.
  auto* game = static_cast<HalvoryKenoGame*>(parts.table.game);
  game->minimumPicks = kMinimumPicks;
  game->MultiplierWeights = Weights();
  for (int m : kPictureValues) game->multiplierSprites.push_back(Vornic::VornicKenoScene::MultiplierPicture(kPrefix, m));
  // The entry after the six values, used for any multiplier without a picture of its own.
  // Set_Reel(0) shows it on the resting reel.
  game->multiplierSprites.push_back(Vornic::VornicKenoScene::MultiplierPicture(kPrefix, 0));
  // One highlight per sprite, all the same picture, so an index that fits the first list fits the
  // second.
  game->multiplierHighlightSprites.assign(game->multiplierSprites.size(), "ui_glow");

  auto* rows = static_cast<HalvoryKenoPaytableBoardManager*>(parts.payRows);
  FieldPictures(*rows);
  std::vector<Ref<GameObject>> decorations;
  // Has to come before the two lookups of "Draw/Multiplier" below, since it creates that object
  // and fills decorations.
  Panels(*canvas.Find("Draw"), *rows, decorations);
  // The blinker sits on the box, not on the text it switches off and on, so it doesn't deactivate
  // its own object.
  auto* flasher = canvas.Find("Draw/Multiplier")->AddComponent<HalvoryKenoFlasher>();
  flasher->flashObject = decorations[0];
  flasher->flashRate = kFlashRate;
  auto* stretcher = canvas.Find("Draw/Multiplier")->AddComponent<HalvoryKenoStretcher>();
  stretcher->stretchObject = decorations[1];
  stretcher->stretchRate = kStretchRate;
  stretcher->stretchDelay = kStretchDelay;

  // The shown card's column has no bet row; its multiplier picture carries the round's.
  auto* column = static_cast<HalvoryKenoPaytableBoard*>(parts.table.payColumn);
  GameObject* pays = canvas.Find("PayColumn/CardPays");
  for (const char* name : {"PlayedCaption", "Played"}) {
    if (GameObject* object = pays->Find(name)) object->SetActive(false);
  }
  // The reference is emptied along with the hidden row, so the column no longer holds a bet label
  // to write to.
  column->betLabel = {};
  if (column->multiCurrent) {
    // Built with the same child names as the fields' pictures, which lets ShowMultiplierOn serve
    // the column as well.
    Image* amount = UI::NewImage(column->multiCurrent->gameObject(), "GRP_Amount", "", UI::Fill());
    amount->raycastTarget = false;
    Image* glow = UI::NewImage(amount->gameObject(), "IMG_Highlight", "", UI::Fill(-4), Color(1, 0.85f, 0.3f, 0.5f));
    glow->raycastTarget = false;
  }

  // The messages are replaced as a whole, not added to those already there.
  if (auto* nag = canvas.Find("Board/Prompt")->GetComponent<Vornic::VornicKenoBetNag>()) {
    nag->nagMessages.assign(std::begin(kNagMessages), std::end(kNagMessages));
  }
  auto* info = static_cast<HalvoryKenoGameInfo*>(parts.table.gameInfo);
  if (info->seePaysButton) {
    if (Text* label = UI::LabelOf(*info->seePaysButton)) label->text = "PAYS";
  }
  if (auto* screen = canvas.Find("PickScreen")->GetComponent<HalvoryKenoPickScreen>()) PickScreenButton(canvas, *screen);

  auto& audio = *static_cast<HalvoryKenoAudio*>(parts.table.audio);
  audio.bonusRoll = Table::Sound("hkeno_bonus_roll", 2.8f, 520);
  audio.bonusStop = Table::Sound("hkeno_bonus_stop", 0.6f, 1560);
}

}  // namespace

// The weights sum to 1000, so 110 rounds in 1000 bring a value above 1. The mean is (890 + 104 +
// 75 + 56 + 50 + 48 + 30) / 1000 = 1.253. A new value also needs its picture, or it shows the one
// for any other value. Finish copies the list into the game.
const std::vector<HalvoryMultiplierWeight>& Weights() {
  // Per 1000 draws; the mean multiplier is 1.253, which takes the four cards' return at level x 5 from about
  // 72 % to about 90 %.
  static const std::vector<HalvoryMultiplierWeight> weights = {
      {.Weight = 890, .Val = 1}, {.Weight = 52, .Val = 2}, {.Weight = 25, .Val = 3}, {.Weight = 14, .Val = 4},
      {.Weight = 10, .Val = 5},  {.Weight = 6, .Val = 8},  {.Weight = 3, .Val = 10}};
  return weights;
}

// Starts from a copy of Vornic's design, so whatever isn't set here keeps Vornic's value. The
// lambda runs on the first call; later calls return the same object.
const SeveralCardDesign& Design() {
  static const SeveralCardDesign design = [] {
    SeveralCardDesign d = Vornic::VornicKenoScene::Design();
    Table::KenoTableDesign& t = d.table;
    t.game = Common::Core::Game::HalvoryKeno;
    t.paytableKey = KenoPaytable::Key::HalvoryKeno;
    t.title = "<b>RANDOM</b> <color=#FFD75A>MULTIPLIER KENO</color>";
    t.helpText = kHelpPage1;
    t.kinds.manager = Add<HalvoryKenoGameStateManager>();
    t.kinds.intercept = Add<HalvoryKenoGameStateIntercept>();
    t.kinds.game = Add<HalvoryKenoGame>();
    t.kinds.betting = Add<HalvoryKenoBettingSystem>();
    t.kinds.drawAnimation = Add<HalvoryKenoDrawAnimation>();
    t.kinds.payColumn = Add<HalvoryKenoPaytableBoard>();
    t.kinds.playBar = Add<HalvoryKenoPlayBar>();
    t.kinds.audio = Add<HalvoryKenoAudio>();
    t.kinds.gameInfo = Add<HalvoryKenoGameInfo>();
    t.kinds.pickScreen = Add<HalvoryKenoPickScreen>();
    d.helpPage2 = kHelpPage2;
    d.badgePrefix = kPrefix;
    d.kinds.card = Add<HalvoryKenoCard>();
    d.kinds.payRows = Add<HalvoryKenoPaytableBoardManager>();
    // Takes the place of the finish copied from Vornic's design, which is why Finish calls
    // FinishTable itself.
    d.finish = Finish;
    return d;
  }();
  return design;
}

void Build(Scene& scene) {
  // Painted before the table is built, under the same prefix Finish uses to name them, so the
  // pictures exist when the game's sprite list refers to them.
  Vornic::VornicKenoScene::PaintMultiplierPictures(kPrefix, kPictureValues, static_cast<int>(std::size(kPictureValues)));
  Yendrick::BuildSeveralCardTable(scene, Design());
}

}  // namespace Keno::Halvory::HalvoryKenoScene
