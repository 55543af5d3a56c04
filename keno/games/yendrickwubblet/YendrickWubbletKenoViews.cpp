/*
 * Shows the state of the egg cards on the boards, the pay column and the overview rows, and runs
 * the prompt, the idle flight, the draw decorations and the help pages. The views keep no copy of
 * the eggs: at each refresh they read marks, eggs and payout from the card manager, so they are
 * only as fresh as their last refresh. The play bar links the timed parts: its idle timer starts
 * the flight, which hides the prompt's banner, and the end of the flight brings the banner back
 * and may start the timer again. Listeners added in OnEnable are taken off in OnDisable.
 */
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/wubblet/WubbletKeno.h"
#include "keno/games/wubblet/WubbletKenoAnimators.h"
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"

// Index: the boards; the pay column and rows; the bets; the play bar and the pterodactyl; the prompt; the
// decorations; the help.

namespace Keno::YendrickWubblet {

using namespace Wubblet::Animators;

namespace {

constexpr int kIdleMin = 30, kIdleMax = 60;  // whole seconds, the upper bound exclusive
constexpr float kBonesDelay = 2;
constexpr Engine::Color kHatched = Engine::Color(1, 0, 0, 1);
constexpr Engine::Color kWhole = Engine::Color(0, 0, 1, 1);

// Can be null, so callers test it before use or rely on a check that already has.
YendrickWubbletKenoCardManager* Cards() { return YendrickWubbletKenoCardManager::GetInstance(); }

bool InPick() { return KenoGameStateManager::GetState() == GameState::Pick; }

// Accepts a null cell and a cell without that child, so RefreshBoard can pass on whatever Cell
// returns.
void SetChildShown(Engine::GameObject* cell, const char* child, bool shown) {
  if (Engine::GameObject* object = cell != nullptr ? cell->Find(child) : nullptr) object->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- the boards

bool YendrickWubbletKenoBoard::ShowsMarksOf(int cardIndex) const {
  // The state before the current one decides: coming from CollectWinnings or ServerConnection,
  // every card's marks show, also those of a card without a bet. After any other state the base's
  // rule applies.
  const GameState prior = KenoGameStateManager::GetPrior();
  if (prior == GameState::CollectWinnings || prior == GameState::ServerConnection) return true;
  return YendrickKenoBoard::ShowsMarksOf(cardIndex);
}

void YendrickWubbletKenoOverviewBoard::RefreshBoard() {
  const YendrickWubbletKenoCardManager* cards = Cards();
  if (cards == nullptr) return;
  for (int i = 0; i < cards->CardCount(); ++i) {
    const auto* card = dynamic_cast<const YendrickWubbletKenoCard*>(cards->CardAt(i));
    if (card == nullptr) continue;
    for (const auto& value : card->cardValues) {
      if (!value) continue;
      Engine::GameObject* cell = Cell(i, value->Value);
      const bool egg = card->IsEggValue(value->Value);
      // A plain number shows its label, a marked one its badge, an egg number its egg. All three
      // are set on each pass, to false as well, so a number whose egg has been taken off gets its
      // label back at the next refresh.
      SetChildShown(cell, "Label", !value->Picked && !egg);
      SetChildShown(cell, "Badge", value->Picked);
      SetChildShown(cell, "Egg", egg);
    }
  }
}

// ---------------------------------------------------------------- the pay column and rows

bool YendrickWubbletKenoPaytableBoard::IsMultiplierActive() const {
  // The payout is tested as well as the multiplier, because eggs hatch on losing cards too: three
  // hatched eggs on a card without a catch give multiplier 8 but payout 0, and no caption. One
  // hatched egg leaves the multiplier at 1, which also gives none. Without a manager or a shown
  // egg card the answer is false.
  const YendrickWubbletKenoCardManager* cards = Cards();
  const auto* card = cards != nullptr ? dynamic_cast<const YendrickWubbletKenoCard*>(cards->ActiveCard.Get()) : nullptr;
  return card != nullptr && card->GetPayout() >= 1 && card->cardMultiplier > 1;
}

void YendrickWubbletKenoPaytableBoard::CallDisplayWinnings(int hits) {
  YendrickKenoPaytableBoard::CallDisplayWinnings(hits);
  if (!IsMultiplierActive()) return;
  const YendrickWubbletKenoCardManager* cards = Cards();
  // No further test is needed here: IsMultiplierActive has just found the manager, and an active
  // card of this type.
  ShowMultiplierHeader(static_cast<const YendrickWubbletKenoCard*>(cards->ActiveCard.Get())->cardMultiplier);
}

// Hides the caption whether or not this win had shown one, so it cannot stay on after the win
// display stops.
void YendrickWubbletKenoPaytableBoard::StopDisplayingWins() {
  YendrickKenoPaytableBoard::StopDisplayingWins();
  HideMultiplierHeader();
}

void YendrickWubbletKenoPaytableBoard::ShowMultiplierHeader(int multiplier) {
  if (activeMultiplierHeader) Wubblet::ShowMultiplierCaption(*activeMultiplierHeader, multiplier, hitTextFlashColor);
}

void YendrickWubbletKenoPaytableBoard::HideMultiplierHeader() {
  if (activeMultiplierHeader) activeMultiplierHeader->gameObject()->SetActive(false);
}

void YendrickWubbletKenoPaytableBoardManager::RefreshOverview() {
  const YendrickWubbletKenoCardManager* cards = Cards();
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  if (cards == nullptr) return;
  for (int i = 0; i < cards->CardCount(); ++i) {
    const auto* card = dynamic_cast<const YendrickWubbletKenoCard*>(cards->CardAt(i));
    if (card == nullptr) continue;
    // A missing betting system counts as a bet of 0 and the row is still refreshed. GetPayout
    // already contains the egg multiplier, so it must not be multiplied again for the row.
    RefreshField(i, betting != nullptr ? betting->GetBetAtIndex(i) : 0, card->Picks, card->Draws, card->GetPayout());
    RefreshEggs(i, *card);
  }
}

void YendrickWubbletKenoPaytableBoardManager::RefreshEggs(int fieldIndex, const YendrickWubbletKenoCard& card) {
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(cardRows.size())) return;
  Engine::GameObject* row = cardRows[static_cast<size_t>(fieldIndex)].Get();
  if (row == nullptr || !row->activeSelf()) return;
  Engine::GameObject* eggs = row->Find("GRP_Eggs");
  if (eggs == nullptr) return;
  // Pill k stands for the k-th egg laid. With two eggs laid, pills 0 and 1 show and pill 2 is
  // hidden, since 2 > 2 is false, so a refresh while eggs are being laid shows just those laid so
  // far. The child count guards against a strip with fewer pills than kEggsPerCard.
  for (int k = 0; k < kEggsPerCard && k < eggs->childCount(); ++k) {
    Engine::GameObject* egg = eggs->GetChild(k);
    const bool shown = card.GetEggCount() > k;
    egg->SetActive(shown);
    if (!shown) continue;
    Engine::GameObject* value = egg->Find("TXT_Value");
    auto* text = value != nullptr ? value->GetComponent<Engine::Text>() : nullptr;
    if (text == nullptr) continue;
    const int number = card.GetEggValue(k);
    text->text = std::to_string(number);
    text->color = card.IsEggDrawn(number) ? kHatched : kWhole;
  }
}

// ---------------------------------------------------------------- the bets

bool YendrickWubbletKenoBettingSystem::AnyMarks() {
  // Counts the marks of all cards together, since erasing from the overview clears them all.
  const YendrickWubbletKenoCardManager* cards = Cards();
  return cards != nullptr && cards->GetTotalPicks() > 0;
}

void YendrickWubbletKenoBettingSystem::OnBetChange() {
  // The several-card bets keep no record of a bet press; the overview's erase asks for one since the round.
  SetBetChanged(true);
  // The base runs before the overview's own setting of the buttons, so that the setting below is
  // the one that stays.
  YendrickKenoBettingSystem::OnBetChange();
  if (!InOverview()) return;
  if (Yendrick::YendrickKenoPlayBar* playBar = Yendrick::YendrickKenoPlayBar::GetInstance()) {
    // BetChanged is not asked because it was set just above. A total bet of 3 with no marks leaves
    // erase off; it needs both.
    playBar->ShowPickButtons(false, GetTotalBet() >= 1 && AnyMarks());
  }
}

void YendrickWubbletKenoBettingSystem::OnCardSwitched() {
  YendrickKenoBettingSystem::OnCardSwitched();
  if (!InOverview()) return;
  if (Yendrick::YendrickKenoPlayBar* playBar = Yendrick::YendrickKenoPlayBar::GetInstance()) {
    // Unlike a bet press, arriving in the overview also requires BetChanged: without a bet change
    // on record, erase stays off even when the cards hold marks and bets.
    playBar->ShowPickButtons(false, GetTotalBet() >= 1 && AnyMarks() && BetChanged());
  }
}

// ---------------------------------------------------------------- the play bar and the pterodactyl

YendrickWubbletKenoPlayBar* YendrickWubbletKenoPlayBar::GetWubbletInstance() {
  // Null when there is no play bar or when it is of another kind.
  return dynamic_cast<YendrickWubbletKenoPlayBar*>(Instance());
}

void YendrickWubbletKenoPlayBar::OnEnable() {
  YendrickKenoPlayBar::OnEnable();
  pterodactylDone_ = ListenForCompletion(pterodactyl, [this](Engine::GameObject* animated) { PterodactylAnimationComplete(animated); });
}

void YendrickWubbletKenoPlayBar::OnDisable() {
  // Undone in the reverse order of OnEnable: this class's listener first, then the base's part.
  StopListening(pterodactyl, pterodactylDone_);
  YendrickKenoPlayBar::OnDisable();
}

void YendrickWubbletKenoPlayBar::StartButtonPressed() {
  // The idle timer is stopped only when the round really starts; after a refused start the wait
  // goes on as before.
  if (StartThemedRound(false)) InterruptPterodactylTimer();
}

void YendrickWubbletKenoPlayBar::EraseButtonPressed() {
  if (!InPick()) return;
  const YendrickWubbletKenoCardManager* cards = Cards();
  // ActiveIndex -1 is the overview. A card on view, or no manager at all, goes to the base's
  // erase.
  if (cards == nullptr || cards->ActiveIndex != -1) {
    YendrickKenoPlayBar::EraseButtonPressed();
  } else {
    EraseAllCards();
  }
}

void YendrickWubbletKenoPlayBar::EnablePlayBarButtons() {
  YendrickKenoPlayBar::EnablePlayBarButtons();
  // A waiting timer is replaced, never doubled.
  InterruptPterodactylTimer();
  StartPterodactylTimer();
}

void YendrickWubbletKenoPlayBar::StartPterodactylTimer() {
  // The flag says that the routine is still in its wait. It is raised here, lowered by the routine
  // once the wait is over, and InterruptPterodactylTimer stops `idleTimer` only while it is up.
  idleTimerRunning_ = true;
  idleTimer = StartRoutine(PterodactylTimer());
}

Engine::Routine YendrickWubbletKenoPlayBar::PterodactylTimer() {
  co_await Engine::Seconds(static_cast<float>(Engine::Random::Range(kIdleMin, kIdleMax)));
  // Lowered as soon as the wait ends: from here the routine runs to its end without another pause,
  // and a later interrupt has no wait left to stop.
  idleTimerRunning_ = false;
  Show(pterodactyl, true);
  SetPlaying(pterodactyl, true);
  if (betNag) betNag->HideTopBetNag();
  // Scheduled under a name so that InterruptPterodactylTimer can cancel it; the two strings must
  // stay the same.
  Invoke("PterodactylScreech", [this] { PterodactylScreech(); }, kScreechDelay);
  pterodactylActive = true;
}

void YendrickWubbletKenoPlayBar::PterodactylScreech() { Wubblet::WubbletKenoAudio::PlayPterodactylScreech(); }

void YendrickWubbletKenoPlayBar::PterodactylAnimationComplete(Engine::GameObject* animated) {
  if (animated != nullptr) animated->SetActive(false);
  SetPlaying(pterodactyl, false);
  pterodactylActive = false;
  if (betNag) betNag->ShowTopBetNag();
  // The next wait begins here only if the player is still waiting in Pick. If a round has started
  // meanwhile, EnablePlayBarButtons starts the timer when the buttons come back.
  if (WaitingInPick()) StartPterodactylTimer();
}

void YendrickWubbletKenoPlayBar::InterruptPterodactylTimer() {
  // Stops the wait and a screech not yet heard, but not a flight already under way: that one ends
  // through PterodactylAnimationComplete, which also restores the banner.
  if (idleTimerRunning_) StopRoutine(idleTimer);
  idleTimerRunning_ = false;
  CancelInvoke("PterodactylScreech");
}

// ---------------------------------------------------------------- the prompt

Engine::Routine YendrickWubbletKenoBetNag::AltFlash(float rate) {
  // Text and banner swap at each step of `rate`. Starting with the text shown, the steps give
  // banner with betMaxImage, text, banner with betOneImage, text, so a full turn takes four steps.
  // While forceHidden is set the text goes on blinking but the picture index stands still, and the
  // pictures resume where they left off. IsFlashing is read once per step, so the loop can end up
  // to one `rate` after it is cleared.
  while (IsFlashing) {
    const bool textOn = !TextShown();
    SetTextShown(textOn);
    if (!forceHidden && alternatingBetNag) {
      SetBannerPicture(!textOn);
      auto* banner = alternatingBetNag->GetComponent<Engine::Image>();
      if (!textOn && banner != nullptr) {
        const std::string& picture = currentBetNagSpriteIndex == 1 ? betMaxImage : betOneImage;
        if (!picture.empty()) banner->SetSprite(picture);
        currentBetNagSpriteIndex = currentBetNagSpriteIndex == 1 ? 0 : 1;
      }
    }
    co_await Engine::Seconds(rate);
  }
}

void YendrickWubbletKenoBetNag::HideTopBetNag() {
  // The flag is needed besides switching the banner off, since AltFlash and BannerAllowed consult
  // it and would otherwise bring the banner back during the flight.
  forceHidden = true;
  if (alternatingBetNag) alternatingBetNag->SetActive(false);
}

void YendrickWubbletKenoBetNag::ShowTopBetNag() {
  // Cleared before the early return, so that a flash started later may show the banner again even
  // if none is running now.
  forceHidden = false;
  if (!IsFlashing || !alternatingBetNag) return;
  // Takes the phase opposite to the text, so the banner rejoins the blinking in step instead of
  // lying over the words.
  SetBannerPicture(!TextShown());
  alternatingBetNag->SetActive(true);
}

// ---------------------------------------------------------------- the decorations

void YendrickWubbletKenoDrawAnimation::OnEnable() {
  ListenForDecorations(wubbletAnimators, completions_, [this](Engine::GameObject* animated) { WubbletAnimatorComplete(animated); });
}

void YendrickWubbletKenoDrawAnimation::OnDisable() { StopListeningForDecorations(wubbletAnimators, completions_); }

void YendrickWubbletKenoDrawAnimation::BeginAnimation() {
  YendrickKenoDrawAnimation::BeginAnimation();
  // The upper bound is left out of the range, so 0 to 25 out of 0 to 99 start a decoration.
  if (Engine::Random::Range(0, 100) < kDecorationChance) TriggerWubbletAnimation();
}

void YendrickWubbletKenoDrawAnimation::TriggerWubbletAnimation() {
  // The index is read after PlayNextDecoration has run, so the sound belongs to the decoration
  // just started; when it returns false no sound is scheduled.
  if (PlayNextDecoration(wubbletAnimators, currentWubbletAnimation)) StartRoutine(PlayAnimationSound(currentWubbletAnimation));
}

// The index is a copy and no member is used, so the rattle stays tied to the decoration it was
// started for even if currentWubbletAnimation changes during the delay.
Engine::Routine YendrickWubbletKenoDrawAnimation::PlayAnimationSound(int index) {
  if (index != kBonesDecoration) co_return;
  co_await Engine::Seconds(kBonesDelay);
  Wubblet::WubbletKenoAudio::PlayDinoBones();
}

void YendrickWubbletKenoDrawAnimation::WubbletAnimatorComplete(Engine::GameObject* animated) {
  EndDecoration(wubbletAnimators, currentWubbletAnimation, animated);
}

// ---------------------------------------------------------------- the help

void YendrickWubbletKenoGameInfo::SwitchPage(int page) {
  // With two pages, page 0 turns the first button off and the second on, and page 1 the reverse;
  // with one page both are off. `page` itself is not checked, and one out of range would hide all
  // pages, so PrevPage and NextPage test the bounds before they call.
  const int pages = static_cast<int>(helpPages.size());
  for (int i = 0; i < pages; ++i) {
    if (helpPages[static_cast<size_t>(i)]) helpPages[static_cast<size_t>(i)]->SetActive(i == page);
  }
  currentPageIndex = page;
  if (!pageButtons.empty() && pageButtons[0]) pageButtons[0]->interactable = page > 0;
  if (pageButtons.size() > 1 && pageButtons[1]) pageButtons[1]->interactable = page < pages - 1;
}

void YendrickWubbletKenoGameInfo::PrevPage() {
  // On the first page nothing moves, but the press still sounds.
  if (currentPageIndex > 0) SwitchPage(currentPageIndex - 1);
  KenoAudio::ButtonPress();
}

void YendrickWubbletKenoGameInfo::NextPage() {
  // The size is made an int before 1 is taken off: with no pages that gives -1 and no step, where
  // the unsigned size would wrap round to a huge number.
  if (currentPageIndex < static_cast<int>(helpPages.size()) - 1) SwitchPage(currentPageIndex + 1);
  KenoAudio::ButtonPress();
}

void YendrickWubbletKenoGameInfo::Start() {
  Classic::KenoGameInfo::Start();
  const Engine::Ref<YendrickWubbletKenoGameInfo> self(this);
  if (!pageButtons.empty() && pageButtons[0]) pageButtons[0]->onClick.AddListener([self] {
    if (self) self->PrevPage();
  });
  if (pageButtons.size() > 1 && pageButtons[1]) pageButtons[1]->onClick.AddListener([self] {
    if (self) self->NextPage();
  });
  // Comes last, to put pages and buttons in the state of the first page whatever the scene had
  // left active.
  SwitchPage(0);
}

}  // namespace Keno::YendrickWubblet
