#include "keno/games/scorvel/ScorvelKenoScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/fazzerin/FazzerinKenoScene.h"
#include "keno/games/scorvel/ScorvelKeno.h"

namespace Keno::Scorvel::ScorvelKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kInk;

namespace {

constexpr Color kBolt = Color::FromBytes(255, 222, 1);

constexpr const char* kHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, "
    "by hand or with QUICK PICK.\n\n"
    "Press START: 20 balls are drawn from 80. The 20th ball is the LAST BALL: it comes in as a bolt and lands "
    "last.\n\n"
    "When the last ball lands on one of your spots, every pay of the game is multiplied by 4, the last ball's own "
    "catch included. The pays on the other page are for one credit without the multiplier.";

Text* Banner(GameObject* parent, const char* name, const char* text, Color background) {
  Image* banner = UI::NewImage(parent, name, "ui_pill", UI::At(Anchor::Bottom, 0, 48, 320, 34), background);
  banner->raycastTarget = false;
  Text* label = UI::NewText(banner->gameObject(), "Label", text, UI::Fill(), {.size = 16, .color = kInk, .style = FontStyle::Bold});
  banner->gameObject()->SetActive(false);
  return label;
}

// On the see-pays page: the help page it is laid over stays up (this panel never hides it), so its rules are put
// away while the pays are shown and come back with the help page; under the page's backing they only showed
// through its edges.
class PutsAwayTheRules : public Behaviour {
 public:
  Ref<GameObject> rules;

 protected:
  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

 private:
  void Show(bool shown) {
    if (rules) rules->SetActive(shown);
  }
};

// Two bounces off the panel's sides; the last ball goes on to the middle of the slots ("F"), where it grows.
const std::vector<Table::PathPoint> kPath = {
    {"Point1B", {140, 100}}, {"Point2B", {-140, 100}}, {"Point3F", {0, -30}}};

}  // namespace

Table::Kind<KenoBoardValue> Cells() {
  return Fazzerin::FazzerinKenoScene::CellWithPictures<ScorvelKenoBoardValue>();
}

Table::Kind<Classic::KenoPaytableBoard> PayColumn(bool flashWins) {
  return [flashWins](GameObject& object) {
    auto* column = object.AddComponent<ScorvelKenoPaytableBoard>();
    column->shouldFlashWins = flashWins;
    return column;
  };
}

void AddFeature(GameObject& canvas, GameObject& rules, const char* featureText, const char* payoutText,
                const char* lightningText) {
  GameObject* drawPanel = canvas.Find("Draw");
  if (auto* animation = drawPanel->GetComponent<ScorvelKenoDrawAnimation>()) {
    animation->pathWaypoints = Table::AddBallPath(canvas, true, kPath);
  }
  auto* nag = rules.AddComponent<ScorvelKenoLabelNag>();
  nag->scorvelKenoLabel = Banner(drawPanel, "FeatureLabel", featureText, kGold)->gameObject()->parent();
  nag->scorvelPayoutLabel = Banner(drawPanel, "PayoutLabel", payoutText, Color::FromBytes(120, 230, 140))->gameObject()->parent();
  nag->scorvelKenoLighningLabel = Banner(drawPanel, "LightningLabel", lightningText, kBolt)->gameObject()->parent();
  // The lightning label sits over the feature labels' place only while both would show: above them.
  RectTransform::On(*nag->scorvelKenoLighningLabel.Get()).SetAnchoredPosition({0, 86});
  // The scene is not live yet while it is built: its components are found on their objects.
  if (auto* board = canvas.Find("Board")->GetComponent<ScorvelKenoBoard>()) {
    board->lightningValuePrefab = Prefab{"Lightning", [](GameObject& root) {
                                           UI::Fill(-4, -4, -4, -4).ApplyTo(RectTransform::On(root));
                                           auto* image = root.AddComponent<Image>();
                                           image->SetSprite("ui_round");
                                           image->color = Color(1, 0.87f, 0.0f, 0.55f);
                                           image->raycastTarget = false;
                                         }};
  }
  if (auto* audio = rules.GetComponent<ScorvelKenoAudio>()) {
    audio->bounceClips = {Table::Sound("scorvel_bounce_1", 0.05f, 520),
                          Table::Sound("scorvel_bounce_2", 0.05f, 600)};
    audio->scorvelWinClip = Table::Sound("scorvel_strike", 0.6f, 2200);
  }
}

void Build(Scene& scene) {
  static const Table::KenoTableDesign variant = [] {
    Table::KenoTableDesign v;
    v.title = "<b>LAST BALL</b> <color=#FFD75A>4X KENO</color>";
    v.game = Common::Core::Game::ScorvelKeno;
    v.paytableKey = KenoPaytable::Key::Scorvel;
    v.helpText = kHelpText;
    v.kinds.game = Add<ScorvelKenoGame>();
    v.kinds.board = Add<ScorvelKenoBoard>();
    v.kinds.boardValue = Cells();
    v.kinds.payColumn = PayColumn(false);
    v.kinds.gameInfo = Add<ScorvelKenoGameInfo>();
    v.kinds.drawAnimation = Add<ScorvelKenoDrawAnimation>();
    v.kinds.ball = Add<ScorvelKenoChosenValue>();
    v.kinds.playBar = Add<ScorvelKenoPlayBar>();
    v.kinds.audio = Add<ScorvelKenoAudio>();
    // The game's own notices take the draw panel's foot: the user strip goes over its caption.
    v.places.userStrip = Table::kStripOverCaption;
    v.finish = [](const Table::KenoTableParts& parts) {
      GameObject& canvas = *parts.canvas;
      AddFeature(canvas, *parts.rules, "LAST BALL ON A SPOT PAYS 4X", "LAST BALL HIT: PAYS 4X!", "LIGHTNING STRIKE!");
      // This help panel leaves the help page up and lays the see-pays page over it, on a backing of its own: on
      // the panel picture alone the rules showed through between the pays.
      GameObject* pays = canvas.Find("GameInfo/Container/Panel/SeePaysPage");
      pays->AddComponent<Image>()->SetSprite("ui_panel");
      pays->SetAsLastSibling();
      UI::NewImage(pays, "Backing", "ui_round", UI::Fill(4, 4, 4, 4), Color::FromBytes(20, 32, 52))->gameObject()->SetAsFirstSibling();
      auto* pages = pays->AddComponent<PutsAwayTheRules>();
      pages->rules = canvas.Find("GameInfo/Container/Panel/HelpPage/Rules");
      // A page up already ran its OnEnable before it knew the rules.
      if (pays->activeInHierarchy() && pages->rules) pages->rules->SetActive(false);
    };
    return v;
  }();
  Table::BuildKenoTable(scene, variant);
}

}  // namespace Keno::Scorvel::ScorvelKenoScene
