/*
 * Fades between the two pay views and fills the overview's rows, one per card. RefreshOverview
 * collects the values of all the cards, RefreshField writes a single row, and both reach the row's
 * children through RowAt, which looks them up once and caches them. OnStartPressed resets the rows
 * for a new round.
 */
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

namespace {

// A missing row, path or text gives an empty Ref, which the writers test before use.
Engine::Ref<Engine::Text> TextAt(Engine::GameObject* row, const char* path) {
  Engine::GameObject* object = row != nullptr ? row->Find(path) : nullptr;
  return Engine::Ref<Engine::Text>(object != nullptr ? object->GetComponent<Engine::Text>() : nullptr);
}

}  // namespace

YendrickKenoPaytableBoardManager* YendrickKenoPaytableBoardManager::Instance() {
  return Engine::InstanceSlot<YendrickKenoPaytableBoardManager>::Get();
}

void YendrickKenoPaytableBoardManager::ShowView(int boardIndex, bool hitTesting) {
  shownView_ = boardIndex;
  int position = 0;
  // A view is picked by counting fade groups, so a CanvasGroup nested inside a view takes a
  // position too and shifts the ones after it. An index beyond the last group fades them all out.
  for (Engine::CanvasGroup* fade : gameObject()->GetComponentsInChildren<Engine::CanvasGroup>(true)) {
    const bool shown = position++ == boardIndex;
    fade->alpha = shown ? 1.0f : 0.0f;
    // Without hitTesting the groups keep their click settings and only the alpha changes.
    if (hitTesting) {
      fade->blocksRaycasts = shown;
      fade->interactable = shown;
    }
  }
}

void YendrickKenoPaytableBoardManager::SwitchBoard(int boardIndex) {
  ShowView(boardIndex, false);
  // The rows are filled again on entry, so the view opens with the current bets and marks.
  if (boardIndex == 1) RefreshOverview();
}

void YendrickKenoPaytableBoardManager::RefreshOverview() {
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  if (cards == nullptr) return;
  for (int i = 0; i < cards->CardCount(); ++i) {
    const YendrickKenoCard* card = cards->CardAt(i);
    if (card == nullptr) continue;
    RefreshField(i, betting != nullptr ? betting->GetBetAtIndex(i) : 0, card->Picks, card->Draws, card->GetPayout());
  }
}

const YendrickKenoPaytableBoardManager::Row* YendrickKenoPaytableBoardManager::RowAt(int index) {
  if (index < 0 || index >= static_cast<int>(cardRows.size())) return nullptr;
  // A changed number of card rows drops the whole cache. The pointer returned below points into
  // rows_, so it must not be kept past such a change.
  if (rows_.size() != cardRows.size()) rows_.assign(cardRows.size(), {});
  Row& row = rows_[static_cast<size_t>(index)];
  // The card text doubles as the sign that this row was looked up already; a row without one is
  // searched again on each call.
  if (!row.card) {
    Engine::GameObject* object = cardRows[static_cast<size_t>(index)].Get();
    if (object == nullptr) return nullptr;
    row.card = TextAt(object, "GRP_Card/TXT_Info");
    row.hits = Engine::Ref<Engine::GameObject>(object->Find("GRP_Hits"));
    row.hitsText = TextAt(object, "GRP_Hits/TXT_Info");
    row.payout = Engine::Ref<Engine::GameObject>(object->Find("GRP_Payout"));
    row.payoutText = TextAt(object, "GRP_Payout/TXT_Info");
  }
  return &row;
}

void YendrickKenoPaytableBoardManager::RefreshField(int fieldIndex, int bet, int picks, int hits, int payout) {
  const Row* row = RowAt(fieldIndex);
  if (row == nullptr) return;
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  // The comparison is strict: with initialBet 0, a bet of 0 hides the row and a bet of 1 shows it.
  // A hidden row keeps its old texts, which are rewritten when it next shows. A bet of 5 on 7
  // marks reads "5/7".
  const bool shown = bet > (betting != nullptr ? betting->initialBet : 0);
  cardRows[static_cast<size_t>(fieldIndex)]->SetActive(shown);
  if (!shown) return;
  if (row->card) row->card->text = std::to_string(bet) + "/" + std::to_string(picks);
  if (row->hits) row->hits->SetActive(showHits);
  if (row->hitsText) row->hitsText->text = std::to_string(hits);
  if (row->payout) row->payout->SetActive(payout > 0);
  if (row->payoutText) row->payoutText->text = std::to_string(payout);
}

void YendrickKenoPaytableBoardManager::OnStartPressed() {
  // Set for later calls as well: RefreshField reads it at each refresh, so the catches stay on
  // view while the draw updates the rows.
  showHits = true;
  for (int i = 0; i < static_cast<int>(cardRows.size()); ++i) {
    const Row* row = RowAt(i);
    if (row == nullptr) continue;
    if (row->hits) row->hits->SetActive(true);
    if (row->hitsText) row->hitsText->text = "0";
    // Takes away the payout of the round before; RefreshField shows it again once a payout is
    // above 0.
    if (row->payout) row->payout->SetActive(false);
  }
}

void YendrickKenoPaytableBoardManager::Awake() { Engine::InstanceSlot<YendrickKenoPaytableBoardManager>::Set(this); }

void YendrickKenoPaytableBoardManager::OnDestroy() {
  Engine::InstanceSlot<YendrickKenoPaytableBoardManager>::Release(this);
}

}  // namespace Keno::Yendrick
