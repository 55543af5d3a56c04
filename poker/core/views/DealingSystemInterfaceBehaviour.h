#pragma once
// DealingSystemInterfaceBehaviour: the view side of the dealing system: the views of all hands (one per hand,
// index = hand index), the card-face templates the hand views copy, and the bet previews (the total bet, its label
// text and the bets the pay tables and hand guides show pays for). One per poker game scene; variants subclass it.
//
// Faces: 57 templates per set, in the order of kFaceNames: the four wild twos, then for each rank in the order
// Ace, Two, Eight, Five, Four, Jack, King, Nine, Queen, Seven, Six, Ten, Three the suits Clubs, Diamonds, Hearts,
// Spades, then the joker. The second set (Alt_...) serves the hands other than hand 0 when
// bUseDifferentCardsForNonZeroHands is set.
#include <array>
#include <string_view>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"

namespace Poker {

class HandInterfaceBehaviour;

class DealingSystemInterfaceBehaviour : public Engine::Behaviour {
 public:
  static constexpr int kFaceCount = 57;
  static constexpr int kJokerFace = 56;
  static constexpr std::array<Card::Value, 13> kFaceRankOrder = {
      Card::Value::Ace,  Card::Value::Two,   Card::Value::Eight, Card::Value::Five,  Card::Value::Four,
      Card::Value::Jack, Card::Value::King,  Card::Value::Nine,  Card::Value::Queen, Card::Value::Seven,
      Card::Value::Six,  Card::Value::Ten,   Card::Value::Three};
  // The names of the 57 templates ("WildClubs" .. "ThreeSpades", "Joker").
  static const std::array<std::string_view, kFaceCount>& FaceNames();
  // A table's face templates: an inactive "Faces" object under canvas holding one card picture per template
  // (width x height), set as both of this view's sets. Taps go through them to the card buttons. With miniCopies
  // the hands other than hand 0 get mini cards (a big rank over a big suit, "MiniFaces"), which stay readable
  // where a hundred hands share the table.
  void BuildFaceTemplates(Engine::GameObject* canvas, float width = 150, float height = 210, bool miniCopies = false);
  // The template index of a card (wild: the wild two of its suit); -1 outside the table.
  static int FaceIndex(const Card& card, bool wildTwo);

  // ---- set in the scene
  std::array<Engine::Ref<Engine::GameObject>, kFaceCount> Faces;
  bool bUseDifferentCardsForNonZeroHands = false;
  std::array<Engine::Ref<Engine::GameObject>, kFaceCount> AltFaces;
  bool suffixBonusOnBetLabel = false;
  bool bIncludeBonusWhenUpdatingPreviews = false;
  bool bIgnoreBonusForPaytables = false;

  std::vector<Engine::Ref<HandInterfaceBehaviour>> HandInterfaces;

  // ---- virtual operations, in slot order (the start-up step is Start)
  virtual void GetHandInterfaces();
  virtual void HideAllCards();
  virtual void UpdateBetPreviews_Custom() { StandardBetPreviews(); }
  // Credits the standard previews add once to the total bet and its bonus part (a bet model's fixed bonus on a
  // full bet), given the least bet with bonus of any hand; none in the plain view.
  virtual int PreviewExtraBonus(int lowestWithBonus) { return (void)lowestWithBonus, 0; }
  virtual void HideAllHandIndicators();
  // A copy of the card's face template (active itself, under the template's parent), or nullptr for a card
  // outside the table. A copy handed back by ReturnFrontSprite is taken again before a new one is made.
  virtual Engine::GameObject* GetFrontSprite(const Card& card, int handIndex);
  // Takes back a face that GetFrontSprite handed out, once its hand is done with it: parked inactive beside its
  // template for the next GetFrontSprite of that template. A hundred-hand table replaces ~500 faces a
  // round, and copying and destroying them cost more than the round itself. Any other object is destroyed.
  virtual void ReturnFrontSprite(Engine::GameObject* face);

  static DealingSystemInterfaceBehaviour* GetInstance();
  int CountInterfaces();
  HandInterfaceBehaviour* GetHandInterface(int i) const;
  void ShowAllHeldIndicators();
  void PauseMainScreen();
  void UnpauseMainScreen();
  void UpdateBetPreviews();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The engine's previews. A model whose pay bet may carry the bonus can price the bets "without bonus" by the
  // model's own bet without bonus instead (withoutBonusFromModel).
  void StandardBetPreviews(bool withoutBonusFromModel = false);
  void LineBetPreviews();
  // A copy of template `index` of the standard set (or of the Alt_ set), taken back from the pool when one waits
  // there; nullptr for an index outside the set. GetFrontSprite's last step, for views that choose the face
  // themselves.
  Engine::GameObject* CopyOfFace(int index, bool alt);

 private:
  bool collected_ = false;
  // Faces handed back wait in a pool per template, under an inactive holder beside it.
  struct Pool {
    Engine::Ref<Engine::GameObject> from;  // the template
    Engine::Ref<Engine::GameObject> holder;
    std::vector<Engine::Ref<Engine::GameObject>> faces;
  };
  // Faces handed out, by their registry slot (the id's index; its generation tells a reused slot): the pool of
  // the template each came from. Every face of a hundred-hand round is looked up here, so a slot table rather
  // than a hash map.
  struct Issued {
    uint32_t generation = 0;
    int pool = -1;
  };
  int PoolOf(const Engine::Ref<Engine::GameObject>& from, size_t set);
  std::vector<Pool> pools_;
  std::array<int, 2 * kFaceCount> poolOfSet_ = MakeNoPools();
  std::vector<Issued> issued_;
  static constexpr std::array<int, 2 * kFaceCount> MakeNoPools() {
    std::array<int, 2 * kFaceCount> none{};
    none.fill(-1);
    return none;
  }
};

}  // namespace Poker
