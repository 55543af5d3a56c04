// Heliorn Poker's table: the draw table with three hands on the split bet at up to 10 a hand, the feature's
// indicator with its step buttons right of the copies, a notice on every hand (hand 0's animated banner, the
// copies' frame round the fifth card), the fifth-card maps of every offered family and the help's feature page.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/heliorn/HeliornBonusAnimation.h"
#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "poker/games/heliorn/HeliornByteMapHandler.h"
#include "poker/games/heliorn/HeliornCustomPaytable.h"
#include "poker/games/heliorn/HeliornDealingSystem.h"
#include "poker/games/heliorn/HeliornGameStateManagerBehaviour.h"
#include "poker/games/heliorn/HeliornHand.h"
#include "poker/games/heliorn/HeliornInitialSplitBettingSystem.h"
#include "poker/games/heliorn/HeliornPickScreenInterfaceBehavour.h"
#include "poker/games/heliorn/HeliornScenes.h"
#include "poker/games/heliorn/HeliornScreens.h"
#include "poker/games/heliorn/HeliornStandardSplitHandInterfaceBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Heliorn {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(140, 170, 210);
// The three box colours belong to the indicator's stages in order; the fourth number is the
// opacity.
constexpr Color kBoxOff = Color::FromBytes(20, 28, 48, 230);
constexpr Color kBoxOn = Color::FromBytes(30, 70, 120, 240);
constexpr Color kBoxActive = Color::FromBytes(150, 60, 10, 240);
constexpr Color kBanner = Color::FromBytes(150, 60, 10, 235);
using Table::kLeastType;
// Canvas pixels (y up, origin at the centre): the indicator right of the copies (the left column under the pays
// panel belongs to the trainer, the frame's rows and the game-over text).
constexpr float kIndicatorX = 557, kIndicatorY = 96, kIndicatorWidth = 152, kIndicatorHeight = 150;
// Two buttons of 64 centred at -38 and 38 leave a gap of 12 between them and fit in the
// indicator's width of 152.
constexpr float kStepButtonWidth = 64, kStepButtonHeight = 44;

// The figures are plain text: a change to the maximum bet or to the climb in the betting system
// must be made here by hand too.
constexpr const char* kFeaturePage =
    "Bet 10 on every hand (BET MAX, or BET ONE past five) and a deal may bring the Heliorn feature: hand 0 is dealt "
    "four cards and the fifth card that gives them the best chance. Before you draw, the arrows step that card "
    "through the rest of the pack on every hand; hold it or draw it as you like. Pays never go above the 5-coin "
    "column: the upper 5 coins buy the feature.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::AudioClip Clip(const std::string& name, float length) {
  // Registered with its length first, since the next step looks the clip up by name.
  Engine::AudioClip::Register(name, length);
  return Engine::AudioClip::Named(name);
}

// ---- the parts

HeliornAudioManagerBehaviour* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<HeliornAudioManagerBehaviour>();
  audio->Source2 = game.AddComponent<Engine::AudioSource>();
  audio->evalWinSource = game.AddComponent<Engine::AudioSource>();
  audio->useEvalWinSounds = true;
  // An empty clip holds place 7, so that each later clip keeps an index equal to the number in its
  // name.
  for (int i = 0; i < 14; ++i) audio->evalWinSounds.push_back(i == 7 ? Engine::AudioClip() : Clip("heliorn_win_" + std::to_string(i), 1.0f));
  audio->evalNoWinSound = Clip("heliorn_no_win", 0.3f);
  // Shares its length with the banner's animation and the notices' clipSeconds, which keeps sound
  // and picture in step.
  audio->bonusClip = Clip("heliorn_feature", kFeatureClipSeconds);
  audio->heliornPicked = Clip("heliorn_picked", 0.5f);
  return audio;
}

// Swaps the table's standard parts for Heliorn's own. Each entry is a factory that adds a
// component to the object it is given; the bets and the audio have their own functions because
// they also need values set.
void UseHeliornKinds(Table::TableKinds& kinds) {
  kinds.manager = Table::Adds<HeliornGameStateManagerBehaviour>();
  kinds.evaluator = Table::Adds<HeliornEvalManagerBehaviour>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<HeliornInitialSplitBettingSystem>();
    // With no separate bonus bet, BetAllHands treats the full bet on every hand as complete, and
    // Bet One at the maximum takes the restart path if the cash covers the total.
    bets->BonusBetPerHand = 0;
    bets->BonusBetCanBeAppliedSeparately = false;
    // Bet One up to the full bet waits for Deal; Bet Max deals at once.
    bets->betOneAutoDeals = false;
    return bets;
  };
  kinds.dealer = Table::Adds<HeliornDealingSystem>();
  kinds.hand = Table::Adds<HeliornHand>();
  kinds.handView = Table::Adds<HeliornStandardSplitHandInterfaceBehaviour>();
  kinds.paytable = Table::Adds<HeliornCustomPaytable>();
  kinds.screen = Table::Adds<HeliornPlayScreenInterfaceBehaviour>();
  kinds.pickScreen = Table::Adds<HeliornPickScreenInterfaceBehavour>();
  kinds.seePays = Table::Adds<HeliornScrollingSeePaysTable>();
  kinds.help = Table::Adds<HeliornHelpScreen>();
  // AddAudio also creates the sources and fills in the clips, which a plain Adds would leave out.
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

// The trigger numbers by game type, and a map entry for every offered family.
void FeatureData(const Table::TableParts& parts, GameObject& game) {
  // Added before the search for the paytables, so the handler exists, with no entries, even when
  // there are none.
  auto* maps = game.AddComponent<HeliornByteMapHandler>();
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    // Only direct children that carry a Heliorn paytable are filled in; others are passed over.
    auto* paytable = child->GetComponent<HeliornCustomPaytable>();
    if (paytable == nullptr) continue;
    // The trigger is looked up by the standard paytable's game type, while the map below goes by
    // the paytable's family.
    const TriggerNumbers numbers = TriggerNumbersOf(paytable->GetGameType(Paytable::PaytableType::Standard));
    paytable->bonusTrigger = numbers.trigger;
    paytable->bonusMaximum = numbers.maximum;
    maps->byteMaps.push_back({paytable->family, ByteMapAddress(paytable->family)});
  }
}

// Hand 0's banner plays as the fifth card comes: it swells in over the cards and fades out over the clip.
std::shared_ptr<const Engine::AnimatorController> FeatureController() {
  // Two states: Idle keeps the banner invisible, and Play runs once per trigger before falling
  // back to Idle.
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("Idle", 1, true).sample = [](GameObject& object, float) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->alpha = 0;
  };
  // The state's length and the end event use the same constant; changed apart, the end would be
  // reported early or not at the clip's last moment. The event names must stay those the callback
  // component defines.
  c->AddState("Play", kFeatureClipSeconds)
      .Event(0, HeliornBonusAnimationCallback::kBegan)
      .Event(kFeatureClipSeconds, HeliornBonusAnimationCallback::kEnded)
      .sample = [](GameObject& object, float t) {
    // Here t runs from 0 to 1 over the clip. At 0.075 the opacity is 0.5 and the scale 0.8; from
    // 0.15 both are 1; at 0.925 the opacity is back to 0.5, and it reaches 0 at the end, so the
    // change to Idle shows no jump.
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->alpha = t < 0.15f ? t / 0.15f : (t > 0.85f ? (1 - t) / 0.15f : 1);
    object.transform.localScale = Engine::Vector3(1, 1, 1) * (t < 0.15f ? 0.6f + 0.4f * t / 0.15f : 1.f);
  };
  c->AddParameter(HeliornBonusAnimationBehaviour::kTrigger, Engine::AnimatorParameterType::Trigger);
  c->AddTransition("Idle", "Play").OnTrigger(HeliornBonusAnimationBehaviour::kTrigger);
  // Play can be entered only from Idle, so without this return a later feature round could not
  // start the banner again.
  c->AddTransition("Play", "Idle").AtExitTime(1);
  return c;
}

// Builds the feature's notice on a hand, measured from its first and fifth cards, so it follows
// whatever card size the table gave the hand. Returns null, with nothing added, if either card is
// missing. Hand 0 gets only the animated fields and the copies only the static ones, so code that
// uses a notice has to go by isMainHand.
HeliornBonusAnimationBehaviour* Notice(Hand& hand) {
  GameObject* object = hand.gameObject();
  GameObject* fifth = object->Find("Card4");
  GameObject* first = object->Find("Card0");
  if (fifth == nullptr || first == nullptr) return nullptr;
  const auto& card = Engine::RectTransform::On(*fifth);
  const Engine::Vector2 size = card.sizeDelta;
  const float left = Engine::RectTransform::On(*first).anchoredPosition().x;
  const float right = card.anchoredPosition().x;
  GameObject* root = Engine::UI::NewRect(object, "HeliornNotice", Engine::UI::Fill())->gameObject();
  // Lets clicks through to the cards below, which the notice covers.
  root->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  auto* notice = root->AddComponent<HeliornBonusAnimationBehaviour>();
  notice->isMainHand = hand.HandIndex == 0;
  notice->clipSeconds = kFeatureClipSeconds;
  if (notice->isMainHand) {
    // A banner across the middle of the cards.
    const float width = right - left + size.x;
    Engine::Image* banner = Engine::UI::NewImage(root, "Animated", "ui_round", At((left + right) / 2, 0, width * 0.8f, size.y * 0.42f), kBanner);
    banner->raycastTarget = false;
    Engine::UI::NewText(banner->gameObject(), "Text", "HELIORN!", Engine::UI::Fill(4), Bold(static_cast<int>(size.y * 0.22f), kGold))->raycastTarget = false;
    GameObject* animated = banner->gameObject();
    auto* group = animated->AddComponent<Engine::CanvasGroup>();
    // Hidden from the start, before the animator has sampled Idle for the first time.
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* animator = animated->AddComponent<Engine::Animator>();
    animator->controller = FeatureController();
    notice->animatedGroup = group;
    notice->animatedImage = animator;
    notice->animationCallback = animated->AddComponent<HeliornBonusAnimationCallback>();
  } else {
    // A frame round the fifth card and a tag over it: the frame shows while the card is not held.
    GameObject* still = Engine::UI::NewRect(root, "Static", Engine::UI::Fill())->gameObject();
    auto* group = still->AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    Engine::Image* frame = Engine::UI::NewImage(still, "Frame", "ui_frame", At(right, 0, size.x * 1.12f, size.y * 1.1f), kGold);
    frame->raycastTarget = false;
    // Centred 10 below the card's top edge and 24 high, so the tag lies mostly on the card and
    // rises 2 above it.
    Engine::Image* tag = Engine::UI::NewImage(still, "Tag", "ui_round", At(right, size.y * 0.5f - 10, size.x * 1.1f, 24), kBanner);
    tag->raycastTarget = false;
    Engine::UI::NewText(tag->gameObject(), "Text", "HELIORN", Engine::UI::Fill(2), Bold(kLeastType, kGold))->raycastTarget = false;
    notice->staticGroup = group;
    // The frame alone, not the whole group, so that it can be hidden while the tag stays.
    notice->staticBackground = frame->gameObject();
  }
  return notice;
}

// Stacks the three stages in one rectangle and hands their groups to the feature in order, so a
// place in indicatorStages is the stage's number: bet too low, enabled, in play. Reordering looks
// would change what each stage says.
void Indicator(const Table::TableParts& parts, HeliornBonusBehaviour& feature) {
  GameObject* root = Engine::UI::NewRect(parts.canvas, "Heliorn", At(kIndicatorX, kIndicatorY, kIndicatorWidth, kIndicatorHeight))->gameObject();
  struct StageLook {
    const char* text;
    Color box;
  };
  const StageLook looks[] = {{"BET 10 A HAND\nFOR THE\nHELIORN CARD", kBoxOff},
                             {"HELIORN CARD\nENABLED", kBoxOn},
                             {"HELIORN CARD\nIN PLAY", kBoxActive}};
  for (int s = 0; s < 3; ++s) {
    Engine::Image* box = Engine::UI::NewImage(root, "Stage" + std::to_string(s), "ui_round", Engine::UI::Fill(), looks[s].box);
    box->raycastTarget = false;
    // The last stage's text moves up to make room for the step buttons: 80 high and centred at 30
    // it ends at -10, and the buttons' top is at -21.
    const float textY = s == 2 ? 30 : 0;
    Engine::UI::NewText(box->gameObject(), "Text", looks[s].text, At(0, textY, kIndicatorWidth - 8, 80), Bold(16, kGold))->raycastTarget = false;
    feature.indicatorStages.emplace_back(box->gameObject()->AddComponent<Engine::CanvasGroup>());
  }
  // Relies on the name given in the loop above. The buttons are children of this stage, so they
  // belong to its group and not to the other two.
  GameObject* active = root->Find("Stage2");
  // Gives -75 + 22 + 10 = -43, which puts the buttons' lower edge 10 above that of the box.
  const float y = -kIndicatorHeight / 2 + kStepButtonHeight / 2 + 10;
  feature.prevCardButton = Engine::UI::NewButton(active, "Prev", "ui_button_blue", "<", At(-38, y, kStepButtonWidth, kStepButtonHeight));
  feature.nextCardButton = Engine::UI::NewButton(active, "Next", "ui_button_blue", ">", At(38, y, kStepButtonWidth, kStepButtonHeight));
}

// The help's feature page states the bet and the active paytable's rate, on a line above the page's buttons. The
// writer stays on the round's object, which hears every paytable announced (the pages are hidden until opened).
void BindHelp(GameObject* canvas, GameObject& game, int page) {
  GameObject* help = canvas->Find("Help");
  GameObject* holder = help != nullptr ? help->Find("Page" + std::to_string(page)) : nullptr;
  // Without the help or the page neither the line nor its writer is added.
  if (holder == nullptr) return;
  // Empty until the writer below fills it in.
  Engine::Text* line = Engine::UI::NewText(holder, "Rate", "", At(0, -130, 880, 84), {.size = 22, .color = kGold});
  line->raycastTarget = false;
  game.AddComponent<HeliornFeaturePercentageRate>()->text = line;
}

// The pick screen's joker stands for the feature: its caption says so.
void PickCaption(GameObject& game) {
  // Does nothing when the pick screen is of another kind or has no joker.
  auto* pick = game.GetComponent<HeliornPickScreenInterfaceBehavour>();
  GameObject* joker = pick != nullptr && pick->joker ? pick->joker->gameObject() : nullptr;
  if (joker == nullptr) return;
  const Engine::Vector2 size = Engine::RectTransform::On(*joker).sizeDelta;
  const Engine::Vector2 at = Engine::RectTransform::On(*joker).anchoredPosition();
  // Attached to the joker's parent, because the position is worked out in the parent's space. The
  // caption is 40 high and centred 24 below the joker's lower edge, which leaves a gap of 4. As a
  // sibling it does not follow the joker if that is moved or hidden.
  Engine::UI::NewText(joker->parent(), "HeliornCaption", "HELIORN\nCARD", At(at.x, at.y - size.y / 2 - 24, size.x + 40, 40), Bold(15, kGold))
      ->raycastTarget = false;
}

void SeePaysHeadings(SeePaysTable* table) {
  // A null table also casts to null, so a table built without the pays screen ends here.
  auto* pays = dynamic_cast<HeliornScrollingSeePaysTable*>(table);
  GameObject* panel = pays != nullptr ? pays->gameObject()->Find("Window/Panel") : nullptr;
  if (panel == nullptr) return;
  // The fifth column stands for the full bet of 10, whose pays are those of 5 coins.
  if (GameObject* heading = panel->Find("Coin4")) heading->GetComponent<Engine::Text>()->text = "10";
  // Only the first four headings are handed over; the fifth keeps the fixed text set above.
  for (int c = 0; c < 4; ++c) {
    if (GameObject* heading = panel->Find("Coin" + std::to_string(c))) pays->columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
}

// Runs on the finished table, as it needs the canvas, the dealer's hands and the paytables to
// exist. The feature component is created before the indicator and the notices, since both are
// stored in it.
void Finish(const Table::TableParts& parts) {
  GameObject& game = *parts.game;
  FeatureData(parts, game);
  auto* feature = game.AddComponent<HeliornBonusBehaviour>();
  Indicator(parts, *feature);
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    Hand* hand = ref.Get();
    if (hand == nullptr) continue;
    // A hand without a notice adds no entry, so a place in handNotifications equals the hand's
    // index only while every hand has one.
    if (HeliornBonusAnimationBehaviour* notice = Notice(*hand)) feature->handNotifications.emplace_back(notice);
    // Set whether or not the hand got a notice; the cast succeeds because UseHeliornKinds makes
    // the hands HeliornHand.
    if (hand->HandIndex == 0) feature->SetMainHand(dynamic_cast<HeliornHand*>(hand));
  }
  BindHelp(parts.canvas, game, 2);
  PickCaption(game);
  SeePaysHeadings(parts.seePays);
}

}  // namespace

// The name is built from the family's text form, so a change to what ToString gives also changes
// the asset that is looked for.
std::string ByteMapAddress(GameFamily family) { return "heliornmaps/" + ToString(family) + ".bin"; }

TriggerNumbers TriggerNumbersOf(GameType type) {
  // The help's rates, per ten thousand deals at the full bet.
  switch (type) {
    // One number fills only the first member; the other keeps its default. On the scale above,
    // 1755 is 17.55 percent of deals.
    case GameType::Jacks: return {1755};
    case GameType::BonusDeluxe: return {1450};
    case GameType::Bonus: return {1730};
    case GameType::DoubleBonus: return {1570};
    case GameType::DoubleDoubleBonus: return {1390};
    case GameType::TripleDoubleBonus: return {1150};
    case GameType::Deuces: return {1600};
    case GameType::DeucesWildBonus: return {1580};
    // A game type without a rate here gets a trigger number of 0.
    default: return {0};
  }
}

// The one list of offered game types: the table design takes its tabs from here, and
// BuildHeliornRoot reads the scene's variant against it. A type added here also needs its number
// in TriggerNumbersOf, or it falls to the default.
Common::Core::UI::GameMenuDesign HeliornChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Heliorn,
          // The game types with standard paytables (Bonus Deluxe and Deuces Wild Bonus have none to offer).
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

// Describes the table without building it. The variant of hands and game type selects the
// paytables, and the kinds and the finishing step are stored for the builder to call.
Table::TableDesign HeliornTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Heliorn;
  design.title = "HELIORN POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  // Uses the same kHands as design.hands, so the paytables belong to the number of hands dealt.
  const auto variant = Common::Core::UI::GameMenuDesign::Variant{kHands, type};
  design.paytables = Common::Core::UI::GameVariants::Paytables(variant);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = HeliornChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.featureHelpPages = {{"THE HELIORN CARD", kFeaturePage}};
  UseHeliornKinds(design.kinds);
  // Only stored here; it is called with the parts of the built table.
  design.finish = Finish;
  return design;
}

void BuildHeliornRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(HeliornChooser(), scene.name());
  // The scene's name chooses the game type; a name that gives no variant falls back to Jacks.
  Table::BuildPokerTable(scene, HeliornTableDesign(variant ? variant->family : GameType::Jacks));
}

// Registers the builder under the root's name; no table is built at this point.
void RegisterScenes() { Engine::Addressables::RegisterScene(kHeliornRoot, BuildHeliornRoot); }

}  // namespace Poker::Heliorn
