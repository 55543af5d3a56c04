/*
 * Runs the table's main screen and its pay-table window. On the play screen, messages and
 * overrides switch the bet prompt, the persistent win text and the buttons, and a draw ends by
 * setting the Drawing state, either at once or after a sound. In the window, OnPaytableSet builds
 * the rows for a paytable, and Open picks the stake to show and has UpdateColumnDisplay reprice
 * the front columns. The two classes share no state; both take their bets from the BettingSystem
 * and choose deuces content by the paytable's game type.
 */
#include "poker/games/wendrak/WendrakPlayScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/wendrak/WendrakAudio.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/ombrisk/OmbriskHandGuidesInterfaceBehaviour.h"
#include "poker/games/wendrak/WendrakBonusPaycat.h"
#include "shell/help/HelpScreen.h"

namespace Poker::Wendrak {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Type = Paytable::PaytableType;
using Engine::GameObject;

void Click() { Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick(); }

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->interactable = on;
}
}  // namespace

// ---- the play screen ---------------------------------------------------------------------------------------------

void WendrakPlayScreen::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  // The int overload decides only whether the prompt shows; the bet label is written by the string
  // overload.
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
}

void WendrakPlayScreen::ShowNag(bool shown) {
  if (Engine::GameObject* nag = handBetNag.Get()) nag->SetActive(shown);
}

void WendrakPlayScreen::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  BettingSystem* bets = BettingSystem::GetInstance();
  // Seven credits per hand on three hands gives 21. This value is compared with the total bet
  // whenever the prompt is decided, so it must be set before those checks mean anything.
  maxBet = bets != nullptr ? bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable() : 0;
  if (Engine::Text* text = handBetNagText.Get()) text->text = "Play " + std::to_string(maxBet) + " CREDITS";
  ResetPersistentWin();
  GameObject* rows = bonusRows.Get();
  if (rows == nullptr || paytable == nullptr) return;
  const GameType type = PokerFamilies::GetGameType(paytable->family);
  const bool deuces = type == GameType::Deuces || type == GameType::DeucesWildBonus;
  for (const auto& child : rows->children()) {
    auto* row = child->GetComponent<WendrakBonusPaycat>();
    if (row == nullptr) continue;
    const bool deucesRow = row->eval == HandResultType::FiveDeuces || row->eval == HandResultType::Wendrak_BabyRoyalFlushNoDeuces;
    // The equality covers both cases: a deuces row shows only in a deuces game, and another row
    // only outside one. Children without a WendrakBonusPaycat keep their active state.
    child->SetActive(deucesRow == deuces);
    row->SetValue();
  }
}

void WendrakPlayScreen::SetTotalBet(const std::string& text) {
  if (Engine::Text* label = betLabel.Get()) label->text = "BET " + text;
}

void WendrakPlayScreen::SetTotalBet(int total) {
  ShowNag(Manager::GetState() == GameStateType::WaitingForDeal && total != maxBet);
}

// Unlike SetTotalBet(int), this does not look at the round's state, so call it only at moments
// when a new bet can be prompted, as after the count-up or when the deal button is enabled.
void WendrakPlayScreen::CheckOnBetMaxNag() { ShowNag(Manager::GetTotalBet() != maxBet); }

void WendrakPlayScreen::OnDeal(float) { ShowNag(false); }

void WendrakPlayScreen::RollUpFinished(float) { CheckOnBetMaxNag(); }

void WendrakPlayScreen::ResetPersistentWin() {
  if (Engine::Text* text = persistentWinText.Get()) text->text = "WIN";
}

void WendrakPlayScreen::EnableDealButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  CheckOnBetMaxNag();
}

void WendrakPlayScreen::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  ShowNag(false);
  ResetPersistentWin();
}

void WendrakPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  // The prompt gives way to the count-up and is decided again in RollUpFinished. A win of 0 leaves
  // it as it is.
  if (info.Win > 0) ShowNag(false);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

void WendrakPlayScreen::ShowFinalWin(int win) {
  // The rows were marked earlier by the hand views through ShowBonusWin; here they start to blink.
  if (Noxabel::NoxabelBonusCatsInterface* rows = Noxabel::NoxabelBonusCatsInterface::Instance()) rows->StartFlashing();
  if (Ombrisk::OmbriskHandGuidesInterfaceBehaviour* guides = Ombrisk::OmbriskHandGuidesInterfaceBehaviour::GetInstance())
    guides->StartFlashing();
  PlayScreenInterfaceBehaviour::ShowFinalWin(win);
  if (Engine::Text* text = persistentWinText.Get()) text->text = "WIN " + std::to_string(win);
}

void WendrakPlayScreen::EnableMoreGamesButtons(float) { SetInteractable(buttonMoreGames, true); }
void WendrakPlayScreen::DisableMoreGamesButtons(float) { SetInteractable(buttonMoreGames, false); }

void WendrakPlayScreen::ReallyDraw(float) {
  Click();
  // Disabled before the wait below, so a second tap cannot start another draw while the clip
  // plays.
  SetInteractable(buttonDraw, false);
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  // The detour needs a dealt result, all cards held and an audio object. Either path sets Drawing
  // once: the routine does it itself, hence the return.
  if (hand != nullptr && hand->GetResult() != HandResultType::Nothing && hand->AreAllCardsHeld() &&
      WendrakAudio::Instance() != nullptr) {
    StartRoutine(WaitForDealtWinnerSoundAndDraw());
    return;
  }
  Manager::SetState(GameStateType::Drawing);
}

Engine::Routine WendrakPlayScreen::WaitForDealtWinnerSoundAndDraw() {
  WendrakAudio* audio = WendrakAudio::Instance();
  if (audio != nullptr) audio->PlayDealtWinAllHeld();
  // The instance is fetched again on every pass, because the audio object may disappear between
  // frames. In that case the loop ends and the draw still goes ahead instead of hanging.
  while (WendrakAudio::Instance() != nullptr && WendrakAudio::Instance()->IsPlayingDealtWin()) {
    co_await Engine::NextFrame();
  }
  Manager::SetState(GameStateType::Drawing);
}

void WendrakPlayScreen::SeePays() {
  const WendrakBonusFeature* feature = WendrakBonusFeature::Instance();
  if (feature != nullptr && feature->BonusDraw) return;
  const GameStateType state = Manager::GetState();
  if (state == GameStateType::Dealing || state == GameStateType::Drawing || state == GameStateType::CollectWinnings) {
    return;
  }
  // The pay table itself opens only in WaitingForDeal. Other states that get past the returns
  // above show the help page, or do nothing if there is none.
  if (state != GameStateType::WaitingForDeal) {
    Common::Core::UI::HelpScreen* help = Common::Core::UI::HelpScreen::Instance();
    if (help != nullptr && help->inGameHelpPage) help->inGameHelpPage->SetActive(true);
    return;
  }
  PlayScreenInterfaceBehaviour::SeePays();
}

// ---- the pay-table window ----------------------------------------------------------------------------------------

void WendrakSeePays::SetBonusInfo(GameType type) {
  // All three are hidden before one is shown, so a change of game type cannot leave the previous
  // explanation visible.
  for (const auto* info : {&defaultBonusInfo, &deucesBonusInfo, &tdbBonusInfo}) {
    if (Engine::GameObject* object = info->Get()) object->SetActive(false);
  }
  const Engine::Ref<Engine::GameObject>& shown =
      type == GameType::Deuces || type == GameType::DeucesWildBonus ? deucesBonusInfo
      : type == GameType::TripleDoubleBonus                          ? tdbBonusInfo
                                                                     : defaultBonusInfo;
  if (Engine::GameObject* object = shown.Get()) object->SetActive(true);
}

void WendrakSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  const GameType type = PokerFamilies::GetGameType(paytable->family);
  SetBonusInfo(type);
  RemoveExistingPayColumns();
  std::vector<HandResultType> list;
  for (const PaytableValue& row : paytable->GetValues(Type::Bonus)) list.push_back(row.eval);
  if (type == GameType::Deuces || type == GameType::DeucesWildBonus) {
    auto natural = std::find(list.begin(), list.end(), HandResultType::RoyalFlush_NoWild);
    // Rotating moves one entry to the front and keeps the order of the rest: A, B, natural, C
    // becomes natural, A, B, C. A list without the natural royal stays unchanged.
    if (natural != list.end()) std::rotate(list.begin(), natural, natural + 1);
  }
  // Counted before the call, since the list is moved into BuildNames and its size could not be
  // relied on among the same arguments.
  const int count = static_cast<int>(list.size());
  BuildNames(paytable, std::move(list), count);
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    for (size_t c = 0; c < 4; ++c) {
      const Engine::Text* model = c < payColumns.size() ? payColumns[c].Get() : nullptr;
      const int pay = Pay(category, static_cast<int>(c) + 1, true);
      // An entry is added even when the column has no model text, because UpdateColumnDisplay
      // finds a cell by position: row 2, column 3 is entry 2 * 4 + 3 = 11. Skipping one would
      // shift all later cells.
      frontPayColumns.emplace_back(model != nullptr ? CopyRow(*model, model->gameObject()->parent(), k,
                                                              pay < 1 ? std::string("-") : std::to_string(pay))
                                                    : nullptr);
    }
    // The fifth model is the bonus column, priced at bonusBet. Unlike the front columns it prints
    // a zero pay as "0", and it adds no entry when the model is missing.
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      createdPayColumns.emplace_back(
          CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, bonusBet, true))));
    }
  }
  hasCreatedNames = true;
}

void WendrakSeePays::UpdateColumnDisplay() {
  for (int k = 0; k < NumCategories; ++k) {
    for (int c = 0; c < 4; ++c) {
      const size_t i = static_cast<size_t>(k * 4 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text == nullptr) continue;
      const HandResultType category = PayList[static_cast<size_t>(k)];
      if (Pay(category, c + 1, true) >= 1) {
        // Up to a bet of 4 the columns show stakes 1 to 4; above 4 they move along by one and show
        // stakes 2 to 5.
        text->text = std::to_string(Pay(category, Bet > 4 ? c + 2 : c + 1, true));
      } else {
        text->text = "-";
      }
    }
  }
}

void WendrakSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // A bet of 0 or a missing betting system opens the window at stake 1, and anything above
  // bonusBet opens it at bonusBet. Clamping needs bonusBet to be at least 1.
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1, 1, bonusBet);
  Engine::Log::Warning("Bet is ", Bet);
  Manager::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  const int marks = static_cast<int>(redColumns.size());
  for (int i = 0; i < marks; ++i) ShowMark(i, false);
  // Bets 1 to 3 light marks 0 to 2, and bonusBet lights mark 4. Everything between shares mark 3:
  // if bonusBet is 7, a bet of 5 lights mark 3, whose column UpdateColumnDisplay then prices at
  // stake 5.
  if (Bet == bonusBet) {
    ShowMark(4, true);
  } else if (Bet < 4) {
    ShowMark(Bet - 1, true);
  } else {
    ShowMark(3, true);
  }
  // With five marks, a bet of 1 offers only the up button, bets 2 to 5 offer both, and a bet of 6
  // or more offers only the down button.
  ShowButton(buttonBetDown, Bet >= marks + 1 || Bet != 1);
  ShowButton(buttonBetUp, Bet < marks + 1);
  ShowBet();
  UpdateColumnDisplay();
}

}  // namespace Poker::Wendrak
