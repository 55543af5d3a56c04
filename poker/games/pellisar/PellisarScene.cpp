// Pellisar Poker's table: the draw table with three hands at 5 + 5 on the split bet, the aces multiplier's
// pictures in a badge left of hand 0, a glow over the hands while a multiplier lands, the full-bet prompt and its
// in-play notice over the copies, and the help's multiplier pages.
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
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/pellisar/PellisarAudioManagerBehaviour.h"
#include "poker/games/pellisar/PellisarBettingSystem.h"
#include "poker/games/pellisar/PellisarDealingSystem.h"
#include "poker/games/pellisar/PellisarGameStateController.h"
#include "poker/games/pellisar/PellisarHand.h"
#include "poker/games/pellisar/PellisarHandInterfaceBehaviour.h"
#include "poker/games/pellisar/PellisarHelpMultiplier.h"
#include "poker/games/pellisar/PellisarMultiplierManager.h"
#include "poker/games/pellisar/PellisarMultiplierTables.h"
#include "poker/games/pellisar/PellisarPlayScreenInterface.h"
#include "poker/games/pellisar/PellisarScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Pellisar {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(120, 190, 150);
constexpr Color kBadge = Color::FromBytes(150, 20, 40);
constexpr float kGlowSeconds = 1.2f;  // the glow over the hands as a multiplier lands
// Canvas pixels (y up, origin at the centre): the badge right of the copies and the notices under it (the left
// column under the pays panel belongs to the trainer, the frame's rows and the game-over text), the glow behind all
// hands.
constexpr float kBadgeX = 557, kBadgeY = 148, kBadgeSize = 120;
constexpr float kNoticeX = 557, kNoticeY = 44, kNoticeWidth = 152, kNoticeHeight = 66;  // three lines at 15
constexpr float kWinLabelFrom = 0.45f;  // of the banner's width
constexpr float kGlowX = 228, kGlowY = 40, kGlowWidth = 760, kGlowHeight = 560;

// The help's multiplier pages: the first names the range, the second the average (the helper fills both in).
constexpr const char* kRangePage =
    "Bet 10 on every hand (5 and the 5 multiplier coins) and every deal with an ace multiplies the pays of all "
    "three hands by RANGE. More aces and a higher highest ace (clubs, diamonds, hearts, spades) bring the bigger "
    "multipliers.";
constexpr const char* kAveragePage =
    "The multiplier shows before you draw and pays on every hand's final win. Over every dealt hand with an ace "
    "the multiplier averages AVERAGE. Below the full bet no multiplier is drawn.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

std::string PictureText(int m) { return std::to_string(m) + "X"; }

// The glow swells in and fades out once over its length; it rests invisible.
std::shared_ptr<const Engine::AnimatorController> AllHandsController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("Idle", 1, true).sample = [](GameObject& object, float) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 0;
  };
  c->AddState(PellisarMultiplierManager::allHandsClipName, kGlowSeconds).sample = [](GameObject& object, float t) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 0.45f * (t < 0.3f ? t / 0.3f : (1 - t) / 0.7f);
  };
  c->AddTransition(PellisarMultiplierManager::allHandsClipName, "Idle").AtExitTime(1);
  return c;
}

// The glow goes behind the hands (at handsIndex), the pictures over them.
void BuildMultiplierParts(GameObject* canvas, PellisarMultiplierManager& manager, int handsIndex) {
  Engine::Image* glow = Engine::UI::NewImage(canvas, "AllHands", "ui_glow", At(kGlowX, kGlowY, kGlowWidth, kGlowHeight), kGold.WithAlpha(0));
  glow->gameObject()->SetSiblingIndex(handsIndex);
  GameObject* root = Engine::UI::NewRect(canvas, "Multiplier", Engine::UI::Fill())->gameObject();
  root->SetSiblingIndex(handsIndex + 2);
  glow->raycastTarget = false;
  auto* animator = glow->gameObject()->AddComponent<Engine::Animator>();
  animator->controller = AllHandsController();
  manager.allHandsAnimator = animator;
  for (int m = 1; m <= kPictures; ++m) {
    // A gold rim round a red disc, the multiplier over "ACES".
    Engine::Image* badge = Engine::UI::NewImage(root, "X" + std::to_string(m), "ui_circle", At(kBadgeX, kBadgeY, kBadgeSize, kBadgeSize), kGold);
    badge->raycastTarget = false;
    Engine::Image* disc = Engine::UI::NewImage(badge->gameObject(), "Disc", "ui_circle", Engine::UI::Fill(5), kBadge);
    disc->raycastTarget = false;
    Engine::UI::NewText(badge->gameObject(), "Value", PictureText(m), At(0, 8, kBadgeSize, 56), Bold(44, kGold))->raycastTarget = false;
    Engine::UI::NewText(badge->gameObject(), "Caption", "ACES", At(0, -30, kBadgeSize, 22), Bold(16))->raycastTarget = false;
    manager.multiplierSprites.emplace_back(badge->gameObject());
  }
}

void BuildNotices(GameObject* canvas, PellisarPlayScreenInterface& screen, int siblingIndex) {
  GameObject* root = Engine::UI::NewRect(canvas, "Notices", Engine::UI::Fill())->gameObject();
  root->SetSiblingIndex(siblingIndex);
  Engine::Image* prompt = Engine::UI::NewImage(root, "BetMaxForMultiplier", "ui_round", At(kNoticeX, kNoticeY, kNoticeWidth, kNoticeHeight),
                                               Color::FromBytes(20, 40, 30, 210));
  prompt->raycastTarget = false;
  Engine::UI::NewText(prompt->gameObject(), "Text", "BET MAX (30)\nFOR THE ACES\nMULTIPLIER", Engine::UI::Fill(4), Bold(15, kGold))
      ->raycastTarget = false;
  screen.betMaxForMultiplier = prompt->gameObject();
  Engine::Image* active = Engine::UI::NewImage(root, "MultiplierActivated", "ui_round", At(kNoticeX, kNoticeY, kNoticeWidth, kNoticeHeight), kBadge);
  active->raycastTarget = false;
  Engine::UI::NewText(active->gameObject(), "Text", "ACES\nMULTIPLIER\nIN PLAY", Engine::UI::Fill(4), Bold(15, kGold))
      ->raycastTarget = false;
  screen.betMaxMultiplierActivated = active->gameObject();
}

// The help's two multiplier pages: each carries the helper, so whichever of them opens shows both texts anew.
void BindHelp(GameObject* canvas, int firstPage) {
  GameObject* help = canvas->Find("Help");
  if (help == nullptr) return;
  GameObject* range = help->Find("Page" + std::to_string(firstPage) + "/Text");
  GameObject* average = help->Find("Page" + std::to_string(firstPage + 1) + "/Text");
  if (range == nullptr || average == nullptr) return;
  for (GameObject* page : {range->parent(), average->parent()}) {
    auto* helper = page->AddComponent<PellisarHelpMultiplier>();
    helper->para0Text = kRangePage;
    helper->para3Text = kAveragePage;
    helper->para0 = range->GetComponent<Engine::Text>();
    helper->para3 = average->GetComponent<Engine::Text>();
  }
}

// "w x m = p" is longer than a plain win: each banner's win takes the right part of the banner from under 45% of
// its width, right-aligned, so it reads whole beside the hand's name.
void WidenWinLabels(const Table::TableParts& parts) {
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    HandInterfaceBehaviour* view = ref ? ref->GetInterface() : nullptr;
    Engine::Text* win = view != nullptr ? view->winIndicatorLabel.Get() : nullptr;
    Engine::Button* banner = view != nullptr ? view->handIndicatorObject.Get() : nullptr;
    if (win == nullptr || banner == nullptr) continue;
    win->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    auto& rect = Engine::RectTransform::On(*win->gameObject());
    rect.SetOffsetMin({Engine::RectTransform::On(*banner->gameObject()).sizeDelta.x * kWinLabelFrom, rect.offsetMin().y});
  }
}

void Finish(const Table::TableParts& parts) {
  WidenWinLabels(parts);
  GameObject* canvas = parts.canvas;
  auto* manager = parts.game->GetComponent<PellisarMultiplierManager>();
  auto* screen = dynamic_cast<PellisarPlayScreenInterface*>(parts.screen);
  if (manager == nullptr || screen == nullptr) return;
  GameObject* hands = canvas->Find("Hands");
  const int handsIndex = hands != nullptr ? hands->GetSiblingIndex() : 0;
  BuildMultiplierParts(canvas, *manager, handsIndex);
  BuildNotices(canvas, *screen, handsIndex + 3);
  // The multiplier pages follow the draw table's first two (how a round goes, how the hands pay).
  BindHelp(canvas, 2);
}

PellisarAudioManagerBehaviour* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<PellisarAudioManagerBehaviour>();
  const auto named = [](const std::string& prefix, int count) {
    std::vector<Engine::AudioClip> clips;
    for (int i = 0; i < count; ++i) clips.push_back(Engine::AudioClip::Named(prefix + std::to_string(i)));
    return clips;
  };
  audio->MultiplierIncrease = named("multiplier_increase_", 7);
  audio->AppearSounds = named("multiplier_appear_", 5);
  audio->LowBetSounds = named("low_bet_", 3);
  audio->HighBetSounds = named("high_bet_", 6);
  for (size_t i = 0; i < audio->clips.size(); ++i) audio->clips[i] = Engine::AudioClip::Named("win_clip_" + std::to_string(i + 1));
  audio->looseClip = Engine::AudioClip::Named("lose");
  audio->MultiplierMoveSound = Engine::AudioClip::Named("multiplier_move");
  audio->MultiplierLandSound = Engine::AudioClip::Named("multiplier_land");
  audio->drawMaxSpeedSound = Engine::AudioClip::Named("draw_max_speed");
  return audio;
}

void UsePellisarKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = [](GameObject& game) -> GameStateController* {
    auto* controller = game.AddComponent<PellisarGameStateController>();
    game.AddComponent<PellisarMultiplierManager>();
    return controller;
  };
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<PellisarBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // The multiplier is drawn only for a round with the bonus on every hand, so Bet One puts it on every hand in
    // one press: bonus coins on some hands would be taken for nothing.
    bets->BonusBetCanBeAppliedSeparately = false;
    // The multiplier reaches the pays only through the per-hand multipliers.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.dealer = Table::Adds<PellisarDealingSystem>();
  kinds.hand = Table::Adds<PellisarHand>();
  kinds.handView = Table::Adds<PellisarHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<PellisarPlayScreenInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

Common::Core::UI::GameMenuDesign PellisarChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Pellisar,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::BonusDeluxe, T::DoubleBonus,
                                                                  T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces,
                                                                  T::DeucesWildBonus},
                                                                 PellisarFamiliesOf)};
}

std::vector<GameFamily> PellisarFamiliesOf(GameType type) {
  std::vector<GameFamily> families;
  for (GameFamily family : PellisarTableFamilies()) {
    // Full-pay deuces keeps its multiplier table but is not offered: played at five a hand, without the
    // multiplier, it returns 100.76% with good play, more than it takes.
    if (family == GameFamily::F9SF300) continue;
    if (PokerFamilies::GetGameType(family) == type) families.push_back(family);
  }
  return families;
}

Table::TableDesign PellisarTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Pellisar;
  design.title = "PELLISAR POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = PellisarFamiliesOf(type);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = PellisarChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"THE ACES MULTIPLIER", kRangePage}, {"WHAT IT PAYS", kAveragePage}};
  UsePellisarKinds(design);
  design.finish = Finish;
  return design;
}

void BuildPellisarRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(PellisarChooser(), scene.name());
  Table::BuildPokerTable(scene, PellisarTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kPellisarRoot, BuildPellisarRoot); }

}  // namespace Poker::Pellisar
