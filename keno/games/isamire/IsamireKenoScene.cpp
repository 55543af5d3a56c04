/*
 * Builds this game's table by describing it and leaving the common part to the shared table
 * builder. Build fills one design with texts, the component types to create and a finish step, in
 * which Extras adds the looks of board and cells, the free-draw counters, the pay column's labels,
 * the curtain and the sounds. The functions find the builder's objects by name, so those names
 * must exist on the canvas, and hand the new objects to the game's components. The counters, the
 * scarab notice and the winnings row start out hidden.
 */
#include "keno/games/isamire/IsamireKenoScene.h"

#include <array>
#include <memory>

#include "engine/io/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DigitPictures.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/isamire/IsamireKenoViews.h"
#include "keno/games/table/KenoStage.h"

// Index: designer values; pictures; the board; the play bar and pay column; the curtain; the scene.

namespace Keno::Isamire::IsamireKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kCream;
using Table::kInk;

namespace {

// ---------------------------------------------------------------- designer values

constexpr Color kSand = Color::FromBytes(236, 214, 164);
constexpr Color kTurquoise = Color::FromBytes(70, 196, 204);
constexpr Color kLapisNight = Color::FromBytes(196, 184, 236);
constexpr Color kNightDrawn = Color::FromBytes(120, 222, 168);
constexpr Color kScarab = Color::FromBytes(24, 128, 104);
constexpr const char* kDigitPrefix = "isamire_digit_";

// The 12 draws and the doubling are written out as words here, in the bonus bar's note, in the pay
// column's rule and on the opening curtain. They do not follow kFreeDraws or kFreeDrawMultiplier,
// so a change to either constant needs these texts changed too.
constexpr const char* kHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, by hand "
    "or with QUICK PICK, and press START: 20 balls are drawn from 80.\n\n"
    "The scarab marks the last ball of every game. When the game pays and its LAST BALL lands on one of your "
    "spots, the tomb opens: 12 FREE DRAWS on the same spots at the same bet, every pay DOUBLED. The first win and "
    "all free-draw wins are added to your credits when the free draws are over.";

Text* Label(GameObject* parent, const char* name, std::string text, const UI::Place& place, int size, Color color) {
  return UI::NewText(parent, name, std::move(text), place, {.size = size, .color = color, .style = FontStyle::Bold, .shadow = true});
}

// ---------------------------------------------------------------- pictures

}  // namespace

// The scarab: a beetle of three discs, the size of a cell's corner.
Prefab ScarabTemplate() {
  return Prefab{"Scarab", [](GameObject& root) {
                  UI::At(Anchor::TopRight, 4, 6, 26, 30).ApplyTo(RectTransform::On(root));
                  const auto part = [&root](const char* name, const UI::Place& place, Color color) {
                    Image* image = UI::NewImage(&root, name, "ui_circle", place, color);
                    // The scarab lies on a cell, so its discs let presses through to the cell.
                    image->raycastTarget = false;
                  };
                  part("Body", UI::At(0, -3, 22, 24), kScarab);
                  part("Head", UI::At(0, 11, 12, 9), kInk);
                  part("Shine", UI::At(-4, 0, 5, 8), kGold);
                }};
}


namespace {

// ---------------------------------------------------------------- the board

void Board(GameObject& canvas, GameObject& rules) {
  auto* board = canvas.Find("Board")->GetComponent<IsamireKenoBoard>();
  // Each look of the board and its cells comes in a plain and a Bonus form, with the same picture
  // in another colour.
  board->defaultBackground = {"ui_panel", Color::white()};
  board->defaultBackgroundBonus = {"ui_panel", Color::FromBytes(196, 150, 255)};
  board->scarabPrefab = ScarabTemplate();
  Image* background = UI::NewImage(board->gameObject(), "Background", "ui_panel", UI::Fill(), Color::white());
  background->raycastTarget = false;
  // Created after the cells, the background would cover them; as first sibling it is drawn behind.
  background->gameObject()->SetAsFirstSibling();

  // The prompt and its banner fade out together during the free draws.
  GameObject* promptArea = UI::NewRect(board->gameObject(), "PromptArea", UI::Fill())->gameObject();
  // Both are found by their path under Board before they move. Afterwards the path runs through
  // PromptArea, so a later lookup of Board/Prompt would miss.
  canvas.Find("Board/Banner")->SetParent(promptArea);
  canvas.Find("Board/Prompt")->SetParent(promptArea);
  board->betNagGroup = promptArea->AddComponent<CanvasGroup>();
  // The area fills the whole board above the cells, so it must not catch the presses meant for
  // them.
  board->betNagGroup->blocksRaycasts = false;

  for (const auto& value : board->values) {
    auto* cell = dynamic_cast<IsamireKenoBoardValue*>(value.Get());
    if (cell == nullptr) continue;
    cell->defaultSprite = {"ui_round", kSand};
    cell->defaultBadgeSprite = {"ui_circle", kGold};
    cell->defaultDrawnSprite = {"ui_round", kTurquoise};
    cell->defaultHitSprite = {"ui_circle", Color::FromBytes(236, 92, 60)};
    cell->defaultSpriteBonus = {"ui_round", kLapisNight};
    cell->defaultBadgeSpriteBonus = {"ui_circle", Color::FromBytes(255, 176, 72)};
    cell->defaultDrawnSpriteBonus = {"ui_round", kNightDrawn};
    cell->defaultHitSpriteBonus = {"ui_circle", Color::FromBytes(255, 84, 150)};
    // The cells wake after the build: their images are reached directly here.
    cell->defaultSprite.ApplyTo(cell->GetComponent<Image>());
    cell->defaultBadgeSprite.ApplyTo(cell->pickBadge->GetComponent<Image>());
  }
  (void)rules;
}

// ---------------------------------------------------------------- the play bar and pay column

void PlayBarAndColumn(GameObject& canvas) {
  auto* playBar = canvas.Find("PlayBarLogic")->GetComponent<IsamireKenoPlayBar>();
  playBar->defaultGroup = canvas.Find("PlayBar")->AddComponent<CanvasGroup>();

  GameObject* bonusBar = UI::NewRect(&canvas, "BonusBar", Table::OnStage(UI::At(Anchor::StretchBottom, 0, 0, 0, 128)))->gameObject();
  UI::NewImage(bonusBar, "Band", "ui_white", Table::Band(128), Color(0.16f, 0.06f, 0.3f, 0.85f))->raycastTarget = false;
  auto* group = bonusBar->AddComponent<CanvasGroup>();
  // Starts unseen. It lies at the foot of the screen with the ordinary buttons, so blocking is
  // switched off too: alpha alone would leave an invisible bar that swallows presses.
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  playBar->bonusGroup = group;
  // Makes one captioned box and stores its value label in the given reference, through which the
  // play bar can rewrite the number. The boxes are 300 wide and start 320 apart, which leaves gaps
  // of 20.
  const auto counter = [bonusBar](const char* name, const char* caption, float x, Ref<Text>& value) {
    GameObject* box = UI::NewImage(bonusBar, name, "ui_round", UI::At(Anchor::Left, x, 0, 300, 96), Color(0, 0, 0, 0.45f))->gameObject();
    Label(box, "Caption", caption, UI::At(Anchor::Top, 0, -6, 280, 28), 18, kGold);
    value = Label(box, "Value", "0", UI::At(Anchor::Bottom, 0, 6, 280, 56), 40, Color::white());
  };
  counter("Played", "FREE DRAWS PLAYED", 40, playBar->bonusCompletedLabel);
  counter("Left", "FREE DRAWS LEFT", 360, playBar->bonusRemainingLabel);
  counter("BonusWin", "BONUS WIN", 680, playBar->bonusWinLabelLower);
  Label(bonusBar, "Note", "ALL PAYS x2", UI::At(Anchor::Right, -40, 0, 230, 60), 30, kGold);

  // Two lines, so the notice reads at a 4:3 screen's scale too, between the balls and GAME OVER.
  Image* notice = UI::NewImage(canvas.Find("Draw"), "ScarabNotice", "ui_pill", UI::At(Anchor::Bottom, 0, 46, 250, 42), kScarab);
  notice->raycastTarget = false;
  Label(notice->gameObject(), "Label", "THE SCARAB MARKS\nTHE LAST BALL", UI::Fill(), 16, kCream);
  notice->gameObject()->SetActive(false);
  playBar->scarabNotification = notice->gameObject();

  // The free-draws column pays at most seven catches, so its lower rows hold the bonus total and the rule.
  auto* column = canvas.Find("PayColumn")->GetComponent<IsamireKenoPaytableBoard>();
  GameObject* panel = column->gameObject();
  // Takes y from -352 to -386, and the rule below starts at -390, so the two do not touch. The
  // text is empty here because the game supplies it with the total.
  column->bonusWinLabel = Label(panel, "BonusWin", "", UI::At(Anchor::TopLeft, 16, -352, 200, 34), 24, kGold);
  column->bonusWinLabel->gameObject()->SetActive(false);
  GameObject* info = UI::NewRect(panel, "BonusInfo", UI::At(Anchor::TopLeft, 10, -390, 212, 44))->gameObject();
  UI::NewText(info, "Rule", "LAST BALL ON A SPOT\n+ A WIN = 12 FREE x2", UI::Fill(),
              {.size = 15, .color = kSand, .style = FontStyle::Bold});
  auto* board = canvas.Find("Board")->GetComponent<IsamireKenoBoard>();
  board->bonusInfoGroup = info->AddComponent<CanvasGroup>();
}

// ---------------------------------------------------------------- the curtain

}  // namespace

void AddCurtain(GameObject& canvas, IsamireKenoBonusAnimation& bonus) {
  UI::RegisterDigitPictures(kDigitPrefix, kGold);
  // 1024 x 576 scaled to the whole 1280 x 720 table, so the panels' resting places at -512 and 512 lie just off
  // its edges.
  GameObject* curtain = UI::NewRect(&canvas, "Curtain", UI::At(0, 0, 1024, 576))->gameObject();
  curtain->transform.localScale = {1.25f, 1.25f, 1};
  IsamireKenoBonusAnimation* animation = &bonus;
  const auto panel = [curtain](const char* name, float pivotX, float x, Ref<RectTransform>& rect, Ref<Image>& image,
                               Ref<Text>& caption) {
    UI::Place place = UI::At(x, 0, 512, 576);
    // The pivot is the panel's inner edge: 1 for the left panel, 0 for the right. At x = 0 both
    // inner edges meet in the middle, which is why the curtain closes both panels to 0. At rest
    // the left one spans -1024 to -512, just outside the curtain's own -512 to 512.
    place.pivot = {pivotX, 0.5f};
    image = UI::NewImage(curtain, name, "ui_button_gold", place);
    image->raycastTarget = false;
    rect = &RectTransform::On(*image->gameObject());
    caption = UI::NewText(image->gameObject(), "Caption", "", UI::At(Anchor::Top, 0, -120, 460, 150),
                          {.size = 48, .color = kInk, .style = FontStyle::Bold});
  };
  panel("PanelLeft", 1, -IsamireKenoBonusAnimation::kOpenX, animation->panelLeft, animation->panelLeftImage,
        animation->panelLeftCaption);
  panel("PanelRight", 0, IsamireKenoBonusAnimation::kOpenX, animation->panelRight, animation->panelRightImage,
        animation->panelRightCaption);
  // Read across both panels: the First pair is for the opening, the Final pair for a win above 0,
  // the FinalZero pair for free draws that won nothing.
  animation->panelLeftFirstSplash = {"ui_button_gold", "12 FREE\nDRAWS"};
  animation->panelRightFirstSplash = {"ui_button_gold", "ALL PAYS\nx2"};
  animation->panelLeftFinalSplash = {"ui_button_purple", "BONUS"};
  animation->panelRightFinalSplash = {"ui_button_purple", "WIN"};
  animation->panelLeftFinalZeroSplash = {"ui_button_gray", "THE TOMB"};
  animation->panelRightFinalZeroSplash = {"ui_button_gray", "IS EMPTY"};

  // Made after the panels so that the digits lie on top of them; ShowNumericWinnings switches it
  // on.
  GameObject* winnings = UI::NewRect(curtain, "Winnings", UI::At(0, -70, 700, 150))->gameObject();
  // Centres the digits however many there are. At 88 wide with gaps of 10, three digits take 3 x
  // 88 + 2 x 10 = 284, and the row's 700 holds up to seven, at 676.
  auto* row = winnings->AddComponent<HorizontalLayoutGroup>();
  row->spacing = 10;
  row->childAlignment = TextAnchor::MiddleCenter;
  winnings->SetActive(false);
  animation->panelWinningsGroup = winnings;
  // ShowNumericWinnings uses the digit itself as the index, so the names must be added in order
  // from 0 to 9.
  for (int d = 0; d < 10; ++d) animation->panelNumericSprites.push_back(kDigitPrefix + std::to_string(d));
  animation->numericSize = {88, 132};
}

void SetSounds(IsamireKenoAudio& audio) {
  audio.hitFinal = Table::Sound("isamire_hit_final", 0.6f, 1480);
  audio.hitBonus = Table::Sound("isamire_hit_bonus", 0.25f, 1760);
  audio.missBonus = Table::Sound("isamire_miss_bonus", 0.12f, 392);
  // The close sound goes with the opening curtain and the open sound with the closing one; their
  // values 1.1 and 0.6 match the time the panels take to close in each.
  audio.bonusDoorClose = Table::Sound("isamire_door_close", 1.1f, 196);
  audio.bonusDoorOpen = Table::Sound("isamire_door_open", 0.6f, 262);
}

namespace {

// The rules object must already carry the audio component when this runs, while the curtain's
// component is added here. The curtain comes after the board and bars so that it covers them.
void Extras(GameObject& canvas, GameObject& rules) {
  Board(canvas, rules);
  PlayBarAndColumn(canvas);
  AddCurtain(canvas, *rules.AddComponent<IsamireKenoBonusAnimation>());
  SetSounds(*rules.GetComponent<IsamireKenoAudio>());
}

}  // namespace

void Build(Scene& scene) {
  // Made on the first call and reused by later builds, so it may hold no object of a particular
  // scene; finish gets those as parts.
  static const Table::KenoTableDesign variant = [] {
    Table::KenoTableDesign v;
    v.title = "<b>TOMB OF</b> <color=#FFD75A>FREE DRAWS</color>";
    v.game = Common::Core::Game::IsamireKeno;
    v.paytableKey = KenoPaytable::Key::Isamire;
    v.helpText = kHelpText;
    // The GetInstance casts rely on these types. With the engine's own game or manager in place
    // they would give null, and the free-draw code would be skipped.
    v.kinds.manager = Add<IsamireKenoGameStateManager>();
    v.kinds.game = Add<IsamireKenoGame>();
    v.kinds.board = Add<IsamireKenoBoard>();
    v.kinds.boardValue = Add<IsamireKenoBoardValue>();
    v.kinds.drawAnimation = Add<IsamireKenoDrawAnimation>();
    v.kinds.payColumn = Add<IsamireKenoPaytableBoard>();
    v.kinds.playBar = Add<IsamireKenoPlayBar>();
    v.kinds.audio = Add<IsamireKenoAudio>();
    // The game's own notices take the draw panel's foot: the user strip goes over its caption.
    v.places.userStrip = Table::kStripOverCaption;
    v.kinds.betNag = Add<IsamireKenoBetNag>();
    v.finish = [](const Table::KenoTableParts& parts) { Extras(*parts.canvas, *parts.rules); };
    return v;
  }();
  Table::BuildKenoTable(scene, variant);
}

}  // namespace Keno::Isamire::IsamireKenoScene
