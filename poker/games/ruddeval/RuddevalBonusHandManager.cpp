/*
 * Turns an award count into hands standing in the scene's rows. SetUpBonusHands clears the old
 * hands, takes the row of each new one from RowsOf, builds them from a template and passes the
 * list to the dealing system. BonusWonAnimation lights the hands of that list one after another,
 * so the list has to be built before it starts.
 */
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/ruddeval/RuddevalAudioManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalHand.h"
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"

namespace Poker::Ruddeval {

RuddevalBonusHandManager* RuddevalBonusHandManager::Instance() {
  return Engine::InstanceSlot<RuddevalBonusHandManager>::Get();
}

int RuddevalBonusHandManager::GetNumberOfRows(int n) const {
  if (n <= maxHandsForWideDisplay) return n;
  return n <= 9 ? 3 : 4;
}

int RuddevalBonusHandManager::GetNumberOfHandsPerRow(int n) const {
  if (n <= maxHandsForWideDisplay) return 1;
  return n < 7 ? 2 : n <= 12 ? 3 : 4;
}

float RuddevalBonusHandManager::GetHandScale(int n) {
  // Four has to be tested before the range 1 to 6, which would give it 1.25.
  if (n == 4) return 1.0f;
  if (n >= 1 && n <= 6) return 1.25f;
  return n >= 7 && n <= 12 ? 0.95f : 0.7f;
}

std::vector<int> RuddevalBonusHandManager::RowsOf(int n) const {
  std::vector<int> rows;
  const int p = std::max(1, GetNumberOfHandsPerRow(n));
  int r = 0;
  for (int j = 0; j < n; ++j) {
    rows.push_back(r);
    // Taking the remainder off first makes the short row the first one. For 7 hands at 3 a row the
    // remainder is 1, so t is 0 at j = 0 and the row ends there; it is 3 at j = 3 and 6 at j = 6,
    // which gives rows of 1, 3 and 3.
    const int t = j + 1 - n % p;
    if (t % p == 0) ++r;  // C++'s remainder takes the sign of t, as the rule needs
  }
  return rows;
}

void RuddevalBonusHandManager::SetUpBonusHands(int n) {
  // Clearing first means a second call replaces the earlier hands instead of adding to them, and a
  // count of 0 or less just leaves the rows empty and hidden.
  ResetBonusHands();
  if (n <= 0) return;
  const bool wide = n <= maxHandsForWideDisplay;
  const Template& make = wide ? bonusHandWide : bonusHandCompact;
  const int rowsUsed = GetNumberOfRows(n);
  for (size_t r = 0; r < bonusRows.size(); ++r) {
    if (Engine::GameObject* row = bonusRows[r].Get()) row->SetActive(static_cast<int>(r) < rowsUsed);
  }
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int base = baseHandCount > 0 ? baseHandCount : dealer != nullptr ? dealer->HandCount() : 0;
  const std::vector<int> rows = RowsOf(n);
  const int p = GetNumberOfHandsPerRow(n);
  const float scale = GetHandScale(n);
  for (int j = 0; j < n; ++j) {
    const int r = rows[static_cast<size_t>(j)];
    Engine::GameObject* row = r < static_cast<int>(bonusRows.size()) ? bonusRows[static_cast<size_t>(r)].Get() : nullptr;
    RuddevalBonusHand* hand = nullptr;
    if (make && row != nullptr) {
      const int inRow = static_cast<int>(std::count(rows.begin(), rows.end(), r));
      // Row numbers never decrease along the list, so the first entry equal to r marks the row's
      // start. For 7 hands the rows are 0, 1, 1, 1, 2, 2, 2, so j = 2 sits in row 1 at column 1 of
      // 3.
      const int column = j - static_cast<int>(std::find(rows.begin(), rows.end(), r) - rows.begin());
      hand = make(*row, {.row = r, .column = column, .perRow = std::max(inRow, 1), .wide = wide});
      (void)p;
    }
    if (hand == nullptr) continue;
    // Numbers continue after the base hands: with 5 base hands, j = 0 becomes hand 5. The number
    // follows j, not the count of hands built so far.
    hand->HandIndex = base + j;
    hand->SetHandScale(scale);
    bonusHands.emplace_back(hand);
  }
  if (auto* ruddeval = RuddevalDealingSystem::Instance()) ruddeval->SetBonusHands(bonusHands);
}

void RuddevalBonusHandManager::SetBonusAwarded(int n) {
  // A zero award leaves the present hands and handsAwarded as they were.
  if (n == 0) return;
  handsAwarded = n;
  SetUpBonusHands(n);
}

void RuddevalBonusHandManager::ResetBonusHands() {
  bonusHands.clear();
  for (const Engine::Ref<Engine::GameObject>& ref : bonusRows) {
    Engine::GameObject* row = ref.Get();
    if (row == nullptr) continue;
    // This removes every child of the row, so nothing permanent may be placed under a row object.
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int c = row->childCount() - 1; c >= 0; --c) Engine::Destroy(row->GetChild(c));
    row->SetActive(false);
  }
}

int RuddevalBonusHandManager::HighlightClipFor(int k, bool lastHand) const {
  if (highlightClips <= 0) return -1;
  if (lastHand) return highlightClips - 1;
  // With 16 clips, k = 3 plays clip 3 and k = 20 plays clip 15.
  return std::min(k, highlightClips - 1);
}

Engine::Routine RuddevalBonusHandManager::BonusWonAnimation() {
  // The routine pauses between hands, and ResetBonusHands may empty the member list meanwhile;
  // walking a copy keeps the loop valid, and each reference is checked again when its turn comes.
  const std::vector<Engine::Ref<RuddevalBonusHand>> hands = bonusHands;
  const RuddevalDealingSystem* dealer = RuddevalDealingSystem::Instance();
  // The last hand is the one whose index is one below this count, for example hand 12 of 13.
  // Without a dealing system the count is 0 and no hand matches.
  const int all = dealer != nullptr ? static_cast<int>(dealer->allHands().size()) : 0;
  // The clip list the scene gave the sound manager decides which clip is the last.
  if (const RuddevalAudioManager* audio = RuddevalAudioManager::Instance(); audio != nullptr && audio->bonusHandSoundLength() > 0) {
    highlightClips = audio->bonusHandSoundLength();
  }
  int k = 0;
  for (const Engine::Ref<RuddevalBonusHand>& ref : hands) {
    RuddevalBonusHand* hand = ref.Get();
    if (hand == nullptr) continue;
    if (RuddevalHandInterfaceBehaviour* view = hand->Interface()) view->SetButtonStates(true);
    if (RuddevalAudioManager* audio = RuddevalAudioManager::Instance()) {
      audio->PlayBonusHandHighlight(HighlightClipFor(k, hand->HandIndex + 1 == all));
    }
    // Only hands that were lit advance the clip, so a missing hand uses up neither a sound nor a
    // pause.
    ++k;
    co_await Engine::Seconds(0.2f);
  }
}

void RuddevalBonusHandManager::Awake() { Engine::InstanceSlot<RuddevalBonusHandManager>::Set(this); }
void RuddevalBonusHandManager::OnDestroy() { Engine::InstanceSlot<RuddevalBonusHandManager>::Release(this); }

}  // namespace Poker::Ruddeval
