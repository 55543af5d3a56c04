/*
 * Turns the round's look-ahead messages into card strips on one grid's reels and runs their spins.
 * A deal comes in through OnPeekDealBegin, which resets the reels and collects fillers, and
 * OnPeekDealReceived, which lays the strips and starts the spin; a draw takes the same path
 * through OnPeekDrawBegin and OnPeekDrawReceived. As reels finish, StopReelSound and
 * OnSpinComplete count down static counters shared by the grids, which decide when the loop sound
 * ends. Stop, turbo and a round with royal flushes dealt cut this path short. The card images come
 * from a pool that the grid's reels share.
 */
#include "poker/games/yorrel/YorrelReelSpindleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/Pack.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/lines/LineAudioManager.h"
#include "poker/core/lines/LineGame.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/CardSpriteAtlasBinding.h"
#include "poker/games/yorrel/YorrelCardHider.h"
#include "poker/games/yorrel/YorrelDealingSystem.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelNesbroPayBoxes.h"
#include "poker/games/yorrel/YorrelReelController.h"

namespace Poker::Yorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using State = GameStateManagerBehaviour;

// The rows' slots at rest and after a spin: middle row, row 3g + 1, row 3g + 2.
constexpr int kRestSlots[3] = {0, 1, 71};

// The flag exists only so that the registration runs during static initialisation. The values
// repeat those of the definitions further down, so the two must be changed together.
[[maybe_unused]] const bool kStaticsRegistered = Engine::Statics::Register([] {
  YorrelReelSpindleController::dealing = true;
  YorrelReelSpindleController::reelsSpinning = 0;
  YorrelReelSpindleController::reelSoundPlaying = 0;
});

// The reel's face: the spin-card atlas's, else the main atlas's (the games without spin cards), else the picture
// the card painter draws for it.
std::string FaceOf(const Card& card) {
  // Fixed at false, so both the atlas look-up and the painted name ask for the plain face.
  const bool wild = false;
  for (CardType type : {CardType::Yorrel, CardType::Main}) {
    if (auto sprite = CardSpriteAtlasBinding::GetCardSprite(type, card.GetValue(), card.GetSuit(), wild)) return sprite->name;
  }
  // Answered before the rank arithmetic below, so the joker never goes through the + 1 conversion.
  if (card.GetValue() == Card::Value::Joker) return "card_joker";
  // The painter's rank is one above the enumerator's number, so the value numbered 0 asks for rank
  // 1. The suit goes over by number alone, which needs both suit enums to keep the same order.
  auto name = Engine::CardSpriteName::Face(static_cast<int>(card.GetValue()) + 1,
                                           static_cast<Engine::CardSuit>(static_cast<int>(card.GetSuit())), wild, false);
  return name ? name->Name() : "card_blank";
}
}  // namespace

std::string YorrelReelSpindleController::FaceSpriteOf(const std::optional<Card>& card) {
  return card ? FaceOf(*card) : std::string("card_back");
}

bool YorrelReelSpindleController::dealing = true;
int YorrelReelSpindleController::reelsSpinning = 0;
int YorrelReelSpindleController::reelSoundPlaying = 0;

// ---- lifecycle -------------------------------------------------------------------------------------------------

void YorrelReelSpindleController::Awake() {
  // The counters belong to this scene's spins: a spin cut short in the scene before never counts here.
  if (gameIndex == 0) {
    // Grid 0 does this once for the whole scene, since the grids share the three statics.
    dealing = true;
    reelsSpinning = reelSoundPlaying = 0;
  }
  for (const Engine::Ref<YorrelReelController>& ref : reelControllers) {
    if (YorrelReelController* reel = ref.Get()) reel->spindleController = this;
  }
  LineHands.clear();
  for (const Engine::Ref<YorrelHandInterfaceBehaviour>& view : spinHands) {
    // A missing view still adds a null entry, so LineHands keeps the same indices as spinHands.
    LineHands.push_back(view ? view->gameObject()->GetComponent<Hand>() : nullptr);
  }
  // Returned images wait under this inactive object, which keeps them from being drawn while they
  // are in the pool.
  poolParent_ = Engine::UI::NewRect(gameObject(), "ImagePool", Engine::UI::Fill())->gameObject();
  poolParent_->SetActive(false);
}

// Drops only the references; the waiting images are children of poolParent_ and are not destroyed
// here.
void YorrelReelSpindleController::OnDestroy() { pool_.clear(); }

// Adding and removing run through the same list, so whatever OnEnable subscribes OnDisable also
// takes away. A new message needs one line here and nothing else.
void YorrelReelSpindleController::Listen(bool add) {
  WirePublic<P::PeekDealBegins>(add, {this, [this](const bool&) { OnPeekDealBegin(); }});
  WirePublic<P::PeekDealReceived>(add, {this, [this](const std::vector<Card>& c) { OnPeekDealReceived(c); }});
  WirePublic<P::PeekDrawBegins>(add, {this, [this](const bool&) { OnPeekDrawBegin(); }});
  WirePublic<P::PeekDrawReceived>(add, {this, [this](const std::vector<Card>& c) { OnPeekDrawReceived(c); }});
  WirePublic<P::SpinTurboSet>(add, {this, [this](const bool& b) { SetTurbo(b); }});
  WirePublic<P::BroadcastGaffedCards>(add, {this, [this](const std::vector<Card>& c) { OnReceiveGaffedCards(c); }});
  WirePublic<P::CardsGaffed>(add, {this, [this](const bool& b) { OnCardsGaffed(b); }});
  WirePublic<P::SpinSelectGame>(add, {this, [this](const int& n) { OnSelectGame(n); }});
  WirePublic<P::FinalCardDealt>(add, {this, [this](const bool&) { OnFinalCardDealt(); }});
  WirePublic<P::SpinStop>(add, {this, [this](const bool&) { OnSpinStop(); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const&) { Reset(); }});
}

bool YorrelReelSpindleController::Dealing() const { return State::GetState() == GameStateType::Dealing; }
bool YorrelReelSpindleController::Drawing() const { return State::GetState() == GameStateType::Drawing; }

// Gives null for a column outside the grid as well as for a reel that is gone, so HideBacks can
// ask for five slots whatever the number of reels.
YorrelReelController* YorrelReelSpindleController::Reel(int column) const {
  if (column < 0 || column >= static_cast<int>(reelControllers.size())) return nullptr;
  return reelControllers[static_cast<size_t>(column)].Get();
}

// ---- the image pool ----------------------------------------------------------------------------------------------

Engine::GameObject* YorrelReelSpindleController::TakeCardImage(const std::optional<Card>& card) {
  Engine::GameObject* image = nullptr;
  // An entry whose reference no longer resolves is thrown away and the next one tried, until a
  // live image turns up or the pool is empty.
  while (!pool_.empty() && image == nullptr) {
    image = pool_.back().Get();
    pool_.pop_back();
  }
  if (image == nullptr) {
    // With no template there is nothing to copy and the result is null, so a caller has to be
    // ready for that.
    Engine::GameObject* back = CardBack.Get();
    image = back != nullptr ? Engine::Instantiate(*back, gameObject()) : nullptr;
    if (image == nullptr) return nullptr;
    image->SetName("CardImage");
  }
  // An image from the pool still hangs under the inactive pool parent here, so it shows only after
  // the caller gives it a parent of its own.
  image->SetActive(true);
  if (auto* picture = image->GetComponent<Engine::Image>()) {
    picture->SetSprite(FaceSpriteOf(card));
    if (!picture->enabled()) picture->SetEnabled(true);
  }
  return image;
}

void YorrelReelSpindleController::ReturnCardImage(Engine::GameObject* image) {
  if (image == nullptr) return;
  // Without a pool parent the image has nowhere to wait, so it is destroyed instead of kept.
  if (Engine::GameObject* parent = poolParent_.Get()) {
    image->SetParent(parent, false);
    pool_.emplace_back(image);
  } else {
    Engine::Destroy(image);
  }
}

// ---- resets ------------------------------------------------------------------------------------------------------

void YorrelReelSpindleController::Reset() {
  // The reels themselves stay as they are here; ResetReels clears them when a deal or draw
  // look-ahead comes in.
  if (Manager != nullptr) Manager->HideAllCards();
  PublicMessengerMessage<P::SpinHideWinIndicators>::Broadcast(true);
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
}

void YorrelReelSpindleController::ResetReels() {
  for (const Engine::Ref<YorrelReelController>& reel : reelControllers) {
    if (reel) reel->ResetReel();
  }
}

// ---- the deal ----------------------------------------------------------------------------------------------------

void YorrelReelSpindleController::OnPeekDealBegin() {
  iHandIndex = 0;
  ResetReels();
  PublicMessengerMessage<P::SpinHideWinIndicators>::Broadcast(true);
  // In a deal only grid 0 spins, so the count is one grid's reels, not all of them. Each grid
  // assigns the number instead of adding to it, so several grids answering the same message do no
  // harm.
  reelsSpinning = reelSoundPlaying = static_cast<int>(reelControllers.size());
  if (LineGame* center = HandCenter.Get(); center != nullptr && center->GetPack() != nullptr) {
    const std::vector<Card>& pack = center->GetPack()->Cards;
    for (int i = 0; i < kFillers && i < static_cast<int>(pack.size()); ++i) {
      // Counts back from the end of the pack: with 52 cards, fillers 0 to 19 come from indices 51
      // down to 32. A pack shorter than twenty leaves the remaining fillers as they were.
      fillerCards[static_cast<size_t>(i)] = pack[pack.size() - 1 - static_cast<size_t>(i)];
    }
  }
  // The other grids' reels do not spin in the deal, so the shared phase flag and the dealer's
  // speed are left to grid 0.
  if (gameIndex != 0) return;
  dealing = true;
  if (auto* dealer = dynamic_cast<YorrelDealingSystem*>(Manager)) dealer->ShowCardBacks();
  for (const Engine::Ref<YorrelReelController>& reel : reelControllers) {
    // Holds left from the last draw must go before the spin starts, because StartReelsSpinning
    // passes over held reels.
    if (reel) reel->Held = false;
  }
  if (!bTurbo) State::SetGameSpeed(0, dealCardSpeed);
}

// lastIndex carries the choice from call to call. With one card left no random number is drawn: an
// old index of 7 is clamped to 0 and that card is taken. With remove set, no entry of the working
// copy comes up twice. An empty pool gives a default Card and leaves lastIndex alone.
Card YorrelReelSpindleController::PickFiller(std::vector<Card>& pool, int& lastIndex, bool remove) {
  if (pool.empty()) return Card();
  if (pool.size() > 1) lastIndex = Engine::Random::Range(0, static_cast<int>(pool.size()));
  lastIndex = std::clamp(lastIndex, 0, static_cast<int>(pool.size()) - 1);
  const Card card = pool[static_cast<size_t>(lastIndex)];
  if (remove) pool.erase(pool.begin() + lastIndex);
  return card;
}

void YorrelReelSpindleController::OnPeekDealReceived(const std::vector<Card>& cards) {
  // Grids beyond the number selected take no cards: with gameSelect at 1 only grid 0 goes on.
  if (gameIndex >= gameSelect) return;
  dealtCards = cards;
  // Picked cards show only when the deal takes them: a round the player plays for real deals its own cards.
  const PickScreenInterfaceBehaviour* picks = PickScreenInterfaceBehaviour::GetInstance();
  const bool gaffed = bCardsGaffed && picks != nullptr && picks->PicksReachDeal();
  const size_t reels = reelControllers.size();
  // Pads a short hand with default cards, so the loops below can read one card for each reel.
  if (dealtCards.size() < reels) dealtCards.resize(reels);
  for (size_t i = 0; i < reels; ++i) {
    // Picks replace the hand column by column; with fewer picks than reels the later columns keep
    // their dealt cards.
    if (gaffed && i < GaffCards.size()) dealtCards[i] = GaffCards[i];
  }
  if (gameIndex == 0 && !bTurbo) {
    LineGame* center = HandCenter.Get();
    for (size_t i = 0; i < reels; ++i) {
      YorrelReelController* reel = reelControllers[i].Get();
      if (reel == nullptr) continue;
      const std::optional<Card> old = center != nullptr ? center->GetOldCards()[i] : std::nullopt;
      // The strip starts on the card of the round before, or on a back when there is none.
      reel->SetCard(old, 0, true);
      // Slots 17, 18 and 19 are neighbours and end up as the three rows; OnSpinComplete puts the
      // same card into 17 later.
      reel->SetCard(dealtCards[i], 18, false);
      reel->SetCard(dealtCards[i], 19, false);
      // Each reel draws from its own copy, so two reels may show the same filler. Seventeen cards
      // leave a copy of twenty, so it cannot run dry.
      std::vector<Card> pool(fillerCards.begin(), fillerCards.end());
      int last = 0;
      for (int slot = 1; slot <= 17; ++slot) reel->SetCard(PickFiller(pool, last, true), slot, false);
    }
    SpinStart(false, dealDuration);
    return;
  }
  for (size_t i = 0; i < reels; ++i) {
    YorrelReelController* reel = reelControllers[i].Get();
    if (reel == nullptr) continue;
    for (int slot : kRestSlots) reel->SetCard(dealtCards[i], slot, false);
  }
  // No SpinStart ran on this path, so grid 0 has to ask for the backs to be hidden itself. False
  // limits this to the middle row, the only one the deal shows.
  if (gameIndex == 0) StartHideBacks(false);
}

// ---- hiding the views' backs -------------------------------------------------------------------------------------

void YorrelReelSpindleController::StartHideBacks(bool allCards) {
  // A request still waiting is replaced, so at most one hiding is pending and hideBacks_ refers to
  // it.
  if (hideBacksRunning_) StopRoutine(hideBacks_);
  hideBacksRunning_ = true;
  hideBacks_ = StartRoutine(HideBacks(allCards));
}

Engine::Routine YorrelReelSpindleController::HideBacks(bool allCards) {
  co_await Engine::NextFrame();
  // Cleared as soon as the wait is over: the flag is true only during the frame in which the
  // routine can still be cancelled, which is what StartHideBacks and OnSpinStop test.
  hideBacksRunning_ = false;
  if (!allCards) {
    if (!spinHands.empty() && spinHands[0]) {
      for (int slot = 0; slot < 5; ++slot) spinHands[0]->HideCardButton(slot);
    }
    co_return;
  }
  for (const Engine::Ref<YorrelHandInterfaceBehaviour>& ref : spinHands) {
    YorrelHandInterfaceBehaviour* view = ref.Get();
    if (view == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      view->HideCardButton(slot);
      YorrelReelController* reel = Reel(slot);
      // A held column keeps its card in the views, while the other cards are hidden to let the
      // reel show. A column without a reel counts as not held.
      if (reel == nullptr || !reel->Held) view->HideCard(slot);
    }
  }
}

// ---- spinning ----------------------------------------------------------------------------------------------------

void YorrelReelSpindleController::SpinStart(bool allCards, float duration) {
  spinSoundStopped = false;
  if (gameIndex == 0) {
    // The deal's look-ahead comes before the state leaves waiting-for-deal.
    if (State::GetState() == GameStateType::WaitingForDeal) {
      LineAudioManager::PlayDealSpinReelSound();
    } else {
      LineAudioManager::PlayDrawSpinReelSound();
    }
  }
  StartHideBacks(allCards);
  StartReelsSpinning(duration);
}

void YorrelReelSpindleController::StartReelsSpinning(float duration) {
  spinSoundStopped = false;
  finishedSpinning = false;
  // Counts only the reels that turn, so held columns leave no gap in the stops. With a duration of
  // 2.4, a delay of 0.4 and columns 1 and 3 held, columns 0, 2 and 4 spin for 2.4, 2.8 and 3.2.
  int k = 0;
  for (const Engine::Ref<YorrelReelController>& ref : reelControllers) {
    YorrelReelController* reel = ref.Get();
    if (reel == nullptr || reel->Held) continue;
    if (bTurbo) {
      reel->SpinSkip(false);
    } else {
      reel->SpinStart(duration + delayBetweenReels * static_cast<float>(k));
      ++k;
    }
  }
}

void YorrelReelSpindleController::StopReelSound() {
  --reelSoundPlaying;
  // The count covers the grids in play, so the loop goes on until the last of their reels. Testing
  // for exactly 0 keeps a call beyond that from stopping it again.
  if (reelSoundPlaying == 0) LineAudioManager::StopLoopingSound();
  if (stopSoundPerReel && !finishedSpinning && !bTurbo) LineAudioManager::PlayReelStopSound();
}

void YorrelReelSpindleController::OnSpinComplete(YorrelReelController* reel) {
  if (reel == nullptr) return;
  // A draw strip already has its own card in 17, so only a deal needs this; the reel's column is
  // its position in reelControllers.
  if (dealing) {
    reel->ClearLastCard();
    const auto column = std::find_if(reelControllers.begin(), reelControllers.end(),
                                     [reel](const Engine::Ref<YorrelReelController>& r) { return r.Get() == reel; });
    const size_t index = static_cast<size_t>(column - reelControllers.begin());
    if (index < dealtCards.size()) reel->SetCard(dealtCards[index], 17, false);
  }
  --reelsSpinning;
  // Outside turbo the end is the reel that brings the shared count to 0. In turbo the first reel
  // to finish already counts as the end.
  if (reelsSpinning == 0 || (bTurbo && !spinSoundStopped)) {
    finishedSpinning = true;
    spinSoundStopped = true;
    // With a sound for each reel, StopReelSound looks after both the loop and the stops.
    if (stopSoundPerReel) return;
    LineAudioManager::StopLoopingSound();
    LineAudioManager::PlayReelStopSound();
  }
}

// ---- the draw ----------------------------------------------------------------------------------------------------

void YorrelReelSpindleController::OnPeekDrawBegin() {
  iHandIndex = 0;
  if (gameIndex == 0 && !bTurbo) State::SetGameSpeed(0, drawCardSpeed);
}

void YorrelReelSpindleController::BuildDrawStrip(YorrelReelController& reel, const std::array<std::optional<Card>, 3>& drawn) {
  // Row 1's card in slot 1 and row 2's in 71 are covered at once by the rows' fillers at rest, and so are the
  // lower row's copies in 35 and 53: only what shows is placed.
  static constexpr int kMiddle[] = {18, 36, 54};
  static constexpr int kUpper[] = {19, 37, 55};
  static constexpr int kLower[] = {17};
  // Each drawn column lies on neighbouring slots, lower row in 17, middle in 18 and upper in 19,
  // and the middle and upper cards come again further along the strip.
  for (int slot : kMiddle) reel.SetCard(drawn[0], slot, true);
  for (int slot : kUpper) reel.SetCard(drawn[1], slot, true);
  for (int slot : kLower) reel.SetCard(drawn[2], slot, true);
  std::vector<Card> pool(fillerCards.begin(), fillerCards.end());
  int last = 0;
  // Fifteen fillers, each put in three slots: n = 39 fills 2, 21 and 39, and n = 53 fills 16, 35
  // and 53. Five of the twenty cards are then left for slots 1 and 71, which may show the same one
  // because those picks are not removed.
  for (int n = 39; n <= 53; ++n) {
    const Card filler = PickFiller(pool, last, true);
    for (int slot : {n - 37, n - 18, n}) reel.SetCard(filler, slot, false);
  }
  reel.SetCard(PickFiller(pool, last, false), 1, false);
  reel.SetCard(PickFiller(pool, last, false), 71, false);
}

void YorrelReelSpindleController::OnPeekDrawReceived(const std::vector<Card>& cards) {
  // Comes before the early returns, so reels finishing in the draw no longer have slot 17
  // overwritten with a dealt card.
  if (gameIndex == 0) dealing = false;
  if (gameIndex > gameSelect - 1 || (Manager != nullptr && Manager->GetRoyalFlushesDealt())) return;
  // Each grid counts these messages itself and takes the one whose number is its own gameIndex:
  // grid 2 lets two pass, its counter going from 0 to 2, and uses the third.
  if (gameIndex != iHandIndex) {
    ++iHandIndex;
    return;
  }
  if (auto* dealer = dynamic_cast<YorrelDealingSystem*>(Manager)) dealer->HideCardBacks();
  ResetReels();
  ++iHandIndex;
  // Every grid reads its holds from hand 0, so the same columns are held in all of them.
  Hand* hand0 = Manager != nullptr ? Manager->GetHand(0) : nullptr;
  const size_t reels = reelControllers.size();
  int held = 0;
  for (size_t j = 0; j < reels; ++j) {
    YorrelReelController* reel = reelControllers[j].Get();
    const std::optional<Card> card = hand0 != nullptr && j < 5 ? hand0->GetCard(static_cast<int>(j)) : std::nullopt;
    if (!card) Engine::Log::Error("Card is null ", j);
    if (reel == nullptr) continue;
    reel->Held = card && card->IsHeld();
    reel->SetCard(card, 0, true);
    if (reel->Held) {
      // A held reel does not spin, so its card goes at once to all three rows at rest.
      reel->SetCard(card, 1, true);
      reel->SetCard(card, 71, true);
      ++held;
    }
  }
  // With five reels, two held and three grids this gives 9. Each grid works out the same number,
  // since the holds are common to all.
  reelsSpinning = reelSoundPlaying = (static_cast<int>(reels) - held) * gameSelect;
  bAllHeld = held == static_cast<int>(reels);
  if (!bAllHeld) {
    // The drawn cards in the order the dealer draws them: row by row, the columns not held in each.
    std::vector<std::array<std::optional<Card>, 3>> drawn(reels);
    // With columns 0 and 2 held, cards 0 to 2 go to columns 1, 3 and 4 of the middle row, 3 to 5
    // to the row above and 6 to 8 to the row below. If the cards run out, the places left stay
    // empty and show a back.
    size_t next = 0;
    for (size_t row = 0; row < 3; ++row) {
      for (size_t j = 0; j < reels; ++j) {
        YorrelReelController* reel = reelControllers[j].Get();
        if (reel == nullptr || reel->Held) continue;
        if (next < cards.size()) drawn[j][row] = cards[next];
        ++next;
      }
    }
    for (size_t j = 0; j < reels; ++j) {
      YorrelReelController* reel = reelControllers[j].Get();
      if (reel == nullptr || reel->Held) continue;
      if (!bTurbo) {
        BuildDrawStrip(*reel, drawn[j]);
      } else {
        for (int row = 0; row < 3; ++row) reel->SetCard(drawn[j][static_cast<size_t>(row)], kRestSlots[row], true);
      }
    }
    if (!bTurbo) {
      SpinStart(true, drawDuration);
    } else {
      StartHideBacks(true);
    }
  }
  // With no spin to wait for, the pay boxes can be shown right away.
  if (bAllHeld || bTurbo) {
    if (!spinHands.empty() && spinHands[0] && spinHands[0]->nesbro) {
      if (NesbroPayBoxes* boxes = NesbroPayBoxes::Instance()) boxes->SetShowPayboxes(true);
    }
  }
}

// ---- Stop, turbo, test cards ----------------------------------------------------------------------------------------

void YorrelReelSpindleController::OnSpinStop() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool played = bets != nullptr && gameIndex < bets->GetHandsBet();
  const bool dealingNow = Dealing();
  // In a deal only grid 0 has reels turning, so Stop does nothing on the others; in a draw each
  // grid that was bet on stops its own.
  if (!played || !(dealingNow || Drawing()) || (dealingNow && gameIndex != 0)) return;
  if (hideBacksRunning_) {
    StopRoutine(hideBacks_);
    hideBacksRunning_ = false;
  }
  for (const Engine::Ref<YorrelReelController>& ref : reelControllers) {
    YorrelReelController* reel = ref.Get();
    if (reel == nullptr || reel->Held) continue;
    if (reel->IsSpinning()) {
      reel->SpinStop();
    } else {
      reel->SpinSkip(true);
    }
  }
  // When every column is held in a draw nothing turned, so the loop is ended but no stop sound is
  // played.
  if (!bTurbo) {
    LineAudioManager::StopLoopingSound();
    // The last reel's completion above may have played it already: one stop sound a spin.
    if (!(bAllHeld && Drawing()) && !spinSoundStopped) LineAudioManager::PlayReelStopSound();
    spinSoundStopped = true;
  }
  State::SetGameSpeed(1, 0);
}

void YorrelReelSpindleController::SetTurbo(bool value) {
  // Set before the reels are stopped, so StopReelSound and OnSpinComplete already see turbo if
  // they are called from there. Switching turbo off changes only the flag.
  bTurbo = value;
  if (!value || !(Dealing() || Drawing())) return;
  for (const Engine::Ref<YorrelReelController>& reel : reelControllers) {
    if (reel) reel->SpinStop();
  }
}

void YorrelReelSpindleController::OnFinalCardDealt() {
  // OnPeekDrawReceived lays no strip when royal flushes were dealt, so the reels are stopped and
  // the backs hidden here instead.
  if (gameIndex >= gameSelect || Manager == nullptr || !Manager->GetRoyalFlushesDealt()) return;
  for (const Engine::Ref<YorrelReelController>& reel : reelControllers) {
    if (reel) reel->SpinStop();
  }
  StartHideBacks(true);
}

void YorrelReelSpindleController::OnCardsGaffed(bool gaffed) {
  // Switching off leaves the old picks in GaffCards; OnPeekDealReceived tests this flag before it
  // uses them.
  bCardsGaffed = gaffed;
  if (gaffed) PublicMessengerMessage<P::RequestGaffedCards>::Broadcast(true);
}

}  // namespace Poker::Yorrel
