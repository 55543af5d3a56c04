/*
 * Runs the pick bonus as a chain of routines that hand over to one another, from the banner to the
 * controller's Continue. Input enters in two ways: Update turns a press into a shuffle or a
 * finished count-up, depending on waitingForShuffle and rollingUpBonus, and a clicked back calls
 * CardBackClicked. The chain rests at the open board until ShuffleAndDeal runs, and at the dealt
 * board until UpdatePicks brings the count to zero. The arrays of cards, backs and amounts link
 * the steps, and endBonusMode resets the flags, totals and usedNumbers that the next bonus relies
 * on.
 */
#include "poker/games/tramedo/BonusMode.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/tramedo/BonusDeck.h"
#include "poker/games/tramedo/CardBackCredits.h"
#include "poker/games/tramedo/TramedoAudioManager.h"
#include "poker/games/tramedo/TramedoGameStateController.h"

namespace Poker::Tramedo {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;
using SuperGlendor::BonusManager;

constexpr Engine::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
// The distance between digit centres; ShowNumbers uses the same 98 in its centring sum, so the two
// must change together.
constexpr float kDigitStep = 98;
// Five rows of nine make 45, which leaves 53 - 45 = 8 cards for the last row.
constexpr int kPlacesInFullRows = 45, kPerRow = 9;
constexpr float kLastRowZ = -180;

// The amount tiers by game type: {ace, two-three-four, other}; the joker pays 4000 in every game.
struct Tier {
  GameType type;
  int ace, low, other;
};
// One row per game type. CreditsFor gives 0 to a type that has no row here, except for the joker.
constexpr Tier kTiers[] = {
    {GameType::Jacks, 400, 280, 200},          {GameType::BonusDeluxe, 400, 245, 205},
    {GameType::Bonus, 400, 260, 200},          {GameType::DoubleBonus, 400, 260, 200},
    {GameType::DoubleDoubleBonus, 400, 235, 200}, {GameType::TripleDoubleBonus, 400, 290, 200},
    {GameType::Deuces, 500, 360, 200},
};
constexpr int kJoker = 4000;
// The amounts that have a picture, in the order of BonusSprites.
constexpr int kPictured[] = {200, 205, 235, 245, 260, 280, 290, 300, 360, 400, 500, 4000};

// A case-sensitive substring search, so a template name may carry other text around its rank.
bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }
bool IsLow(std::string_view name) { return Has(name, "Two") || Has(name, "Three") || Has(name, "Four"); }

struct State {
  BonusMode* instance = nullptr;
  bool played = false, repeat = false;
};
State state;
const bool registered = Engine::Statics::Register([] { state = {}; });

Engine::RectTransform& RectOf(Engine::GameObject& object) { return Engine::RectTransform::On(object); }

// The board and the digits hang from the screen's top-left corner, the frame its layout values are written in.
void Place(Engine::GameObject& object, float x, float y, Engine::Vector2 size) {
  // The anchors are set before the position because an anchored position is measured from them.
  // With a top-left anchor, y is negative going down the screen.
  Engine::RectTransform& rect = RectOf(object);
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.sizeDelta = size;
  rect.SetAnchoredPosition({x, y});
}

Engine::Vector2 PositionOf(Engine::GameObject& object) { return RectOf(object).anchoredPosition(); }

// The prompt shows or hides whole: its picture and its caption.
void ShowPrompt(Engine::Image& prompt, bool shown) {
  prompt.SetEnabled(shown);
  // The prompt's object itself stays active; only its Image and its children are switched, so the
  // reference and the blink go on working while it is hidden.
  for (const auto& child : prompt.gameObject()->children()) child->SetActive(shown);
}

// A label that the screen lacks is skipped, so callers need no null checks.
void SetText(const Engine::Ref<Engine::Text>& label, int value) {
  if (Engine::Text* text = label.Get()) text->text = std::to_string(value);
}
}  // namespace

BonusMode* BonusMode::instance = nullptr;
bool BonusMode::bonusAudioPlayed = false;
bool BonusMode::bonusAudioRepeat = false;

namespace {
// The three statics live in the class as the screen's users read them; the reset puts them back for each test.
const bool registeredStatics = Engine::Statics::Register([] {
  BonusMode::instance = nullptr;
  BonusMode::bonusAudioPlayed = BonusMode::bonusAudioRepeat = false;
});
}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

void BonusMode::Awake() { instance = this; }

void BonusMode::OnDestroy() {
  // Cleared only if it still points here, so a screen that was created later and took over the
  // slot keeps it.
  if (instance == this) instance = nullptr;
}

void BonusMode::OnEnable() { Wire<M::RollUpWinnings>(true, {this, &BonusMode::GetWinnings}); }
void BonusMode::OnDisable() { Wire<M::RollUpWinnings>(false, {this, &BonusMode::GetWinnings}); }

// The poker win of the hand, kept apart from the picks: it is the starting value of the wins label
// in the count-up and is added to the picked total in endBonusMode.
void BonusMode::GetWinnings(const WinningsInfo& info) { currentWin = static_cast<int>(info.Win); }

void BonusMode::Update() {
  const bool pressed = Engine::Input::anyKeyDown() || Engine::Input::GetMouseButtonDown(0);
  if (!pressed) return;
  // While the board is being picked both flags are false, so a press does nothing here and only
  // the clicked back reacts. A press on the shuffle button may reach ShuffleAndDeal from here and
  // from the button as well; dealYet lets only the first call through.
  if (waitingForShuffle) {
    ShuffleAndDeal();
  } else if (rollingUpBonus) {
    JamBonusWins();
  }
}

// ---- amounts ---------------------------------------------------------------------------------------------------

int BonusMode::CreditsFor(std::string_view name, GameType type) {
  // Tested before the tier lookup, so the joker pays its amount even for a game type without a
  // row.
  if (Has(name, "Joker")) return kJoker;
  const Tier* tier = nullptr;
  for (const Tier& t : kTiers) {
    if (t.type == type) tier = &t;
  }
  if (tier == nullptr) return 0;
  // The order is ace, low, other. In Deuces a \"Two\" gives 360 and a \"King\" 200; in Jacks the
  // same two cards give 280 and 200.
  if (Has(name, "Ace")) return tier->ace;
  if (IsLow(name)) return tier->low;
  return tier->other;
}

int BonusMode::GetCredits(const Engine::GameObject& card) const { return CreditsFor(card.name(), gameMode); }

int BonusMode::GetArrayPosFromCredits(int amount) {
  // The index found here is also the index into BonusSprites: 245 is at 3 and 4000 at 11. No tier
  // pays 300, but its entry keeps the later amounts in step with the pictures.
  const auto* at = std::find(std::begin(kPictured), std::end(kPictured), amount);
  return at == std::end(kPictured) ? -1 : static_cast<int>(at - std::begin(kPictured));
}

const Engine::AudioClip& BonusMode::GetAudioToPlay(const Engine::GameObject& card) const {
  const std::string& name = card.name();
  // The tests run in the same order as in CreditsFor, so the sound matches the class of card that
  // sets the amount.
  if (Has(name, "Joker")) return cardPickWin[0];
  if (Has(name, "Ace")) return cardPickWin[1];
  if (IsLow(name)) return cardPickWin[2];
  return cardPickWin[3];
}

// ---- the sequence ----------------------------------------------------------------------------------------------

void BonusMode::Activate() { StartRoutine(LoadBonusScreen()); }

// Puts a screen under this object at the bonus manager's local position, or at the origin if there
// is no manager. It replaces currentScreen without destroying the previous screen, so the caller
// must destroy that one itself.
Engine::GameObject* BonusMode::MakeScreen(const Engine::Prefab& screen) {
  Engine::GameObject* made = Engine::Instantiate(screen, gameObject());
  made->transform.localScale = {1, 1, 1};
  Engine::Vector2 at{0, 0};
  if (BonusManager* bonus = BonusManager::GetInstance()) {
    const Engine::Vector3 p = bonus->gameObject()->transform.localPosition;
    at = {p.x, p.y};
  }
  RectOf(*made).SetAnchoredPosition(at);
  currentScreen = made;
  return made;
}

Engine::Routine BonusMode::LoadBonusScreen() {
  Engine::GameObject* banner = Engine::Instantiate(bonusInitiatedBanner, gameObject());
  if (TramedoAudioManager* audio = TramedoAudioManager::Instance()) audio->PlayBonusInit();
  co_await Engine::Seconds(1.8f);
  Engine::Destroy(banner);

  BonusManager* bonus = BonusManager::GetInstance();
  totalPicks = bonus != nullptr ? bonus->numberOfPicks : 0;
  Engine::GameObject* welcome = MakeScreen(bonusWelcomeScreen);
  // \"Number\" is only a position marker: it is hidden, and the digits are drawn where it stands.
  if (Engine::GameObject* number = welcome->Find("Number")) {
    number->SetActive(false);
    const Engine::Vector2 at = PositionOf(*number);
    ShowNumbers(totalPicks, at.x, at.y, 0);
  }
  PlayAudioLoop(true, bonusLoopAudio);
  co_await Engine::Seconds(1.5f);
  Engine::Destroy(welcome);
  // The digits are children of this object and not of the welcome screen, so destroying that
  // screen does not remove them.
  DeleteNumbeSprites();

  MakeScreen(bonusMainScreen);
  // Needs currentScreen to be the main screen already, and has to run before the deal, which
  // raises the prompt it finds.
  GetBonusScreenElements();
  DealToPositions(false);
  // The prompt moves from the screen to this object so that it becomes a sibling of the cards and
  // can be ordered above them. It therefore no longer goes away with the screen, and NoMorePicks
  // destroys it separately.
  if (Engine::Image* sprite = pickCardSprite.Get()) sprite->gameObject()->SetParent(gameObject(), false);
  // Set only once the board is laid out, so presses during the banner and the welcome screen
  // cannot start a shuffle.
  waitingForShuffle = true;
  StartRoutine(CountTenAndShuffle());
}

Engine::Routine BonusMode::CountTenAndShuffle() {
  co_await Engine::Seconds(kShuffleAfterSeconds);
  // The timer is not cancelled by an earlier shuffle; it finds dealYet set and ends without
  // effect.
  if (!dealYet) ShuffleAndDeal();
}

void BonusMode::GetBonusScreenElements() {
  Engine::GameObject* screen = currentScreen.Get();
  if (screen == nullptr) return;
  const auto text = [screen](const char* name) -> Engine::Text* {
    Engine::GameObject* object = screen->Find(name);
    return object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
  };
  if (Engine::GameObject* sprite = screen->Find("PickCardSprite")) {
    pickCardSprite = sprite->GetComponent<Engine::Image>();
    if (Engine::Image* image = pickCardSprite.Get()) {
      // The colour has to be saved before the alpha goes to 0, since BlinkPickCardSprite restores
      // it from promptColor_ after the deal.
      promptColor_ = image->color;
      image->color = Engine::Color::white().WithAlpha(0);
      ShowPrompt(*image, false);
    }
  }
  if (Engine::GameObject* shuffle = screen->Find("ShuffleDeal")) shuffleDealButton = shuffle->GetComponent<Engine::Button>();
  credits = text("CreditsLabel");
  wins = text("WinsLabel");
  bet = text("TotalBetLabel");
  bonusWin = text("BonusWinLabel");
  bonusTotalWin = text("TotalBonusWinLabel");
  picks = text("PicksLabel");
  SetText(credits, Manager::GetCash());
  SetText(wins, currentWin);
  SetText(bet, Manager::GetTotalBet());
  SetText(bonusWin, 0);
  SetText(bonusTotalWin, 0);
  SetText(picks, totalPicks);
  SetButtonCallbacks();
}

void BonusMode::SetButtonCallbacks() {
  if (Engine::Button* shuffle = shuffleDealButton.Get()) shuffle->onClick.AddListener([this] { ShuffleAndDeal(); });
}

// Lays out all 53 places, in deck order for the open board or in drawn order after the shuffle.
// The open pass also creates the backs; the shuffled pass reuses them and gives each one its new
// card, amount and picture.
void BonusMode::DealToPositions(bool randomize) {
  BonusDeck* deck = bonusDeck ? bonusDeck->GetComponent<BonusDeck>() : nullptr;
  // A short deck deals nothing at all, which keeps the index into Deck below within range.
  if (deck == nullptr || deck->Deck.size() < static_cast<size_t>(kCards)) {
    Engine::Log::Warning("BonusMode: the bonus deck needs ", kCards, " cards");
    return;
  }
  const float w = cardSize.x, h = cardSize.y, sx = cardSpacing.x, sy = cardSpacing.y;
  const Engine::Vector3 start = topLeftCardStart;
  for (int place = 0; place < kCards; ++place) {
    const bool lastRow = place >= kPlacesInFullRows;
    // With the default layout, place 12 is row 1, column 3: x = 80 + 98 * 3 = 374, y = -130 - 110
    // = -240. Place 45 opens the last row at x = 80 + 44 = 124, y = -130 - 550 = -680.
    const int row = lastRow ? 5 : place / kPerRow, column = lastRow ? place - kPlacesInFullRows : place % kPerRow;
    const float x = start.x + (lastRow ? w / 2 : 0) + (w + sx) * static_cast<float>(column);
    const float y = start.y - (h + sy) * static_cast<float>(row);
    // b is the template's number and place is the spot on the board. They are equal on the open
    // board and generally differ after the shuffle.
    const int b = randomize ? GetRandomCardPosition() : place;

    Engine::GameObject* card = Engine::Instantiate(deck->Deck[static_cast<size_t>(b)], gameObject());
    Place(*card, x, y, {w, h});
    const int c = GetCredits(*card);
    // An amount without a picture (a game type outside the amount table) shows none rather than a wrong one.
    Engine::GameObject* amount = nullptr;
    const int picture = GetArrayPosFromCredits(c);
    // Covers the -1 for an amount without a picture as well as a BonusSprites list shorter than
    // the amount table.
    if (picture >= 0 && picture < static_cast<int>(BonusSprites.size())) {
      amount = Engine::Instantiate(BonusSprites[static_cast<size_t>(picture)], gameObject());
      Place(*amount, x, lastRow ? y : y - 20, RectOf(*amount).sizeDelta);
      amount->transform.localScale = cardCreditScale;
    }

    CardBackCredits* back = nullptr;
    if (!randomize) {
      Engine::GameObject* made = Engine::Instantiate(bonusCardBack, gameObject());
      made->SetName("Back" + std::to_string(b));  // the backs' places, so each can be found and clicked
      Place(*made, x, y, {w, h});
      // On this pass b equals place, so the backs are stored by place, which is how the shuffled
      // pass and Deal look them up.
      cardBacksOnScreen[static_cast<size_t>(b)] = made;
      Dim(card);
      Dim(amount);
      // The dimmed card and its amount are what the player sees of the open board: the back goes under them.
      if (amount != nullptr) amount->SetSiblingIndex(made->GetSiblingIndex() + 1);
      // The max keeps the index from going below zero for the first backs.
      made->SetSiblingIndex(std::max(made->GetSiblingIndex() - 2, 0));
      back = made->GetComponent<CardBackCredits>();
    } else if (Engine::GameObject* existing = cardBacksOnScreen[static_cast<size_t>(place)].Get()) {
      back = existing->GetComponent<CardBackCredits>();
      // The new card and its amount were created after the back, so the back is raised again to
      // cover them.
      existing->SetAsLastSibling();
    }
    if (back != nullptr) {
      back->SetCredits(c);
      back->SetCard(card);
      back->SetBonusSprite(amount);
    }
    cardsOnScreen[static_cast<size_t>(b)] = card;
    amountSpritesOnScreen[static_cast<size_t>(b)] = amount;
    cardCredits[static_cast<size_t>(b)] = c;
    if (!lastRow) {
      // Each new card is placed above its older siblings, so the prompt is raised again after
      // every card of the full rows.
      if (Engine::Image* sprite = pickCardSprite.Get()) sprite->gameObject()->SetAsLastSibling();
    }
  }
}

int BonusMode::GetRandomCardPosition() {
  // Draws again until a number is new. usedNumbers must hold fewer than 53 entries on entry, or no
  // number is left to find; one shuffled deal uses up all 53, and endBonusMode empties the list.
  int drawn = Engine::Random::Range(0, kCards);
  while (std::find(usedNumbers.begin(), usedNumbers.end(), drawn) != usedNumbers.end()) drawn = Engine::Random::Range(0, kCards);
  usedNumbers.push_back(drawn);
  return drawn;
}

void BonusMode::ShuffleAndDeal() {
  // The button, a press and the ten-second timer can all get here; the first one sets dealYet and
  // the others return.
  if (dealYet) return;
  dealYet = true;
  waitingForShuffle = false;
  if (Engine::Button* shuffle = shuffleDealButton.Get()) shuffle->gameObject()->SetActive(false);
  for (const auto& back : cardBacksOnScreen) {
    // The backs rise above the open cards before the prompt is raised over them.
    if (Engine::GameObject* object = back.Get()) object->SetAsLastSibling();
  }
  if (Engine::Image* sprite = pickCardSprite.Get()) sprite->gameObject()->SetAsLastSibling();
  Shuffle();
  StartRoutine(Deal());
  // The handle is kept so that NoMorePicks can stop the blinking before it destroys the prompt.
  blink_ = StartRoutine(BlinkPickCardSprite());
}

void BonusMode::Shuffle() {
  PlayClip(shuffleAndDealAudio[0]);
  for (size_t b = 0; b < cardsOnScreen.size(); ++b) {
    // The open board's cards and amounts go now; DealToPositions creates new ones once the backs
    // have returned.
    Engine::Destroy(amountSpritesOnScreen[b]);
    Engine::Destroy(cardsOnScreen[b]);
    amountSpritesOnScreen[b] = nullptr;
    cardsOnScreen[b] = nullptr;
  }
  for (size_t place = 0; place < cardBacksOnScreen.size(); ++place) {
    Engine::GameObject* back = cardBacksOnScreen[place].Get();
    if (back == nullptr) continue;
    const Engine::Vector2 at = PositionOf(*back);
    // The place has to be noted before the move starts, because Deal sends the back to this
    // position again.
    cardPositions[place] = {at.x, at.y, 0};
    back->SetSiblingIndex(back->GetSiblingIndex() + 2);
    Engine::Tweens::AnchorPos(&RectOf(*back), {midScreen.x, midScreen.y}, 1.3f);
  }
  PlayClip(shuffleAndDealAudio[1]);
}

Engine::Routine BonusMode::Deal() {
  // Slightly longer than the 1.3 s move to the middle, so the backs have arrived before they are
  // sent out.
  co_await Engine::Seconds(1.4f);
  PlayClip(shuffleAndDealAudio[2]);
  for (size_t place = 0; place < cardBacksOnScreen.size(); ++place) {
    Engine::GameObject* back = cardBacksOnScreen[place].Get();
    if (back == nullptr) continue;
    Engine::Tweens::AnchorPos(&RectOf(*back), {cardPositions[place].x, cardPositions[place].y}, 1.3f);
    // This is what makes a back clickable: until bonusMode is set, OnPointerClick returns without
    // calling the pick screen.
    if (auto* credits = back->GetComponent<CardBackCredits>()) credits->bonusMode = this;
  }
  // The shuffled cards are created only after the 1.3 s return move has ended, so they appear
  // under backs that are already in place.
  co_await Engine::Seconds(1.4f);
  DealToPositions(true);
}

Engine::Routine BonusMode::BlinkPickCardSprite() {
  co_await Engine::Seconds(2.1f);
  // It comes back in the look the screen gave it.
  if (Engine::Image* sprite = pickCardSprite.Get()) sprite->color = promptColor_;
  // The prompt can be destroyed during either wait, so it is tested again after each one before it
  // is used.
  while (pickCardSprite) {
    ShowPrompt(*pickCardSprite, false);
    co_await Engine::Seconds(0.5f);
    if (!pickCardSprite) break;
    ShowPrompt(*pickCardSprite, true);
    co_await Engine::Seconds(0.7f);
  }
}

void BonusMode::CardBackClicked(CardBackCredits& back) {
  // Ignores clicks after the last pick, and clicks on a back that has no card under it.
  if (totalPicks < 1 || !back.card) return;
  PlayClip(GetAudioToPlay(*back.card));
  lastPickWin = back.credits;
  totalPickWin += lastPickWin;
  // The pick is booked in the round's winnings at once, while the cash changes only at the end of
  // RollUpWinnings. In Jacks, an ace and then a king make totalPickWin 400 + 200 = 600.
  Manager::SetGameSpecificWinnings(Manager::GetGameSpecificWinnings() + lastPickWin);
  CheckPickCardBanner(Engine::Input::mousePosition());
  Engine::Log::Info("DestroyCardBack");
  for (auto& ref : cardBacksOnScreen) {
    // Dropping the reference marks the place as picked: NoMorePicks passes over it, so the picked
    // card stays bright while the unpicked ones are dimmed.
    if (ref.Get() == back.gameObject()) ref = nullptr;
  }
  Engine::Destroy(back.gameObject());
  UpdatePicks(-1);
  UpdateCounters();
}

void BonusMode::CheckPickCardBanner(Engine::Vector2 pointer) {
  Engine::Image* sprite = pickCardSprite.Get();
  if (sprite == nullptr) return;
  Engine::RectTransform& rect = RectOf(*sprite->gameObject());
  if (!Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, pointer, nullptr)) return;
  const Engine::Vector2 at = rect.anchoredPosition();
  // From -73 each hit moves the prompt down by 111: -184, -295, -406, -517, -628. As -628 is below
  // -600, the next hit returns it to -73, so it cycles through six rows.
  rect.SetAnchoredPosition({at.x, at.y < kPromptBottom ? kPromptTop : at.y - kPromptStep});
}

void BonusMode::UpdatePicks(int change) {
  totalPicks += change;
  // Reached once per bonus, since CardBackClicked takes no pick when the count is below 1.
  if (totalPicks == 0) StartRoutine(NoMorePicks());
}

void BonusMode::UpdateCounters() {
  SetText(bonusWin, lastPickWin);
  SetText(bonusTotalWin, totalPickWin);
  SetText(picks, totalPicks);
}

Engine::Routine BonusMode::NoMorePicks() {
  co_await Engine::Seconds(0.01f);
  for (auto& ref : cardBacksOnScreen) {
    Engine::GameObject* object = ref.Get();
    if (object == nullptr) continue;
    if (auto* back = object->GetComponent<CardBackCredits>()) {
      // The card and its amount are dimmed before their back is destroyed, so the unpicked cards
      // are already grey when they come into view.
      Dim(back->GetCard());
      Dim(back->GetBonusSprite());
    }
    Engine::Destroy(object);
    ref = nullptr;
  }
  if (blink_) StopRoutine(blink_);
  if (Engine::Image* sprite = pickCardSprite.Get()) Engine::Destroy(sprite->gameObject());
  pickCardSprite = nullptr;
  co_await Engine::Seconds(1.0f);
  // Has to be set before RollUpWinnings starts, since that loop runs on it and JamBonusWins
  // changes it.
  fDuration = DealingSystem::CalculateRollupDuration(totalPickWin);
  StartRoutine(RollUpWinnings());
}

Engine::Routine BonusMode::RollUpWinnings() {
  // Both ends are fixed before the loop. With cash 1000 and picks of 600, the credits label reads
  // 1300 at half the duration and ends at 1600.
  const int s = Manager::GetCash(), e = s + totalPickWin;
  rollingUpBonus = true;
  PlayAudioLoop(true, rollUpAudio[0]);
  float t = 0;
  // fDuration is read again each frame, so when JamBonusWins sets it to 0 the loop ends at its
  // next test.
  while (t < fDuration) {
    t += Engine::Time::deltaTime();
    const float f = fDuration > 0 ? std::clamp(t / fDuration, 0.0f, 1.0f) : 1.0f;
    SetText(credits, static_cast<int>(static_cast<float>(s) + f * static_cast<float>(e - s)));
    SetText(wins, static_cast<int>(static_cast<float>(currentWin) + f * static_cast<float>(totalPickWin)));
    co_await Engine::NextFrame();
  }
  PlayAudioLoop(false, rollUpAudio[0]);
  PlayClip(rollUpAudio[1]);
  // The exact total is written after the loop because a jammed count-up stops short of it. The
  // cash is set here once, never from the interpolated values.
  SetText(credits, e);
  Manager::SetCash(e);
  Audio::SkipRollUpSound();
  rollingUpBonus = false;
  StartRoutine(LoadCongratsScreen());
}

void BonusMode::JamBonusWins() {
  // The wins label gets its final value here because RollUpWinnings writes only the credits label
  // after its loop.
  SetText(wins, currentWin + totalPickWin);
  fDuration = 0;
}

Engine::Routine BonusMode::LoadCongratsScreen() {
  co_await Engine::Seconds(2.0f);
  // The cards, backs and amounts are children of this object, so they are removed separately from
  // the screen.
  DeleteAllCardElements();
  Engine::Destroy(currentScreen);
  Engine::GameObject* won = MakeScreen(bonusWonScreen);
  if (Engine::GameObject* number = won->Find("Number")) {
    number->SetActive(false);
    const Engine::Vector2 at = PositionOf(*number);
    ShowNumbers(totalPickWin, at.x, at.y, 0);
  }
  PlayAudioLoop(false, bonusLoopAudio);
  PlayClip(bonusEndAudio);
  co_await Engine::Seconds(2.0f);
  DeleteNumbeSprites();
  // Comes last because it zeroes totalPickWin, which the congratulations digits are made from.
  endBonusMode();
}

void BonusMode::endBonusMode() {
  bonusAudioPlayed = bonusAudioRepeat = false;
  // If dealYet stayed set, the next bonus would return from ShuffleAndDeal at once and never deal
  // its board.
  rollingUpBonus = dealYet = waitingForShuffle = false;
  usedNumbers.clear();
  if (BonusManager* bonus = BonusManager::GetInstance()) bonus->ResetTotalPicks();
  // Sent before the totals are zeroed below: a poker win of 50 and picks of 600 broadcast 650.
  Common::Core::MessengerMessage<M::SetWinLabel>::Broadcast(currentWin + totalPickWin);
  Engine::Destroy(currentScreen);
  currentScreen = nullptr;
  lastPickWin = totalPickWin = 0;
  Common::Core::PublicMessengerMessage<P::RemoveBonusIndicator>::Broadcast(true);
  // The controller continues only after the state is reset, so nothing it starts sees values of
  // this bonus.
  if (TramedoGameStateController* c = controller.Get()) c->Continue();
}

// ---- digits, clean-up and sound ----------------------------------------------------------------------------------

void BonusMode::ShowNumbers(int amount, float x, float y, float) {
  Engine::Log::Info("Amount is ", amount);
  const std::string digits = std::to_string(amount);
  const int n = static_cast<int>(digits.size());
  for (int k = 0; k < n; ++k) {
    const int d = digits[static_cast<size_t>(k)] - '0';
    // Skips a character that is not a digit, such as a minus sign, and a digit without a picture;
    // its slot in the row stays empty.
    if (d < 0 || d >= static_cast<int>(OrangeNumberSprites.size())) continue;
    Engine::GameObject* digit = Engine::Instantiate(OrangeNumberSprites[static_cast<size_t>(d)], gameObject());
    // Centres the row on x. For three digits the shift is (294 - 98) / 2 = 98, which puts them at
    // x - 98, x and x + 98; a single digit stands on x.
    Place(*digit, x - static_cast<float>((98 * n - 98) / 2) + kDigitStep * static_cast<float>(k), y, RectOf(*digit).sizeDelta);
    digit->transform.localScale = digit->transform.localScale * 3.0f;
    NumberSprites.emplace_back(digit);
  }
}

void BonusMode::DeleteNumbeSprites() {
  for (auto& digit : NumberSprites) Engine::Destroy(digit);
  NumberSprites.clear();
}

void BonusMode::DeleteAllCardElements() {
  for (size_t b = 0; b < static_cast<size_t>(kCards); ++b) {
    Engine::Destroy(cardsOnScreen[b]);
    Engine::Destroy(cardBacksOnScreen[b]);
    Engine::Destroy(amountSpritesOnScreen[b]);
    cardsOnScreen[b] = cardBacksOnScreen[b] = amountSpritesOnScreen[b] = nullptr;
  }
}

// Greys the object and its direct children, but nothing deeper. The colour is overwritten, not
// blended, so the former one is lost.
void BonusMode::Dim(Engine::GameObject* object) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<Engine::Image>()) image->color = kDimmed;
  for (const auto& child : object->children()) {
    if (auto* image = child->GetComponent<Engine::Image>()) image->color = kDimmed;
    if (auto* text = child->GetComponent<Engine::Text>()) text->color = kDimmed;
  }
}

void BonusMode::PlayClip(const Engine::AudioClip& clip) {
  if (Audio* audio = Audio::Instance()) audio->PlayClip(clip);
}

// Loops share the audio manager's one Source, so starting the count-up loop replaces the bonus
// loop. Stopping ignores the clip argument and ends whatever that source is playing.
void BonusMode::PlayAudioLoop(bool play, const Engine::AudioClip& clip) {
  Audio* audio = Audio::Instance();
  Engine::AudioSource* source = audio != nullptr ? audio->Source.Get() : nullptr;
  if (source == nullptr) return;
  if (play) {
    source->clip = clip;
    source->loop = true;
    source->Play();
  } else {
    source->loop = false;
    source->clip = {};
    source->Stop();
  }
}

}  // namespace Poker::Tramedo
