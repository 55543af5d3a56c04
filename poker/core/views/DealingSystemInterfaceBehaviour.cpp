/*
 * Keeps the list of hand views, hands out and takes back card faces, and broadcasts the bet
 * previews. The views come from the DealingSystem's hands and are gathered in Start, unless a
 * count or a preview needed them earlier. A face request turns the card into a template index and
 * the index into a pool, which yields a parked copy or a new one. The copy's registry id is noted
 * in issued_, and that is how ReturnFrontSprite finds the pool again. Previews read the bets from
 * the BettingSystem and go out as messages.
 */
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/HandGuideBetInfo.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// FaceIndex uses the suit's enum number as an offset, so this order has to match the numbering of
// Card::Suit, or names and templates drift apart.
constexpr std::array<std::string_view, 4> kSuitNames = {"Clubs", "Diamonds", "Hearts", "Spades"};

// Indexes by the enum's number, so the value must be one of the thirteen ranks. The joker has no
// entry here; FaceNames adds its name itself.
std::string_view RankName(Card::Value value) {
  constexpr std::array<std::string_view, 13> kNames = {"Ace",   "Two",  "Three", "Four", "Five", "Six",  "Seven",
                                                       "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
  return kNames[static_cast<size_t>(value)];
}

// One or two values: [lowest, highest] when they differ.
std::vector<int> Span(int lowest, int highest) {
  // The lower value has to come first: Span(5, 10) gives {5, 10} and Span(5, 5) gives {5}.
  return lowest != highest ? std::vector<int>{lowest, highest} : std::vector<int>{lowest};
}

}  // namespace

const std::array<std::string_view, DealingSystemInterfaceBehaviour::kFaceCount>&
DealingSystemInterfaceBehaviour::FaceNames() {
  // The strings live in a static of their own because the views below only point into them; they
  // must be built first and never change.
  static const std::array<std::string, kFaceCount> owned = [] {
    std::array<std::string, kFaceCount> names;
    size_t at = 0;
    for (std::string_view suit : kSuitNames) names[at++] = "Wild" + std::string(suit);
    for (Card::Value rank : kFaceRankOrder) {
      for (std::string_view suit : kSuitNames) names[at++] = std::string(RankName(rank)) + std::string(suit);
    }
    names[at] = "Joker";
    return names;
  }();
  static const std::array<std::string_view, kFaceCount> views = [] {
    std::array<std::string_view, kFaceCount> out;
    for (size_t i = 0; i < owned.size(); ++i) out[i] = owned[i];
    return out;
  }();
  return views;
}

// Wild twos take 0 to 3, then each rank takes four places in kFaceRankOrder. The Eight of Hearts
// is rank place 2 and suit 2, so 4 + 2 * 4 + 2 = 14. The suit is checked after the joker, so a
// joker's suit does not matter.
int DealingSystemInterfaceBehaviour::FaceIndex(const Card& card, bool wildTwo) {
  if (card.GetValue() == Card::Value::Joker) return kJokerFace;
  const int suit = static_cast<int>(card.GetSuit());
  if (suit < 0 || suit > 3) return -1;
  if (wildTwo && card.GetValue() == Card::Value::Two) return suit;
  const auto rank = std::find(kFaceRankOrder.begin(), kFaceRankOrder.end(), card.GetValue());
  if (rank == kFaceRankOrder.end()) return -1;
  return 4 + static_cast<int>(rank - kFaceRankOrder.begin()) * 4 + suit;
}

DealingSystemInterfaceBehaviour* DealingSystemInterfaceBehaviour::GetInstance() {
  return Engine::InstanceSlot<DealingSystemInterfaceBehaviour>::Get();
}

void DealingSystemInterfaceBehaviour::Awake() { Engine::InstanceSlot<DealingSystemInterfaceBehaviour>::Set(this); }

void DealingSystemInterfaceBehaviour::OnDestroy() { Engine::InstanceSlot<DealingSystemInterfaceBehaviour>::Release(this); }

void DealingSystemInterfaceBehaviour::Start() {
  if (!collected_) GetHandInterfaces();
}

void DealingSystemInterfaceBehaviour::GetHandInterfaces() {
  // Set before the dealer is looked up, so a call without a dealer counts as collected too. The
  // list then stays empty until GetHandInterfaces is called again.
  collected_ = true;
  HandInterfaces.clear();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  for (int i = 0; i < dealer->HandCount(); ++i) {
    Hand* hand = dealer->GetHand(i);
    // A missing hand still gets an empty entry, which keeps list index equal to hand index. Loops
    // over the list therefore test each view before using it.
    HandInterfaces.emplace_back(hand != nullptr ? hand->GetInterface() : nullptr);
  }
}

int DealingSystemInterfaceBehaviour::CountInterfaces() {
  if (!collected_) GetHandInterfaces();
  return static_cast<int>(HandInterfaces.size());
}

// Does not collect the views itself: before collection, as for an index out of range, the answer
// is nullptr.
HandInterfaceBehaviour* DealingSystemInterfaceBehaviour::GetHandInterface(int i) const {
  if (i < 0 || i >= static_cast<int>(HandInterfaces.size())) return nullptr;
  return HandInterfaces[static_cast<size_t>(i)].Get();
}

void DealingSystemInterfaceBehaviour::ShowAllHeldIndicators() {
  if (HandInterfaceBehaviour* view = GetHandInterface(0)) view->ShowAllHeldIndicators();
}

void DealingSystemInterfaceBehaviour::PauseMainScreen() {
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    if (view) view->PauseMainScreen();
  }
}

void DealingSystemInterfaceBehaviour::UnpauseMainScreen() {
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    if (view) view->UnpauseMainScreen();
  }
}

void DealingSystemInterfaceBehaviour::HideAllCards() {
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    if (view) view->HideAllCards();
  }
}

void DealingSystemInterfaceBehaviour::HideAllHandIndicators() {
  PublicMessengerMessage<P::HideAllWinIndicators>::Broadcast(true);
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    if (view) view->HideHandIndicator();
  }
}

int DealingSystemInterfaceBehaviour::PoolOf(const Engine::Ref<Engine::GameObject>& from, size_t set) {
  // Each place in the two sets remembers its pool; a template set again in that place (or one serving both
  // sets) is found by its identity.
  int& remembered = poolOfSet_[set];
  if (remembered >= 0 && pools_[static_cast<size_t>(remembered)].from == from) return remembered;
  const auto found = std::find_if(pools_.begin(), pools_.end(), [&from](const Pool& pool) { return pool.from == from; });
  if (found == pools_.end()) {
    pools_.push_back(Pool{from, {}, {}});
    remembered = static_cast<int>(pools_.size()) - 1;
  } else {
    remembered = static_cast<int>(found - pools_.begin());
  }
  return remembered;
}

Engine::GameObject* DealingSystemInterfaceBehaviour::GetFrontSprite(const Card& card, int handIndex) {
  // Hand 0 uses the standard set whatever the flag says.
  const bool alt = handIndex != 0 && bUseDifferentCardsForNonZeroHands;
  BettingSystem* bets = BettingSystem::GetInstance();
  return CopyOfFace(FaceIndex(card, bets != nullptr && bets->bUseWildcards), alt);
}

Engine::GameObject* DealingSystemInterfaceBehaviour::CopyOfFace(int index, bool alt) {
  if (index < 0 || index >= kFaceCount) return nullptr;
  const Engine::Ref<Engine::GameObject>& templateRef = (alt ? AltFaces : Faces)[static_cast<size_t>(index)];
  const Engine::GameObject* face = templateRef.Get();
  if (face == nullptr) return nullptr;
  const int poolIndex = PoolOf(templateRef, static_cast<size_t>(alt ? kFaceCount + index : index));
  std::vector<Engine::Ref<Engine::GameObject>>& spares = pools_[static_cast<size_t>(poolIndex)].faces;
  Engine::GameObject* copy = nullptr;
  // Parked faces are as their copies left the template: the hand view sets everything it changes again when it
  // lays the face over its button.
  while (copy == nullptr && !spares.empty()) {
    // A parked face that no longer exists gives nullptr here; its entry is dropped and the next
    // one is tried.
    copy = spares.back().Get();
    spares.pop_back();
  }
  if (copy != nullptr) {
    // Takes the copy out of the inactive holder, so that a reused face hangs in the same place as
    // a newly made one.
    copy->SetParent(face->parent(), false);
  } else {
    copy = Engine::Instantiate(*face, face->parent());
  }
  const Engine::ObjectId id = copy->id();
  // Grows to at least double, so rising ids do not cause a resize each time. With 100 slots, id
  // index 100 gives 200 slots and index 500 gives 501.
  if (id.index >= issued_.size()) issued_.resize(std::max<size_t>(id.index + 1, issued_.size() * 2));
  issued_[id.index] = Issued{id.generation, poolIndex};
  copy->SetActive(true);
  return copy;
}

void DealingSystemInterfaceBehaviour::ReturnFrontSprite(Engine::GameObject* face) {
  if (face == nullptr) return;
  const Engine::ObjectId id = face->id();
  int poolIndex = -1;
  // A slot can be reused by another object, so the generation must match as well; otherwise a
  // foreign object would be parked as a card face.
  if (id.index < issued_.size() && issued_[id.index].generation == id.generation) {
    poolIndex = issued_[id.index].pool;
    // Clearing the record makes each hand-out good for one return. Without it, a face returned
    // twice would be listed twice and could go to two hands.
    issued_[id.index] = Issued{};
  }
  Pool* pool = poolIndex >= 0 ? &pools_[static_cast<size_t>(poolIndex)] : nullptr;
  Engine::GameObject* templateFace = pool != nullptr ? pool->from.Get() : nullptr;
  // Covers objects that were not handed out here and faces whose template is gone or has no parent
  // to hang a holder under.
  if (templateFace == nullptr || templateFace->parent() == nullptr) {
    Engine::Destroy(face);
    return;
  }
  // Each template parks its faces under an inactive object of its own beside it: a list per template stays
  // short, where one list for all would make every park and take a search through hundreds.
  Engine::GameObject* holder = pool->holder.Get();
  // The holder is made on the first return and made again if it has since been destroyed.
  if (holder == nullptr) {
    holder = templateFace->parent()->CreateChild(templateFace->name() + " (parked)");
    holder->SetActive(false);
    pool->holder = holder;
  }
  face->SetActive(false);
  face->SetParent(holder, false);
  pool->faces.emplace_back(face);
}

void DealingSystemInterfaceBehaviour::UpdateBetPreviews() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Line betting wins over a custom preview when both are set; without a dealer the standard
  // previews run.
  if (dealer != nullptr && dealer->LineBetting) {
    LineBetPreviews();
  } else if (dealer != nullptr && dealer->CustomBetPreview) {
    UpdateBetPreviews_Custom();
  } else {
    StandardBetPreviews();
  }
}

void DealingSystemInterfaceBehaviour::StandardBetPreviews(bool withoutBonusFromModel) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  if (!collected_) GetHandInterfaces();
  int total = 0, totalWithBonus = 0, bonus = 0;
  int lowest = 9999, highest = -1, lowestWithBonus = 9999, highestWithBonus = -1;
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    if (!view) continue;
    const int hand = view->GetHandIndex();
    const int c = withoutBonusFromModel ? bets->GetCurrentBetWithoutBonus(hand) : bets->GetCurrentBet(hand);
    const int b = bets->GetCurrentBetIncludingBonus(hand);
    total += c;
    totalWithBonus += b;
    // Three hands at 5, or 8 with bonus, give total 15, totalWithBonus 24 and bonus 9. The label
    // is then "15 + 9" when shown separately, otherwise "24".
    bonus += b - c;
    lowest = std::min(lowest, c);
    highest = std::max(highest, c);
    lowestWithBonus = std::min(lowestWithBonus, b);
    highestWithBonus = std::max(highestWithBonus, b);
  }
  if (highest < 0) return;  // no hand views
  // Added once after the loop and not per hand. It goes into both sums, so the label's two parts
  // still add up to the broadcast total, but the bets sent to the pay tables leave it out.
  const int extra = PreviewExtraBonus(lowestWithBonus);
  totalWithBonus += extra;
  bonus += extra;
  MessengerMessage<M::NewTotalBet>::Broadcast(totalWithBonus);
  std::string label = std::to_string(totalWithBonus);
  if (bets->bDisplayTotalBetSeparately && bonus > 0) {
    label = std::to_string(total) + " + " + std::to_string(bonus) + (suffixBonusOnBetLabel ? " Bonus" : "");
  }
  MessengerMessage<M::NewTotalDisplayBet>::Broadcast(label);
  const std::vector<int> withBonus = Span(lowestWithBonus, highestWithBonus);
  MessengerMessage<M::UpdatePayTable>::Broadcast(withBonus);
  if (bIncludeBonusWhenUpdatingPreviews) {
    HandGuideBetInfo info;
    info.Bets = withBonus;
    if (bIgnoreBonusForPaytables) {
      // Follows the length of Bets, not whether the plain bets differ, so the two lists pair up
      // entry by entry. Bets of 5 and 5 that become 8 and 10 give Bets {8, 10} and CalculateBets
      // {5, 5}, where Span would give just {5}.
      info.CalculateBets = withBonus.size() == 2 ? std::vector<int>{lowest, highest} : std::vector<int>{lowest};
    } else {
      info.CalculateBets = withBonus;
    }
    MessengerMessage<M::UpdatePayTableInHandGuides>::Broadcast(info);
    return;
  }
  MessengerMessage<M::UpdatePayTableWithoutBonus>::Broadcast(Span(lowest, highest));
}

void DealingSystemInterfaceBehaviour::LineBetPreviews() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  if (!collected_) GetHandInterfaces();
  int sum = 0;
  for (const Engine::Ref<HandInterfaceBehaviour>& view : HandInterfaces) {
    // Only every third hand is summed (0, 3, 6 and so on), each over all its lines. Unlike the
    // standard previews, this broadcasts a total of 0 when there are no views.
    if (!view || view->GetHandIndex() % 3 != 0) continue;
    const int hand = view->GetHandIndex();
    for (int line = 0; line < bets->GetMaximumLinesPerHand(); ++line) sum += bets->GetCurrentBetIncludingBonus(hand, line);
  }
  MessengerMessage<M::NewTotalBet>::Broadcast(sum);
  MessengerMessage<M::NewTotalDisplayBet>::Broadcast(std::to_string(sum));
}

void DealingSystemInterfaceBehaviour::BuildFaceTemplates(Engine::GameObject* canvas, float width, float height,
                                                         bool miniCopies) {
  const auto build = [&](const char* name, bool mini, std::array<Engine::Ref<Engine::GameObject>, kFaceCount>& set) {
    Engine::GameObject* holder = canvas->CreateChild(name);
    Engine::RectTransform::On(*holder);
    // The inactive holder keeps the templates themselves off the screen.
    holder->SetActive(false);
    const auto& names = FaceNames();
    for (int i = 0; i < kFaceCount; ++i) {
      std::string sprite = mini ? "mini_joker" : "card_joker";
      if (i < 4) {
        sprite = Engine::CardSpriteName::Face(2, static_cast<Engine::CardSuit>(i), true, mini)->Name();
      } else if (i < kJokerFace) {
        // Reverses FaceIndex: i = 14 gives rank place (14 - 4) / 4 = 2, the Eight, and suit (14 -
        // 4) % 4 = 2, Hearts. The sprite names count ranks from 1, hence the + 1 on the enum
        // number.
        const Card::Value rank = kFaceRankOrder[static_cast<size_t>((i - 4) / 4)];
        sprite = Engine::CardSpriteName::Face(static_cast<int>(rank) + 1, static_cast<Engine::CardSuit>((i - 4) % 4), false,
                                              mini)
                     ->Name();
      }
      Engine::Image* face = Engine::UI::NewImage(holder, std::string(names[static_cast<size_t>(i)]), sprite,
                                                 Engine::UI::At(0, 0, width, height));
      face->raycastTarget = false;  // taps go through to the card button under the face
      set[static_cast<size_t>(i)] = face->gameObject();
    }
  };
  build("Faces", false, Faces);
  if (miniCopies) {
    build("MiniFaces", true, AltFaces);
    bUseDifferentCardsForNonZeroHands = true;
  } else {
    // Both sets then hold the same templates, so PoolOf leads both places to one pool and a face
    // parked by one hand can serve any other.
    AltFaces = Faces;
  }
}

}  // namespace Poker
