/*
 * Describes and dresses the theme's cabinet tables for 3, 5 and 10 boards, plus their root scene.
 * Design fills a CabinetDesign with the theme's component types, texts and pictures, and the
 * shared cabinet builder makes the table from it. The design's finish step then receives the built
 * parts and adds what this theme needs: scarab spots, bonus lines, the bonus bar, the doors, the
 * extra help page and the sounds. That step finds objects by name and casts components to the
 * types chosen in Design, so names and types must be changed on both sides together.
 */
#include "keno/games/ostrelisamire/OstrelIsamireKenoScene.h"

#include <algorithm>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/core/KenoPaytable.h"
#include "engine/ui/DigitPictures.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoBoards.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoScreens.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"

// Index: designer values; pictures; the spots and boards; the pays; the play bar's bonus panel; the doors; the help;
// the scenes.

namespace Keno::Ostrel_Isamire {

using namespace Engine;
using UI::Anchor;
using Ostrel_Classic::Cabinet::CabinetDesign;
using Ostrel_Classic::Cabinet::CabinetParts;
using Ostrel_Classic::Cabinet::FamilyScene;
using Table::Add;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;

namespace {

// ---------------------------------------------------------------- designer values

constexpr const char* kTitle = "<b>TOMB</b> <color=#FFD75A>CABINET KENO</color>";
constexpr const char* kStripTitle = "TOMB CABINET KENO";
// Both setting names in the round's header, kCreditsKey and kLastPaidKey, begin with this text, so
// the three have to be changed together.
constexpr const char* kStorageKey = "OstrelKIsamire";
// A prefix: the digit pictures are registered under it, and Doors adds 0 to 9 to it to name them
// again.
constexpr const char* kDigits = "ostrel_isa_digit_";
constexpr Color kSand = Color::FromBytes(236, 214, 164);
constexpr Color kNight = Color::FromBytes(40, 26, 86);
constexpr Color kScarab = Color::FromBytes(24, 128, 104);

// The figures are written out by hand here, in the bet prompt and in the "x2" labels. They have to
// follow kFreeDraws and kFreeDrawMultiplier when those change.
constexpr const char* kRules =
    "Mark 2 to 10 spots on the big board. Every small board with a bet copies them and plays 20 balls of its own "
    "after the big board's draw; the whole bet is taken once.\n\n"
    "The scarab marks the LAST BALL of every board's draw. When a board's last ball lands on one of its spots and "
    "the board wins, the tomb opens: 12 FREE DRAWS on the big board at its bet, every pay DOUBLED. Every further "
    "board that does it in the same game adds 12 more.";

const std::vector<std::string>& HelpPages() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The 5 credits named under BET MAX repeat the maxBet set in Design.
  static const std::vector<std::string> pages = {
      "During the free draws the small boards rest, and the big board plays alone. Its wins add up on the BONUS "
      "WIN meter.\n\n"
      "When the free draws end, the big board shows its first draw again, and the whole game's win (every board "
      "and every free draw) is added to your credits at once.",
      "BET ONE adds a credit to each board in turn, then to all of them. BET MAX puts 5 credits on every board. "
      "SKIP shows the remaining balls at once (not in the free draws).\n\n"
      "On the pays page, FREE DRAW PAYS shows the doubled pays of the free draws."};
  return pages;
}

// ---------------------------------------------------------------- pictures

// The scarab on a cell: a beetle of three ovals and a shine.
void RegisterScarab(const std::string& name, Color cell, Color edge) {
  // The plain cell is registered first and read back as the ground to paint on; the finished
  // picture is then registered under the same name.
  Ostrel_Classic::Cabinet::RegisterRounded(name, 64, 56, 12, cell, edge, 3);
  std::shared_ptr<const Texture2D> base = SpriteCatalog::PictureOf(name);
  // A copy, because the registered picture is shared and constant and can't be painted on
  // directly.
  Texture2D picture = *base;
  const auto oval = [&picture](float cx, float cy, float rx, float ry, Color color) {
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const float dx = (static_cast<float>(x) - cx) / rx, dy = (static_cast<float>(y) - cy) / ry;
        // A pixel is inside when its distance from the centre, measured in radii, is at most 1.
        // For the body (centre 32, radius 15) the middle row is painted up to x = 47, where the
        // sum is exactly 1, but not at 48. The loops visit just the picture's own pixels, so an
        // oval reaching past the edge is cut off.
        if (dx * dx + dy * dy <= 1) picture.SetPixel(x, y, color);
      }
    }
  };
  // Later ovals paint over earlier ones, so the body must come first: the head overlaps its end,
  // and the dark seam and the gold shine lie on top of it.
  oval(32, 31, 15, 17, kScarab);
  oval(32, 12, 8, 6, kInk);
  oval(32, 31, 1.5f, 16, kInk);
  oval(26, 26, 3, 5, kGold);
  SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(std::move(picture)));
}

// Design calls this while preparing a table, so the pictures exist under their names before the
// finish step assigns them to spots, backgrounds and doors.
void RegisterPictures() {
  using Ostrel_Classic::Cabinet::RegisterRounded;
  RegisterRounded("ostrel_isa_spot", 64, 56, 12, kSand, Color::FromBytes(150, 110, 60), 3);
  RegisterRounded("ostrel_isa_drawn", 64, 56, 12, Color::FromBytes(70, 196, 204), Color::FromBytes(20, 110, 120), 3);
  RegisterRounded("ostrel_isa_picked", 64, 56, 12, Color::FromBytes(255, 200, 64), Color::FromBytes(170, 110, 10), 3);
  // A caught spot's coral is light enough for its ink number to read at 3:1 while the board is shaded (a deeper
  // red read at 2.6:1 there).
  RegisterRounded("ostrel_isa_hit", 64, 56, 12, Color::FromBytes(246, 128, 92), Color::FromBytes(150, 44, 20), 3);
  // The same four states again for the free draws. They have the size, corner and edge width of
  // the normal set, so exchanging the pictures doesn't shift or resize a spot.
  RegisterRounded("ostrel_isa_bonus_spot", 64, 56, 12, Color::FromBytes(178, 168, 236), Color::FromBytes(80, 60, 160), 3);
  RegisterRounded("ostrel_isa_bonus_drawn", 64, 56, 12, Color::FromBytes(120, 222, 168), Color::FromBytes(30, 120, 80), 3);
  RegisterRounded("ostrel_isa_bonus_picked", 64, 56, 12, Color::FromBytes(255, 176, 72), Color::FromBytes(170, 90, 10), 3);
  RegisterRounded("ostrel_isa_bonus_hit", 64, 56, 12, Color::FromBytes(255, 84, 150), Color::FromBytes(140, 20, 70), 3);
  RegisterRounded("ostrel_isa_back", 160, 120, 16, Color::FromBytes(92, 64, 34), Color::FromBytes(200, 160, 90), 4);
  RegisterRounded("ostrel_isa_back_bonus", 160, 120, 16, kNight, Color::FromBytes(200, 160, 255), 4);
  RegisterRounded("ostrel_isa_door", 128, 144, 6, Color::FromBytes(196, 150, 60), Color::FromBytes(110, 70, 20), 8);
  RegisterRounded("ostrel_isa_door_win", 128, 144, 6, Color::FromBytes(150, 90, 220), Color::FromBytes(70, 30, 120), 8);
  RegisterRounded("ostrel_isa_door_lose", 128, 144, 6, Color::FromBytes(120, 110, 100), Color::FromBytes(60, 50, 40), 8);
  RegisterRounded("ostrel_isa_pays_normal", 120, 40, 18, Color::FromBytes(60, 110, 220), Color::FromBytes(20, 50, 120), 3);
  RegisterRounded("ostrel_isa_pays_free", 120, 40, 18, kGold, Color::FromBytes(170, 110, 10), 3);
  // The two scarab cells repeat the fill and edge colours of the unmarked and the marked spot, so
  // the player can still tell whether the last ball fell on a mark.
  RegisterScarab("ostrel_isa_scarab", kSand, Color::FromBytes(150, 110, 60));
  RegisterScarab("ostrel_isa_scarab_picked", Color::FromBytes(255, 200, 64), Color::FromBytes(170, 110, 10));
  UI::RegisterDigitPictures(kDigits, kGold);
}

// ---------------------------------------------------------------- the spots and boards

void Boards(const CabinetParts& parts, int boards) {
  // Not checked for null: Design names this board type for the table, and the rest of the function
  // depends on it. The spots below are checked, and one of another type is skipped.
  auto* board = dynamic_cast<OstrelGlendorIsamireKenoBoard*>(parts.board);
  // The more boards share the screen, the smaller the numbers: 20 for three boards, 17 for five,
  // 15 for ten.
  const int font = boards >= 10 ? 15 : boards >= 5 ? 17 : 20;
  for (auto* spot : board->GetValues()) {
    auto* themed = dynamic_cast<OstrelGlendorIsamireKenoBoardValue*>(spot);
    if (themed == nullptr) continue;
    Ostrel_Classic::Cabinet::BadgeMarksSpot(*themed->gameObject(), font, kInk);
    themed->spriteScarabNormal = "ostrel_isa_scarab";
    themed->spriteScarabPicked = "ostrel_isa_scarab_picked";
    themed->spriteBonusDefault = "ostrel_isa_bonus_spot";
    themed->spriteBonusPicked = "ostrel_isa_bonus_picked";
    themed->spriteBonusDrawn = "ostrel_isa_bonus_drawn";
    themed->spriteBonusHit = "ostrel_isa_bonus_hit";
    themed->pickStateBackgroundColor = kInk;
    // Must be the same size as the one given to BadgeMarksSpot above, so that the spot's default
    // agrees with how it was first drawn.
    themed->fontDefaultSize = font;
  }
  // The main board's bonus look: its spots alone, centred and as large as the boards' room allows.
  const Vector2 size = Ostrel_Classic::Cabinet::MainBoardSize(boards);
  const Vector2 room = Ostrel_Classic::Cabinet::kBoardRoom;
  // The smaller ratio wins, so the board fits both ways and keeps its shape. If the board were 400
  // x 300 and the room 820 x 488, the ratios would be 2 and 1.6, and the scale 1.6.
  const float scale = std::min((room.x - 20) / size.x, (room.y - 8) / size.y);
  // The block's parent is what moves and grows, so everything inside the block, banners and frame
  // included, goes along with it.
  GameObject* main = parts.mainBlock->parent();
  board->boardTransform = &RectTransform::On(*main);
  board->defaultBoardPosition = {0, 0};
  board->defaultBoardScale = 1;
  // Half of the space left over on each side. In the example above the board becomes 640 x 480,
  // which gives x = 90 and y = -4; y is negative because it counts upwards from the top.
  board->bonusBoardPosition = {(room.x - size.x * scale) / 2, -(room.y - size.y * scale) / 2};
  board->bonusBoardScale = scale;
  board->boardDashboard = parts.mainBlock->Find("GRP_Dashboard");
  board->defaultBackground = "ostrel_isa_back";
  board->defaultBackgroundBonus = "ostrel_isa_back_bonus";
  Image* background = parts.mainBlock->Find("IMG_Background")->GetComponent<Image>();
  // The same picture as defaultBackground, so the table starts in the look the board returns to
  // after the free draws.
  background->SetSprite("ostrel_isa_back");
  // A white tint leaves the picture's own colours unchanged; any other colour would be multiplied
  // into them.
  background->color = Color::white();
  // Starts 2 units outside the corner and is 4 larger in each direction, so the border shows
  // evenly all round the board.
  Image* frame = UI::NewImage(parts.mainBlock, "IMG_Frame", "ostrel_border", UI::At(Anchor::TopLeft, -2, 2, size.x + 4, size.y + 4),
                              Color::FromBytes(200, 160, 90));
  // The frame covers the whole board, so it must let touches through to the spots.
  frame->raycastTarget = false;
  // Puts the frame directly above the block's first child and beneath the others; left at the end,
  // where it was added, it would be drawn over the spots.
  frame->gameObject()->SetSiblingIndex(1);
  board->boardFrame = frame->gameObject();
  GameObject* prompt = parts.table.canvas->Find("Board/Prompt");
  board->betNagGroup = prompt->AddComponent<CanvasGroup>();
  // The prompt lies over the table, and its new group must not catch touches meant for what is
  // below it.
  board->betNagGroup->blocksRaycasts = false;
  // Both banners take the same place, half the board's height down from its top, so they are meant
  // to be shown one at a time.
  board->bonusEligibleOverlay = Ostrel_Classic::Cabinet::Banner(parts.mainBlock, "IMG_BonusEarned", "BONUS EARNED!", UI::At(Anchor::Top, 0, -size.y / 2, 300, 56), 30, kGold);
  board->bonusCompleteOverlay = Ostrel_Classic::Cabinet::Banner(parts.mainBlock, "IMG_BonusComplete", "BONUS COMPLETE", UI::At(Anchor::Top, 0, -size.y / 2, 320, 56), 30,
                                       Color::FromBytes(196, 150, 255));

  for (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* plain : parts.slaves) {
    auto* slave = dynamic_cast<OstrelGlendorIsamireKenoSlaveBoard*>(plain);
    if (slave == nullptr) continue;
    GameObject* root = slave->gameObject();
    // Lets the whole slave board be faded or hidden as one, its spots and banners included.
    slave->canvasGroup = root->AddComponent<CanvasGroup>();
    const float width = RectTransform::On(*root).sizeDelta.x;
    const int slaveFont = boards >= 10 ? 6 : boards >= 5 ? 8 : 10;
    for (const auto& spot : slave->Values) {
      auto* themed = dynamic_cast<OstrelGlendorIsamireKenoSlaveBoardValue*>(spot.Get());
      if (themed == nullptr) continue;
      Ostrel_Classic::Cabinet::BadgeMarksSpot(*themed->gameObject(), slaveFont, kInk);
      themed->spriteScarabNormal = "ostrel_isa_scarab";
      themed->spriteScarabPicked = "ostrel_isa_scarab_picked";
      themed->pickStateTextColor = kInk;
    }
    // The least type keno reads at (15): on the ten-board screen's narrow boards the words take two lines.
    const int bannerFont = 15;
    // Three lines' worth of height on the narrow ten-board screen, 45, and two elsewhere, 30. The
    // width follows the board at nine tenths, so the banner stays within its sides.
    const float bannerHeight = bannerFont * (boards >= 10 ? 3.0f : 2.0f);
    slave->bonusEligibleOverlay = Ostrel_Classic::Cabinet::Banner(root, "IMG_BonusEarned", "BONUS EARNED!", UI::At(0, 8, width * 0.9f, bannerHeight), bannerFont, kGold);
    slave->bonusCompleteOverlay = Ostrel_Classic::Cabinet::Banner(root, "IMG_BonusComplete", "BONUS COMPLETE", UI::At(0, 8, width * 0.9f, bannerHeight),
                                         bannerFont, Color::FromBytes(196, 150, 255));
  }
}

// ---------------------------------------------------------------- the pays

// The panel's lines into a group of their own, and the bonus lines beside them in another.
void Pays(const CabinetParts& parts, int boards) {
  GameObject* panel = parts.table.canvas->Find("PayColumn");
  auto* pays = dynamic_cast<OstrelGlendorIsamireKenoPaytableBoard*>(parts.table.payColumn);
  // The new group fills the panel, and the lines are moved into it with their local placement
  // kept, so they stay where the shared builder put them.
  GameObject* lines = UI::NewRect(panel, "DefaultLines", UI::Fill())->gameObject();
  // Children are collected first and moved afterwards. Moving one inside the first loop would
  // shift the later indexes down, and the next child would be skipped.
  std::vector<GameObject*> moved;
  for (int i = 0; i < panel->childCount(); ++i) {
    GameObject* child = panel->GetChild(i);
    const std::string& name = child->name();
    const bool line = name.rfind("Slot", 0) == 0 || name.rfind("Hit", 0) == 0 || name.rfind("Win", 0) == 0;
    // The rows and the header of the win table also begin with "Win", so they are taken out again
    // here: "Win3" moves, "WinRow3" stays for the second group below.
    if (line && name.rfind("WinRow", 0) != 0 && name != "WinTableHeader") moved.push_back(child);
  }
  for (GameObject* child : moved) child->SetParent(lines, false);
  pays->defaultGroup = lines->AddComponent<CanvasGroup>();

  GameObject* bonus = UI::NewRect(panel, "BonusLines", UI::Fill())->gameObject();
  Label(bonus, "Header", "FREE DRAW PAYS x2", UI::At(Anchor::Top, 0, -72, 220, 22), 16, kGold);
  // Seven lines match the longest layout in GetTextGroupsTableLayout, the one for 10 marks.
  for (int line = 0; line < 7; ++line) {
    // The first line is at -98 and each next one 28 lower, as high as the texts are, so the
    // seventh is at -266.
    const float y = -98 - 28 * static_cast<float>(line);
    Text* hit = UI::NewText(bonus, Str("BonusHit", line), "", UI::At(Anchor::TopLeft, 24, y, 60, 28),
                            {.size = 20, .color = kCream, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
    Text* win = UI::NewText(bonus, Str("BonusWin", line), "", UI::At(Anchor::TopRight, -24, y, 120, 28),
                            {.size = 20, .color = kCream, .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
    for (Text* text : {hit, win}) {
      auto* outline = text->gameObject()->AddComponent<Outline>();
      outline->effectColor = Color::FromBytes(120, 60, 0);
      // Outlines start switched off, the state RestTexts brings them back to after blinking.
      outline->SetEnabled(false);
    }
    // Both texts of a line are added in the same pass, so index i means the same line in either
    // list; WriteBonusLine relies on that.
    pays->bonusHitTexts.emplace_back(hit);
    pays->bonusWinTexts.emplace_back(win);
  }
  auto* bonusGroup = bonus->AddComponent<CanvasGroup>();
  // Hidden until the doors' first run ends. The lines lie in the same panel as the normal ones, so
  // the two groups must not be visible together.
  bonusGroup->alpha = 0;
  bonusGroup->blocksRaycasts = false;
  pays->bonusGroup = bonusGroup;

  if (boards < 10 || parts.winTable == nullptr) return;
  auto* table = dynamic_cast<OstrelDravikIsamireKenoWintableBoard*>(parts.winTable);
  // This group has to be made after the loop above: its name begins with "Win" without being one
  // of the exceptions there, so it would have been moved among the pay lines.
  GameObject* group = UI::NewRect(panel, "WinTable", UI::Fill())->gameObject();
  std::vector<GameObject*> rows;
  for (int i = 0; i < panel->childCount(); ++i) {
    GameObject* child = panel->GetChild(i);
    if (child->name().rfind("WinRow", 0) == 0 || child->name() == "WinTableHeader") rows.push_back(child);
  }
  for (GameObject* row : rows) row->SetParent(group, false);
  // If the win table is of another type the rows are still gathered, but nothing will hide them
  // during the free draws.
  if (table != nullptr) table->defaultGroup = group->AddComponent<CanvasGroup>();
}

// ---------------------------------------------------------------- the play bar's bonus panel

void BonusBar(const CabinetParts& parts) {
  GameObject* canvas = parts.table.canvas;
  auto* playBar = dynamic_cast<OstrelGlendorIsamireKenoPlayBar*>(parts.table.playBar);
  // A group on the existing bar lets the play bar hide and lock all its controls at once through
  // SetGroup.
  playBar->defaultGroup = canvas->Find("PlayBar")->AddComponent<CanvasGroup>();
  GameObject* bar = UI::NewRect(canvas, "BonusBar", Table::OnStage(UI::At(Anchor::StretchBottom, 0, 0, 0, 128)))->gameObject();
  UI::NewImage(bar, "Band", "ui_white", Table::Band(128), Color(0.16f, 0.06f, 0.3f, 0.9f))->raycastTarget = false;
  auto* group = bar->AddComponent<CanvasGroup>();
  // The play bar later changes just the alpha, so the two input flags set here hold for good and
  // the panel never takes a touch.
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  playBar->bonusGroup = group;
  struct Counter {
    const char* name;
    const char* caption;
    // Points at the play bar's own field, which the loop below fills with the text it makes. A new
    // counter therefore needs one more row in the table and a field to point at.
    Ref<Text>* value;
    float width;
  };
  const Counter counters[] = {
      {"Marked", "MARKED", &playBar->bonusMarkedText, 120},     {"Hit", "HIT", &playBar->bonusHitText, 110},
      {"Bet", "BET", &playBar->bonusBetText, 110},              {"Credits", "CREDITS", &playBar->bonusCreditText, 200},
      {"Played", "FREE DRAWS", &playBar->bonusCompletedLabel, 170}, {"Left", "FREE DRAWS LEFT", &playBar->bonusRemainingLabel, 190},
      {"BonusWin", "BONUS WIN", &playBar->bonusWinLabelLower, 250},
  };
  // Boxes run from left to right with gaps of 8: the first is at 18, the second at 18 + 120 + 8 =
  // 146. The seven widths add up to 1150, so the last box ends at 1216 on the 1280 wide table.
  // Check this sum before widening one.
  float x = 18;
  for (const Counter& c : counters) {
    GameObject* box = UI::NewImage(bar, c.name, "ui_round", UI::At(Anchor::Left, x, 0, c.width, 96), Color(0, 0, 0, 0.45f))->gameObject();
    Label(box, "Caption", c.caption, UI::At(Anchor::Top, 0, -6, c.width - 12, 26), 16, kGold);
    *c.value = Label(box, "Value", "0", UI::At(Anchor::Bottom, 0, 8, c.width - 12, 52), 36, Color::white());
    x += c.width + 8;
  }
}

// ---------------------------------------------------------------- the doors

void Doors(const CabinetParts& parts) {
  auto* animation = dynamic_cast<OstrelGlendorIsamireKenoDrawAnimation*>(parts.table.drawAnimation);
  // A canvas with its own sorting order, so the doors are drawn over the table whatever the order
  // of its children.
  GameObject* layer = UI::NewSortingCanvas(parts.table.canvas, "Doors", 25);
  Table::Stage().ApplyTo(RectTransform::On(*layer));
  // 1024 x 576 scaled to the whole 1280 x 720 table: the doors' resting places at -512 and 512 lie just off it.
  GameObject* curtain = UI::NewRect(layer, "Curtain", UI::At(0, 0, 1024, 576))->gameObject();
  curtain->transform.localScale = {1.25f, 1.25f, 1};
  // Makes one door and hands its rectangle, picture and caption back through the three reference
  // arguments, which are fields of the draw animation.
  const auto door = [curtain](const char* name, float pivotX, float x, Ref<RectTransform>& rect, Ref<Image>& image, Ref<Text>& caption) {
    UI::Place place = UI::At(x, 0, 512, 576);
    // The pivot is the edge facing the middle. At rest the left door spans -1024 to -512 and the
    // right one 512 to 1024, both outside the curtain. With x = 0 on both, their edges meet in the
    // middle and they cover all of it.
    place.pivot = {pivotX, 0.5f};
    image = UI::NewImage(curtain, name, "ostrel_isa_door", place);
    image->raycastTarget = false;
    rect = &RectTransform::On(*image->gameObject());
    caption = UI::NewText(image->gameObject(), "Caption", "", UI::At(Anchor::Top, 0, -110, 460, 150),
                          {.size = 48, .color = kInk, .style = FontStyle::Bold});
    // Inactive until the animation shows them, so a resting door costs no drawing and can't appear
    // at the side of the table.
    image->gameObject()->SetActive(false);
  };
  door("PanelLeft", 1, -OstrelGlendorIsamireKenoDrawAnimation::kRestX, animation->panelLeft, animation->panelLeftImage, animation->panelLeftCaption);
  door("PanelRight", 0, OstrelGlendorIsamireKenoDrawAnimation::kRestX, animation->panelRight, animation->panelRightImage, animation->panelRightCaption);
  // Each pair of captions is one phrase read across both doors, such as "FREE" and "DRAWS", so the
  // two sides have to be changed together.
  animation->panelLeftSplashPre = {"ostrel_isa_door", "FREE"};
  animation->panelRightSplashPre = {"ostrel_isa_door", "DRAWS"};
  animation->panelLeftSplashWin = {"ostrel_isa_door_win", "BONUS"};
  animation->panelRightSplashWin = {"ostrel_isa_door_win", "WIN"};
  animation->panelLeftSplashLose = {"ostrel_isa_door_lose", "THE TOMB"};
  animation->panelRightSplashLose = {"ostrel_isa_door_lose", "IS EMPTY"};
  // Both rows are made after the doors, so their digits are drawn over the door pictures. They
  // share one place and start inactive; the layout group centres however many digits a number has.
  const auto row = [curtain](const char* name) {
    GameObject* group = UI::NewRect(curtain, name, UI::At(0, -60, 700, 150))->gameObject();
    auto* layout = group->AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    group->SetActive(false);
    return group;
  };
  animation->playGroup = row("PlayGroup");
  animation->winsGroup = row("WinsGroup");
  // The order matters: the position in the list is the digit itself, so entry 7 has to be the
  // picture of a 7.
  for (int d = 0; d < 10; ++d) animation->numerics.push_back(kDigits + std::to_string(d));
}

// ---------------------------------------------------------------- the help

void MorePays(const CabinetParts& parts) {
  auto* info = dynamic_cast<OstrelGlendorIsamireKenoGameInfo*>(parts.table.gameInfo);
  // The button and the label are added to the pays page itself, so they appear and disappear with
  // it.
  GameObject* panel = parts.table.canvas->Find("GameInfo/Container/Panel/SeePaysPage");
  info->morePaysButton = Table::BarButton(panel, "MorePays", "ui_button_gold", "FREE DRAW PAYS", UI::At(Anchor::BottomRight, -20, -70, 210, 48), 18);
  Image* label = UI::NewImage(panel, "PaysLabel", "ostrel_isa_pays_normal", UI::At(Anchor::BottomLeft, 20, -70, 210, 44));
  label->raycastTarget = false;
  info->morePaysImage = label;
  // Starts on the normal pays to agree with showFreePlayPays, which is false at first. The texts
  // here and in the first entry below must stay alike, or the label would change its words after
  // two clicks.
  info->morePaysCaption = Label(label->gameObject(), "Caption", "NORMAL PAYS", UI::Fill(), 17, Color::white());
  // The order is fixed by OnMorePaysClicked, which takes entry 0 for the normal pays and entry 1
  // for the free draws.
  info->morePaysInfo = {{"ostrel_isa_pays_normal", "NORMAL PAYS"}, {"ostrel_isa_pays_free", "FREE DRAWS x2"}};
}

void Sounds(KenoAudio* audio) {
  auto* themed = dynamic_cast<OstrelGlendorIsamireKenoAudio*>(audio);
  // With another audio type the table simply keeps the sounds it already has.
  if (themed == nullptr) return;
  // The lengths of the two door sounds, 0.6 and 1.1, equal the seconds the doors take to open and
  // to close, so a change of either movement calls for a new length here.
  themed->doorOpenClip = Table::Sound("ostrel_isa_door_open", 0.6f, 262);
  themed->doorShutClip = Table::Sound("ostrel_isa_door_shut", 1.1f, 196);
  themed->hitBonus = Table::Sound("ostrel_isa_hit_bonus", 0.25f, 1760);
  themed->missBonus = Table::Sound("ostrel_isa_miss_bonus", 0.12f, 392);
}

}  // namespace

// ---------------------------------------------------------------- the scenes

const std::vector<FamilyScene>& OstrelIsamireKenoScene::FamilyScenes() {
  // One list for the root scene and all the tables, so a new board count has to be added here to
  // be offered in each of them.
  static const std::vector<FamilyScene> scenes = {{OstrelIsamireKeno3HScene::kName, "3 BOARDS"},
                                                  {OstrelIsamireKeno5HScene::kName, "5 BOARDS"},
                                                  {OstrelIsamireKeno10HScene::kName, "10 BOARDS"}};
  return scenes;
}

// The number of boards alone decides how the tables differ: the paytable, the pays panel's type,
// and the sizes worked out in the finish step.
CabinetDesign OstrelIsamireKenoScene::Design(int boards) {
  CabinetDesign d;
  d.table.game = Common::Core::Game::OstrelIsamireKeno;
  // Tested from the largest down, so 10 takes the first key, 5 the second and 3 the last; in the
  // opposite order a ten-board table would already match the test for 5.
  d.table.paytableKey = boards >= 10  ? KenoPaytable::Key::OstrelIsamire_Dravik
                        : boards >= 5 ? KenoPaytable::Key::OstrelIsamire_Quistel
                                      : KenoPaytable::Key::OstrelIsamire_Glendor;
  d.table.title = kTitle;
  d.table.helpText = kRules;
  d.table.maxBet = 5;
  Table::KenoTableKinds& k = d.table.kinds;
  k.manager = Add<OstrelGlendorIsamireKenoGameStateManager>();
  k.game = Add<OstrelGlendorIsamireKenoGame>();
  k.board = Add<OstrelGlendorIsamireKenoBoard>();
  k.drawAnimation = Add<OstrelGlendorIsamireKenoDrawAnimation>();
  // The ten-board pays class derives from the other one, so the cast in Pays works for either.
  if (boards >= 10) {
    k.payColumn = Add<OstrelDravikIsamireKenoPaytableBoard>();
  } else {
    k.payColumn = Add<OstrelGlendorIsamireKenoPaytableBoard>();
  }
  k.playBar = Add<OstrelGlendorIsamireKenoPlayBar>();
  k.audio = Add<OstrelGlendorIsamireKenoAudio>();
  k.gameInfo = Add<OstrelGlendorIsamireKenoGameInfo>();
  d.kinds.spot = Add<OstrelGlendorIsamireKenoBoardValue>();
  d.kinds.slaveBoard = Add<OstrelGlendorIsamireKenoSlaveBoard>();
  d.kinds.slaveSpot = Add<OstrelGlendorIsamireKenoSlaveBoardValue>();
  d.kinds.winTable = Add<OstrelDravikIsamireKenoWintableBoard>();
  d.boards = boards;
  d.storageKey = kStorageKey;
  d.stripTitle = kStripTitle;
  d.familyScenes = FamilyScenes();
  d.helpPages = HelpPages();
  d.nagMessageBet = "LAST BALL ON A SPOT + A WIN = 12 FREE DRAWS x2";
  RegisterPictures();
  d.spotSprites = {"ostrel_isa_spot", "ostrel_isa_picked", "ostrel_isa_drawn", "ostrel_isa_hit"};
  d.numberColor = kInk;
  // The same brown as the fill of the board's background picture, so the two blend where they
  // meet.
  d.boardColor = Color::FromBytes(92, 64, 34);
  // Runs after Design has returned, once the table's objects exist, so the board count is captured
  // by value; a reference would point at a parameter that is gone.
  d.finish = [boards](const CabinetParts& parts) {
    Boards(parts, boards);
    Pays(parts, boards);
    BonusBar(parts);
    Doors(parts);
    MorePays(parts);
    Sounds(parts.table.audio);
  };
  return d;
}

// The root gets the same storage key, titles and scene list as the tables, so that they all belong
// to one game.
void OstrelIsamireKenoScene::Build(Scene& scene) {
  Ostrel_Classic::Cabinet::BuildCabinetRoot(scene, {.storageKey = kStorageKey,
                                                    .title = kTitle,
                                                    .stripTitle = kStripTitle,
                                                    .game = Common::Core::Game::OstrelIsamireKeno,
                                                    .familyScenes = OstrelIsamireKenoScene::FamilyScenes()});
}

// The three tables share one design and differ in this argument alone; each scene builds its own
// copy.
void OstrelIsamireKeno3HScene::Build(Scene& scene) { Ostrel_Classic::Cabinet::BuildCabinetTable(scene, OstrelIsamireKenoScene::Design(3)); }
void OstrelIsamireKeno5HScene::Build(Scene& scene) { Ostrel_Classic::Cabinet::BuildCabinetTable(scene, OstrelIsamireKenoScene::Design(5)); }
void OstrelIsamireKeno10HScene::Build(Scene& scene) { Ostrel_Classic::Cabinet::BuildCabinetTable(scene, OstrelIsamireKenoScene::Design(10)); }

}  // namespace Keno::Ostrel_Isamire
