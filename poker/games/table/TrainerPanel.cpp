#include "poker/games/table/TrainerPanel.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/ui/DragController.h"
#include "foundation/ui/WindowController.h"
#include "poker/core/views/CardSpriteBinding.h"
#include "poker/trainer/light/MiniCardManagerBehaviour.h"
#include "poker/trainer/light/StopLightBehaviour.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "poker/trainer/light/StopLightStatsBehaviour.h"
#include "poker/trainer/mobile/MobileStoplightInterface.h"
#include "poker/trainer/training/TrainingBestHoldController.h"
#include "poker/trainer/training/TrainingInterface.h"
#include "poker/trainer/training/TrainingStatsController.h"

namespace Poker::Table {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Common::Stoplight::StopLightInterfaceBehaviour;
namespace Training = Common::Mother::Universal::Game::Training;

// ---- the look (panel pixels, from its top-left corner)
constexpr float kWidth = 440;
constexpr float kHeight = 176;
constexpr float kLampSize = 32;
constexpr float kTouchIconSize = 18;
constexpr float kCardsLeft = 70;
constexpr float kCardTop = -34;
constexpr float kMiniWidth = 42;
constexpr float kMiniHeight = 62;
constexpr float kMiniStep = 46;
// The statistics column and the foot's buttons hold 15-point type (the least a 1024 x 768 screen reads).
constexpr float kStatsLeft = 304, kStatsWidth = 136;
constexpr int kType = 15;
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kHousing = Color(0.04f, 0.05f, 0.08f, 0.92f);
constexpr Color kStatsBack = Color(0.07f, 0.12f, 0.10f, 1);
constexpr Color kCoverColor = Color(0.02f, 0.04f, 0.03f, 0.7f);
// A button whose label is drawn under 14 px on a 1024 x 768 screen, where white needs 4.5:1 against the face: the
// face shaded so, over its light upper half too.
constexpr Color kSmallLabelShade = Color(0.74f, 0.74f, 0.74f, 1);
// The lamps: red on top, as on a street.
constexpr Color kLampColors[] = {Color::FromBytes(235, 52, 40), Color::FromBytes(255, 200, 30),
                                 Color::FromBytes(60, 220, 90)};
constexpr const char* kLampNames[] = {"Red", "Yellow", "Green"};

Engine::UI::TextStyle Style(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleLeft) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::UI::Place Slot(int slot) {
  return At(Anchor::TopLeft, kCardsLeft + kMiniStep * static_cast<float>(slot), kCardTop, kMiniWidth, kMiniHeight);
}

// The nags stand over the five small cards alone while a statistics column shows beside them (wider, their lines
// ran into it); without the light's lamps, cards and statistics they stand in the middle of the panel's cover (over
// the cards' place they stood off-centre, in its left part).
Engine::UI::Place NagPlace() {
  return At(Anchor::TopLeft, kCardsLeft, kCardTop, kMiniStep * 4 + kMiniWidth, 80);
}
constexpr float kCoverLeft = 8, kCoverTop = -28, kCoverHeight = 112;
constexpr float kCoverWidth = kWidth - 2 * kCoverLeft;
Engine::UI::Place CentredNagPlace() {
  return At(Anchor::TopLeft, kCoverLeft + 16, kCardTop, kCoverWidth - 32, 80);
}

// The nag's place follows what shows beside it.
class NagBesideTheStats : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<GameObject>> columns;  // the statistics columns, either of which may show

 protected:
  void LateUpdate() override {
    bool beside = false;
    for (const Engine::Ref<GameObject>& column : columns) beside |= column && column->activeInHierarchy();
    if (placed_ && beside == beside_) return;
    placed_ = true;
    beside_ = beside;
    (beside ? NagPlace() : CentredNagPlace()).ApplyTo(Engine::RectTransform::On(*gameObject()));
  }

 private:
  bool placed_ = false, beside_ = false;
};

std::string FaceSprite(Card::Value value, Card::Suit suit, bool wild) {
  const auto name = Engine::CardSpriteName::Face(static_cast<int>(value) + 1, static_cast<Engine::CardSuit>(suit), wild, true);
  return name ? name->Name() : "card_back";
}

// The 57 small face templates of the mini-card manager, kept inactive outside the panel (showing the panel
// activates its children).
void MiniTemplates(GameObject* canvas, Common::Stoplight::MiniCardManagerBehaviour& manager) {
  GameObject* holder = canvas->CreateChild("MiniFaces");
  Engine::RectTransform::On(*holder);
  holder->SetActive(false);
  for (int i = 0; i < Common::Stoplight::MiniCardManagerBehaviour::kTemplateCount; ++i) {
    std::string sprite = "card_joker";
    if (i < Common::Stoplight::MiniCardManagerBehaviour::kDeuceTemplates) {
      sprite = FaceSprite(static_cast<Card::Value>(i / 4), static_cast<Card::Suit>(i % 4), false);
    } else if (i < Common::Stoplight::MiniCardManagerBehaviour::kJokerTemplate) {
      sprite = FaceSprite(Card::Value::Two, static_cast<Card::Suit>(i - 52), true);
    }
    Engine::Image* face = Engine::UI::NewImage(holder, "Face" + std::to_string(i), sprite, At(0, 0, kMiniWidth, kMiniHeight));
    manager.templates[static_cast<size_t>(i)] = face->gameObject();
  }
}

void Lamps(GameObject* content, StopLightInterfaceBehaviour& panel, Common::Stoplight::TrainingTrafficLightController*& light) {
  Engine::Image* housing = Engine::UI::NewImage(content, "Lamps", "ui_round", At(Anchor::TopLeft, 12, -30, 46, 136), kHousing);
  light = housing->gameObject()->AddComponent<Common::Stoplight::TrainingTrafficLightController>();
  Engine::Ref<Engine::Image>* lamps[] = {&panel.stopLightRed, &panel.stopLightYellow, &panel.stopLightGreen};
  Engine::Ref<GameObject>* lights[] = {&light->red, &light->yellow, &light->green};
  for (int i = 0; i < 3; ++i) {
    // A dark socket under each lamp, so an unlit lamp still reads as a lamp.
    Engine::UI::NewImage(housing->gameObject(), std::string("Socket") + kLampNames[i], "ui_circle",
                         At(Anchor::Top, 0, -8 - 42.0f * static_cast<float>(i), kLampSize, kLampSize),
                         Color(0.2f, 0.2f, 0.22f, 1));
    Engine::Image* lamp = Engine::UI::NewImage(housing->gameObject(), kLampNames[i], "ui_circle",
                                               At(Anchor::Top, 0, -8 - 42.0f * static_cast<float>(i), kLampSize, kLampSize),
                                               kLampColors[i]);
    lamp->gameObject()->SetActive(false);
    *lamps[i] = lamp;
    *lights[i] = lamp->gameObject();
  }
}

Engine::Text* StatLine(GameObject* parent, const char* name, float y, const char* caption) {
  Engine::UI::NewText(parent, std::string(name) + "Caption", caption, At(Anchor::TopLeft, 4, y, 80, 22), Style(kType, kCream));
  return Engine::UI::NewText(parent, name, "0", At(Anchor::TopLeft, 84, y, 46, 22),
                             Style(kType, Color::white(), Engine::TextAnchor::MiddleRight));
}

// The phone's panel is a mini-window: its heading bar collapses and expands the body (clipped by the panel)
// and drags the window about; the subheading says which, and the hand icon slides along the heading to draw the
// eye whenever it opens. The heading's two looks are named so that showing the panel leaves them to the window.
void PhoneWindow(GameObject* canvas, GameObject* p, GameObject* body, Common::Mobile::MobileStoplightInterface& panel,
                 Color accent) {
  p->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  p->AddComponent<Engine::Image>()->color = Color(0, 0, 0, 0);
  body->AddComponent<Engine::CanvasGroup>();
  auto* window = p->AddComponent<Common::UI::WindowController>();
  window->lowerSection = body;
  Engine::Button* heading = Engine::UI::NewButton(p, "Heading", "ui_white", "", At(Anchor::StretchTop, 0, 0, 0, 28),
                                                  [window] { window->ToggleVisibility(); });
  heading->image()->color = Color(0, 0, 0, 0);
  auto* drag = heading->gameObject()->AddComponent<Common::UI::DragController>();
  drag->windowRect = &Engine::RectTransform::On(*p);
  drag->screenRect = &Engine::RectTransform::On(*canvas);
  window->headingMaxBackground =
      Engine::UI::NewImage(heading->gameObject(), "IMG_Max", "ui_round", Engine::UI::Fill(), Color(1, 1, 1, 0.06f))->gameObject();
  window->headingMinBackground =
      Engine::UI::NewImage(heading->gameObject(), "IMG_Min", "ui_round", Engine::UI::Fill(), Color(1, 0.84f, 0.35f, 0.18f))->gameObject();
  window->headingMinBackground->SetActive(false);
  // Of the least readable type like every word of the panel, condensed to keep to the heading's free right end.
  panel.subheadingText = Engine::UI::NewText(heading->gameObject(), "Subheading", panel.shrinkSubheading,
                                             At(Anchor::Right, -10, 0, 186, 24), Style(kType, accent, Engine::TextAnchor::MiddleRight));
  panel.subheadingText->font = "DejaVuSansCondensed";
  Engine::Image* hand = Engine::UI::NewImage(heading->gameObject(), "TouchIcon", "ui_circle", At(0, 0, kTouchIconSize, kTouchIconSize), accent);
  hand->raycastTarget = false;
  panel.touchIcon = hand->rectTransform();
  // The icon slides in the heading's free corner over the lamps, left of the title: across the middle it rode
  // over the title and the subheading it points at.
  const float lane = -kWidth / 2 + kCardsLeft - kTouchIconSize / 2 - 4;
  panel.touchIconStartX = -kWidth / 2 + 8 + kTouchIconSize / 2;
  panel.touchIconEndX = lane;
}

}  // namespace

void BuildTrainerPanel(GameObject* canvas, GameObject* game, float top, Color accent) {
  Engine::RectTransform* rect = Engine::UI::NewRect(canvas, "Trainer", At(Anchor::TopLeft, 16, -top, kWidth, kHeight));
  GameObject* p = rect->gameObject();
  // On a phone the light's panel is the phone's mini-window.
  Common::Mobile::MobileStoplightInterface* phone =
      Engine::Device::IsHandheld() ? p->AddComponent<Common::Mobile::MobileStoplightInterface>() : nullptr;
  StopLightInterfaceBehaviour* panel = phone != nullptr ? phone : p->AddComponent<StopLightInterfaceBehaviour>();
  auto* minis = p->AddComponent<Common::Stoplight::MiniCardManagerBehaviour>();
  auto* light = game->AddComponent<Common::Stoplight::StopLightBehaviour>();
  light->Interface = panel;
  game->AddComponent<Common::Stoplight::StopLightStatsBehaviour>();
  MiniTemplates(canvas, *minis);

  Engine::UI::NewImage(p, "Back", "ui_panel", Engine::UI::Fill());
  Engine::UI::NewText(p->Find("Back"), "Title", "STRATEGY TRAINER", At(Anchor::TopLeft, 70, -6, 250, 24), Style(16, accent));

  // Everything the panel switches on and off by itself lives in the body, so that hiding the panel (its direct
  // children) hides it all in tracked play.
  GameObject* body = Engine::UI::NewRect(p, "Body", Engine::UI::Fill())->gameObject();
  // What the advice light shows: lamps, small cards, its statistics.
  GameObject* enabled = Engine::UI::NewRect(body, "Enabled", Engine::UI::Fill())->gameObject();
  panel->stoplightEnabledContent = enabled;
  Common::Stoplight::TrainingTrafficLightController* trafficLight = nullptr;
  Lamps(enabled, *panel, trafficLight);
  GameObject* miniRow = Engine::UI::NewRect(enabled, "Minis", Engine::UI::Fill())->gameObject();
  panel->backPanel = miniRow;
  for (int slot = 0; slot < 5; ++slot) {
    Engine::Button* back = Engine::UI::NewButton(miniRow, "Mini" + std::to_string(slot), "card_back", "", Slot(slot));
    back->interactable = false;
    panel->miniBacks.emplace_back(back);
  }
  // Where the training window's statistics lie over them, line for line, so none of them peeks out.
  GameObject* lightStats = Engine::UI::NewRect(enabled, "Stats", At(Anchor::TopLeft, kStatsLeft - 4, -26, kStatsWidth, 140))->gameObject();
  panel->totalHandsLabel = StatLine(lightStats, "Played", -4, "PLAYED");
  panel->playedCorrectlyLabel = StatLine(lightStats, "Correct", -28, "CORRECT");
  panel->percentCorrectLabel = StatLine(lightStats, "Percent", -52, "SCORE");

  GameObject* disabled = Engine::UI::NewRect(body, "Disabled", Engine::UI::Fill())->gameObject();
  panel->stoplightDisabledContent = disabled;
  // Without the light nothing stands right of the lamps' place: the text keeps to the middle of the cover.
  panel->disabledStoplightText = Engine::UI::NewText(disabled, "Text", "", CentredNagPlace(),
                                                     Style(15, kCream, Engine::TextAnchor::MiddleCenter));

  Engine::Image* cover = Engine::UI::NewImage(body, "Cover", "ui_round", At(Anchor::TopLeft, kCoverLeft, kCoverTop, kCoverWidth, kCoverHeight),
                                              kCoverColor);
  cover->gameObject()->SetActive(false);
  panel->disabledStoplightPanel = cover->gameObject();

  // The training window: it judges every draw and keeps the training statistics.
  GameObject* window = Engine::UI::NewRect(body, "Window", Engine::UI::Fill())->gameObject();
  auto* training = window->AddComponent<Training::TrainingInterface>();
  window->AddComponent<Training::TrainingModeWindowController>();
  training->trafficLight = trafficLight;
  GameObject* best = Engine::UI::NewRect(window, "BestHold", Engine::UI::Fill())->gameObject();
  auto* binding = best->AddComponent<CardSpriteBinding>();
  for (int rank = 0; rank < 13; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      const auto value = static_cast<Card::Value>(rank);
      const auto s = static_cast<Card::Suit>(suit);
      CardSpritePair pair;
      pair.rank = value;
      pair.suit = s;
      pair.sprite = Engine::Sprite::Named(FaceSprite(value, s, false));
      if (value == Card::Value::Two) pair.wildVariant = Engine::Sprite::Named(FaceSprite(value, s, true));
      binding->spritePairs.push_back(pair);
    }
  }
  auto* bestHold = best->AddComponent<Training::TrainingBestHoldController>();
  for (int slot = 0; slot < 5; ++slot) {
    Engine::Image* card = Engine::UI::NewImage(best, "Card" + std::to_string(slot), "card_back", Slot(slot));
    card->preserveAspect = true;
    card->raycastTarget = false;
    bestHold->cards.emplace_back(card);
  }
  training->bestHold = bestHold;
  Engine::Image* statsBack = Engine::UI::NewImage(window, "Stats", "ui_round", At(Anchor::TopLeft, kStatsLeft - 4, -26, kStatsWidth, 140),
                                                  kStatsBack);
  auto* stats = statsBack->gameObject()->AddComponent<Training::TrainingStatsController>();
  stats->handsPlayedTxt = StatLine(statsBack->gameObject(), "Played", -4, "PLAYED");
  stats->handsCorrectTxt = StatLine(statsBack->gameObject(), "Correct", -28, "CORRECT");
  stats->percentageCorrectTxt = StatLine(statsBack->gameObject(), "Percent", -52, "SCORE");
  // Drawn under 14 px at 1024 x 768 as the foot's labels are: shaded as they are.
  stats->resetBtn = Engine::UI::NewButton(statsBack->gameObject(), "Reset", "ui_button_gray", "RESET",
                                          At(Anchor::TopLeft, 8, -84, 120, 28), {},
                                          {.size = kType, .style = Engine::FontStyle::Bold, .shadow = true});
  stats->resetBtn->image()->color = kSmallLabelShade;
  training->stats = stats;
  Engine::Text* betMax = Engine::UI::NewText(window, "BetMaxNag", "BET MAX TO USE\nTHE TRAINER", NagPlace(),
                                             Style(20, accent, Engine::TextAnchor::MiddleCenter));
  betMax->gameObject()->AddComponent<NagBesideTheStats>()->columns = {Engine::Ref<GameObject>(lightStats),
                                                                     Engine::Ref<GameObject>(statsBack->gameObject())};
  training->betMaxNag = betMax->gameObject();
  // Without advice the light's own text, in the same place, says why (this game or this paytable): the window
  // shows and hides that one text rather than a second one written over it, and it stands where no small card
  // is (the light's cards and its text are never out together).
  training->stoplightUnavailableNag = panel->disabledStoplightText.Get()->gameObject();

  // The switch and the exit button along the foot of the panel (the frame's finish-hand notice stands under it).
  // Their labels are set condensed: "Disable Stoplight Feature" and "EXIT TRAINING" fit their buttons at 15 with
  // room at both ends (the exit button, the stats column's width, held its label edge to edge), the exit button
  // clear of the panel's rim. At 15 the labels are drawn under 14 px at 1024 x 768, where a fill needs 4.5:1: the
  // buttons are shaded darker, so white reads on their light upper half too (it read 3.1:1 there).
  const Engine::UI::TextStyle foot{.size = kType, .style = Engine::FontStyle::Bold, .shadow = true};
  constexpr float kFootTop = -140, kFootHeight = 28, kSwitchLeft = 64, kSwitchWidth = 224, kFootGap = 6;
  constexpr float kExitLeft = kSwitchLeft + kSwitchWidth + kFootGap, kExitWidth = kWidth - 6 - kExitLeft;
  Engine::Button* toggle = Engine::UI::NewButton(p, "Switch", "ui_button_blue", StopLightInterfaceBehaviour::kDisableLabel,
                                                 At(Anchor::TopLeft, kSwitchLeft, kFootTop, kSwitchWidth, kFootHeight), {}, foot);
  panel->enableStoplightButton = toggle;
  panel->enabledStoplightButtonText = Engine::UI::LabelOf(*toggle);
  panel->exitTrainingModeButton = Engine::UI::NewButton(p, "Exit", "ui_button_red", "EXIT TRAINING",
                                                        At(Anchor::TopLeft, kExitLeft, kFootTop, kExitWidth, kFootHeight), {}, foot);
  for (Engine::Button* button : {toggle, panel->exitTrainingModeButton.Get()}) {
    button->image()->color = kSmallLabelShade;
    Engine::Text* label = Engine::UI::LabelOf(*button);
    label->font = "DejaVuSansCondensed";
    label->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  }

  if (phone != nullptr) PhoneWindow(canvas, p, body, *phone, accent);

  // Hidden in tracked play: the shell shows the panel when training starts.
  for (const auto& child : p->children()) child->SetActive(false);
}

}  // namespace Poker::Table
