#include "keno/games/fazzerin/FazzerinKenoScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/fazzerin/FazzerinKeno.h"

namespace Keno::Fazzerin::FazzerinKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kCream;
using Table::kInk;
using Table::Label;

namespace {

constexpr Color kPanel = Color::FromBytes(18, 36, 88);

constexpr const char* kHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, "
    "by hand or with QUICK PICK, and press START: 20 balls are drawn from 80.\n\n"
    "When the draw caught some but not all of your spots (from 1 caught with 2 to 5 spots, from 2 with 6 to 9, "
    "from 3 with 10), you may BUY 3 MORE BALLS for your bet once more. Their catch joins the draw's, and the game "
    "pays once, at your bet, for everything caught. NEW GAME takes the win of the 20 balls.";

// The balls sweep across the top of the draw panel, right, then left, before they drop to their slots.
const std::vector<Table::PathPoint> kPath = {
    {"Path1", {150, 104}}, {"Path2", {-150, 104}}, {"Path3", {0, 96}}};

void Extras(GameObject& canvas, GameObject& rules) {
  auto* playBar = canvas.Find("PlayBarLogic")->GetComponent<FazzerinKenoPlayBar>();
  auto* animation = canvas.Find("Draw")->GetComponent<FazzerinKenoDrawAnimation>();
  GameObject* drawPanel = canvas.Find("Draw");

  Table::AddExtraBalls(canvas, "BoughtBall", kBoughtBalls, kGold, animation->fazzerinBalls,
                                           animation->fazzerinTexts);
  animation->pathWaypoints = Table::AddBallPath(canvas, true, kPath);
  animation->drawParent = canvas.Find("Draw/Balls");

  Image* ad = UI::NewImage(drawPanel, "OfferBanner", "ui_pill", UI::At(Anchor::Bottom, 0, 48, 320, 34), kGold);
  ad->raycastTarget = false;
  Label(ad->gameObject(), "Label", "CATCH SOME: BUY 3 MORE BALLS", UI::Fill(), 16, kInk);
  playBar->fazzerinBanner = ad->gameObject();

  Image* win = UI::NewImage(drawPanel, "WinBanner", "ui_round", UI::At(0, -20, 300, 190), kPanel);
  win->raycastTarget = false;
  Label(win->gameObject(), "Title", "BONUS COMPLETE", UI::At(Anchor::Top, 0, -10, 280, 30), 22, kGold);
  const char* captions[] = {"FIRST WIN", "BONUS WIN", "TOTAL WIN"};
  Ref<Text>* labels[] = {&playBar->winBannerFirstWinLabel, &playBar->winBannerBonusWinLabel, &playBar->winBannerTotalWinLabel};
  for (int i = 0; i < 3; ++i) {
    const float y = -50 - 40 * static_cast<float>(i);
    UI::NewText(win->gameObject(), captions[i], captions[i], UI::At(Anchor::TopLeft, 20, y, 150, 34),
                {.size = 18, .color = kCream, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
    *labels[i] = UI::NewText(win->gameObject(), std::string(captions[i]) + " Value", "0", UI::At(Anchor::TopRight, -20, y, 110, 34),
                             {.size = 24, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
  }
  playBar->fazzerinWinBanner = win->gameObject();

  // Over the drawn balls' rack, not the board: the player weighs the offer by the spots the board shows hit and
  // still open (the board shows every drawn ball on its spot), and the three balls offered stand above the rack.
  // Opaque, so the rack under the offer does not show through; the panel picture frames it.
  Image* offer = UI::NewImage(canvas.Find("Draw"), "Offer", "ui_round", UI::At(0, -34, 330, 262), kPanel);
  UI::NewImage(offer->gameObject(), "Frame", "ui_panel", UI::Fill())->raycastTarget = false;
  Label(offer->gameObject(), "Title", "BUY 3 MORE BALLS?", UI::At(Anchor::Top, 0, -14, 310, 36), 26, kGold);
  Label(offer->gameObject(), "Note", "They cost your bet again;\nthe game pays once.", UI::At(Anchor::Top, 0, -52, 310, 40), 15,
        kCream);
  playBar->fazzerinStartButton = UI::NewButton(offer->gameObject(), "Buy", "ui_button_green", "BUY 3 BALLS",
                                               UI::At(Anchor::Bottom, -78, 18, 148, 64), {}, {.size = 18, .style = FontStyle::Bold, .shadow = true});
  playBar->startNewGameButton = UI::NewButton(offer->gameObject(), "NewGame", "ui_button_red", "NEW GAME",
                                              UI::At(Anchor::Bottom, 78, 18, 148, 64), {}, {.size = 18, .style = FontStyle::Bold, .shadow = true});
  playBar->bonusRoundObject = offer->gameObject();
  // The offer's cost: a chip per bet (the chip colours follow the bet buttons' order), with the bet on it.
  auto* cost = offer->gameObject()->AddComponent<FazzerinKenoBonusStartBanner>();
  Image* chip = UI::NewImage(offer->gameObject(), "Cost", "ui_circle", UI::At(Anchor::Top, -50, -98, 56, 56), kGold);
  chip->raycastTarget = false;
  cost->creditImage = chip;
  cost->credits = {"ui_circle", "ui_circle", "ui_circle", "ui_circle", "ui_circle"};
  cost->creditLabel = Label(chip->gameObject(), "Credits", "1", UI::Fill(), 26, kInk);
  Label(offer->gameObject(), "CostCaption", "CREDITS", UI::At(Anchor::Top, 30, -112, 100, 30), 18, kCream);

  auto* audio = rules.GetComponent<FazzerinKenoAudio>();
  audio->bonusStart = Table::Sound("fazzerin_bonus_start", 1.7f, 740);
  audio->bonusAnimation = Table::Sound("fazzerin_bonus_loop", 1.0f, 440);
  audio->bonusHit = Table::Sound("fazzerin_bonus_hit", 0.3f, 1560);
}

}  // namespace

void Build(Scene& scene) {
  static const Table::KenoTableDesign variant = [] {
    Table::KenoTableDesign v;
    v.title = "<b>BUY A BALL</b> <color=#FFD75A>KENO</color>";
    v.game = Common::Core::Game::FazzerinKeno;
    v.paytableKey = KenoPaytable::Key::Fazzerin;
    v.helpText = kHelpText;
    v.kinds.game = Add<FazzerinKenoGame>();
    v.kinds.board = Add<FazzerinKenoBoard>();
    v.kinds.boardValue = CellWithPictures<FazzerinKenoBoardValue>();
    v.kinds.drawAnimation = Add<FazzerinKenoDrawAnimation>();
    v.kinds.ball = Add<FazzerinKenoChosenValue>();
    v.kinds.payColumn = [](GameObject& object) {
      auto* column = object.AddComponent<FazzerinKenoPaytableBoard>();
      // Every catch listed, so that the coloured rows are the catches that bring the offer.
      column->hideNoWinHits = false;
      column->normalColor = kCream;
      column->triggerBonusColor = Color::FromBytes(120, 230, 140);
      return column;
    };
    v.kinds.playBar = Add<FazzerinKenoPlayBar>();
    v.kinds.audio = Add<FazzerinKenoAudio>();
    // The game's own notices take the draw panel's foot: the user strip goes over its caption.
    v.places.userStrip = Table::kStripOverCaption;
    v.finish = [](const Table::KenoTableParts& parts) { Extras(*parts.canvas, *parts.rules); };
    return v;
  }();
  Table::BuildKenoTable(scene, variant);
}

}  // namespace Keno::Fazzerin::FazzerinKenoScene
