// Quibben Poker's scene. Sections: designer values - tokens and the award panel - the design - registration.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "poker/games/quibben/QuibbenBonusFeature.h"
#include "poker/games/quibben/QuibbenGameStateController.h"
#include "poker/games/quibben/QuibbenHandMultiplier.h"
#include "poker/games/quibben/QuibbenPlayScreen.h"
#include "poker/games/quibben/QuibbenScenes.h"
#include "poker/games/quibben/QuibbenSeePays.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Quibben {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre) --------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(90, 40, 110);  // a conjurer's velvet
// The fourth byte is alpha: the trail at 200 of 255 is about 78% opaque, the resting glow at 90
// about 35% and the panel at 235 about 92%.
constexpr Color kTrail = Color::FromBytes(255, 120, 220, 200);
constexpr Color kRest = Color::FromBytes(255, 200, 255, 90);
constexpr Color kPanel = Color::FromBytes(40, 10, 60, 235);

// The text begins with a space because QuibbenTableDesign appends it directly to the sentence from
// AstravelFullBetHelp().
constexpr const char* kFeaturePage =
    " for the shuffling multipliers. After each deal a multiplier may be awarded: it flies to the bottom hand and multiplies its win. At "
    "every later deal made with the bonus bet each multiplier moves up one hand and shuffles on its way to a new "
    "value of 2, 3, 4, 5, 6, 8, 10 or 12, which multiplies that hand's win; from the last hand it leaves.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- tokens and the award panel --------------------------------------------------------------------------------

// The trail a travelling token leaves (its value rides on it) and the glow it rests in.
void DressToken(GameObject& root) {
  auto* token = root.GetComponent<QuibbenHandMultiplier>();
  // An object without this skin's token component is left undressed.
  if (token == nullptr) return;
  Engine::Image* rest = Engine::UI::NewImage(&root, "StaticBurst", "ui_round", Engine::UI::Fill(-14), kRest);
  // The decorations take no raycasts, so they can't catch clicks meant for what lies beneath them.
  rest->raycastTarget = false;
  // As the first child the glow is drawn behind the root's other children instead of covering
  // them.
  rest->gameObject()->SetAsFirstSibling();
  token->staticBurst = rest->gameObject();
  Engine::Image* trail = Engine::UI::NewImage(&root, "Trail", "ui_pill", At(-24, 0, 130, 60), kTrail);
  trail->raycastTarget = false;
  // MovingAnimator looks for this component on the trail object and sets its play flag there;
  // without it the trail would show but its clip would not be started.
  trail->gameObject()->AddComponent<Engine::Animator>();
  // The label is a child of the trail, so it appears and disappears with it. Its offset of 24
  // cancels the trail's -24, which puts the number at the token's centre while the pill reaches
  // out to the left.
  Engine::Text* value = Engine::UI::NewText(trail->gameObject(), "Value", "", At(24, 0, 70, 56), Bold(26));
  value->raycastTarget = false;
  // The label joins valueLabels before ShowValue is called, so that it is among the token's labels
  // when the current multiplier is written; it was created with empty text.
  token->valueLabels.emplace_back(value);
  token->ShowValue(token->multiplier);
  token->moveAnimator = trail->gameObject();
}

// The signs name this skin's multipliers.
void RenameSigns(QuibbenBonusFeature& feature) {
  const auto rename = [](Engine::GameObject* sign, const std::string& text) {
    // A missing sign or a sign without a child called "Text" is skipped. A child that is found
    // must carry a Text component, because the next line uses it directly.
    Engine::GameObject* label = sign != nullptr ? sign->Find("Text") : nullptr;
    if (label != nullptr) label->GetComponent<Engine::Text>()->text = text;
  };
  rename(feature.bonusEnabled.Get(), "SHUFFLING MULTIPLIERS ON");
  rename(feature.bonusDisabled.Get(), Astravel::AstravelFullBetSign("SHUFFLING MULTIPLIERS"));
}

void AddAwardPanel(QuibbenBonusFeature& feature) {
  GameObject* holder = feature.gameObject();
  Engine::Image* panel = Engine::UI::NewImage(holder, "MultiplierAwarded", "ui_pill", Astravel::AstravelSignPlace(), kPanel);
  panel->raycastTarget = false;
  // Title and value sit side by side: the title is 300 wide around -50 and ends at 100, the value
  // is 90 wide around 190 and starts at 145, which leaves a gap of 45 pixels.
  Engine::UI::NewText(panel->gameObject(), "Title", "MULTIPLIER AWARDED", At(-50, 0, 300, 30), Bold(18, kGold))
      ->raycastTarget = false;
  Engine::Text* value = Engine::UI::NewText(panel->gameObject(), "Value", "", At(190, 0, 90, 30), Bold(24));
  value->raycastTarget = false;
  // The feature keeps references to the panel and its number, so it can fill and show them without
  // searching the scene. The panel itself starts hidden.
  feature.multiplierAwardedPanel = panel->gameObject();
  feature.activeMultiplier = value;
  panel->gameObject()->SetActive(false);
}

}  // namespace

Table::TableDesign QuibbenTableDesign() {
  // The Astravel design is the starting point, and a field not assigned below keeps its Astravel
  // value. A field added to that design therefore reaches this game too, unless it is overridden
  // here.
  Table::TableDesign design = Astravel::AstravelTableDesign();
  design.game = Common::Core::Game::Quibben;
  design.title = "QUIBBEN POKER";
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.featureHelpPages = {{"SHUFFLING MULTIPLIERS", Astravel::AstravelFullBetHelp() + kFeaturePage}};
  design.kinds.controller = Table::Adds<QuibbenGameStateController>();
  design.kinds.screen = Table::Adds<QuibbenPlayScreen>();
  design.kinds.seePays = Table::Adds<QuibbenSeePays>();
  // This assignment replaces the finish step inherited from the Astravel design, so the bonus
  // feature has to be built here, with this skin's feature and token classes.
  design.finish = [](const Table::TableParts& parts) {
    Astravel::BuildAstravelFeature(
        parts, Table::Adds<QuibbenBonusFeature>(), Table::Adds<QuibbenHandMultiplier>(), DressToken,
        [](Astravel::AstravelBonusFeature& feature) {
          // The static_cast relies on the Adds<QuibbenBonusFeature>() argument above: the two must
          // be changed together, since the cast itself checks nothing.
          auto& quibben = static_cast<QuibbenBonusFeature&>(feature);
          RenameSigns(quibben);
          AddAwardPanel(quibben);
        });
    // The pays window is dressed only if it really is this skin's class; with another class, or
    // none, the step is skipped.
    if (auto* table = dynamic_cast<QuibbenSeePays*>(parts.seePays)) Grevasse::DressGrevassePaysWindow(*table);
  };
  return design;
}

void BuildQuibbenRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, QuibbenTableDesign()); }

// Registers the builder under the scene's key without running it; the design is made anew each
// time BuildQuibbenRoot is called.
void RegisterScenes() { Engine::Addressables::RegisterScene(kQuibbenRoot, BuildQuibbenRoot); }

}  // namespace Poker::Quibben
