// Super Gastrel Poker's table: the peek game's, with the super classes, the burn-or-hold button in the lane under
// the peek window (where the bet nag stands while the bet is short) and the burning: a shade over the window and
// its word in the button's place.
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/gastrel/GastrelBetNag.h"
#include "poker/games/gastrel/GastrelScenes.h"
#include "poker/games/gastrel/SuperGastrelAudio.h"
#include "poker/games/gastrel/SuperGastrelBetSystem.h"
#include "poker/games/gastrel/SuperGastrelBurn.h"
#include "poker/games/gastrel/SuperGastrelDealingSystem.h"
#include "poker/games/gastrel/SuperGastrelGameStateController.h"
#include "poker/games/gastrel/SuperGastrelHand.h"
#include "poker/games/gastrel/SuperGastrelScenes.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::SuperGastrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using Lane = Gastrel::PeekLane;

// ---- designer values
constexpr Color kFelt = Color::FromBytes(255, 200, 160);
constexpr Color kFlame = Color::FromBytes(235, 95, 30);
constexpr Color kTeal = Color::FromBytes(40, 170, 165);
constexpr float kPulseSeconds = 0.8f;   // the burn graphic's beat while the peek card would pay more
constexpr float kPulseScale = 0.06f;
constexpr float kBurnSeconds = 1.2f;    // the burning over the peek window
constexpr Color kBurnedShade = Color::FromBytes(120, 20, 10, 150);  // dims the burned card: it still reads
using Table::kLeastType;
constexpr int kPeekBonus = 3;  // a hand's peek bet on top of its 5: the choice to keep or burn is worth 2.2 coins

Engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, const Engine::UI::Place& place,
                    int size, Color color = Color::white()) {
  Engine::Text* label = Engine::UI::NewText(parent, name, text, place, {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true});
  label->raycastTarget = false;
  return label;
}

GameObject* Graphic(GameObject* button, const char* name, const char* sprite, const char* word, const char* hint) {
  Engine::Image* back = Engine::UI::NewImage(button, name, sprite, Engine::UI::Fill());
  back->raycastTarget = false;
  // The hint at the least type a 1024 x 768 screen reads, under the word on the 64-tall button.
  Label(back->gameObject(), "Word", word, At(0, 11, Lane::width - 16, 30), 24);
  Label(back->gameObject(), "Hint", hint, At(0, -16, Lane::width - 16, 20), kLeastType, Color::FromBytes(255, 240, 220));
  back->gameObject()->SetActive(false);
  return back->gameObject();
}

std::shared_ptr<const Engine::AnimatorController> PulseController() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  Engine::AnimatorState& pulse = controller->AddState("Pulse", kPulseSeconds, true);
  pulse.sample = [](GameObject& object, float t) {
    const float scale = 1 + kPulseScale * std::sin(t * 2 * 3.14159265f);
    object.transform.localScale = {scale, scale, 1};
  };
  return controller;
}

std::shared_ptr<const Engine::AnimatorController> BurnedController() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddParameter("doPlay", Engine::AnimatorParameterType::Bool);
  controller->AddState("Idle", 1, true);
  Engine::AnimatorState& burn = controller->AddState("Burn", kBurnSeconds);
  // The shade fades in over the whole window rather than growing into it (half grown, it lay over part of the
  // card as a plate, its word over the card's foot), from a third of its depth; its word stands at once.
  const auto fade = [](GameObject& object, float share) {
    if (auto* shade = object.GetComponent<Engine::Image>()) shade->color.a = kBurnedShade.a * share;
  };
  burn.sample = [fade](GameObject& object, float t) { fade(object, 0.3f + 0.7f * std::min(1.0f, t * 1.5f)); };
  controller->AddState("Burned", 1, true).sample = [fade](GameObject& object, float) { fade(object, 1); };
  controller->AddTransition("Idle", "Burn").When("doPlay", Engine::AnimatorConditionMode::If);
  controller->AddTransition("Burn", "Burned").AtExitTime(1);
  return controller;
}

void BuildBurnControl(const Table::TableParts& parts) {
  auto* controller = parts.game->GetComponent<SuperGastrelGameStateController>();
  GameObject* lane = parts.canvas->Find("Peek");
  if (controller == nullptr || lane == nullptr) return;

  // The burning: a shade over the peek window that dims the burned card, which stays in sight, and the word
  // where the burn button stood under it (the button is gone once the draw begins).
  Engine::Image* burned = Engine::UI::NewImage(lane, "Burned", "ui_round",
                                               At(Lane::x, Lane::windowY, Lane::windowWidth + 10, Lane::windowHeight + 10),
                                               kBurnedShade);
  burned->raycastTarget = false;
  Label(burned->gameObject(), "Word", "BURNED", At(0, Lane::nagY - Lane::windowY, Lane::width, Lane::nagHeight), 24,
        Color::FromBytes(255, 190, 90));
  auto* burnedAnimator = burned->gameObject()->AddComponent<Engine::Animator>();
  burnedAnimator->controller = BurnedController();
  burned->gameObject()->SetActive(false);

  Engine::Button* button = Engine::UI::NewButton(lane, "Burn", "ui_white", "", At(Lane::x, Lane::nagY, Lane::width, Lane::nagHeight));
  button->image()->color = Color(1, 1, 1, 0);
  button->interactable = false;
  // The control's button is the one on its own object, which it wires when it wakes.
  auto* burn = button->gameObject()->AddComponent<SuperGastrelBurn>();
  burn->burnButton = button;
  burn->burnGraphic = Graphic(button->gameObject(), "BurnGraphic", "ui_button_orange", "BURN", "TAP TO HOLD IT");
  burn->heldGraphic = Graphic(button->gameObject(), "HeldGraphic", "ui_button_teal", "HOLD", "TAP TO BURN IT");
  burn->burnGraphic->AddComponent<Engine::Animator>()->controller = PulseController();
  burn->burnedAnimator = burnedAnimator;
  controller->burnController = burn;
  if (GameObject* toPeek = lane->Find("ToPeek")) controller->betNag = toPeek->GetComponent<Gastrel::GastrelBetNag>();
}

void Finish(const Table::TableParts& parts) {
  Gastrel::BuildPeekParts(parts);
  BuildBurnControl(parts);
}

void UseSuperKinds(Table::TableKinds& kinds) {
  kinds.controller = Table::Adds<SuperGastrelGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<SuperGastrelBetSystem>();
    bets->BonusBetPerHand = kPeekBonus;
    bets->IgnoreBonusInPayTables = true;  // the peek bet buys the choice; the hands are paid on their 5
    return bets;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<SuperGastrelDealingSystem>();
    dealer->CustomBetPreview = true;
    return dealer;
  };
  kinds.hand = Table::Adds<SuperGastrelHand>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<SuperGastrelAudio>();
    audio->DealPeekActiveClip = Engine::AudioClip::Named("gastrel_peek_deal");
    audio->looseClip = Engine::AudioClip::Named("gastrel_lose");
    for (int clip = 0; clip < Gastrel::GastrelAudioManager::kWinClips; ++clip) {
      audio->winClips[static_cast<size_t>(clip)] = Engine::AudioClip::Named("gastrel_win_" + std::to_string(clip + 1));
    }
    audio->peekSource = game.CreateChild("PeekSource")->AddComponent<Engine::AudioSource>();
    audio->heldClip = Engine::AudioClip::Named("supergastrel_held");
    audio->unheldClip = Engine::AudioClip::Named("supergastrel_unheld");
    audio->burnClip = Engine::AudioClip::Named("supergastrel_burn");
    audio->peekCardMovesClip = Engine::AudioClip::Named("supergastrel_card_moves");
    audio->peekAppears = Engine::AudioClip::Named("supergastrel_card_appears");
    return audio;
  };
}

}  // namespace

Common::Core::UI::GameMenuDesign SuperGastrelChooser() {
  Common::Core::UI::GameMenuDesign chooser = Gastrel::GastrelChooser();
  chooser.game = Common::Core::Game::SuperGastrel;
  return chooser;
}

Table::TableDesign SuperGastrelTableDesign() {
  Table::TableDesign design = Gastrel::GastrelTableDesign();
  design.game = Common::Core::Game::SuperGastrel;
  design.title = "SUPER GASTREL POKER";
  design.felt = kFelt;
  design.chooserTabs = SuperGastrelChooser().tabs;
  design.featureHelpPages = {
      {"BURN OR HOLD",
       "Bet 5 on every hand and one more press (or BET MAX) adds the peek bet of " + std::to_string(kPeekBonus) +
           " a hand. With it, the next card is peeled up in the PEEK CARD window as soon as your hand is dealt, and "
           "the best pay it could make with your cards shows at once. If it makes a royal flush, it is yours at once on every hand. Otherwise BURN it (every "
       "hand draws without it) or press the button to HOLD it: then every hand takes it into its first card you did "
       "not hold."}};
  UseSuperKinds(design.kinds);
  design.finish = Finish;
  return design;
}

void BuildSuperGastrelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, SuperGastrelTableDesign()); }

}  // namespace Poker::SuperGastrel
