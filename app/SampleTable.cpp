/*
 * Keeps the credits, bet, holds and deck of the sample game and shows each change on the objects
 * the scene handed over. Deal takes the bet, empties the deck and sends each card that is not held
 * through DrawCard and Flip. References are tested before use, so a missing text, image or sound
 * source is skipped while the game state still changes.
 */
#include "app/SampleTable.h"

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/io/Invariant.h"
#include "engine/ui/CardSpriteName.h"

using namespace Engine;

namespace {
constexpr float kFlipSeconds = 0.09f;     // each half of a card's flip
// Replacing all five cards starts the last flip at 4 * 0.07 = 0.28 seconds and ends it at 0.46.
constexpr float kCardInterval = 0.07f;    // between the cards of a deal

}  // namespace

void SampleTable::Sound(const char* clip) {
  if (AudioSource* a = audio.Get()) a->PlayOneShot(AudioClip::Named(clip));
}

void SampleTable::ShowMeters() {
  if (Text* t = creditsText.Get()) t->text = Str("CREDITS <color=#FFD75A>", Invariant::N0(credits), "</color>");
  if (Text* t = betText.Get()) t->text = Str("BET <color=#FFD75A>", bet, "</color>");
}

std::string SampleTable::DrawCard() {
  // An empty deck is the signal to build all 52 names again, which is how Deal gets a new deck by
  // clearing it.
  if (deck_.empty()) {
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) deck_.push_back(CardSpriteName::Face(rank, static_cast<CardSuit>(suit))->Name());
  }
  // Relies on Range leaving out its upper bound: a full deck gives 0 to 51. The name is copied
  // before the erase, which would invalidate a reference to it.
  const int pick = Random::Range(0, static_cast<int>(deck_.size()));
  std::string card = deck_[static_cast<size_t>(pick)];
  deck_.erase(deck_.begin() + pick);
  return card;
}

void SampleTable::Flip(int i, std::string sprite, float delay) {
  Image* card = cards[static_cast<size_t>(i)].Get();
  if (!card) return;
  GameObject* go = card->gameObject();
  Ref<Image> ref(card);
  // The card narrows to zero width, changes its sprite while nothing of it is visible, then widens
  // again. The image is looked up anew in the callback because it may be gone by then. The delay
  // is put in front of the whole sequence.
  Tweens::NewSequence()
      .Append(Tweens::Scale(go, Vector3{0, 1, 1}, kFlipSeconds).SetEase(Ease::InQuad))
      .AppendCallback([this, ref, sprite] {
        if (Image* c = ref.Get()) c->SetSprite(sprite);
        Sound("card_deal");
      })
      .Append(Tweens::Scale(go, Vector3{1, 1, 1}, kFlipSeconds).SetEase(Ease::OutQuad))
      .PrependInterval(delay);
}

void SampleTable::Deal() {
  // Refused before anything changes. A bet equal to the credits is allowed: 5 credits at a bet of
  // 5 leave 0.
  if (credits < bet) {
    if (Text* t = resultText.Get()) t->text = "<color=#FF8A80>Not enough credits</color>";
    return;
  }
  credits -= bet;
  ShowMeters();
  deck_.clear();
  int dealt = 0;
  for (int i = 0; i < kCards; ++i) {
    if (held_[static_cast<size_t>(i)]) continue;
    // Only replaced cards advance the count, so holds leave no pause: with 0 and 2 held, cards 1,
    // 3 and 4 start at 0, 0.07 and 0.14 seconds.
    Flip(i, DrawCard(), kCardInterval * static_cast<float>(dealt++));
  }
  if (Text* t = resultText.Get()) t->text = dealt == 0 ? "<i>Release a card to draw</i>" : "<b>GOOD LUCK!</b>";
}

void SampleTable::ToggleHold(int i) {
  const size_t k = static_cast<size_t>(i);
  held_[k] = !held_[k];
  // Badge and glow are set from the stored flag, not flipped on their own, so after a click both
  // match it.
  if (GameObject* badge = heldBadges[k].Get()) badge->SetActive(held_[k]);
  if (GameObject* glow = glows[k].Get()) glow->SetActive(held_[k]);
  Sound("card_click");
}

void SampleTable::BetOne() {
  // Steps through 1 to 5 and wraps: 4 gives 5, and 5 gives 5 % 5 + 1 = 1.
  bet = bet % kMaxBet + 1;
  ShowMeters();
  Sound("button_press");
}

void SampleTable::BetMax() {
  bet = kMaxBet;
  ShowMeters();
  Sound("button_press");
}
