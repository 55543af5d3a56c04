/*
 * Builds the table of next-game multiplier keno by filling in a design for the shared several-card
 * builder and then adjusting the table that comes out. Build paints the multiplier plates and
 * registers them by name, then hands Design() to BuildSeveralCardTable with its class factories
 * and three callbacks, OverviewRows, Selector and Finish. Finish runs FinishTable on the standing
 * parts and then gives the game the plate names. The downcasts rest on the factories in Design(),
 * so a design that replaces one of those kinds needs a class derived from the one used here. Rows,
 * tags and cards are matched by index.
 */
#include "keno/games/vornic/VornicKenoScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/vornic/VornicKeno.h"
#include "keno/games/vornic/VornicKenoViews.h"

// Index: designer values; the multiplier plates; the overview rows; the selector; the finish; the scene.

namespace Keno::Vornic::VornicKenoScene {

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

// Four levels (the multipliers are kept for levels 0 to 4), 3 to 8 spots (the pay table pays from 3, the
// multiplier table covers up to 8).
constexpr int kMaxLevel = 4;
// The first help page and a prompt message spell out 3 to 8 spots, so a change to these limits has
// to be made there too.
constexpr int kMinimumPicks = 3;
// At most 8, because CardData has nine pick rows, 0 to 8: a ninth spot would read multiplier 1 and
// never be stored. FinishTable also cuts the pay columns to this number.
constexpr int kMaximumPicks = 8;
// Has to lie within the two limits above; fewer than the minimum would leave cards that
// CanStartRound turns down.
constexpr int kQuickPicks = 6;
constexpr Color kPays = Color::FromBytes(255, 215, 90);
constexpr Color kPlate = Color::FromBytes(196, 30, 40);
constexpr Color kNotice = Color::FromBytes(60, 200, 120);
constexpr Color kBigWinRow = Color::FromBytes(255, 230, 120);
// Shared by the painted plates, the names listed in Finish and the design's badge prefix, which
// keeps them in step: the plate for 7 is vkeno_x7.
constexpr const char* kPrefix = "vkeno";
constexpr const char* kSwitchToSmall = "ui_button_purple";  // the toggle while the game board is chosen
constexpr const char* kSwitchToBig = "ui_button_teal";     // while the small boards are

// Repeats kMaxLevel, kCreditsPerLevel and the pick limits in words; nothing updates the text when
// those constants change.
constexpr const char* kHelpPage1 =
    "Play four keno cards on one draw at one bet. BET ONE chooses the level, 1 to 4 (8 credits a level for all "
    "four cards), and every card needs 3 to 8 spots: mark them by hand on a card, or press QUICK PICK or ERASE on "
    "the boards to fill or clear all four cards at once. START draws 20 balls from 80.";

constexpr const char* kHelpPage2 =
    "NEXT GAME MULTIPLIERS: after every round each card earns a multiplier from its spots and catches (see the "
    "MULTIPLIERS page of the pays). It pays that card's win in the next game played at the same bet with the "
    "same number of spots; a round that earns nothing wipes it. A multiplier waits at its bet and spot count "
    "while you play others, and changing the bet leaves a waiting multiplier for later.";

const char* const kNagMessages[] = {"BET ONE TO CHOOSE YOUR BET", "MARK 3 TO 8 SPOTS ON EVERY CARD",
                                     "EARN A MULTIPLIER FOR THE NEXT GAME", "PRESS START TO PLAY"};

// ---------------------------------------------------------------- the multiplier plates

// A 5 x 7 pixel font of the plates' characters, one string per row.
const std::array<const char*, 7>& Glyph(char c) {
  // A digit's value is its index, and x comes last at 10. The table is static because Glyph
  // returns a reference into it.
  static const std::array<std::array<const char*, 7>, 11> glyphs = {{
      {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},  // 0
      {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},  // 1
      {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},  // 2
      {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},  // 3
      {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},  // 4
      {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},  // 5
      {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},  // 6
      {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},  // 7
      {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},  // 8
      {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},  // 9
      {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"},  // x
  }};
  // The caller must pass a digit or a lower-case x; another character would index outside the
  // table.
  return glyphs[c == 'x' ? 10 : static_cast<size_t>(c - '0')];
}

// Paints in two passes, the plate first and the white characters over it, so the order matters.
// The text may hold only characters that Glyph knows.
void PaintPlate(const std::string& name, const std::string& text) {
  constexpr int kWidth = 96, kHeight = 64, kScale = 5;
  Texture2D picture(kWidth, kHeight);
  const float rx = kWidth / 2.0f, ry = kHeight / 2.0f;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // A rounded plate: an ellipse-capped rectangle with a gold rim.
      const float dx = std::max(0.0f, std::abs(x + 0.5f - rx) - (rx - ry)), dy = std::abs(y + 0.5f - ry);
      // Distance to the middle segment of the plate, 32 wide, with caps of radius 32 at both ends.
      // The corner pixel (0, 0) gives dx = dy = 31.5 and d of about 44.5, so it is left unpainted;
      // the top middle gives 31.5, above 28, so it is rim; five rows down the distance is 27.5 and
      // the red begins.
      const float d = std::hypot(dx, dy);
      if (d > ry) continue;
      picture.SetPixel(x, y, d > ry - 4 ? kGold : kPlate);
    }
  }
  // A character takes 6 columns, 5 of glyph and 1 of gap, and the last gap is taken off to centre
  // the text. For "x12" that is 3 x 30 - 5 = 85 pixels, so left is 5 and top is 14.
  const int textWidth = static_cast<int>(text.size()) * 6 * kScale - kScale;
  const int left = (kWidth - textWidth) / 2, top = (kHeight - 7 * kScale) / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto& rows = Glyph(text[i]);
    for (int gy = 0; gy < 7; ++gy) {
      for (int gx = 0; gx < 5; ++gx) {
        if (rows[static_cast<size_t>(gy)][gx] != '#') continue;
        for (int py = 0; py < kScale; ++py) {
          for (int px = 0; px < kScale; ++px) {
            const int x = left + (static_cast<int>(i) * 6 + gx) * kScale + px, y = top + gy * kScale + py;
            // Three characters fit; a fourth would make the text 115 pixels wide and left
            // negative, and this check then clips it instead of writing outside the picture.
            if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) picture.SetPixel(x, y, Color::white());
          }
        }
      }
    }
  }
  SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(std::move(picture)));
}

// ---------------------------------------------------------------- the overview rows

Image* Picture(GameObject* parent, const char* name, const UI::Place& place, Color tint = Color::white()) {
  Image* image = UI::NewImage(parent, name, "", place, tint);
  // These pictures lie over the row or column, so they must not take the touches meant for what is
  // beneath.
  image->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image;
}

// One row per card: its tag (a button that shows the card), marks, catches, pays, and the multiplier pictures
// (the small waiting one under its notice, the large one in effect, and the one that moves between them).
void OverviewRows(GameObject& view, Yendrick::YendrickKenoPaytableBoardManager& base, const SeveralCardDesign& d) {
  // Holds because Design() registers VornicKenoPaytableBoardManager as the payRows kind.
  auto& rows = static_cast<VornicKenoPaytableBoardManager&>(base);
  rows.customPaysColor = kPays;
  Label(&view, "Heading", "ALL CARDS", UI::At(Anchor::Top, 0, -10, 210, 32), 24, kGold);
  for (int i = 0; i < d.cardCount; ++i) {
    // Rows are 102 high at a step of 108, which leaves a gap of 6: the four start at -48, -156,
    // -264 and -372.
    GameObject* row = UI::NewImage(&view, Str("Row", i + 1), "ui_round", UI::At(Anchor::Top, 0, -48 - 108.0f * i, 220, 102),
                                   Color(0, 0, 0, 0.3f))->gameObject();
    Image* background = UI::NewImage(row, "IMG_Background", "ui_round", UI::Fill(), kBigWinRow);
    background->raycastTarget = false;
    background->gameObject()->SetActive(false);
    Button* tag = UI::NewButton(row, "Card", "ui_circle", "", UI::At(Anchor::TopLeft, 6, -6, 34, 34));
    // cardColors needs at least cardCount entries, as the index is not checked.
    tag->image()->color = d.cardColors[static_cast<size_t>(i)];
    Label(tag->gameObject(), "Number", std::to_string(i + 1), UI::Fill(), 18, kInk);
    // Added in card order; FinishTable later gives the button at index i the click that shows card
    // i.
    rows.cardButtons.emplace_back(tag);
    CardField field;
    field.textMarked = UI::NewText(row, "TXT_Marked", "MARKED: 0", UI::At(Anchor::TopLeft, 46, -6, 120, 22),
                                   {.size = 16, .color = Color::white(), .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
    field.textHits = UI::NewText(row, "TXT_Hits", "HITS: ", UI::At(Anchor::TopLeft, 46, -28, 120, 22),
                                 {.size = 16, .color = Color::white(), .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
    field.textPays = UI::NewText(row, "TXT_Pays", "", UI::At(Anchor::BottomLeft, 8, 6, 204, 26),
                                 {.size = 16, .color = kPays, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
    Image* notice = Picture(row, "IMG_Notification", UI::At(Anchor::TopLeft, 152, -2, 58, 21), kNotice);
    notice->SetSprite("ui_pill");
    // Keno's least type (15), which still reads where a 4:3 screen draws the stage at 0.8.
    Label(notice->gameObject(), "Label", "NEXT", UI::Fill(), 15, kInk);
    field.imageNotification = notice;
    field.imageOldMultiplier = Picture(row, "IMG_OldMultiplier", UI::At(Anchor::TopLeft, 168, -20, 24, 24));
    field.imageNewMultiplier = Picture(row, "IMG_NewMultiplier", UI::At(Anchor::TopLeft, 162, -48, 48, 44));
    // Starts on the same rectangle as IMG_OldMultiplier, so the move begins exactly where the
    // waiting picture stands. Change both places together.
    field.imageAniMultiplier = Picture(row, "IMG_AniMultiplier", UI::At(Anchor::TopLeft, 168, -20, 24, 24));
    // Fields, rows and tags grow by one per card in the same pass, so one index serves all three
    // lists.
    rows.cardFields.push_back(field);
    rows.cardRows.emplace_back(row);
  }
}

// ---------------------------------------------------------------- the selector

// The four card buttons, then the board toggle (the manager's fifth button).
void Selector(GameObject& panel, Yendrick::YendrickKenoCardManager& base, const SeveralCardDesign& d) {
  // Adds the card buttons first and returns the height at which the toggle goes; swapping the
  // order would also change the toggle's place in cardButtons.
  const float y = Yendrick::AddCardButtons(panel, base, d);
  const Ref<Yendrick::YendrickKenoCardManager> manager(&base);
  Button* toggle = Table::BarButton(&panel, "Boards", kSwitchToSmall, "SWITCH BOARD", UI::At(Anchor::Top, 0, y, 240, 56), 20);
  toggle->onClick.AddListener([manager] {
    // boardIndex is read at the click, not when the listener is made, so the manager gets the
    // board chosen at that moment.
    if (manager) manager->SwitchBoard(manager->boardIndex);
  });
  base.cardButtons.emplace_back(toggle);
}

// ---------------------------------------------------------------- the finish

void Finish(const Yendrick::SeveralCardParts& parts) {
  FinishTable(parts);
  auto* game = static_cast<VornicKenoGame*>(parts.table.game);
  // The multiplier m lands at index m - 2, so x2 is 0 and x12 is 10. This stays out of FinishTable
  // because the names carry this game's prefix, while another game runs FinishTable too.
  for (int m = 2; m <= 12; ++m) game->multiplierSprites.push_back(MultiplierPicture(kPrefix, m));
}

}  // namespace

// Meant to run once per table: a second run would add the tag listeners again and overwrite
// betLabel with the emptied playedLabel.
void FinishTable(const Yendrick::SeveralCardParts& parts) {
  GameObject& canvas = *parts.table.canvas;
  auto* game = static_cast<VornicKenoGame*>(parts.table.game);
  game->minimumPicks = kMinimumPicks;
  game->maximumPicks = kMaximumPicks;
  game->defaultNumQuickPicks = kQuickPicks;

  auto* cards = static_cast<VornicKenoCardManager*>(parts.cards);
  cards->switchStateASprite = kSwitchToBig;
  cards->switchStateBSprite = kSwitchToSmall;
  // A row's tag shows its card.
  const Ref<Yendrick::YendrickKenoCardManager> manager(cards);
  // Relies on OverviewRows having filled the rows and tags already; with empty lists the loop
  // attaches nothing. A row without a button is skipped.
  for (size_t i = 0; i < parts.payRows->cardRows.size(); ++i) {
    auto& buttons = static_cast<VornicKenoPaytableBoardManager*>(parts.payRows)->cardButtons;
    if (i >= buttons.size() || !buttons[i]) continue;
    buttons[i]->onClick.AddListener([manager, i] {
      if (manager) manager->SwitchCard(static_cast<int>(i));
    });
  }

  auto* column = static_cast<VornicKenoPaytableBoard*>(parts.table.payColumn);
  // The group must exist by now, since it is used unchecked below; the caption inside it is
  // optional.
  GameObject* pays = canvas.Find("PayColumn/CardPays");
  if (GameObject* caption = pays->Find("PlayedCaption")) caption->GetComponent<Text>()->text = "BET";
  // The label that showed the played amount now serves as the bet label. Clearing playedLabel
  // afterwards leaves a single field pointing at it, and the order matters because the reference
  // is copied first.
  column->betLabel = column->playedLabel;
  column->playedLabel = {};
  column->multiNotification = Picture(pays, "MultiNotification", UI::At(Anchor::TopLeft, 96, -100, 40, 14), kNotice);
  column->multiNotification->SetSprite("ui_pill");
  Label(column->multiNotification->gameObject(), "Label", "NEXT", UI::Fill(), 10, kInk);
  column->multiNext = Picture(pays, "MultiNext", UI::At(Anchor::TopLeft, 140, -96, 30, 22));
  column->multiCurrent = Picture(pays, "MultiCurrent", UI::At(Anchor::TopRight, -6, -4, 54, 40));

  // The pay groups of the manager, in its order: the card's column, the overview.
  auto* rows = static_cast<VornicKenoPaytableBoardManager*>(parts.payRows);
  for (const char* view : {"PayColumn/CardPays", "PayColumn/Overview"}) {
    rows->boardFadeGroups.emplace_back(canvas.Find(view)->GetComponent<CanvasGroup>());
  }

  auto* playBar = static_cast<VornicKenoPlayBar*>(parts.table.playBar);
  playBar->quickAllSprite = "ui_button_gold";
  playBar->eraseAllSprite = "ui_button_red";

  // The prompt cycles its messages over the board.
  GameObject* prompt = canvas.Find("Board/Prompt");
  // The prompt gets its nag here because the betNag factory in Design() makes none.
  auto* nag = prompt->AddComponent<VornicKenoBetNag>();
  nag->label = prompt->GetComponent<Text>();
  for (const char* message : kNagMessages) nag->nagMessages.emplace_back(message);
  // One bet for all four cards: a refused START names what the round takes.
  nag->insufficientCreditsText = "NOT ENOUGH CREDITS FOR A BET OF {0}";

  auto* info = static_cast<VornicKenoGameInfo*>(parts.table.gameInfo);
  // The cards take up to 8 spots, so the pays and the multiplier table have 8 columns of 8 catches.
  for (size_t column = 0; column < info->columns.size(); ++column) {
    for (size_t caught = 0; caught < info->columns[column].markedTexts.size(); ++caught) {
      const auto& text = info->columns[column].markedTexts[caught];
      // Hiding comes before the resizes below, which drop the references needed to reach these
      // texts. Indexes 0 to 7 stay: in the third column the ninth text goes, and from the ninth
      // column on every text does.
      if (text && (column >= kMaximumPicks || caught >= kMaximumPicks)) text->gameObject()->SetActive(false);
    }
  }
  if (info->columns.size() > kMaximumPicks) info->columns.resize(kMaximumPicks);
  for (auto& column : info->columns) {
    if (column.markedTexts.size() > kMaximumPicks) column.markedTexts.resize(kMaximumPicks);
  }
  if (GameObject* page = info->seePaysContainer.Get()) Table::KeepSeePaysSpots(*page, kMaximumPicks);
  info->spritePays = "ui_button_blue";
  info->spriteMultipliers = "ui_button_gold";
  if (info->seePaysButton) {
    if (Text* label = UI::LabelOf(*info->seePaysButton)) label->text = "PAYS / MULTIPLIERS";
  }

  auto& audio = *static_cast<VornicKenoAudio*>(parts.table.audio);
  audio.multiLow = Table::Sound("vkeno_multi_low", 0.4f, 660);
  audio.multiMedium = Table::Sound("vkeno_multi_medium", 0.5f, 990);
  audio.multiHigh = Table::Sound("vkeno_multi_high", 0.7f, 1480);
}

std::string MultiplierPicture(const char* prefix, int multiplier) { return Str(prefix, "_x", multiplier); }

void PaintMultiplierPictures(const char* prefix, const int* values, int count) {
  for (int i = 0; i < count; ++i) PaintPlate(MultiplierPicture(prefix, values[i]), Str("x", values[i]));
  // The bare x stands under value 0, so 0 should not appear among the values: its plate would
  // claim the same name.
  PaintPlate(MultiplierPicture(prefix, 0), "x");
}

const SeveralCardDesign& Design() {
  // Built on the first call and kept for the life of the program, so the reference stays valid. It
  // is const, so a game that starts from it changes its own copy.
  static const SeveralCardDesign design = [] {
    SeveralCardDesign d;
    Table::KenoTableDesign& t = d.table;
    t.game = Common::Core::Game::VornicKeno;
    t.paytableKey = KenoPaytable::Key::VornicKeno;
    t.title = "<b>NEXT GAME</b> <color=#FFD75A>MULTIPLIER KENO</color>";
    t.helpText = kHelpPage1;
    // Must stay below kLevels, the number of bet rows in CardData. At level 4 a round takes 4 x 8
    // = 32 credits.
    t.maxBet = kMaxLevel;
    t.kinds.manager = Add<VornicKenoGameStateManager>();
    t.kinds.intercept = Add<VornicKenoGameStateIntercept>();
    t.kinds.game = Add<VornicKenoGame>();
    t.kinds.betting = Add<VornicKenoBettingSystem>();
    t.kinds.board = Add<VornicKenoBoard>();
    t.kinds.drawAnimation = Add<VornicKenoDrawAnimation>();
    t.kinds.payColumn = Add<VornicKenoPaytableBoard>();
    t.kinds.playBar = Add<VornicKenoPlayBar>();
    t.kinds.audio = Add<VornicKenoAudio>();
    t.kinds.gameInfo = Add<VornicKenoGameInfo>();
    // Returns no component on purpose, as FinishTable puts a VornicKenoBetNag on the prompt
    // itself.
    t.kinds.betNag = [](GameObject&) -> Classic::KenoBetNag* { return nullptr; };
    d.helpPage2 = kHelpPage2;
    d.cardCount = kCards;
    d.badgePrefix = kPrefix;
    d.kinds.card = Add<VornicKenoCard>();
    d.kinds.cardValue = Add<VornicKenoCardValue>();
    d.kinds.cardManager = Add<VornicKenoCardManager>();
    d.kinds.overviewBoard = Add<VornicKenoOverviewBoard>();
    d.kinds.payRows = Add<VornicKenoPaytableBoardManager>();
    d.overviewRows = OverviewRows;
    d.selector = Selector;
    d.finish = Finish;
    return d;
  }();
  return design;
}

void Build(Scene& scene) {
  // The same range as the loop in Finish; a value added to one needs adding to the other, or a
  // listed name has no plate.
  static constexpr int kValues[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  PaintMultiplierPictures(kPrefix, kValues, static_cast<int>(std::size(kValues)));
  Yendrick::BuildSeveralCardTable(scene, Design());
}

}  // namespace Keno::Vornic::VornicKenoScene
