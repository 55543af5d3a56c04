/*
 * Fills a table design with factories for the many-hand classes and a placement function, then
 * offers steps that add the win list, the prompts and the tablet-frame moves to a built canvas.
 * ManyHandPlace gives the hand positions twice: for the table as built, and again in FitTheFrame
 * to scale the copies from that size. The later steps find objects by path, so PlacePrompts goes
 * before FitTheFrame, and BuildWinList and FitTheFrame go before FrameTheList. Two prefab makers
 * supply the templates of a paytable-built list.
 */
#include "poker/games/morvane/MorvaneTable.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/morvane/MorvaneHandInterface.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"
#include "poker/games/morvane/Morvane_BettingSystemInterface.h"
#include "poker/games/morvane/Morvane_DealingSystem.h"
#include "poker/games/morvane/Morvane_GameStateManagerBehaviour.h"
#include "poker/games/morvane/Morvane_Hand.h"
#include "poker/games/morvane/Morvane_HandBettingSystem.h"
#include "poker/games/morvane/Morvane_PlayScreenBehaviour.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Games::Poker::Morvane {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- the look (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr float kTopBar = 56, kBottomBar = 100;
constexpr float kEdge = 8;
constexpr float kCardAspect = 150.0f / 210.0f;
constexpr float kCardGap = 1.08f;
constexpr Color kLineColor = Color(0.02f, 0.04f, 0.1f, 0.85f);

constexpr float kMainBannerLift = 52;  // hand 0's banner under its cards, clear of the bottom bar
constexpr float kCopyBanner = 24;
constexpr float kMainCardHeight = 100;

// Centre of hand 0's cards, counted up from the canvas's lower edge at -360: height 100 and lift
// 12 give -360 + 100 + 12 + 50 = -198.
float MainCardY(float height, float lift) { return -360 + kBottomBar + lift + height / 2; }

Engine::UI::TextStyle Style(int size, Color color, Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

}  // namespace

void ManyHandClips(Morvane_AudioManagerBehaviour& audio) {
  using Engine::AudioClip;
  // Nine win sounds are shared round the clips: index 8 takes hand_win_9 and index 9 starts again
  // at hand_win_1.
  for (size_t i = 0; i < audio.clips.size(); ++i) audio.clips[i] = AudioClip::Named("hand_win_" + std::to_string(i % 9 + 1));
  audio.looseClip = AudioClip::Named("miss");
  audio.fastDealClip = AudioClip::Named("card_deal");
  // Clip 7 marks the step to the bonus coin.
  for (int i = 1; i <= 6; ++i) audio.BetPerHandClips.push_back(AudioClip::Named("bet_" + std::to_string(i)));
  // The bet clips are appended, so the list has to be empty beforehand: bet_1 to bet_6 then fill
  // indexes 0 to 5, and this one lands at index 6.
  audio.BetPerHandClips.push_back(AudioClip::Named("bet_max_press"));
  audio.HandsOneClip = AudioClip::Named("hands_one");
  audio.HandsOtherClip = AudioClip::Named("hands_other");
}

::Poker::Table::HandPlace ManyHandPlace(int hand, int hands, int columns, float mainCardHeight, float mainLift,
                                       float copyBanner, std::optional<float> gridBottom) {
  const float mainY = MainCardY(mainCardHeight, mainLift);
  if (hand == 0) return {0, mainY, mainCardHeight};
  // A lone hand still counts as one copy, which keeps the row count, a divisor below, above zero.
  const int copies = std::max(hands - 1, 1);
  // Rounds up, so a part-filled last row is counted too: 99 copies in tens make 10 rows. columns
  // must be at least 1.
  const int rows = (copies + columns - 1) / columns;
  const float top = 360 - kTopBar - 6;
  // With no floor given, the hundred-hand table gets -198 + 50 + 40 = -108, and its ten rows share
  // the 406 from there up to 298, 40.6 each.
  const float bottom = gridBottom.value_or(mainY + mainCardHeight / 2 + 40);  // above hand 0's held marks
  const float cellWidth = (1280 - 2 * kEdge) / static_cast<float>(columns);
  const float cellHeight = (top - bottom) / static_cast<float>(rows);
  // Five cards span four steps and one whole card, 4 * 1.08 + 1 = 5.32 card widths; dividing by
  // the aspect turns that width into a height. Ten columns give cells of 126.4, so (126.4 - 12) /
  // 5.32 / 0.714 is about 30.1.
  const float byWidth = (cellWidth - 12) / (4 * kCardGap + 1) / kCardAspect;
  // Hand 0 has no cell, so the numbering shifts by one: in tens, hand 11 opens the second row.
  const int index = hand - 1;
  const int column = index % columns;
  const int row = index / columns;
  // The tighter limit wins. The hundred hands are bound by width, 30.1 against 40.6 - 6 = 34.6.
  const float height = std::min(cellHeight - 6 - copyBanner, byWidth);
  // The cell's centre, raised by half the banner so that cards and banner are centred together.
  // Hand 1 of the hundred lands at x -640 + 8 + 63.2 = -568.8, y 298 - 20.3 = 277.7.
  return {-640 + kEdge + cellWidth * (static_cast<float>(column) + 0.5f),
          top - cellHeight * (static_cast<float>(row) + 0.5f) + copyBanner / 2, height};
}

// Settles the banner choice once. FitTheFrame repeats these lift and banner values, so a change
// here has to be made there too, or the copies' scale is reckoned from a size they don't have.
std::function<::Poker::Table::HandPlace(int, int)> ManyHandPlacer(int columns, bool banners) {
  const float lift = banners ? kMainBannerLift : 12;
  const float copyBanner = banners ? kCopyBanner : 0;
  return [columns, lift, copyBanner](int hand, int count) {
    return ManyHandPlace(hand, count, columns, kMainCardHeight, lift, copyBanner);
  };
}

::Poker::Table::TableDesign ManyHandDesign(const ManyHandValues& values) {
  ::Poker::Table::TableDesign design;
  design.hands = values.hands;
  const int columns = values.columns;
  design.paysPanel = false;
  design.turboButton = true;
  design.copyBetChips = false;
  design.miniCopies = true;
  design.copyBannerBelow = values.banners;
  design.place = ManyHandPlacer(columns, values.banners);
  // The factories are stored here and run later, so they capture plain copies of the numbers they
  // need; a reference to values could outlast the caller's object.
  design.kinds.manager = [](GameObject& game) -> ::Poker::GameStateManagerBehaviour* {
    return game.AddComponent<Morvane_GameStateManagerBehaviour>();
  };
  const int bonus = values.bonusBetPerHand;
  design.kinds.bets = [bonus](GameObject& game) -> ::Poker::BasicBetHandBettingSystem* {
    auto* bets = game.AddComponent<Morvane_HandBettingSystem>();
    bets->BonusBetPerHand = bonus;
    return bets;
  };
  design.kinds.panel = [](GameObject& object) -> ::Poker::BasicBetHandBettingSystemInterfaceBehaviour* {
    return object.AddComponent<Morvane_BettingSystemInterface>();
  };
  design.kinds.dealer = [](GameObject& game) -> ::Poker::DealingSystem* { return game.AddComponent<Morvane_DealingSystem>(); };
  design.kinds.hand = [](GameObject& object, int) -> ::Poker::Hand* { return object.AddComponent<Morvane_Hand>(); };
  design.kinds.handView = [](GameObject& object, int) -> ::Poker::HandInterfaceBehaviour* {
    return object.AddComponent<MorvaneHandInterface>();
  };
  const float nonTurbo = values.nonTurboSpeed;
  design.kinds.screen = [nonTurbo](GameObject& object) -> ::Poker::PlayScreenInterfaceBehaviour* {
    auto* screen = object.AddComponent<Morvane_PlayScreenBehaviour>();
    screen->NonTurboSpeed = nonTurbo;
    return screen;
  };
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<Morvane_AudioManagerBehaviour>();
    ManyHandClips(*audio);
    return audio;
  };
  return design;
}

Morvane_WinIndicatorController* BuildWinList(GameObject* canvas, const WinListLook& look,
                                             const std::function<Morvane_WinIndicatorController*(GameObject&)>& kind) {
  // A zero-sized origin for the lines. Its scale multiplies everything under it: at 1.25 a name of
  // size 13 draws as 16.25 on the canvas.
  Engine::RectTransform* root = Engine::UI::NewRect(canvas, "WinList", At(look.x, look.y, 0, 0));
  root->gameObject()->transform.localScale = {look.scale, look.scale, 1};
  GameObject* r = root->gameObject();
  Morvane_WinIndicatorController& list = kind ? *kind(*r) : *r->AddComponent<Morvane_WinIndicatorController>();
  for (int slot = 0; slot < Morvane_WinIndicatorController::kSlots; ++slot) {
    Engine::Image* back = Engine::UI::NewImage(r, "Line" + std::to_string(slot), "ui_round",
                                               At(0, 0, Morvane_WinIndicatorController::kLineWidth,
                                                  Morvane_WinIndicatorController::kLineHeight),
                                               kLineColor);
    back->raycastTarget = false;
    GameObject* line = back->gameObject();
    Morvane_DoubleWinIndicator* indicator = look.line ? look.line(*line) : line->AddComponent<Morvane_DoubleWinIndicator>();
    using List = Morvane_WinIndicatorController;
    // The count in the plate's left end, condensed, its field ending short of the name's: in a plate 6 narrower,
    // centred 5 further right and 8 wider, "15" ran into "Jacks or Better". A hundred shrinks to the least size a
    // 1024 x 768 screen reads.
    Engine::UI::TextStyle count = Style(15, Color::white());
    count.bestFit = true;
    count.font = "DejaVuSansCondensed";
    indicator->NumInstancesLabel =
        Engine::UI::NewText(line, "Count", "", At(List::kCountX, 0, List::kCountWidth, 28), count);
    indicator->NumInstancesLabel->resizeTextMinSize = 12;
    // The name above the amount, both centred right of the count. The name's field reaches 2 short of the line's
    // right end: at 96 wide and centred 3 further right, "Jacks or Better" ran past the line's edge.
    // 13 on the list's scale (1.15 to 1.25) is the least a 1024 x 768 screen reads; condensed, "Jacks or Better"
    // keeps one line at it, and a longer name takes two (the controller's FitName).
    Engine::UI::TextStyle name = Style(13, Color::FromBytes(255, 215, 90));
    indicator->ResultLabel =
        Engine::UI::NewText(line, "Name", "", At(List::kNameX, List::kNameY, List::kNameWidth, List::kNameHeight), name);
    indicator->ResultLabel->font = "DejaVuSansCondensed";
    indicator->ResultLabel->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    indicator->ResultLabel->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    indicator->WinLabel = Engine::UI::NewText(line, "Win", "", At(List::kNameX, List::kWinY, 92, 15), Style(13, Color::white()));
    indicator->WinLabel->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    for (Engine::Text* text : {indicator->NumInstancesLabel.Get(), indicator->ResultLabel.Get(), indicator->WinLabel.Get()}) {
      text->raycastTarget = false;
    }
    // Appended in slot order, so an indicator's index is its slot, the same numbering SlotColour
    // uses for the small hands.
    list.DoubleWinIndicators.emplace_back(indicator);
  }
  if (!look.singles) return &list;
  // These boxes hang on the canvas, outside the list's scale, so 150 x 70 is their true size. One
  // is made per slot, all in the same place: two active together would cover each other.
  for (int slot = 0; slot < Morvane_WinIndicatorController::kSlots; ++slot) {
    Engine::Image* back = Engine::UI::NewImage(canvas, "WinListSingle" + std::to_string(slot), "ui_round",
                                               At(look.singleX, look.singleY, 150, 70), kLineColor);
    back->raycastTarget = false;
    GameObject* single = back->gameObject();
    auto* indicator = single->AddComponent<Morvane_SingleWinIndicator>();
    // The name's field holds two lines of a long name ("Royal Flush" over "No Deuces"), condensed and set close.
    indicator->ResultLabel = Engine::UI::NewText(single, "Name", "", At(0, 12, 140, 34), Style(16, Color::FromBytes(255, 215, 90)));
    indicator->ResultLabel->font = "DejaVuSansCondensed";
    indicator->ResultLabel->lineSpacing = Morvane_WinIndicatorController::kTwoLineSpacing;
    indicator->WinLabel = Engine::UI::NewText(single, "Win", "", At(0, -17, 140, 28), Style(22, Color::white()));
    indicator->ResultLabel->raycastTarget = false;
    indicator->WinLabel->raycastTarget = false;
    list.SingleWinIndicators.emplace_back(indicator);
  }
  return &list;
}

constexpr float kRoundEnd = 8;  // the line plate's rounded end, on the list's scale

Engine::Prefab PaytableListLine(const PaytableListLook& look, float width) {
  // look is captured by value because the builder runs when the prefab is instantiated, by which
  // time the caller's look may be gone.
  return {"Line", [look, width](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {width, look.lineHeight};
            auto* back = root.AddComponent<Engine::Image>();
            back->SetSprite("ui_round");
            back->raycastTarget = false;
            Morvane_DoubleWinIndicator* line = look.line ? look.line(root) : root.AddComponent<Morvane_DoubleWinIndicator>();
            // The words keep clear of the plate's rounded right end, where the felt shows through.
            const float inner = width - look.countWidth - 2 * look.countInset - 4 - kRoundEnd;
            line->NumInstancesLabel = Engine::UI::NewText(&root, "Count", "", At(Anchor::Left, look.countInset, 0, look.countWidth, look.countHeight),
                                                          Style(look.countSize, Color::white()));
            Engine::UI::TextStyle name = Style(look.nameSize, Color::white());
            name.bestFit = true;
            line->ResultLabel = Engine::UI::NewText(&root, "Name", "", At(Anchor::Right, -look.countInset - kRoundEnd, look.nameY, inner, look.textHeight), name);
            // A long name is set condensed and shrinks no lower than the list's own size.
            line->ResultLabel->font = "DejaVuSansCondensed";
            line->ResultLabel->resizeTextMinSize = look.nameSize;
            line->WinLabel = Engine::UI::NewText(&root, "Win", "", At(Anchor::Right, -look.countInset - kRoundEnd, look.winY, inner, look.textHeight),
                                                 Style(look.winSize, Color::white()));
            for (Engine::Text* text : {line->NumInstancesLabel.Get(), line->ResultLabel.Get(), line->WinLabel.Get()}) {
              text->raycastTarget = false;
            }
          }};
}

// Works like PaytableListLine, but without a count and sized by the look's box. The default text
// width of 170 in a box of 180 leaves 5 on either side.
Engine::Prefab PaytableListHandZero(const PaytableListLook& look) {
  return {"Single", [look](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = look.box;
            auto* back = root.AddComponent<Engine::Image>();
            back->SetSprite("ui_round");
            back->raycastTarget = false;
            Morvane_SingleWinIndicator* single = look.single ? look.single(root) : root.AddComponent<Morvane_SingleWinIndicator>();
            Engine::UI::TextStyle name = Style(look.boxNameSize, Color::white());
            name.bestFit = true;
            single->ResultLabel = Engine::UI::NewText(&root, "Name", "", At(0, look.boxNameY, look.boxTextWidth, look.boxNameHeight), name);
            // A long name is set condensed and shrinks no lower than the box's own size.
            single->ResultLabel->font = "DejaVuSansCondensed";
            single->ResultLabel->resizeTextMinSize = look.boxNameSize;
            single->WinLabel = Engine::UI::NewText(&root, "Win", "", At(0, look.boxWinY, look.boxTextWidth, look.boxWinHeight),
                                                   Style(look.boxWinSize, Color::white()));
            single->ResultLabel->raycastTarget = false;
            single->WinLabel->raycastTarget = false;
          }};
}

::Poker::FramedTableLayout& FitTheFrame(const ::Poker::Table::TableParts& parts, int hands,
                                              const FramedValues& values) {
  // Registers where each part goes in the frame. The hands must already be placed, because hand
  // 0's shift is added to the position it has at this moment.
  auto& layout = *parts.canvas->AddComponent<::Poker::FramedTableLayout>();
  layout.columnTop = values.columnTop;
  const auto rect = [&](const std::string& path) -> Engine::RectTransform* {
    GameObject* object = parts.canvas->Find(path);
    return object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
  };
  if (Engine::RectTransform* main = rect("Hands/Hand0")) {
    layout.Move(main, main->anchoredPosition() + Engine::Vector2{values.mainShift, 0});
  }
  // Without a grid floor the copies get no move at all. values.columns and values.banners have to
  // match the design's, since the built size is recomputed from them, not read from the copy.
  if (values.gridBottom) {
    const float lift = values.banners ? kMainBannerLift : 12;
    const float banner = values.banners ? kCopyBanner : 0;
    for (int hand = 1; hand < hands; ++hand) {
      Engine::RectTransform* copy = rect("Hands/Hand" + std::to_string(hand));
      if (copy == nullptr) continue;
      const auto built = ManyHandPlace(hand, hands, values.columns, kMainCardHeight, lift, banner);
      const auto framed = ManyHandPlace(hand, hands, values.columns, kMainCardHeight, lift, banner, values.gridBottom);
      // The last argument is a scale against the built size. With the floor at -40, ten rows share
      // 338, so height now limits the cards to 33.8 - 6 = 27.8, and 27.8 / 30.1 is about 0.92.
      layout.Move(copy, {framed.x, framed.y}, framed.cardHeight / built.cardHeight);
    }
  }
  if (Engine::Text* over = parts.screen->textGameOver.Get()) layout.Move(over->rectTransform(), values.gameOver, values.promptScale);
  // PlacePrompts makes the Prompt object, so it has to run first for this lookup to find it.
  layout.Move(rect("Prompt"), values.prompt, values.promptScale);
  return layout;
}

void FrameTheList(const ::Poker::Table::TableParts& parts, ::Poker::FramedTableLayout& framed,
                  Morvane_WinIndicatorController& list, const WinListLook& look) {
  for (int slot = 0; slot < Morvane_WinIndicatorController::kSlots; ++slot) {
    // A list built with singles off has no such boxes, and the slot is skipped.
    if (GameObject* single = parts.canvas->Find("WinListSingle" + std::to_string(slot)))
      framed.Move(single->GetComponent<Engine::RectTransform>(), {343, -81});
  }
  // The columns' x on the list's scale: their centres this far right of the screen's centre, a line's width and
  // a little apart, the left one clear of hand 0's last card.
  constexpr float kFramedLeftX = 347, kFramedRightX = 523;
  // The callback holds the list by pointer, so the list has to live as long as the layout may call
  // it. look is copied, because the caller's may be a local that ends with the setup.
  framed.Follow([list = &list, look](bool inFrame) {
    // Turns canvas x into the list's own: take off the list's origin, then undo its scale, which
    // must not be zero. With x -122.5 and scale 1.25, 347 becomes 375.6 and 523 becomes 516.4.
    list->leftX = inFrame ? (kFramedLeftX - look.x) / look.scale : Morvane_WinIndicatorController::kLeftX;
    list->rightX = inFrame ? (kFramedRightX - look.x) / look.scale : Morvane_WinIndicatorController::kRightX;
  });
}

// x is the centre of both texts: at 565 their width of 150 reaches 640, the canvas's right edge.
void PlacePrompts(const ::Poker::Table::TableParts& parts, float x) {
  // Another kind of screen gives null here: the game-over text still moves, but no prompt is made.
  auto* screen = dynamic_cast<Morvane_PlayScreenBehaviour*>(parts.screen);
  if (Engine::Text* over = parts.screen->textGameOver.Get()) {
    Engine::RectTransform* rect = over->rectTransform();
    // With both anchors at one point, sizeDelta is the text's full size and the position counts
    // from the parent's centre, whatever the text was anchored to before.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {150, 80};
    rect->SetAnchoredPosition({x, -150});
    over->text = "GAME\nOVER";
    over->fontSize = 28;
  }
  if (screen == nullptr) return;
  Engine::Text* prompt = Engine::UI::NewText(parts.canvas, "Prompt", "PRESS\nDEAL", At(x, -220, 150, 70),
                                             Style(22, Color::white()));
  prompt->raycastTarget = false;
  // Starts inactive, so PRESS DEAL stays off the table until something activates the label the
  // screen receives next.
  prompt->gameObject()->SetActive(false);
  screen->Play500CreditsLabel = prompt;
}

}  // namespace Games::Poker::Morvane
