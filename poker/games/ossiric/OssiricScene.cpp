// Ossiric Poker's table: the draw table with three split-bet hands at up to 5 each and a bonus bet of 1 per hand,
// a lane at the right of the copies with the hands logo, the eights panel and the wheel sign (the bet nag and the
// last wheel win), the credits in digit pictures, and over the hands the bonus screen with its wheel
// (OssiricBonusScreen.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/DigitPictures.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/paytables/CustomPaytableWithInsertions.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/ossiric/DigitCounter.h"
#include "poker/games/ossiric/HandBetNag.h"
#include "poker/games/ossiric/OssiricAnimationController.h"
#include "poker/games/ossiric/OssiricAudio.h"
#include "poker/games/ossiric/OssiricBetSystem.h"
#include "poker/games/ossiric/OssiricBonusCatManager.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricBonusPaycat.h"
#include "poker/games/ossiric/OssiricBonusWeights.h"
#include "poker/games/ossiric/OssiricDealingSystem.h"
#include "poker/games/ossiric/OssiricEval.h"
#include "poker/games/ossiric/OssiricGameStateController.h"
#include "poker/games/ossiric/OssiricGameStateManager.h"
#include "poker/games/ossiric/OssiricHandInterface.h"
#include "poker/games/ossiric/OssiricPick.h"
#include "poker/games/ossiric/OssiricPlayScreen.h"
#include "poker/games/ossiric/OssiricScenes.h"
#include "poker/games/ossiric/OssiricSeePays.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"

namespace Poker::Ossiric {

namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorParameterType;
using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(235, 120, 120);
constexpr Color kLaneBack = Color::FromBytes(50, 10, 16, 235);
constexpr Color kCatBack = Color::FromBytes(150, 20, 32);
constexpr Color kDim = Color(0, 0, 0, 0.55f);
// The lane right of the copies (canvas pixels, y up, origin at the centre), above hand 0's cards.
constexpr float kLaneX = 500, kLaneWidth = 260;
// The lane is stacked with gaps of 6. The logo is centred at 280 and spans 298 to 262; the eights
// panel hangs from 256 and with three rows is 30 + 3 * 36 + 6 = 144 high, so it ends at 112; the
// sign runs from 106 down to -20. The panel grows with its rows but the sign's top is fixed: a
// fourth row would end at 76 and overlap the sign by 30.
constexpr float kLogoY = 280, kLogoHeight = 36, kPanelTop = 256, kCatHeight = 36, kSignTop = 106, kSignHeight = 126;
// The copies a little smaller and further left, so the lane stands clear of them.
constexpr float kCopyCardHeight = 112, kCopyShift = -120;
// The credits in digit pictures where the table shows its credits text.
constexpr float kCreditDigitWidth = 21, kCreditDigitHeight = 32;
constexpr const char* kCreditDigits = "ossiric_credit";

// The eights rows with the bonus bet (per coin; the bonus rows are paid at five coins).
const std::vector<PaytableValue> kEightsRows = {
    {R::FourEights, 160, -1},
    {R::FullHouseWithThreeEights, 18, -1},
    {R::ThreeEights, 6, -1},
};
// 9/6, 9/5, 8/5 Jacks or Better.
const std::vector<GameFamily> kPaytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};
// Segments 0 (respin) .. 7: the small prizes common, the big ones rare; the first spin draws with `second`. A
// dealt three of a kind or better earns a spin in about one deal in 35, and every segment's amount is fixed, the
// least 188: even a wheel that nearly always lands there adds a fifth to the stake. So the weights lean hard on the
// two smallest prizes, keeping the big ones a one-in-a-thousand sight.
const WheelWeights kWeights = {
    .base = {5, 900, 10, 60, 1, 20, 2, 2},
    .second = {5, 900, 10, 60, 1, 20, 2, 2},
};

Engine::UI::TextStyle Bold(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Takes a graphic out of pointer hit-testing, so that labels and pictures over a button do not
// swallow its clicks. It returns the same typed pointer, which must not be null, so a builder call
// can be wrapped in place.
template <class T>
T* NoHit(T* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// A missing child is skipped silently, so a name that differs from the one BuildSign gave leaves
// that text in whatever state it had.
void ShowChild(GameObject& object, const char* name, bool shown) {
  if (GameObject* child = object.Find(name)) child->SetActive(shown);
}

// The wheel sign: "bet up" without the bonus bet, the bonus's rule with it (a pulse every 10 s), the last wheel win
// from the end of a bonus to the next deal.
std::shared_ptr<const Engine::AnimatorController> SignController() {
  // Each sample sets all four children and the scale, so no look depends on the state before it,
  // and leaving Pulse halfway cannot leave the sign enlarged.
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("isDeuces", AnimatorParameterType::Bool);
  c->AddParameter("setGameType", AnimatorParameterType::Trigger);
  c->AddParameter("bonusBet", AnimatorParameterType::Bool);
  c->AddParameter("on", AnimatorParameterType::Trigger);
  c->AddParameter("wheelWins", AnimatorParameterType::Bool);
  const auto look = [](const char* shown) {
    // The capture holds only the pointer, so look must be given string literals; a temporary's
    // text would be gone when the state is sampled.
    return [shown](GameObject& o, float) {
      const auto* animator = o.GetComponent<Engine::Animator>();
      // isDeuces is read at every sample and has no transition, so the sign can change between its
      // two spin rules without leaving BonusOn or Pulse.
      const bool deuces = animator != nullptr && animator->GetBool("isDeuces");
      const std::string state = shown;
      ShowChild(o, "BetUp", state == "BetUp");
      ShowChild(o, "BonusOn", state == "BonusOn" && !deuces);
      ShowChild(o, "BonusOnDeuces", state == "BonusOn" && deuces);
      ShowChild(o, "LastWin", state == "LastWin");
      o.transform.localScale = {1, 1, 1};
    };
  };
  c->AddState("BetUp", 1, true).sample = look("BetUp");
  c->AddState("BonusOn", 1, true).sample = look("BonusOn");
  c->AddState("Pulse", 0.8f).sample = [look](GameObject& o, float t) {
    // The look comes first because it resets the scale to 1, which would undo the swell if it came
    // after.
    look("BonusOn")(o, t);
    // Half a sine wave: the scale is 1 at t = 0, 1.06 at t = 0.5 and 1 again at t = 1. The cap
    // keeps a larger t from taking the sine below zero and shrinking the sign.
    const float s = 1 + 0.06f * std::sin(std::min(t, 1.0f) * 3.1415927f);
    o.transform.localScale = {s, s, 1};
  };
  c->AddState("LastWin", 1, true).sample = look("LastWin");
  c->AddTransition("BetUp", "BonusOn").When("bonusBet", AnimatorConditionMode::If);
  c->AddTransition("BonusOn", "BetUp").When("bonusBet", AnimatorConditionMode::IfNot);
  // A pulse starts from BonusOn only and goes back there when it has played through. Pulse has no
  // exit on bonusBet, so a bonus bet taken off meanwhile is acted on after that return.
  c->AddTransition("BonusOn", "Pulse").OnTrigger("on");
  c->AddTransition("Pulse", "BonusOn").AtExitTime(1);
  c->AddTransition("", "LastWin").When("wheelWins", AnimatorConditionMode::If);
  // The two exits from LastWin both need wheelWins off and split on bonusBet, so exactly one of
  // them holds and the sign lands on the text that fits the current bet.
  c->AddTransition("LastWin", "BonusOn").When("wheelWins", AnimatorConditionMode::IfNot).When("bonusBet", AnimatorConditionMode::If);
  c->AddTransition("LastWin", "BetUp").When("wheelWins", AnimatorConditionMode::IfNot).When("bonusBet", AnimatorConditionMode::IfNot);
  return c;
}

// ---- the lane ---------------------------------------------------------------------------------------------------

void BuildLogo(GameObject* lane, OssiricBonusManager& bonus, int hands) {
  Engine::Image* logo = NoHit(Engine::UI::NewImage(lane, "Logo", "ui_button_red", At(kLaneX, kLogoY, kLaneWidth, kLogoHeight)));
  NoHit(Engine::UI::NewText(logo->gameObject(), "Text", std::to_string(hands) + " HAND EIGHTS WHEEL", Engine::UI::Fill(4), Bold(18, kGold)));
  bonus.handsLogoImage = logo;
  bonus.handsLogo_3 = "ui_button_red";
  bonus.handsLogo_5 = "ui_button_blue";
}

// A row's name in the lane: the full house with three eights as players say it, so it reads whole on one line of
// the row at the least readable type.
std::string LaneName(R eval) {
  if (eval == R::FullHouseWithThreeEights) return "Eights Full";
  return std::string(EvalManagerBehaviour::GetHandName(eval));
}

// Turns each row into a button with a name, a pay text and a dim cover, wired to a paycat that the
// panel's manager lists in the same order. The height follows from the number of rows.
void BuildEightsPanel(GameObject* lane, const std::vector<PaytableValue>& rows) {
  const float height = 30 + kCatHeight * static_cast<float>(rows.size()) + 6;
  Engine::Image* back = NoHit(Engine::UI::NewImage(lane, "EightsPanel", "ui_panel", At(kLaneX, kPanelTop - height / 2, kLaneWidth, height), kLaneBack));
  GameObject* panel = back->gameObject();
  NoHit(Engine::UI::NewText(panel, "Heading", "EIGHTS BONUS PAYS", At(0, height / 2 - 16, kLaneWidth, 26), Bold(17, kGold)));
  auto* manager = panel->AddComponent<OssiricBonusCatManager>();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Measured from the panel's centre: 30 is kept for the heading, then each row takes 36. With
    // three rows the height is 144 and the row centres are 72 - 30 - 18 = 24, then -12 and -48,
    // which leaves 6 below the last slot.
    const float y = height / 2 - 30 - kCatHeight * static_cast<float>(i) - kCatHeight / 2;
    Engine::Button* button = Engine::UI::NewButton(panel, ToString(rows[i].eval), "ui_pill", "", At(0, y, kLaneWidth - 16, kCatHeight - 4));
    button->image()->color = kCatBack;
    button->colors.disabledColor = Color(0.45f, 0.45f, 0.45f, 1);
    GameObject* object = button->gameObject();
    NoHit(Engine::UI::NewText(object, "Name", LaneName(rows[i].eval), Engine::UI::Fill(10, 0, 74, 0),
                              {.size = 15, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft,
                               .style = Engine::FontStyle::Bold, .shadow = true}))
        ->font = "DejaVuSansCondensed";
    Engine::Text* value = NoHit(Engine::UI::NewText(object, "Value", "BET UP", Engine::UI::Fill(150, 0, 8, 0), Bold(16, kGold, Engine::TextAnchor::MiddleRight)));
    // Made after the name and the pay so that it draws over both; the paycat gets its object, not
    // the image.
    Engine::Image* dim = NoHit(Engine::UI::NewImage(object, "Dim", "ui_pill", Engine::UI::Fill(), kDim));
    auto* cat = object->AddComponent<OssiricBonusPaycat>();
    cat->eval = rows[i].eval;
    cat->valueText = value;
    cat->dimHighlight = dim->gameObject();
    manager->bonusCats.emplace_back(cat);
  }
}

// The texts share one place because SignController shows one of them at a time, and their object
// names must be the ones its looks search for. The nag strip is outside those looks, so it can be
// up together with any of them.
void BuildSign(GameObject* lane, OssiricAnimationController& animation, OssiricBonusManager& bonus) {
  Engine::Image* back = NoHit(Engine::UI::NewImage(lane, "WheelSign", "ui_panel", At(kLaneX, kSignTop - kSignHeight / 2, kLaneWidth, kSignHeight), kLaneBack));
  GameObject* sign = back->gameObject();
  // From the sign's centre the words take 55 down to -17 and the nag strip -28 down to -58, inside
  // the sign's half height of 63.
  const Engine::UI::Place words = At(0, kSignHeight / 2 - 44, kLaneWidth - 16, 72);
  NoHit(Engine::UI::NewText(sign, "BetUp", "BET 6 ON EVERY HAND\nTO PLAY THE\nEIGHTS WHEEL", words, Bold(16, kGold)));
  NoHit(Engine::UI::NewText(sign, "BonusOn", "DEALT 3 OF A KIND\nOR BETTER\nSPINS THE WHEEL!", words, Bold(16, kGold)));
  NoHit(Engine::UI::NewText(sign, "BonusOnDeuces", "DEALT FLUSH\nOR BETTER\nSPINS THE WHEEL!", words, Bold(16, kGold)));
  GameObject* last = Engine::UI::NewRect(sign, "LastWin", words)->gameObject();
  NoHit(Engine::UI::NewText(last, "Caption", "LAST WHEEL WIN", At(0, 22, kLaneWidth - 16, 24), Bold(16, kGold)));
  DigitCounter* counter = nullptr;
  {
    GameObject* row = Engine::UI::NewRect(last, "Counter", At(0, -12, 160, 40))->gameObject();
    counter = row->AddComponent<DigitCounter>();
    for (int d = 0; d < 10; ++d) counter->numberSprites.push_back("ossiric_digit" + std::to_string(d));
    // Five places, 24 wide and 26 apart, listed from left to right with centres at -52, -26, 0, 26
    // and 52. Each starts with the picture of 0.
    for (int i = 0; i < 5; ++i) {
      counter->numberInstances.emplace_back(
          NoHit(Engine::UI::NewImage(row, "Digit" + std::to_string(i), counter->numberSprites[0], At(-52 + 26.0f * static_cast<float>(i), 0, 24, 36))));
    }
  }
  bonus.betNagCounter = counter;
  // The animator has to sit on the sign itself: the looks read isDeuces from the object they
  // sample and search that object for the children to switch.
  auto* animator = sign->AddComponent<Engine::Animator>();
  animator->controller = SignController();
  animation.betNagAnimator = animator;

  Engine::Image* nagBack = NoHit(Engine::UI::NewImage(sign, "Nag", "ui_pill", At(0, -kSignHeight / 2 + 20, kLaneWidth - 24, 30), Color::FromBytes(200, 30, 40)));
  // The component lives on the sign and not on the strip it is given as container, so hiding the
  // strip does not deactivate it.
  auto* nag = sign->AddComponent<HandBetNag>();
  nag->containerObject = nagBack->gameObject();
  nag->label = NoHit(Engine::UI::NewText(nagBack->gameObject(), "Label", "", Engine::UI::Fill(4), Bold(17, Color::white())));
}

// ---- the credits in digit pictures ------------------------------------------------------------------------------

void UseCreditDigits(const Table::TableParts& parts) {
  // The digits replace the text only on a screen of this type that has a credits text. Otherwise
  // the function returns before it registers or hides anything, and the table's own credits
  // display stays.
  OssiricPlayScreen* screen = dynamic_cast<OssiricPlayScreen*>(parts.screen);
  Engine::Text* credits = screen != nullptr ? screen->textCredit.Get() : nullptr;
  if (credits == nullptr) return;
  Engine::UI::RegisterDigitPictures(kCreditDigits, kGold);
  GameObject* bar = credits->gameObject()->parent();
  Engine::Image* holder = Engine::UI::NewImage(bar, "CreditDigits", "ui_white", At(Anchor::Left, 20, -14, 160, 40), Color(0, 0, 0, 0));
  holder->raycastTarget = false;
  auto* layout = holder->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = 1;
  layout->childAlignment = Engine::TextAnchor::MiddleLeft;
  GameObject* templates = Engine::UI::NewRect(bar, "CreditDigitTemplates", At(Anchor::Left, 0, 0, 10, 10))->gameObject();
  // The templates stay inactive in a parent outside the layout group, so they neither show nor
  // take up room in the row. Slot d of numberImages must hold the picture of digit d.
  for (int d = 0; d < 10; ++d) {
    Engine::Image* digit = NoHit(Engine::UI::NewImage(templates, "Digit" + std::to_string(d), kCreditDigits + std::to_string(d),
                                                      At(0, 0, kCreditDigitWidth, kCreditDigitHeight)));
    digit->gameObject()->SetActive(false);
    screen->numberImages[static_cast<size_t>(d)] = digit;
  }
  screen->creditsImage = holder;
  // Only the screen's field is cleared; the local pointer still reaches the old text, whose object
  // is hidden next.
  screen->textCredit = nullptr;
  credits->gameObject()->SetActive(false);
}

// ---- the hands' bonus marks and the pick screen's forcing row ---------------------------------------------------

void AddBonusMarks(const Table::TableParts& parts) {
  for (const auto& hand : parts.dealer->Hands) {
    if (hand == nullptr) continue;
    auto* view = hand->gameObject()->GetComponent<OssiricHandInterface>();
    Engine::Button* banner = view != nullptr ? view->handIndicatorObject.Get() : nullptr;
    if (banner == nullptr) continue;
    // The result's name reads in white on every indicator colour.
    if (view->handIndicatorLabel) view->handIndicatorLabel->color = Color::white();
    // The mark is a square as high as the banner, and its letter and the room kept for it follow
    // from that. With a banner 40 high the mark is 40 by 40, the 8 has size 24 and the win text's
    // right offset is at most -48.
    const float height = Engine::RectTransform::On(*banner->gameObject()).sizeDelta.y;
    Engine::Image* mark = NoHit(Engine::UI::NewImage(banner->gameObject(), "BonusMark", "ui_circle", At(Anchor::Right, -4, 0, height, height), kGold));
    NoHit(Engine::UI::NewText(mark->gameObject(), "Eight", "8", Engine::UI::Fill(), Bold(static_cast<int>(height * 0.6f), Color::FromBytes(130, 10, 20))));
    mark->gameObject()->SetActive(false);
    view->handIndicatorBonusIcon = mark->gameObject();
    // The win ends left of the mark, which lights over the banner's right end.
    if (Engine::Text* win = view->winIndicatorLabel.Get()) {
      auto& rect = Engine::RectTransform::On(*win->gameObject());
      // The smaller offset is taken, so a text that already ends further left keeps its edge; the
      // vertical offset is passed back unchanged.
      rect.SetOffsetMax({std::min(rect.offsetMax().x, -height - 8), rect.offsetMax().y});
    }
  }
}

// Adds the wheel buttons to the pick board's forcing band. Without the pick component, its panel
// or that band, nothing is added.
void AddForcingButtons(const Table::TableParts& parts) {
  auto* pick = parts.game->GetComponent<OssiricPick>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  NoHit(Engine::UI::NewText(band, "WheelCaption", "WHEEL", At(Anchor::Left, 0, 0, 90, 50), Bold(20, kGold)));
  const std::vector<int32_t> front = OssiricBonusManager::WheelSegmentValues();
  const std::vector<int32_t> respin = OssiricBonusManager::WheelRespinSegmentValues();
  for (int k = 0; k < OssiricPick::kMaxButtons; ++k) {
    // Button 0 takes the place of front segment 0, the respin. Buttons 1 to 7 carry the front
    // face's segment of the same number, and from 8 on the respin face's segment k - 8, so button
    // 10 shows respin[2]. The index is unchecked: kMaxButtons may exceed 8 by no more than the
    // length of the respin list.
    const std::string label = k == 0 ? "RND" : k < 8 ? std::to_string(front[static_cast<size_t>(k)]) : "R\n" + std::to_string(respin[static_cast<size_t>(k - 8)]);
    Engine::Button* button = Engine::UI::NewButton(band, "Wheel" + std::to_string(k), k < 8 ? "ui_button_blue" : "ui_button_orange", label,
                                                   At(Anchor::Left, 96 + 69.0f * static_cast<float>(k), 0, 65, 60), {}, Bold(13));
    pick->wheelGaffButtons.emplace_back(button);
  }
}

// ---- the paytables and the sounds -------------------------------------------------------------------------------

void DressPaytable(GameObject& object, CustomPaytableWithInsertions& paytable) {
  // The bonus list takes the same family as the standard one and differs by the inserted eights
  // rows. The family is copied here, so it must be set before this runs.
  paytable.useBonusFamily = true;
  paytable.bonusFamily = paytable.family;
  paytable.bonusPaytableInsertions = kEightsRows;
  // Each paytable object gets its own weights component, with the three- and five-hand fields
  // filled alike. Each set sums to 1000, so a weight reads as a chance in a thousand: 900 for
  // segment 1, 5 for the respin segment 0.
  auto* weights = object.AddComponent<OssiricBonusWeights>();
  weights->wheelSegmentWeights_3H = {kWeights.base.begin(), kWeights.base.end()};
  weights->wheelSegmentWeights_5H = weights->wheelSegmentWeights_3H;
  weights->bonusWheelSegmentsWeights_3h = {kWeights.second.begin(), kWeights.second.end()};
  weights->bonusWheelSegmentsWeights_5h = weights->bonusWheelSegmentsWeights_3h;
}

// Each group of sounds gets a source on a child object of its own, so that stopping one source
// does not cut off another group.
OssiricAudio* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<OssiricAudio>();
  using Engine::AudioClip;
  const auto source = [&game](const char* name) { return game.CreateChild(name)->AddComponent<Engine::AudioSource>(); };
  audio->bonusSource = source("BonusSource");
  audio->spinSource = source("SpinSource");
  audio->dragonSource = source("DragonSource");
  audio->wheelSource = source("WheelSource");
  audio->rollupSource = source("RollupSource");
  audio->evalSource = source("EvalSource");
  audio->bonusInit = AudioClip::Named("ossiric_bonus_init");
  audio->bonusMusic = AudioClip::Named("ossiric_bonus_music");
  audio->bonusEnd = AudioClip::Named("ossiric_bonus_end");
  audio->spinPrompt = AudioClip::Named("ossiric_spin_prompt");
  audio->spinInit = AudioClip::Named("ossiric_spin_init");
  audio->dragonSwirl = AudioClip::Named("ossiric_dragon_swirl");
  audio->dragonFireball = AudioClip::Named("ossiric_dragon_fireball");
  audio->wheelClick = AudioClip::Named("ossiric_wheel_click");
  audio->wheelWedge = AudioClip::Named("ossiric_wheel_wedge");
  audio->wheelRespinWedge = AudioClip::Named("ossiric_wheel_respin_wedge");
  audio->wheelFlip = AudioClip::Named("ossiric_wheel_flip");
  audio->bonusRollup = AudioClip::Named("ossiric_bonus_rollup");
  audio->bonusRollupTerm = AudioClip::Named("ossiric_bonus_rollup_end");
  audio->eval_four8s = AudioClip::Named("ossiric_four_8s");
  audio->eval_fullHouse8s = AudioClip::Named("ossiric_full_house_8s");
  audio->eval_three8s = AudioClip::Named("ossiric_three_8s");
  audio->eval_five8s = AudioClip::Named("ossiric_five_8s");
  return audio;
}

// Runs on a table whose canvas, game and dealer already exist and adds this game's own objects.
// The bonus manager and the animation controller are created first because the lane and the bonus
// screen are wired into them as they are built.
void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  Table::DressPaytables<CustomPaytableWithInsertions>(canvas, DressPaytable);
  GameObject* bonusObject = parts.game->CreateChild("OssiricBonus");
  auto* bonus = bonusObject->AddComponent<OssiricBonusManager>();
  auto* animation = bonusObject->AddComponent<OssiricAnimationController>();

  GameObject* lane = Engine::UI::NewRect(canvas, "EightsLane", Engine::UI::Fill())->gameObject();
  // Siblings draw in order, so the lane goes right after the hands: over the cards, but under
  // whatever followed the hands. Without a Hands object it stays where it was created.
  if (GameObject* hands = canvas->Find("Hands")) lane->SetSiblingIndex(hands->GetSiblingIndex() + 1);
  BuildLogo(lane, *bonus, parts.dealer->HandCount());
  BuildEightsPanel(lane, kEightsRows);
  BuildSign(lane, *animation, *bonus);
  BuildBonusScreen(parts, *animation, *bonus, kGold);
  UseCreditDigits(parts);
  AddBonusMarks(parts);
  AddForcingButtons(parts);
}

void UseOssiricKinds(Table::TableKinds& kinds) {
  kinds.manager = Table::Adds<OssiricGameStateManager>();
  kinds.controller = Table::Adds<OssiricGameStateController>();
  kinds.evaluator = Table::Adds<OssiricEval>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<OssiricBetSystem>();
    // The sign's "BET 6" is this 1 plus the maximum of 5 per hand, written out as text, so a
    // change to either number has to be carried there.
    bets->BonusBetPerHand = kBonusBet;
    // Bet One walks the bet up and starts again from one credit once it is complete; Bet Max deals.
    bets->betOneAutoDeals = false;
    bets->BonusBetCanBeAppliedSeparately = true;
    return bets;
  };
  kinds.dealer = Table::Adds<OssiricDealingSystem>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
  kinds.screen = Table::Adds<OssiricPlayScreen>();
  kinds.pickScreen = Table::Adds<OssiricPick>();
  kinds.handView = Table::Adds<OssiricHandInterface>();
  kinds.paytable = Table::Adds<CustomPaytableWithInsertions>();
  kinds.seePays = Table::Adds<OssiricSeePays>();
}

}  // namespace

// The list is filled while this file's static objects are initialised, so a call from another
// file's static initialiser could find it empty.
const std::vector<PaytableValue>& EightsInsertions() { return kEightsRows; }
const WheelWeights& OssiricWheelWeights() { return kWeights; }

// Describes the table as data and creates no objects: the kinds say which components to add, and
// finish is the hook that dresses the built table. Each call returns a fresh value, so a caller
// may change its copy.
Table::TableDesign OssiricTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Ossiric;
  design.title = "OSSIRIC POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = kPaytables;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  design.scrollingSeePays = true;
  // The eights rows join the bonus list, so the window holds its twelve rows.
  design.seePaysRows = 12;
  // The help pages repeat the bets, the eights categories and the wheel's rule in words. Nothing
  // ties them to the constants, so they have to be changed along with them.
  design.featureHelpPages = {
      {"THE EIGHTS BONUS",
       "Bet 5 on every hand and press BET ONE once more per hand (or BET MAX) for the bonus bet of 1 on each. With "
       "the bonus bet, Four 8s, a Full House with three 8s and Three 8s pay more than the plain hands; the panel at "
       "the right lists their pays."},
      {"THE EIGHTS WHEEL",
       "With the bonus bet, a dealt three of a kind or better spins the Eights Wheel once the round is paid: press "
       "the prompt (or wait). RESPIN turns the wheel over to its bigger prizes for one more spin. The prize is added "
       "to your credits."}};
  UseOssiricKinds(design.kinds);
  design.finish = Finish;
  return design;
}

void BuildOssiricRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, OssiricTableDesign()); }

// Has to run before the root scene is asked for by name; it hands over the builder function and
// does not call it here.
void RegisterScenes() { Engine::Addressables::RegisterScene(kOssiricRoot, BuildOssiricRoot); }

}  // namespace Poker::Ossiric
