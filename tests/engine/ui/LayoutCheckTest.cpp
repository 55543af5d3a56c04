// The layout check on small canvases: what a player cannot read is found (a label truncated away, a word split
// over two lines, a line past its box, a button or a panel of any size over a label, a label run into by another,
// capitals too small for the screen, a fill too close to the picture behind it, shadow or not), and what a player
// reads well is not (a shade that only dims, the same words on the cover, a label under a window that takes the
// input or a pop-up's shade, a label inside its own button, an outlined label, a switched-off button's dimmed
// label). Then the experiments that once passed every sweep, each as the sweep names its fault, and the cards
// and content no drawing may cover.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace {

using namespace Engine;
using Kind = Testing::LayoutFault::Kind;

struct Case {
  const char* what;
  std::function<void(GameObject* canvas)> build;
  std::vector<Kind> faults;  // of the text "Canvas/Label", in the check's order
  std::optional<Color> behind = {};  // the picture behind the texts, one colour all over (none: no contrast)
};

constexpr Color kLight = Color::FromBytes(230, 230, 230), kMid = Color::FromBytes(118, 118, 118);

const Case kCases[] = {
    {"a label that fits", [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30}); }, {}},
    {"a single line too wide for a box one line high drops its end",
     [](GameObject* c) { UI::NewText(c, "Label", "BET 15 + 5", UI::At(0, 0, 100, 30), {.size = 26}); },
     {Kind::Dropped}},
    {"a box too low for one line drops the whole label",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 8), {.size = 30}); },
     {Kind::Dropped}},
    {"a word wider than its box is split",
     [](GameObject* c) { UI::NewText(c, "Label", "CREDITS", UI::At(0, 0, 40, 200), {.size = 20}); },
     {Kind::BrokenWord}},
    {"an overflowing line runs past its box",
     [](GameObject* c) {
       UI::NewText(c, "Label", "Royal Flush No Deuces", UI::At(0, 0, 100, 30), {.size = 20})->horizontalOverflow =
           HorizontalWrapMode::Overflow;
     },
     {Kind::PastBox}},
    {"a row of leader dots alone has no name to read, and runs into nothing",
     [](GameObject* c) {
       UI::NewText(c, "Label", "..........", UI::At(0, 0, 150, 30), {.size = 20, .align = TextAnchor::MiddleLeft});
       UI::NewText(c, "Pay", "250", UI::At(100, 0, 60, 30), {.size = 20});
     },
     {}},
    {"leader dots cut at the box are no part of the name",
     [](GameObject* c) {
       UI::NewText(c, "Label", "Flush........................", UI::At(0, 0, 150, 30),
                   {.size = 20, .align = TextAnchor::MiddleLeft})
           ->horizontalOverflow = HorizontalWrapMode::Overflow;
     },
     {}},
    {"shrinking on its line reads whole",
     [](GameObject* c) {
       UI::ShrinkToOneLine(UI::NewText(c, "Label", "BET 15 + 5", UI::At(0, 0, 100, 30), {.size = 26}));
     },
     {}},
    {"a button over half the label covers it",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewButton(c, "Chat", "ui_button_purple", "CHAT", UI::At(-90, 0, 140, 40));
     },
     {Kind::Covered}},
    {"a dimming shade is not a cover",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewImage(c, "Shade", "ui_white", UI::At(0, 0, 300, 50), Color(0, 0, 0, 0.6f));
     },
     {}},
    {"a cover that shows the same words loses nothing",
     [](GameObject* c) {
       UI::NewText(c, "Label", "x12", UI::At(0, 0, 80, 30), {.size = 20});
       Image* lit = UI::NewImage(c, "Lit", "ui_pill", UI::At(0, 0, 80, 30), Color::white());
       UI::NewText(lit->gameObject(), "Text", "x12", UI::Fill(), {.size = 20});
     },
     {}},
    {"a panel over a label covers it, however much of the screen it takes",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewImage(c, "Window", "ui_panel", UI::At(0, 0, 1200, 680));
     },
     {Kind::Covered}},
    {"a label under a window that takes the input over the whole screen is put away",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewImage(c, "Window", "ui_panel", UI::Fill());
     },
     {}},
    {"but not under one the input passes through",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewImage(c, "Window", "ui_panel", UI::Fill())->raycastTarget = false;
     },
     {Kind::Covered}},
    {"a label another label runs into",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewText(c, "Win", "WIN 10", UI::At(120, 5, 200, 50), {.size = 30});
     },
     {Kind::Overlaps}},
    {"a faded label over a label runs into it still",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       UI::NewText(c, "Faded", "OPTIONS", UI::At(0, 0, 200, 50), {.size = 30, .color = Color(1, 1, 1, 0.2f)});
     },
     {Kind::Overlaps}},
    {"a count set right against the name beside it reads as one word with it",
     [](GameObject* c) {
       UI::NewText(c, "Label", "12", UI::At(-40, 0, 40, 30), {.size = 20, .align = TextAnchor::MiddleRight});
       UI::NewText(c, "Name", "Jacks or Better", UI::At(100, 0, 240, 30), {.size = 20, .align = TextAnchor::MiddleLeft});
     },
     {Kind::Overlaps}},
    {"but a word's space apart, or digit by digit, they read apart",
     [](GameObject* c) {
       UI::NewText(c, "Label", "12", UI::At(-40, 0, 40, 30), {.size = 20, .align = TextAnchor::MiddleRight});
       UI::NewText(c, "Name", "Jacks or Better", UI::At(108, 0, 240, 30), {.size = 20, .align = TextAnchor::MiddleLeft});
       UI::NewText(c, "Digit0", "1", UI::At(0, -60, 12, 30), {.size = 20});
       UI::NewText(c, "Digit1", "2", UI::At(12, -60, 12, 30), {.size = 20});
     },
     {}},
    {"labels on lines of their own do not touch",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 30), {.size = 24});
       UI::NewText(c, "Next", "GAME OVER", UI::At(0, -26, 300, 30), {.size = 24});
     },
     {}},
    {"a lit copy of a label over its own place is the same label",
     [](GameObject* c) {
       UI::NewText(c, "Label", "x12", UI::At(0, 0, 100, 30), {.size = 20});
       UI::NewText(c, "Lit", "x12", UI::At(0, 0, 100, 30), {.size = 20, .color = Color::FromBytes(250, 220, 60)});
     },
     {}},
    {"a panel and the gloss on it cover a label once",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       Image* panel = UI::NewImage(c, "Panel", "ui_panel", UI::At(0, 0, 320, 60));
       UI::NewImage(panel->gameObject(), "Gloss", "ui_white", UI::Fill());
     },
     {Kind::Covered}},
    {"a label on its own button is the button's",
     [](GameObject* c) { UI::NewButton(c, "Label", "ui_button_green", "DEAL", UI::At(0, 0, 200, 80)); }, {}},
    {"capitals under a ninetieth of the screen's height are too small (size 10: 7.3 of 8 px at 720)",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 10}); },
     {Kind::Small}},
    {"best fit that shrinks a label under the rule makes it too small",
     [](GameObject* c) {
       UI::NewText(c, "Label", "BET MAX FOR FREE GAMES", UI::At(0, 0, 300, 12), {.size = 20, .bestFit = true});
     },
     {Kind::Small}},
    {"white on a light picture is too faint",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30}); },
     {Kind::Faint},
     kLight},
    {"white with a 1-px shadow on a light picture is too faint still: the shadow lies to one side",
     [](GameObject* c) {
       Text* label = UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       label->gameObject()->AddComponent<Shadow>()->effectColor = Color::black();
     },
     {Kind::Faint},
     kLight},
    {"an outline under a pixel wide on the screen helps no more",
     [](GameObject* c) {
       auto* outline = UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30})->gameObject()->AddComponent<Outline>();
       outline->effectColor = Color::black();
       outline->effectDistance = {0.4f, -0.4f};
     },
     {Kind::Faint},
     kLight},
    {"white outlined in black reads on a light picture",
     [](GameObject* c) {
       Text* label = UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
       label->gameObject()->AddComponent<Outline>()->effectColor = Color::black();
     },
     {},
     kLight},
    {"4.5:1 is enough at 30 px",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30}); },
     {},
     kMid},
    {"but not under 14 px, where 4.5:1 is the least",
     [](GameObject* c) { UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 12}); },
     {Kind::Faint},
     Color::FromBytes(150, 150, 150)},
    {"a switched-off button's dimmed label is not measured",
     [](GameObject* c) {
       UI::NewButton(c, "Label", "ui_button_gray", "DEAL", UI::At(0, 0, 200, 80))->interactable = false;
     },
     {},
     kLight},
    {"a label under a pop-up's shade is put away, small or faint",
     [](GameObject* c) {
       UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 10});
       UI::NewImage(c, "Backdrop", "ui_white", UI::Fill(), Color(0, 0, 0, 0.5f));
     },
     {},
     kLight},
};

// The faults of a canvas built by `build`, over a picture of one colour behind its texts (none: no contrast).
std::vector<Testing::LayoutFault> Check(const std::function<void(GameObject*)>& build, std::optional<Color> colour = {},
                                        const Testing::LayoutCheck::Wanted& wanted = {},
                                        const Testing::LayoutCheck::Content& content = {}) {
  Testing::Harness engine;
  engine.LoadScene("Check", [&build](Scene& scene) { build(UI::NewCanvas(scene, "Canvas")); });
  engine.Step();
  Testing::LayoutCheck check;
  Texture2D behind(Screen::width(), Screen::height());
  for (int y = 0; colour && y < behind.height(); ++y)
    for (int x = 0; x < behind.width(); ++x) behind.SetPixel(x, y, *colour);
  return check.Run(wanted, colour ? &behind : nullptr, content);
}

TEST(LayoutCheckTest, FindsWhatAPlayerCannotReadAndNothingElse) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.what);
    std::vector<Kind> found;
    std::string all;
    for (const Testing::LayoutFault& fault : Check(test.build, test.behind)) {
      all += "\n  " + fault.Describe();
      if (fault.textPath == "Canvas/Label" || fault.textPath == "Canvas/Label/Label") found.push_back(fault.kind);
    }
    EXPECT_EQ(found, test.faults) << all;
  }
}

// The experiments that passed every sweep before the check looked at texts over texts, panels of any size, fills
// without their shadows and cards, each built in small as the game draws it and named as the sweep names it:
// "path \"text\": kind by cover".
struct Experiment {
  const char* what;
  std::function<void(GameObject* canvas)> build;
  std::vector<std::string> faults;  // each fault's Describe() up to its numbers
  std::optional<Color> behind = {};
  Testing::LayoutCheck::Wanted wanted = {};
  bool spotsAreContent = false;  // a small keno board's spots ("Spot#") are content, as the sweeps mark them
};

// A hand of five cards as a table lays hand 0 out, HELD tags over the top edges of the first and third cards, wanted
// there as the tables' list has it; `index` puts the first tag over its card's corner index.
void HeldHand(GameObject* c, bool index) {
  GameObject* hand = UI::NewRect(c, "Hand0", UI::At(0, 0, 800, 210))->gameObject();
  const char* cards[] = {"card_6S", "card_KH", "card_QS", "card_JS", "card_10S"};
  for (int k = 0; k < 5; ++k)
    UI::NewImage(hand, "Card" + std::to_string(k), cards[k], UI::At(160.0f * static_cast<float>(k - 2), 0, 150, 210));
  // Over the top edge: centred (its left end across the index) or clear of the index to its right.
  for (const int k : {0, 2}) {
    const float x = 160.0f * static_cast<float>(k - 2) + (index && k == 0 ? -30 : 30);
    Image* held = UI::NewImage(hand, "Held" + std::to_string(k), "ui_pill", UI::At(x, 95, 90, 30), Color::FromBytes(255, 215, 90));
    UI::NewText(held->gameObject(), "Label", "HELD", UI::Fill(), {.size = 18, .color = Color::FromBytes(70, 40, 0)});
  }
}
bool HeldOverItsCard(const GameObject& covered, const GameObject& cover) {
  return cover.name().starts_with("Held") && covered.name().starts_with("Card");
}

// A gold plate and gold type: Tirwell's plate colour and a gold a shade lighter (1.4:1).
constexpr Color kPlateGold = Color::FromBytes(176, 132, 40), kTypeGold = Color::FromBytes(222, 178, 72);

const Experiment kExperiments[] = {
    {"Quoravel's MULTIPLIES THIS HAND moved onto STREAK BOXES",
     [](GameObject* c) {
       GameObject* streak = UI::NewRect(c, "Streak", UI::At(0, 0, 400, 120))->gameObject();
       UI::NewText(streak, "Heading", "STREAK BOXES", UI::At(0, 30, 400, 30), {.size = 22});
       UI::NewText(streak, "Multiplies", "MULTIPLIES THIS HAND", UI::At(0, 34, 400, 30), {.size = 18});
     },
     {"Canvas/Streak/Heading \"STREAK BOXES\": runs into another text Canvas/Streak/Multiplies"}},
    {"Ombrisk's bonus band made 420 tall and opaque over the pay table",
     [](GameObject* c) {
       GameObject* pays = UI::NewImage(c, "Pays", "ui_panel", UI::At(0, 120, 600, 240))->gameObject();
       const char* rows[] = {"ROYAL FLUSH", "STRAIGHT FLUSH", "FOUR OF A KIND"};
       for (int k = 0; k < 3; ++k)
         UI::NewText(pays, "Row" + std::to_string(k), rows[k], UI::At(0, 60 - 60.0f * static_cast<float>(k), 560, 40), {.size = 24});
       UI::NewImage(c, "BonusBand", "ui_white", UI::At(0, 0, 1280, 420), Color::FromBytes(120, 20, 30));
     },
     {"Canvas/Pays/Row0 \"ROYAL FLUSH\": covered by Canvas/BonusBand",
      "Canvas/Pays/Row1 \"STRAIGHT FLUSH\": covered by Canvas/BonusBand",
      "Canvas/Pays/Row2 \"FOUR OF A KIND\": covered by Canvas/BonusBand"}},
    {"gold text on Tirwell's gold plate with a 1-px shadow",
     [](GameObject* c) {
       GameObject* plate = UI::NewImage(c, "Plate", "ui_white", UI::At(0, 0, 400, 60), kPlateGold)->gameObject();
       Text* label = UI::NewText(plate, "Label", "DOUBLE PAYS", UI::Fill(), {.size = 28, .color = kTypeGold});
       auto* shadow = label->gameObject()->AddComponent<Shadow>();
       shadow->effectColor = Color::black();
       shadow->effectDistance = {1, -1};
     },
     {"Canvas/Plate/Label \"DOUBLE PAYS\": too faint"},
     kPlateGold},
    {"Tessaly Halvory's translucent PAYS x1 plate across hand 0's fourth and fifth cards",
     [](GameObject* c) {
       GameObject* hand = UI::NewRect(c, "Hand0", UI::At(0, 0, 800, 210))->gameObject();
       const char* cards[] = {"card_AS", "card_KS", "card_QS", "card_JS", "card_10S"};
       for (int k = 0; k < 5; ++k)
         UI::NewImage(hand, "Card" + std::to_string(k), cards[k], UI::At(160.0f * static_cast<float>(k - 2), 0, 150, 210));
       GameObject* plate = UI::NewImage(c, "Plate", "ui_pill", UI::At(240, 20, 200, 70), Color(0.25f, 0.25f, 0.25f, 0.6f))->gameObject();
       UI::NewText(plate, "Label", "PAYS x1", UI::Fill(), {.size = 26});
     },
     {"Canvas/Hand0/Card3 \"card_JS\": covered by Canvas/Plate",
      "Canvas/Hand0/Card4 \"card_10S\": covered by Canvas/Plate"}},
    {"Pollandy's banner with its last letter under the six-card pays panel (one letter of 44)",
     [](GameObject* c) {
       Text* banner = UI::NewText(c, "Banner", "SIXTH CARD ON: EVERY HAND DRAWS A SIXTH CARD", UI::At(0, 0, 800, 36),
                                  {.size = 17, .align = TextAnchor::MiddleLeft});
       // The panel's left edge two thirds into the last letter.
       const float end = -400 + banner->Layout().lines.at(0).width;
       UI::NewImage(c, "SixCardPays", "ui_panel", UI::At(end - 8 + 150, 0, 300, 200));
     },
     {"Canvas/Banner \"SIXTH CARD ON: EVERY HAND DRAWS A SIXTH CARD\": covered by Canvas/SixCardPays"}},
    {"the same banner running past its pill's round end",
     [](GameObject* c) {
       Image* pill = UI::NewImage(c, "BannerOn", "ui_pill", UI::At(0, 0, 420, 36), Color::FromBytes(128, 40, 160));
       UI::NewText(pill->gameObject(), "Text", "SIXTH CARD ON: EVERY HAND DRAWS A SIXTH CARD", UI::Fill(), {.size = 17})
           ->horizontalOverflow = HorizontalWrapMode::Overflow;
     },
     {"Canvas/BannerOn/Text \"SIXTH CARD ON: EVERY HAND DRAWS A SIXTH CARD\": past its box",
      "Canvas/BannerOn/Text \"SIXTH CARD ON: EVERY HAND DRAWS A SIXTH CARD\": past its plate Canvas/BannerOn"}},
    {"hand 0's HELD tag over its card's corner index, though the design lays the tag over the card",
     [](GameObject* c) { HeldHand(c, true); },
     {"Canvas/Hand0/Card0 \"card_6S\": covered by Canvas/Hand0/Held0"},
     {},
     &HeldOverItsCard},
    {"the keno frame's saved-rounds label, reading ROUNDS NOT SAVED, where the draw panel's DRAW stands",
     [](GameObject* c) {
       GameObject* draw = UI::NewImage(c, "Draw", "ui_panel", UI::At(0, 0, 340, 490))->gameObject();
       UI::NewText(draw, "Caption", "DRAW", UI::At(UI::Anchor::Top, 0, -8, 300, 30), {.size = 20});
       UI::NewText(draw, "NotSaved", "ROUNDS NOT SAVED", UI::At(UI::Anchor::Top, 0, -6, 320, 34), {.size = 17});
     },
     {"Canvas/Draw/Caption \"DRAW\": runs into another text Canvas/Draw/NotSaved"}},
    {"a cabinet's small board grown 1.25 times as it draws, over its neighbour's top row of spots",
     [](GameObject* c) {
       for (int k = 0; k < 2; ++k) {
         GameObject* board = UI::NewImage(c, "Slave" + std::to_string(k), "ui_round", UI::At(0, 75 - 149.0f * static_cast<float>(k), 113, 139),
                                          Color::FromBytes(20, 30, 70))->gameObject();
         for (int n = 0; n < 10; ++n)
           UI::NewImage(board, "Spot" + std::to_string(n), "ui_circle", UI::At(-47 + 10.5f * static_cast<float>(n), 60, 8, 8),
                        Color::FromBytes(60, 90, 160));
       }
       // The board drawing comes forward: drawn last, at the focus scale.
       GameObject* drawing = c->Find("Slave0");
       drawing->SetAsLastSibling();
       drawing->transform.localScale = {1.25f, 1.25f, 1};
     },
     {"Canvas/Slave1/Spot0 \"ui_circle\": covered by Canvas/Slave0", "Canvas/Slave1/Spot1 \"ui_circle\": covered by Canvas/Slave0",
      "Canvas/Slave1/Spot2 \"ui_circle\": covered by Canvas/Slave0", "Canvas/Slave1/Spot3 \"ui_circle\": covered by Canvas/Slave0",
      "Canvas/Slave1/Spot4 \"ui_circle\": covered by Canvas/Slave0", "Canvas/Slave1/Spot5 \"ui_circle\": covered by Canvas/Slave0",
      "Canvas/Slave1/Spot6 \"ui_circle\": covered by Canvas/Slave0", "Canvas/Slave1/Spot7 \"ui_circle\": covered by Canvas/Slave0",
      "Canvas/Slave1/Spot8 \"ui_circle\": covered by Canvas/Slave0", "Canvas/Slave1/Spot9 \"ui_circle\": covered by Canvas/Slave0"},
     {},
     {},
     true},
};

TEST(LayoutCheckTest, FailsEachExperimentThatOncePassed) {
  for (const Experiment& test : kExperiments) {
    SCOPED_TRACE(test.what);
    std::vector<std::string> found;
    const auto spots = [](const GameObject& object) { return object.name().starts_with("Spot"); };
    for (const Testing::LayoutFault& fault :
         Check(test.build, test.behind, test.wanted, test.spotsAreContent ? spots : Testing::LayoutCheck::Content{})) {
      const std::string said = fault.Describe();
      found.push_back(said.substr(0, said.find(" (")));
    }
    EXPECT_EQ(found, test.faults);
  }
}

// Cards, and what the caller marks as content, take no drawing over them but their own parts and the overlays the
// design puts there.
TEST(LayoutCheckTest, NothingButItsOwnPartsAndWantedOverlaysCoversACard) {
  const auto table = [](GameObject* c) {
    Image* card = UI::NewImage(c, "Card0", "card_back", UI::At(-200, 0, 150, 210));
    UI::NewImage(card->gameObject(), "Glow", "ui_pill", UI::At(0, 0, 150, 210), Color::FromBytes(250, 220, 60));
    UI::NewImage(c, "Held0", "ui_pill", UI::At(-200, 90, 120, 40), Color::FromBytes(250, 220, 60));
    UI::NewImage(c, "Number7", "ui_white", UI::At(200, 0, 60, 60), Color::FromBytes(30, 60, 120));
    UI::NewImage(c, "Ball", "ui_circle", UI::At(200, 0, 60, 60), Color::FromBytes(200, 30, 30));
  };
  const auto named = [](const std::vector<Testing::LayoutFault>& faults) {
    std::vector<std::string> found;
    for (const Testing::LayoutFault& fault : faults) found.push_back(fault.textPath + " by " + fault.coverPath);
    return found;
  };
  EXPECT_EQ(named(Check(table)), std::vector<std::string>{"Canvas/Card0 by Canvas/Held0"});
  const auto held = [](const GameObject& covered, const GameObject& cover) { return covered.name() == "Card0" && cover.name() == "Held0"; };
  EXPECT_TRUE(Check(table, {}, held).empty());
  const auto numbers = [](const GameObject& object) { return object.name().starts_with("Number"); };
  EXPECT_EQ(named(Check(table, {}, held, numbers)), std::vector<std::string>{"Canvas/Number7 by Canvas/Ball"});
  // A shade over the whole card dims it (an idle hand): it hides nothing a player reads.
  EXPECT_TRUE(Check([](GameObject* c) {
    UI::NewImage(c, "Card0", "card_AS", UI::At(0, 0, 150, 210));
    UI::NewImage(c, "Shade", "ui_white", UI::At(0, 0, 160, 220), Color(0, 0, 0, 0.5f));
  }).empty());

  // A card laid on a card's place is that card, band and all (Tirwell's face-down joker over its slot's back);
  // of a card masked down to a hairline at its window's edge (a reel's next card) nothing is in sight for a
  // frame to cover, while a strip a player sees is covered by the same frame.
  const auto laid = [](GameObject* c) {
    UI::NewImage(c, "Card0", "card_back", UI::At(-200, 0, 150, 210));
    Image* joker = UI::NewImage(c, "Cover0", "card_blank", UI::At(-200, 0, 150, 214), Color::FromBytes(96, 36, 140));
    UI::NewImage(joker->gameObject(), "Band", "ui_white", UI::At(0, 0, 150, 60), Color::FromBytes(250, 220, 60));
    for (const float peek : {0.01f, 30.0f}) {
      const float x = peek < 1 ? 100 : 300;
      GameObject* window = UI::NewRect(c, peek < 1 ? "Reel0" : "Reel1", UI::At(x, 0, 150, 100))->gameObject();
      window->AddComponent<Mask>();
      UI::NewImage(window, "Card", "card_5C", UI::At(0, 50 + 105 - peek, 150, 210));
      UI::NewImage(c, peek < 1 ? "Frame0" : "Frame1", "ui_white", UI::At(x, 50, 160, 40), Color::FromBytes(250, 220, 60));
    }
  };
  EXPECT_EQ(named(Check(laid)), std::vector<std::string>{"Canvas/Reel1/Card by Canvas/Frame1"});
}

TEST(LayoutCheckTest, ContrastRunsFromOneToTwentyOne) {
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(Color::white(), Color::black()), 21.0f, 0.01f);
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(kMid, kMid), 1.0f, 0.001f);
  // Either way round: (118, 118, 118) is the grey that white reads on at just 4.5:1.
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(kMid, Color::white()), 4.54f, 0.02f);
  EXPECT_NEAR(Testing::LayoutCheck::Contrast(Color::white(), kMid), 4.54f, 0.02f);
}

TEST(LayoutCheckTest, AWantedOverlayIsNotReported) {
  Testing::Harness engine;
  engine.LoadScene("Check", [](Scene& scene) {
    GameObject* canvas = UI::NewCanvas(scene, "Canvas");
    UI::NewText(canvas, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
    UI::NewImage(canvas, "Banner", "ui_pill", UI::At(0, 0, 300, 40), Color::FromBytes(200, 30, 40));
  });
  engine.Step();
  Testing::LayoutCheck check;
  EXPECT_EQ(check.Run().size(), 1u);
  EXPECT_TRUE(check.Run([](const GameObject&, const GameObject& cover) { return cover.name() == "Banner"; }).empty());
}

// Beside a wanted overlay a text is read as it stands: what stays in sight of a faint label is faint still, while
// a label mostly under the overlay waits unread.
TEST(LayoutCheckTest, WhatAWantedOverlayLeavesInSightIsReadForContrast) {
  const auto banner = [](const GameObject&, const GameObject& cover) { return cover.name() == "Banner"; };
  const auto kinds = [](const std::vector<Testing::LayoutFault>& faults) {
    std::vector<Kind> found;
    for (const Testing::LayoutFault& fault : faults) found.push_back(fault.kind);
    return found;
  };
  for (const float width : {100.0f, 200.0f, 320.0f}) {
    SCOPED_TRACE("a banner " + std::to_string(static_cast<int>(width)) + " wide");
    const auto faults = Check(
        [width](GameObject* c) {
          UI::NewText(c, "Label", "GAME OVER", UI::At(0, 0, 300, 50), {.size = 30});
          UI::NewImage(c, "Banner", "ui_white", UI::At(-150 + width / 2, 0, width, 60), Color::FromBytes(200, 30, 40));
        },
        kLight, banner);
    EXPECT_EQ(kinds(faults), width < 150 ? std::vector<Kind>{Kind::Faint} : std::vector<Kind>{});
  }
}

}  // namespace
