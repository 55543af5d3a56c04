// Tazzeri Poker's scene. Sections: designer values - hand places - multiplier columns - the design - registration.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/tazzeri/TazzeriBettingSystem.h"
#include "poker/games/tazzeri/TazzeriDealingSystem.h"
#include "poker/games/tazzeri/TazzeriGameStateController.h"
#include "poker/games/tazzeri/TazzeriHandInterface.h"
#include "poker/games/tazzeri/TazzeriListener.h"
#include "poker/games/tazzeri/TazzeriPlayScreenInterface.h"
#include "poker/games/tazzeri/TazzeriScenes.h"

namespace Poker::Tazzeri {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using F = GameFamily;
using Table::HandPlace;
using Table::TableDesign;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(110, 150, 220);
// Alpha 220 of 255 keeps the frame slightly see-through over the felt.
constexpr Color kColumn = Color::FromBytes(15, 25, 60, 220);
constexpr Color kBlue = Color::FromBytes(80, 170, 255);
constexpr Color kPurple = Color::FromBytes(190, 110, 255);
constexpr Color kRed = Color::FromBytes(255, 80, 70);
constexpr float kOpenSeconds = 0.6f;   // a column opening
constexpr float kCloseSeconds = 0.4f;  // a column closing
// The three hands stand one over the other, hand 0 at the bottom; each has its columns at its sides.
constexpr float kCard = 118;
// Hands stand kCard + kHandGap = 152 apart, measured centre to centre.
constexpr float kHandGap = 34;
constexpr float kHandHalfWidth = 232;  // five cards of kCard and their gaps, halved
constexpr float kColumnWidth = 78;
constexpr float kColumnGap = 56;  // clear of the bet chips at the hands' left
// MultiplierController makes an opening and a closing clip for each value listed here and for no
// other, so 6, 9 and 11 have none. A new multiplier needs its entry here before a column can show
// it.
constexpr int kMultipliers[] = {1, 2, 3, 4, 5, 7, 8, 10, 12};

// The figures are typed out, not built from the constants: 10 is kMaximumBet + kBonusBet, and the
// upper end of 12 is the last entry of kMultipliers. Change them together.
const char* const kHelpPage =
    "Bet 10 on every hand (5 and the 5 multiplier coins) and every dealt hand that pays gives each of the three "
    "hands its own multiplier before you draw: 1 to 12 on the bottom hand, 2 to 12 on the two above. Each hand's "
    "final win is multiplied by its own multiplier. Below the full bet no multiplier is drawn.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Maps the listener's colour names to tints. Blue is also the fallback: a name other than "Purple"
// or "Red", the empty one included, comes out blue.
Color TierColour(const std::string& colour) {
  if (colour == "Purple") return kPurple;
  if (colour == "Red") return kRed;
  return kBlue;
}

// ---- hand places -----------------------------------------------------------------------------------------------

HandPlace TazzeriPlace(int hand, int) {
  const Engine::Rect area = Table::HandsArea(true);
  const float x = (area.xMin() + area.xMax()) / 2;
  const float bottom = area.yMin() + 40;
  // Half a card lifts the centre so that hand 0's lower edge rests on bottom. With area.yMin() at
  // 0 the centres fall at 99, 251 and 403. AddColumns calls this too, so columns and logos move
  // with the hands.
  return {x, bottom + kCard / 2 + static_cast<float>(hand) * (kCard + kHandGap), kCard};
}

// ---- multiplier columns ----------------------------------------------------------------------------------------

// A column's picture grows open over its opening clip, stays, and shrinks away on closing. Its words show only
// while it stands fully open: a closed column is a flat line, and squeezed with it they were a smear.
void Scale(GameObject& object, float s) {
  object.transform.localScale = {1, s, 1};
  // Any s below 1 switches the words off: an opening column gains its text only when t reaches 1,
  // and a closing one loses it at the first sample past t = 0.
  for (Engine::Text* text : object.GetComponentsInChildren<Engine::Text>(true)) text->SetEnabled(s >= 1);
}

// Builds the left column's clips. States are looked up by name, so the names here must match those
// played on these animators. The opening clips differ only in tint; one closing clip serves all
// three colours, because it leaves the tint as it was.
std::shared_ptr<const Engine::AnimatorController> ArrowController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("LeftInitial", 1, true).sample = [](GameObject& object, float) { Scale(object, 0); };
  for (const char* colour : {"Blue", "Purple", "Red"}) {
    const Color tint = TierColour(colour);
    // The tint is captured by value because the clip is sampled long after this loop has ended. t
    // is a fraction of the clip, clamped so that a late sample cannot stretch the column past full
    // height.
    c->AddState(std::string("ArrowThinOpen_") + colour, kOpenSeconds).sample = [tint](GameObject& object, float t) {
      Scale(object, t < 1 ? t : 1);
      if (auto* image = object.GetComponent<Engine::Image>()) image->color = tint;
    };
  }
  c->AddState("ArrowThinClose", kCloseSeconds).sample = [](GameObject& object, float t) { Scale(object, 1 - (t < 1 ? t : 1)); };
  return c;
}

// Builds the right column's clips, a pair for each multiplier. For 12 the states are "Open12",
// which writes "12X", and "Close12". The tint comes from the listener's own colour rule, so the
// picture agrees with the tier the listener works with.
std::shared_ptr<const Engine::AnimatorController> MultiplierController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("RightInitial", 1, true).sample = [](GameObject& object, float) { Scale(object, 0); };
  for (int m : kMultipliers) {
    const std::string text = std::to_string(m) + "X";
    const Color tint = TierColour(TazzeriListener::getNonArrowAnimationColour(m));
    // All the opening clips share one label and one image, so each writes its own text and tint on
    // every sample; otherwise the column would still show the previous multiplier.
    c->AddState("Open" + std::to_string(m), kOpenSeconds).sample = [text, tint](GameObject& object, float t) {
      Scale(object, t < 1 ? t : 1);
      if (auto* label = object.GetComponentInChildren<Engine::Text>()) label->text = text;
      if (auto* image = object.GetComponent<Engine::Image>()) image->color = tint;
    };
    // Closing touches neither text nor tint: the column shrinks in the colour it opened with.
    c->AddState("Close" + std::to_string(m), kCloseSeconds).sample = [](GameObject& object, float t) {
      Scale(object, 1 - (t < 1 ? t : 1));
    };
  }
  return c;
}

// Builds a column as a fixed frame with a face inside it and returns the face's animator. Only the
// face is animated, so the frame keeps its full height while the face is closed. Nothing here
// takes pointer input, which leaves clicks to whatever lies beneath.
Engine::Animator* Column(GameObject* parent, const std::string& name, float x, float y, const char* caption,
                         std::shared_ptr<const Engine::AnimatorController> controller) {
  Engine::Image* frame = Engine::UI::NewImage(parent, name, "ui_round", At(x, y, kColumnWidth, kCard), kColumn);
  frame->raycastTarget = false;
  // Inset by 4 so the frame shows as a border. Blue is only the starting colour; the opening clips
  // repaint it.
  Engine::Image* face = Engine::UI::NewImage(frame->gameObject(), "Face", "ui_round", Engine::UI::Fill(4), kBlue);
  face->raycastTarget = false;
  Engine::UI::NewText(face->gameObject(), "Value", caption, Engine::UI::Fill(2), Bold(30, Color::white()))->raycastTarget = false;
  auto* animator = face->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = std::move(controller);
  return animator;
}

// Builds the columns, logos and sounds and hands them to the listener, which must already sit on
// the game object. Without a listener nothing is built, since nothing would drive the columns.
void AddColumns(const TableParts& parts) {
  auto* listener = parts.game->GetComponent<TazzeriListener>();
  if (listener == nullptr) return;
  GameObject* root = Engine::UI::NewRect(parts.canvas, "Multipliers", Engine::UI::Fill())->gameObject();
  // Placed directly after the hands among the canvas's children, so it draws over them but under
  // the siblings that follow.
  if (GameObject* hands = parts.canvas->Find("Hands")) root->SetSiblingIndex(hands->GetSiblingIndex() + 1);
  for (int hand = 0; hand < kHands; ++hand) {
    const HandPlace place = TazzeriPlace(hand, kHands);
    GameObject* group = Engine::UI::NewRect(root, "Hand" + std::to_string(hand), Engine::UI::Fill())->gameObject();
    // 232 + 56 + 39 = 327 from the hand's centre to the column's centre, which leaves the column's
    // inner edge 56 clear of the cards.
    const float offset = kHandHalfWidth + kColumnGap + kColumnWidth / 2;
    // Left and right animators are added in pairs, hand 0 first, so one index means the same hand
    // in both lists. The starting loop below relies on their equal length.
    listener->leftAnimators.emplace_back(Column(group, "Arrow", place.x - offset, place.y, "\xE2\x96\xB6", ArrowController()));
    listener->rightAnimators.emplace_back(Column(group, "Multiplier", place.x + offset, place.y, "", MultiplierController()));
  }
  // The logos over the top hand: which of the two shows tells whether the multipliers are in play.
  const HandPlace top = TazzeriPlace(kHands - 1, kHands);
  const float logoY = top.y + kCard / 2 + 20;
  // Both logos take the same spot, so only one of them may be visible at a time.
  Engine::Text* on = Engine::UI::NewText(root, "LogoBetMax", "MULTIPLIERS IN PLAY", At(top.x, logoY, 420, 30), Bold(22, kGold));
  Engine::Text* off = Engine::UI::NewText(root, "LogoNotBetMax", "BET MAX FOR MULTIPLIERS", At(top.x, logoY, 420, 30), Bold(22));
  on->raycastTarget = off->raycastTarget = false;
  listener->logo_betMax = on->gameObject();
  listener->logo_notBetMax = off->gameObject();
  listener->audioSource = parts.game->AddComponent<Engine::AudioSource>();
  listener->mutliplierClose = Engine::AudioClip::Named("tazzeri_multiplier_close");
  listener->multiplierOpenSounds = {Engine::AudioClip::Named("tazzeri_multiplier_open_low"),
                                    Engine::AudioClip::Named("tazzeri_multiplier_open_mid"),
                                    Engine::AudioClip::Named("tazzeri_multiplier_open_high")};
  // The columns start closed.
  for (size_t i = 0; i < listener->leftAnimators.size(); ++i) {
    listener->leftAnimators[i]->Play("LeftInitial");
    listener->rightAnimators[i]->Play("RightInitial");
  }
  // Comes last, once the logos, columns and sounds are in the listener's fields, so that it can
  // apply its current bonus state to a complete set.
  listener->onBonusBetChanges(listener->isBonus);
}

// "w x m = p" is longer than a plain win: the win label may run past its box.
void WidenWinLabels(const TableParts& parts) {
  // Needs the hands and their views to exist already, so it runs from the design's finish step. An
  // empty reference, a hand without a view and a view without a win label are each passed over.
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    HandInterfaceBehaviour* view = ref ? ref->GetInterface() : nullptr;
    if (Engine::Text* win = view != nullptr ? view->winIndicatorLabel.Get() : nullptr) win->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  }
}

// Clip names count from 1 while the lists count from 0: LowBetSounds[0] is "tazzeri_low_bet_1".
// There is one low sound for each of the 3 hands and one high sound for each of the 5 coins.
TazzeriAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<TazzeriAudioManager>();
  for (int i = 0; i < kHands; ++i) audio->LowBetSounds.push_back(Engine::AudioClip::Named("tazzeri_low_bet_" + std::to_string(i + 1)));
  for (int i = 0; i < kMaximumBet; ++i) audio->HighBetSounds.push_back(Engine::AudioClip::Named("tazzeri_high_bet_" + std::to_string(i + 1)));
  return audio;
}

}  // namespace

const std::vector<GameFamily>& TazzeriPaytables() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<GameFamily> families = {F::F0SF1, F::F1SF1, F::F4SF3};
  return families;
}

// Describes the game to the shared table builder: plain values first, then the factories that
// attach this game's classes, then the finishing step for what the shared table lacks.
TableDesign TazzeriTableDesign() {
  TableDesign design;
  design.game = Common::Core::Game::Tazzeri;
  design.title = "TAZZERI POKER";
  design.hands = kHands;
  design.paytables = TazzeriPaytables();
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = TazzeriPlace;
  design.featureHelpPages = {{"THE HAND MULTIPLIERS", kHelpPage}};
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = [](GameObject& game) -> GameStateController* {
    auto* controller = game.AddComponent<TazzeriGameStateController>();
    // The listener joins the same object as the controller, because AddColumns looks it up there
    // when the table is finished.
    game.AddComponent<TazzeriListener>();
    return controller;
  };
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<TazzeriBettingSystem>();
    // Comes on top of the ordinary bet: 5 + 5 = 10 coins a hand, or 30 over the three hands.
    bets->BonusBetPerHand = kBonusBet;
    // The multipliers reach the pays only through the per-hand multipliers.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.panel = Table::Adds<TazzeriBettingSystemInterface>();
  kinds.dealer = Table::Adds<TazzeriDealingSystem>();
  kinds.hand = Table::Adds<TazzeriHand>();
  kinds.handView = Table::Adds<TazzeriHandInterface>();
  kinds.screen = Table::Adds<TazzeriPlayScreenInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
  // Works on parts that already exist: the win labels belong to the built hand views, and the
  // columns need the canvas and the listener.
  design.finish = [](const TableParts& parts) {
    WidenWinLabels(parts);
    AddColumns(parts);
  };
  return design;
}

// Makes a fresh design on each call, so no state passes from one build of the scene to the next.
void BuildTazzeriRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, TazzeriTableDesign()); }

// Hands over the builder function under the scene's name; it must run before that name is
// requested.
void RegisterScenes() { Engine::Addressables::RegisterScene(kTazzeriRoot, BuildTazzeriRoot); }

}  // namespace Poker::Tazzeri
