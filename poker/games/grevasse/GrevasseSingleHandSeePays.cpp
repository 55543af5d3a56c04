/*
 * Keeps a pays table in step with three inputs: the paytable, the bet and the winning hand. Bus
 * messages arrive through Listen; a new paytable rebuilds the rows, and a bet change moves the
 * marks and rewrites the two stake columns. The blink and the bar's scroll are routines that share
 * the rows and the keepBlinking flag. A scroll turns the blink off, walks the bar to the target
 * row, starts the blink there and then tells the bonus feature that the turn is over.
 */
#include "poker/games/grevasse/GrevasseSingleHandSeePays.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/grevasse/GrevasseAudio.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"

namespace Poker::Grevasse {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Type = Paytable::PaytableType;

struct State {
  GrevasseSingleHandSeePays* instance = nullptr;
};
State& S() {
  static State state;
  // The static initialiser registers the reset once, on the first call; the reset then clears the
  // instance pointer along with the engine's other statics.
  static const bool registered = (Engine::Statics::Register([] { state = {}; }), true);
  (void)registered;
  return state;
}
}  // namespace

GrevasseSingleHandSeePays* GrevasseSingleHandSeePays::Instance() { return S().instance; }

void GrevasseSingleHandSeePays::Awake() {
  // The table stands on the screen: none of the pop-up window's creation step applies.
  PrepareTemplates();
  // Taken from the template before any blink, this is the colour each blinking row goes back to.
  if (Engine::Text* name = nameColumns.Get()) rowTextColor = name->color;
  dotString.assign(kDots, '.');
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, i == 0);
  S().instance = this;
  if (Engine::GameObject* bar = flipHighlight.Get()) {
    if (auto* rect = bar->GetComponent<Engine::RectTransform>()) rect->sizeDelta = {kBarWidth, height};
  }
  Engine::Log::Info("Setting height: ", height);
  HideFlipHighlight();
}

void GrevasseSingleHandSeePays::OnDestroy() {
  // A table that has already been replaced as the instance must not clear its successor's pointer.
  if (S().instance == this) S().instance = nullptr;
}

void GrevasseSingleHandSeePays::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { UpdateBet(b); }});
  WirePublic<P::SH_FlagBlinking>(add, {this, [this](const bool& b) { SetBlinkFlag(b); }});
  WirePublic<P::SH_WinningRow>(add, {this, [this](const HandResultType& r) { BlinkWinningRow(r); }});
}

// ---- the pays --------------------------------------------------------------------------------------------------

void GrevasseSingleHandSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // The blink colours the very cells that are replaced below, so it ends before they go.
  StopBlink();
  RemoveExistingPayColumns();
  BuildNames(paytable);
  allPayColumns.clear();
  Engine::GameObject* parent = window.Get();
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    for (int s = 1; s <= 2; ++s) {
      const Engine::Text* model = payColumns.size() > static_cast<size_t>(s - 1) ? payColumns[static_cast<size_t>(s - 1)].Get() : nullptr;
      Engine::Text* cell = model != nullptr ? CopyRow(*model, parent != nullptr ? parent : model->gameObject()->parent(), r,
                                                      std::to_string(Pay(category, s, false)))
                                            : nullptr;
      // A missing template still adds a null entry. Without it the later rows would shift and the
      // index sums r * 2 + c and r * 3 would reach the wrong cells.
      frontPayColumns.emplace_back(cell);
      allPayColumns.emplace_back(cell);
    }
    const Engine::Text* model = payColumns.size() > 2 ? payColumns[2].Get() : nullptr;
    Engine::Text* cell = model != nullptr ? CopyRow(*model, parent != nullptr ? parent : model->gameObject()->parent(), r,
                                                    std::to_string(Pay(category, bonusBet, paytable->useBonusFamily)))
                                          : nullptr;
    createdPayColumns.emplace_back(cell);
    allPayColumns.emplace_back(cell);
  }
  hasCreatedNames = true;
  // The stake cells were filled for stakes 1 and 2; this rewrites them for the bet now in force.
  UpdateColumnDisplay();
}

void GrevasseSingleHandSeePays::UpdateColumnDisplay() {
  // A bet of 4 gives low = 3, so the columns pay stakes 3 and 4; bets below 3 give stakes 1 and 2.
  const int low = Bet >= 3 ? Bet - 1 : 1;
  for (int r = 0; r < NumCategories; ++r) {
    for (int c = 0; c < 2; ++c) {
      const size_t i = static_cast<size_t>(r * 2 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text != nullptr) text->text = std::to_string(Pay(PayList[static_cast<size_t>(r)], low + c, false));
    }
  }
}

void GrevasseSingleHandSeePays::UpdateBet(bool) {
  const int old = Bet;
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  if (Bet == 1) {
    for (int i = 0; i < 3; ++i) ShowMark(i, i == 0);
    UpdateColumnDisplay();
  } else if (Bet >= 6) {
    for (int i = 0; i < 3; ++i) ShowMark(i, i == 2);
    if (old <= 4) {
      const int bet = Bet;
      // UpdateColumnDisplay works from Bet, so the field itself serves as the counter and is
      // restored afterwards. From an old bet of 2 it runs for 2, 3, 4 and 5 and leaves the columns
      // on stakes 4 and 5. An old bet of 5 needs no pass, as its columns already stand there.
      for (Bet = old; Bet <= 5; ++Bet) UpdateColumnDisplay();
      Bet = bet;
    }
  } else {
    for (int i = 0; i < 3; ++i) ShowMark(i, i == 1);
    if (Bet >= 3) UpdateColumnDisplay();
  }
}

// ---- the blinking row ------------------------------------------------------------------------------------------

void GrevasseSingleHandSeePays::ColourRow(int row, Engine::Color color) {
  if (row < 0) return;
  const size_t r = static_cast<size_t>(row);
  if (r < createdEvalNames.size() && createdEvalNames[r]) createdEvalNames[r]->color = color;
  // Row 2 covers cells 6, 7 and 8; the second bound guards against a list that is shorter than the
  // names.
  for (size_t i = r * 3; i < r * 3 + 3 && i < allPayColumns.size(); ++i) {
    if (allPayColumns[i]) allPayColumns[i]->color = color;
  }
}

void GrevasseSingleHandSeePays::StopBlink() {
  // The handle is emptied as the routine stops, so a set blinkRoutine can be read as "a blink was
  // started and not stopped".
  if (blinkRoutine) StopRoutine(std::exchange(blinkRoutine, Engine::RoutineHandle{}));
}

void GrevasseSingleHandSeePays::SetBlinkFlag(bool flag) {
  keepBlinking = flag;
  // Raising the flag only permits a blink; BlinkWinningRow starts it. Lowering it stops the
  // routine at once and restores the colours, since the stop may fall in the white half.
  if (flag || !blinkRoutine) return;
  StopBlink();
  for (const Engine::Ref<Engine::Text>& name : createdEvalNames) {
    if (name) name->color = rowTextColor;
  }
  ColourRow(blinkRow, rowTextColor);
}

void GrevasseSingleHandSeePays::BlinkWinningRow(HandResultType result) {
  if (createdEvalNames.empty()) return;
  if (!keepBlinking) {
    if (blinkRoutine) {
      StopBlink();
      ColourRow(blinkRow, rowTextColor);
    }
    return;
  }
  // A result that is not in PayList matches no row, and nothing is started or stopped.
  for (int r = 0; r < NumCategories && r < static_cast<int>(PayList.size()); ++r) {
    if (PayList[static_cast<size_t>(r)] != result) continue;
    blinkRow = r;
    StopBlink();
    Engine::Text* title = static_cast<size_t>(r) < createdEvalNames.size() ? createdEvalNames[static_cast<size_t>(r)].Get() : nullptr;
    blinkRoutine = StartRoutine(Blink(title));
    return;
  }
}

Engine::Routine GrevasseSingleHandSeePays::Blink(Engine::Text* title) {
  (void)title;  // the row's name is createdEvalNames[blinkRow], looked up afresh each time
  // The flag is read once per 1.4 s cycle, which is why SetBlinkFlag stops the routine itself and
  // does not wait for the loop to end.
  while (keepBlinking) {
    ColourRow(blinkRow, Engine::Color::white());
    co_await Engine::Seconds(kBlinkSeconds);
    ColourRow(blinkRow, rowTextColor);
    co_await Engine::Seconds(kBlinkSeconds);
  }
}

// ---- the turn's bar --------------------------------------------------------------------------------------------

void GrevasseSingleHandSeePays::HideFlipHighlight() {
  if (flipHighlight) flipHighlight->SetActive(false);
  // No scroll ever stands on this number, so the next one pauses at every row it passes.
  lastIndex = NumCategories + 1;
  barRow_ = -1;
}

void GrevasseSingleHandSeePays::PlaceBar(int row) {
  Engine::GameObject* bar = flipHighlight.Get();
  const Engine::Text* name = static_cast<size_t>(row) < createdEvalNames.size() ? createdEvalNames[static_cast<size_t>(row)].Get() : nullptr;
  if (bar == nullptr || name == nullptr) return;
  bar->SetActive(true);
  // The bar lies under the row's name: the same anchors, the row's height.
  auto* rect = bar->GetComponent<Engine::RectTransform>();
  const auto* nameRect = name->gameObject()->GetComponent<Engine::RectTransform>();
  if (rect != nullptr && nameRect != nullptr) {
    // Only the height on the screen follows the row; the bar keeps its own x.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, nameRect->anchoredPosition().y});
  } else {
    bar->transform.localPosition = {bar->transform.localPosition.x, name->gameObject()->transform.localPosition.y + height / 2, 0};
  }
  barRow_ = row;
}

void GrevasseSingleHandSeePays::ScrollFlipHighlights(HandResultType current, HandResultType target) {
  // A category that is not in PayList keeps the value NumCategories, below the last row. The
  // target is tested first, so when both categories are the same only end is set and the bar
  // climbs from below the table.
  int start = NumCategories, end = NumCategories;
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)];
    if (category == target) {
      end = r;
    } else if (category == current) {
      start = r;
    }
  }
  // Two scrolls would fight over one bar. A stopped scroll never reaches its closing
  // SetFlipping(false); the new one makes that call.
  StopRoutine(scroll_);
  scroll_ = StartRoutine(ScrollHighlights(start, end, target));
}

Engine::Routine GrevasseSingleHandSeePays::ScrollHighlights(int start, int end, HandResultType target) {
  if (flipHighlight) flipHighlight->SetActive(true);
  int current = start;
  SetBlinkFlag(false);
  const auto tick = [](int row) {
    if (GrevasseAudio* audio = GrevasseAudio::Instance()) audio->PlaySideCatHighlighted(row);
  };
  if (start <= end) {
    // From row 2 to row 5 the loop places the bar on 2, 3 and 4 and ticks with 3, 4 and 5; row 5
    // itself is placed after the loop.
    while (current < end) {
      if (current >= NumCategories) {
        if (flipHighlight) flipHighlight->SetActive(false);
        break;
      }
      PlaceBar(current);
      ++current;
      tick(current);
      // current has already moved on, so current - 1 is the row under the bar.
      if (current - 1 != lastIndex) co_await Engine::Seconds(kStepSeconds);
    }
  } else {
    // Upwards the tick carries the row just placed: from 5 to 2 it sounds for 5, 4 and 3. A start
    // below the table spends its first step hidden and without a tick.
    while (current > end) {
      if (current < NumCategories) {
        PlaceBar(current);
        tick(current);
      } else if (flipHighlight) {
        flipHighlight->SetActive(false);
        barRow_ = -1;
      }
      --current;
      if (current + 1 != lastIndex) co_await Engine::Seconds(kStepSeconds);
    }
  }
  // Both loops stop short of placing the end row, so it is settled here; an end below the table
  // hides the bar.
  if (current < NumCategories) {
    PlaceBar(current);
  } else if (flipHighlight) {
    flipHighlight->SetActive(false);
    barRow_ = -1;
  }
  lastIndex = current;
  // The flag goes up first because BlinkWinningRow starts nothing while it is down.
  SetBlinkFlag(true);
  BlinkWinningRow(target);
  if (GrevasseBonusFeature* feature = GrevasseBonusFeature::Instance()) feature->SetFlipping(false);
}

}  // namespace Poker::Grevasse
