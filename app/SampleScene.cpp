/*
 * Builds the sample table's screen: camera, canvas, felt, two bars, paytable, extra cards and the
 * five-card hand. The SampleTable component is made early, because the hand and the bottom bar
 * store references to their images, badges and texts in it. From then on the table's own methods
 * change those objects, called by the card, bet and deal buttons. The meters are created blank and
 * filled by one ShowMeters call once everything is in place.
 */
#include "app/SampleScene.h"

#include <array>
#include <string>
#include <utility>

#include "app/SampleTable.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

using namespace Engine;
using UI::Anchor;

namespace {

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
// A see-through black that tints the plain ui_white sprite, so the felt shows through both bars.
constexpr Color kBar = Color(0, 0, 0, 0.42f);

// Jacks or Better at five coins; the royal row is lit.
constexpr std::array<std::pair<const char*, const char*>, 9> kPays = {{
    {"Royal Flush", "4,000"}, {"Straight Flush", "250"}, {"Four of a Kind", "125"}, {"Full House", "45"},
    {"Flush", "30"}, {"Straight", "20"}, {"Three of a Kind", "15"}, {"Two Pair", "10"}, {"Jacks or Better", "5"},
}};
// The opening hand is fixed, not drawn from the table's deck, so that it agrees with the royal
// flush in the result text and the lit paytable row. The position here is the card index used
// throughout the table.
constexpr std::array<const char*, 5> kHand = {"card_AS", "card_KS", "card_QS", "card_JS", "card_10S"};
// The step is the distance between card centres, not the gap between cards.
constexpr float kCardWidth = CardSpriteName::kCardSize.x, kCardHeight = CardSpriteName::kCardSize.y, kCardStep = 168;

// Nothing keeps a reference to these rows, so the paytable stays as built: deals and bet changes
// do not move the lit row.
void Paytable(GameObject* canvas) {
  Image* panel = UI::NewImage(canvas, "Paytable", "ui_panel", UI::At(Anchor::TopLeft, 24, -88, 300, 318));
  UI::NewText(panel->gameObject(), "Heading", "<b>PAYS</b>  <size=16><color=#C9D2E0>5 coins</color></size>",
              UI::At(Anchor::StretchTop, 0, -10, 0, 34), {.size = 24, .color = kGold});
  RectTransform* rows = UI::NewRect(panel->gameObject(), "Rows", UI::Fill(18, 14, 18, 50));
  auto* column = rows->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The layout group sets the size of the rows and spreads them over the whole height, so the 10
  // by 10 given to each row below is only a starting value. Adding a pay needs no new positions.
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandWidth = column->childForceExpandHeight = true;
  for (size_t i = 0; i < kPays.size(); ++i) {
    const bool lit = i == 0;
    RectTransform* row = UI::NewRect(rows->gameObject(), "Row" + std::to_string(i), UI::At(0, 0, 10, 10));
    const Color color = lit ? kGold : kCream;
    // Name and pay both fill the whole row and differ only in alignment, left and right, so no
    // column widths are needed.
    UI::NewText(row->gameObject(), "Name", lit ? std::string("<b>") + kPays[i].first + "</b>" : kPays[i].first, UI::Fill(),
                {.size = 18, .color = color, .align = TextAnchor::MiddleLeft});
    UI::NewText(row->gameObject(), "Pays", lit ? std::string("<b>") + kPays[i].second + "</b>" : kPays[i].second, UI::Fill(),
                {.size = 18, .color = color, .align = TextAnchor::MiddleRight});
  }
}

void Extras(GameObject* canvas) {
  Image* panel = UI::NewImage(canvas, "Extras", "ui_panel", UI::At(Anchor::BottomLeft, 24, 116, 300, 202));
  GameObject* p = panel->gameObject();
  UI::NewText(p, "Caption", "<b>JOKER</b> · <color=#FFD75A>WILD</color> · BACKS · <i>MINIS</i>",
              UI::At(Anchor::StretchTop, 0, -6, 0, 28), {.size = 15, .color = kCream});
  // Four cards of 62 in steps of 70 end at 14 + 210 + 62 = 286, which leaves the same 14 margin on
  // the right of the 300 wide panel. The six minis below end at 14 + 230 + 40 = 284.
  const char* big[] = {"card_joker", "card_2C_wild", "card_back", "card_back_red"};
  for (int i = 0; i < 4; ++i)
    UI::NewImage(p, std::string("Big") + std::to_string(i), big[i], UI::At(Anchor::TopLeft, 14 + 70.0f * i, -36, 62, 87));
  const char* mini[] = {"mini_AH", "mini_10D", "mini_2S_wild", "mini_joker", "mini_KC", "mini_back"};
  for (int i = 0; i < 6; ++i)
    UI::NewImage(p, std::string("Mini") + std::to_string(i), mini[i], UI::At(Anchor::BottomLeft, 14 + 46.0f * i, 12, 40, 56));
}

// Creates a glow, a card button and a badge for each position and stores all three in the table
// under the same index. ToggleHold and Flip find their objects by that index, so the three arrays
// must stay in step.
void Hand(GameObject* canvas, SampleTable& table) {
  RectTransform* hand = UI::NewRect(canvas, "Hand", UI::At(170, 6, 5 * kCardStep, 290));
  GameObject* h = hand->gameObject();
  for (int i = 0; i < SampleTable::kCards; ++i) {
    // Centres the row on the middle card: indices 0 to 4 give -336, -168, 0, 168 and 336.
    const float x = (static_cast<float>(i) - 2) * kCardStep;
    // The glow shares the card's centre and is 34 larger both ways, so a rim of 17 shows on every
    // side.
    Image* glow = UI::NewImage(h, "Glow" + std::to_string(i), "card_glow", UI::At(x, -20, kCardWidth + 34, kCardHeight + 34));
    // The glow reaches beyond the card, and the badge is an image of its own too. Neither may take
    // the pointer, or it would catch clicks meant for a card button.
    glow->raycastTarget = false;
    // The click handler holds a Ref and tests it when clicked, so a click after the table is gone
    // does nothing. The index is captured by value, which gives each button its own card.
    Button* card = UI::NewButton(h, "Card" + std::to_string(i), kHand[static_cast<size_t>(i)], "", UI::At(x, -20, kCardWidth, kCardHeight),
                                 [t = Ref<SampleTable>(&table), i] {
                                   if (t) t->ToggleHold(i);
                                 });
    // White tints leave the card face in its own colours while it is pressed or pointed at, where
    // a button's usual tint would discolour it.
    card->colors.pressedColor = Color::white();
    card->colors.highlightedColor = Color::white();
    Image* badge = UI::NewImage(h, "Held" + std::to_string(i), "ui_pill", UI::At(x, 106, 96, 30), kGold);
    badge->raycastTarget = false;
    UI::NewText(badge->gameObject(), "Label", "<b>HELD</b>", UI::Fill(), {.size = 18, .color = Color::FromBytes(70, 40, 0)});
    table.cards[static_cast<size_t>(i)] = Ref<Image>(card->image());
    table.heldBadges[static_cast<size_t>(i)] = Ref<GameObject>(badge->gameObject());
    table.glows[static_cast<size_t>(i)] = Ref<GameObject>(glow->gameObject());
    const bool held = i < 2;
    badge->gameObject()->SetActive(held);
    glow->gameObject()->SetActive(held);
  }
}

void TopBar(GameObject* canvas) {
  Image* bar = UI::NewImage(canvas, "TopBar", "ui_white", UI::At(Anchor::StretchTop, 0, 0, 0, 68), kBar);
  GameObject* b = bar->gameObject();
  UI::NewText(b, "Title", "<b>QUENDRAL</b>  <color=#FFD75A>VIDEO POKER</color>", UI::At(Anchor::Left, 24, 0, 640, 60),
              {.size = 34, .color = Color::white(), .align = TextAnchor::MiddleLeft, .shadow = true});
  Toggle* turbo = UI::NewToggle(b, "Turbo", "TURBO", UI::At(Anchor::Right, -330, 0, 140, 36), true);
  if (Text* label = turbo->gameObject()->Find("Label")->GetComponent<Text>()) label->color = kCream;
  UI::NewText(b, "VolumeLabel", "VOL", UI::At(Anchor::Right, -246, 0, 60, 36), {.size = 18, .color = kCream});
  // With whole numbers the slider has four stops, 0 to 3, and starts at 2.
  Slider* volume = UI::NewSlider(b, "Volume", UI::At(Anchor::Right, -28, 0, 210, 26), 0, 3, 2);
  volume->wholeNumbers = true;
  // The fallback loads by build index, the one RegisterAll gives the start-up scene, so the whole
  // app starts from there. The handler uses only static calls and needs no reference to this
  // scene.
  UI::NewButton(b, "Lobby", "ui_button_gray", "LOBBY", UI::At(Anchor::Right, -500, 0, 130, 46), [] {
    // Back through the loader when the app came here from the hub; opened on its own, start the app.
    if (Common::Core::Loading::New::Loader::Enabled())
      Common::Core::Loading::New::Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false);
    else
      Engine::SceneManager::LoadScene(static_cast<int>(Common::Core::App::Scenes::Init));
  }, {.size = 20, .style = FontStyle::Bold});
}

void BottomBar(GameObject* canvas, SampleTable& table) {
  Image* bar = UI::NewImage(canvas, "BottomBar", "ui_white", UI::At(Anchor::StretchBottom, 0, 0, 0, 100), kBar);
  GameObject* b = bar->gameObject();
  // Both meters start blank. Their text, colour tags included, is written only by ShowMeters, so
  // the format lives in one place.
  table.creditsText = Ref<Text>(UI::NewText(b, "Credits", "", UI::At(Anchor::Left, 28, 0, 300, 60),
                                            {.size = 30, .color = Color::white(), .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold, .shadow = true}));
  table.betText = Ref<Text>(UI::NewText(b, "Bet", "", UI::At(Anchor::Left, 340, 0, 150, 60),
                                        {.size = 30, .color = Color::white(), .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold, .shadow = true}));
  UI::NewButton(b, "BetOne", "ui_button_blue", "BET ONE", UI::At(Anchor::Right, -628, 0, 170, 64), [t = Ref<SampleTable>(&table)] { if (t) t->BetOne(); });
  UI::NewButton(b, "BetMax", "ui_button_gold", "BET MAX", UI::At(Anchor::Right, -440, 0, 170, 64), [t = Ref<SampleTable>(&table)] { if (t) t->BetMax(); });
  UI::NewButton(b, "SeePays", "ui_button_purple", "SEE PAYS", UI::At(Anchor::Right, -252, 0, 170, 64));
  UI::NewButton(b, "Deal", "ui_button_green", "DEAL", UI::At(Anchor::Right, -28, 0, 200, 76), [t = Ref<SampleTable>(&table)] { if (t) t->Deal(); },
                {.size = 34, .style = FontStyle::Bold, .shadow = true});
}

}  // namespace

namespace SampleScene {

void Build(Scene& scene) {
  UI::NewCamera(scene, Color::FromBytes(8, 30, 18));
  GameObject* canvas = UI::NewCanvas(scene, "Canvas");
  // The table sits on the canvas object itself, so it shares the lifetime of the interface it
  // drives.
  auto* table = canvas->AddComponent<SampleTable>();
  // Sounds play through this source; without the reference the table works on in silence.
  table->audio = Ref<AudioSource>(canvas->AddComponent<AudioSource>());
  UI::NewImage(canvas, "Table", "ui_felt", UI::Fill());
  TopBar(canvas);
  Paytable(canvas);
  Extras(canvas);
  Hand(canvas, *table);
  // Only the opening message. The reference lets Deal replace it with its own.
  table->resultText = Ref<Text>(UI::NewText(canvas, "Result", "<b>ROYAL FLUSH</b>   <size=30>WIN <color=#FFFFFF>4,000</color></size>",
                                            UI::At(170, 222, 760, 60), {.size = 44, .color = kGold, .shadow = true}));
  BottomBar(canvas, *table);
  // Has to follow BottomBar, which sets the two text references; before that the call would find
  // no texts and change nothing.
  table->ShowMeters();
}

}  // namespace SampleScene
