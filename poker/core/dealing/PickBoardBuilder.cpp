/*
 * Lays out the pick board under a table's canvas and hands its parts to the pick screen by writing
 * straight into that screen's references. The suit rows come first, then the joker, the hand
 * slots, the forcing band and the two buttons. A card button leaves here with its picture but
 * without its place and suit; the pick screen's SetupCardsNative sets those later from the
 * button's index in its row. The board is returned hidden.
 */
#include "poker/core/dealing/PickBoardBuilder.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/CardSpriteAtlasBinding.h"

namespace Poker {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- the look (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kSheet = Color(0.02f, 0.06f, 0.12f, 0.94f);
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr float kCardWidth = 66;
// Keeps a 150 to 210 shape: 66 wide gives 92.4 high, which leaves 7.6 between rows at the row step
// of 100.
constexpr float kCardHeight = kCardWidth * 210 / 150;
constexpr float kCardStep = 74;
constexpr float kRowStep = 100;
constexpr float kTopRow = 236;
constexpr float kSlotWidth = 80;
constexpr float kSlotHeight = kSlotWidth * 210 / 150;
constexpr float kSlotStep = 90;
constexpr float kHandX = -320;
// The shared centre line of the hand and the two buttons. The slots reach up to -262 + 56 = -206,
// which stays below the forcing band (-113 down to -183).
constexpr float kBottomY = -262;
constexpr const char* kSuitNames[] = {"Clubs", "Diamonds", "Hearts", "Spades"};

Engine::UI::TextStyle Style(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// One card button: the procedural face at once, the atlas picture (and the wild mark of the twos) once the
// card atlases are there.
NativeCardButtonBehaviour* CardButton(GameObject* row, const std::string& name, float x, Card::Value value,
                                      Card::Suit suit) {
  const bool joker = value == Card::Value::Joker;
  // Face counts one higher than Card::Value: the Two has value 1 and asks for face 2. The suit
  // cast needs both suit enums to keep the same order.
  const std::string sprite =
      joker ? std::string("card_joker")
            : Engine::CardSpriteName::Face(static_cast<int>(value) + 1, static_cast<Engine::CardSuit>(suit))->Name();
  Engine::Button* button = Engine::UI::NewButton(row, name, sprite, "", At(x, 0, kCardWidth, kCardHeight));
  GameObject* object = button->gameObject();
  auto* picture = object->AddComponent<CardInterface>();
  picture->rank = value;
  picture->suit = suit;
  picture->thisImage = button->image();
  return object->AddComponent<NativeCardButtonBehaviour>();
}

}  // namespace

GameObject* PickBoardBuilder::Build(GameObject* canvas, UpdatedPickScreenInterfaceBehaviour& pick) {
  GameObject* board = Engine::UI::NewSortingCanvas(canvas, kName, PickScreenInterfaceBehaviour::kMiscScreensSortingOrder);
  Engine::UI::NewImage(board, "Sheet", "ui_white", Engine::UI::Fill(), kSheet);
  Engine::UI::NewText(board, "Title", "PICK THE CARDS OF THE NEXT DEAL", At(Anchor::Top, 0, -30, 900, 44), Style(30, kGold));

  GameObject* rows = Engine::UI::NewRect(board, "Rows", Engine::UI::Fill())->gameObject();
  // Pointers to the pick screen's own arrays, so the loop fills them in place. Their order must
  // match kSuitNames and Card::Suit, since r selects the array, the row's name and the suit alike.
  const std::array<std::array<Engine::Ref<NativeCardButtonBehaviour>, 13>*, 4> suitRows{&pick.clubs, &pick.diamonds,
                                                                                        &pick.hearts, &pick.spades};
  for (int r = 0; r < 4; ++r) {
    GameObject* row = Engine::UI::NewRect(rows, kSuitNames[r], At(0, kTopRow - kRowStep * static_cast<float>(r), 13 * kCardStep, kCardHeight))
                          ->gameObject();
    for (int i = 0; i < 13; ++i) {
      const Card::Value value = i == 12 ? Card::Value::Ace : static_cast<Card::Value>(i + 1);
      // Centres the thirteen cards on the row: i = 0 stands at -6 * 74 = -444, i = 6 at 0 and i =
      // 12 at 444.
      const float x = (static_cast<float>(i) - 6) * kCardStep;
      (*suitRows[static_cast<size_t>(r)])[static_cast<size_t>(i)] =
          CardButton(row, "Card" + std::to_string(i), x, value, static_cast<Card::Suit>(r));
    }
  }
  // The joker stands at the end of the first row, where no suit needs the room.
  GameObject* jokerRow = Engine::UI::NewRect(rows, "JokerRow", At(7 * kCardStep + 20, kTopRow, kCardWidth, kCardHeight))->gameObject();
  pick.joker = CardButton(jokerRow, "Joker", 0, Card::Value::Joker, Card::Suit::Clubs);

  GameObject* hand = Engine::UI::NewRect(board, "Hand", At(kHandX, kBottomY, 5 * kSlotStep, kSlotHeight))->gameObject();
  // Emptied first because the slots are appended; leftovers would push the new images out of the
  // first five places.
  pick.handCards.clear();
  for (int slot = 0; slot < PickScreenInterfaceBehaviour::kHandCards; ++slot) {
    Engine::Image* image = Engine::UI::NewImage(hand, "Slot" + std::to_string(slot), pick.backSprite,
                                                At((static_cast<float>(slot) - 2) * kSlotStep, 0, kSlotWidth, kSlotHeight));
    image->raycastTarget = false;
    pick.handCards.emplace_back(image);
  }
  Engine::UI::NewRect(board, kForcing, At(0, -148, 1200, 70));
  pick.clearButton = Engine::UI::NewButton(board, "Clear", "ui_button_gray", "CLEAR", At(170, kBottomY, 200, 64), {}, Style(24));
  pick.returnToGameButton =
      Engine::UI::NewButton(board, "Return", "ui_button_green", "RETURN TO GAME", At(430, kBottomY, 300, 64), {}, Style(24));
  // The joker has a place of its own, so the joker games move neither the hand nor Clear.
  pick.clearButtonPos_Joker = 170;
  pick.handPos_Joker = kHandX;
  pick.pickScreenPanel = board;
  // Hidden once complete; the pick screen's Open activates it through pickScreenPanel.
  board->SetActive(false);
  return board;
}

}  // namespace Poker
