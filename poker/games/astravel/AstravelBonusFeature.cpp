/*
 * Keeps a row with one slot per hand, where a slot is empty or holds a multiplier token, and moves
 * that row along as rounds pass. A new token is seated on hand 0, a shift carries each token one
 * hand further, and the token on the last hand is removed before the shift. Whenever a slot
 * changes, the dealing system's multiplier for that hand is set too, and it is above 1 only while
 * the bonus bet is active. The row is stored per hand count and paytable family, and comes back
 * when a paytable is set or play tracking starts. The slots and their anchors must exist before
 * tokens can be seated, which the first OnEnable sees to.
 */
#include "poker/games/astravel/AstravelBonusFeature.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "foundation/ui/AnimationEvents.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/astravel/AstravelAudio.h"
#include "poker/games/astravel/AstravelHandInterface.h"
#include "poker/games/astravel/AstravelHandMultiplier.h"
#include "poker/games/astravel/AstravelPickScreen.h"
#include "poker/games/astravel/AstravelSavedRow.h"

namespace Poker::Astravel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Frame = Common::Mother::Universal::Game::GameUIController;

using Engine::Show;

// Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the pivot is:
// (0, 0) and (200, 100) give (100, 50).
Engine::Vector2 CentreOf(const Engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

// ---- the table -------------------------------------------------------------------------------------------------

AstravelBonusFeature* AstravelBonusFeature::Instance() { return Engine::InstanceSlot<AstravelBonusFeature>::Get(); }

int AstravelBonusFeature::MultiplierForDraw(int32_t draw) {
  // The thresholds must ascend, since the first one above the draw decides. A draw equal to a
  // threshold moves on to the next value, and a draw past them all gets the last value.
  for (size_t i = 1; i < kThresholds.size(); ++i) {
    if (draw < kThresholds[i]) return kValues[i - 1];
  }
  return kValues.back();
}

int AstravelBonusFeature::GetMultiplier(bool useWeights) {
  if (useWeights) return MultiplierForDraw(Engine::Random::Range(0, kDraws));
  // The unweighted draw starts at index 1, so the first value is left out and the others are
  // equally likely.
  return kValues[static_cast<size_t>(Engine::Random::Range(1, static_cast<int>(kValues.size())))];
}

bool AstravelBonusFeature::BonusEnabled() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Asked afresh on each call, so no copy of the bet state can go stale; without a betting system
  // the bonus counts as off.
  return bets != nullptr && bets->IsBonusBetActive();
}

// An empty slot and a slot outside the row both read as 1, the multiplier that changes nothing.
int AstravelBonusFeature::ValueAt(int slot) const {
  if (slot < 0 || slot >= SlotCount()) return 1;
  const AstravelHandMultiplier* token = activeMultipliers[static_cast<size_t>(slot)].Get();
  return token != nullptr ? token->multiplier : 1;
}

int AstravelBonusFeature::HandPositions() const {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->HandCount() : 0;
}

void AstravelBonusFeature::SetHandMultiplier(int hand, int value) const {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandMultiplier(hand, value);
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void AstravelBonusFeature::Awake() {
  // Registered here and released in OnDestroy, so Instance finds the feature while it is disabled
  // too.
  Engine::InstanceSlot<AstravelBonusFeature>::Set(this);
  currentGameMode = Frame::CurrentPlayMode;
}

void AstravelBonusFeature::OnEnable() {
  // Listeners come and go with each enable and disable, but the slots and anchors are made once,
  // so enabling again keeps the tokens. MakeSlots must precede SetPositions, which makes one
  // anchor per slot.
  Listen(true);
  if (madeSlots_) return;
  madeSlots_ = true;
  MakeSlots();
  SetPositions();
  EnableBonus(false);
}

void AstravelBonusFeature::OnDisable() { Listen(false); }

void AstravelBonusFeature::OnDestroy() {
  // The last chance to store the row: the slots are still filled here, and training play is
  // skipped because the override is false.
  SaveMultipliers(false);
  Engine::InstanceSlot<AstravelBonusFeature>::Release(this);
}

// Adding and removing share one body so that the two lists of subscriptions cannot drift apart; a
// new listener belongs in both directions.
void AstravelBonusFeature::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBet(on); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
  // A crash must not take back the row of a finished round.
  roundEnd_.Wire(add, [this] { SaveMultipliers(false); });
  if (add) {
    // The handle is kept because Remove needs it to find this lambda again.
    playModeHandle_ = Frame::OnPlayModeChanged.Add([this](PlayMode mode) { OnPlayModeChanged(mode); });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
  }
}

void AstravelBonusFeature::MakeSlots() {
  activeMultipliers.assign(static_cast<size_t>(HandPositions()), {});
}

// ---- places ----------------------------------------------------------------------------------------------------

Engine::Vector2 AstravelBonusFeature::LocalCentreOf(const Engine::GameObject& object) const {
  const Engine::RectTransform& self = Engine::RectTransform::On(*gameObject());
  const auto corners = self.GetWorldCorners();
  const float worldWidth = corners[2].x - corners[0].x;
  const float width = self.size().x;
  // World units per local unit. A rect 800 wide that spans 400 in the world gives 0.5, so a button
  // 100 world units to the right lies 200 local units away. A width of zero falls back to 1, which
  // avoids a division by zero.
  const float scale = width > 0 && worldWidth > 0 ? worldWidth / width : 1;
  const Engine::Vector2 centre = CentreOf(self);
  const Engine::Vector2 at = CentreOf(Engine::RectTransform::On(const_cast<Engine::GameObject&>(object)));
  return {(at.x - centre.x) / scale, (at.y - centre.y) / scale};
}

Engine::GameObject* AstravelBonusFeature::FirstCardButton(int hand, int slot) const {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr;
  HandInterfaceBehaviour* view = h != nullptr ? h->GetInterface() : nullptr;
  // Any missing link, from the dealing system down to the hand's view, gives nullptr, and
  // SetPositions then measures from the centre.
  return view != nullptr ? view->GetCardButton(slot) : nullptr;
}

void AstravelBonusFeature::SetPositions() {
  const int n = SlotCount();
  multiplierSpawnPosTransforms.clear();
  for (int i = 0; i < n; ++i) {
    // This may change multiPosXShift and so must come before the anchor is placed. In a row of 10,
    // anchor 0 uses the default shift and anchors 1 to 9 use -50.
    ShiftForAnchor(i, n);
    Engine::Vector2 at{};
    // Without a card button the point stays at (0, 0), and the anchor ends up at the shift alone.
    if (Engine::GameObject* button = FirstCardButton(i)) at = LocalCentreOf(*button);
    Engine::GameObject* anchor = gameObject()->CreateChild("SpawnPoint" + std::to_string(i));
    Engine::RectTransform& rect = Engine::RectTransform::On(*anchor);
    rect.sizeDelta = {0, 0};
    rect.SetAnchoredPosition({at.x + static_cast<float>(multiPosXShift), at.y + static_cast<float>(multiPosYShift)});
    multiplierSpawnPosTransforms.emplace_back(anchor);
  }
}

void AstravelBonusFeature::ShiftForAnchor(int index, int count) {
  if (count == 10 && index > 0) multiPosXShift = -50;  // it stays so: the first anchor keeps the default
}

// Does nothing here; the shift calls it just before a token starts its move, with the slot the
// token is heading for.
void AstravelBonusFeature::TokenLeaves(AstravelHandMultiplier&, int) {}

Engine::Vector2 AstravelBonusFeature::GetMultiplierSpawnPosition(int index) const {
  // A bad index or a destroyed anchor gives (0, 0), so callers need no check of their own.
  if (index < 0 || index >= static_cast<int>(multiplierSpawnPosTransforms.size())) return {};
  const Engine::GameObject* anchor = multiplierSpawnPosTransforms[static_cast<size_t>(index)].Get();
  return anchor != nullptr ? Engine::RectTransform::On(const_cast<Engine::GameObject&>(*anchor)).anchoredPosition()
                           : Engine::Vector2{};
}

// ---- the bonus bet ---------------------------------------------------------------------------------------------

void AstravelBonusFeature::EnableBonus(bool enable) {
  Show(bonusEnabled, enable);
  Show(bonusDisabled, !enable);
  for (int i = 0; i < SlotCount(); ++i) {
    AstravelHandMultiplier* token = activeMultipliers[static_cast<size_t>(i)].Get();
    if (token == nullptr) continue;
    // Tokens stay in their slots while the bonus is off; only their look and the hand's multiplier
    // change. A token of 4 makes its hand count 4 with the bonus on and 1 with it off, and 4 again
    // when it returns.
    SetHandMultiplier(i, enable ? token->multiplier : 1);
    if (enable) {
      token->Enable();
    } else {
      token->Disable();
    }
  }
}

void AstravelBonusFeature::OnBonusBet(bool on) { EnableBonus(on); }

void AstravelBonusFeature::OnDealComplete() {
  // The pulse draws the eye to the bonusDisabled sign, so it runs only when the bonus is off. It
  // swells by a tenth and shrinks back, 0.4 seconds in all.
  if (BonusEnabled()) return;
  Engine::GameObject* sign = bonusDisabled.Get();
  if (sign == nullptr) return;
  auto pulse = Engine::Tweens::NewSequence();
  pulse.Append(Engine::Tweens::Scale(sign, Engine::Vector3{1.1f, 1.1f, 1}, 0.2f));
  pulse.Append(Engine::Tweens::Scale(sign, Engine::Vector3{1, 1, 1}, 0.2f));
}

// ---- placing a token -------------------------------------------------------------------------------------------

bool AstravelBonusFeature::SpawnMultiplierIfAble() {
  const int forced = AstravelPickScreen::ForcedMultiplier();
  // A forced value above 0 replaces the weighted draw. A result of 1 stands for no token, so
  // nothing is spawned and the answer is false.
  currentMultiplier = forced > 0 ? forced : GetMultiplier(true);
  if (currentMultiplier != 1) SpawnMultiplier(false, 1, 0);
  return currentMultiplier != 1;
}

AstravelHandMultiplier* AstravelBonusFeature::CopyTemplate(int value, Engine::Vector2 at, float scale) {
  // Templates are stored by value less one, so value 2 uses multipliers[1]. A value outside the
  // list gives nullptr, which callers must check.
  if (value < 1 || value > static_cast<int>(multipliers.size())) return nullptr;
  const Engine::Prefab& prefab = multipliers[static_cast<size_t>(value - 1)];
  if (!prefab.build) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(prefab, gameObject());
  auto* token = copy->GetComponent<AstravelHandMultiplier>();
  if (token == nullptr) {
    // A copy without the token component is of no use as a token, so it is destroyed here and not
    // left behind in the scene.
    Engine::Destroy(copy);
    return nullptr;
  }
  Engine::RectTransform::On(*copy).SetAnchoredPosition(at);
  copy->transform.localScale = {scale, scale, 1};
  token->multiplier = value;
  return token;
}

void AstravelBonusFeature::Seat(int slot, AstravelHandMultiplier* token, int value) {
  if (slot < 0 || slot >= SlotCount()) return;
  // Only the reference is replaced: a token already in the slot is not destroyed here. Restoring
  // therefore runs after ResetMultipliers has emptied the row.
  activeMultipliers[static_cast<size_t>(slot)] = Engine::Ref<AstravelHandMultiplier>(token);
  if (token == nullptr) {
    SetHandMultiplier(slot, 1);
    return;
  }
  token->multiplier = value;
  // A token seated while the bonus is off is shown disabled and its hand counts 1; EnableBonus
  // later applies the stored value.
  if (BonusEnabled()) {
    token->Enable();
    SetHandMultiplier(slot, value);
  } else {
    token->Disable();
    SetHandMultiplier(slot, 1);
  }
}

void AstravelBonusFeature::SpawnMultiplier(bool isSaved, int savedMultiplier, int savedHandIndex) {
  // A restored token brings its own value and slot and returns before the sound and the glow; a
  // fresh one uses the value already drawn and starts on hand 0.
  if (isSaved) currentMultiplier = savedMultiplier;
  const int slot = isSaved ? savedHandIndex : 0;
  if (slot < 0 || slot >= SlotCount()) return;
  AstravelHandMultiplier* token = CopyTemplate(currentMultiplier, GetMultiplierSpawnPosition(slot), kTokenScale);
  if (token == nullptr) return;
  Seat(slot, token, currentMultiplier);
  if (isSaved) return;
  if (AstravelAudio* audio = AstravelAudio::Instance()) audio->PlayMultiAppears();
  GlowBonusHandHighlights(0);
}

void AstravelBonusFeature::GlowBonusHandHighlights(int hand) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr;
  // The cast fails for any other kind of hand view, and that hand simply gets no glow.
  if (auto* view = h != nullptr ? dynamic_cast<AstravelHandInterface*>(h->GetInterface()) : nullptr) {
    view->GlowBonusCardHighlights();
  }
}

// ---- moving the tokens -----------------------------------------------------------------------------------------

void AstravelBonusFeature::SpawnBurst(Engine::Vector2 position) { Burst(position, kBurstScale); }

void AstravelBonusFeature::Burst(Engine::Vector2 position, float scale) {
  if (!burstAnimator.build) return;
  Engine::GameObject* burst = Engine::Instantiate(burstAnimator, gameObject());
  burst->SetAsFirstSibling();  // behind the tokens
  Engine::RectTransform::On(*burst).SetAnchoredPosition(position);
  burst->transform.localScale = {scale, scale, 1};
  auto* listener = burst->GetComponent<Common::Core::Animation::OnAnimationCompleteListener>();
  // A burst prefab may bring its own listener; one is added only when it has none, since the
  // clean-up depends on its report.
  if (listener == nullptr) listener = burst->AddComponent<Common::Core::Animation::OnAnimationCompleteListener>();
  Engine::Ref<AstravelBonusFeature> self(this);
  listener->OnAnimationComplete.Add([self](Engine::GameObject* done) {
    if (AstravelBonusFeature* feature = self.Get()) feature->DestroyBurstOnComplete(done);
  });
  // The burst's clip: it swells and fades, then reports its end as an animation clip would.
  Engine::Ref<Common::Core::Animation::OnAnimationCompleteListener> ending(listener);
  const float grown = burst->transform.localScale.x * 2.2f;
  Engine::Tweens::Scale(burst, Engine::Vector3{grown, grown, 1}, kBurstSeconds);
  if (auto* image = burst->GetComponent<Engine::Image>()) Engine::Tweens::Fade(image, 0, kBurstSeconds);
  // This tween changes nothing and serves as a timer: after kBurstSeconds it makes the listener
  // report, which leads to DestroyBurstOnComplete. It is tied to the burst, and the Ref covers a
  // listener that has gone by then.
  Engine::Tweens::Value(0, 1, kBurstSeconds, [](float) {}, burst).OnComplete([ending] {
    if (auto* l = ending.Get()) l->AnimationComplete();
  });
}

void AstravelBonusFeature::DestroyBurstOnComplete(Engine::GameObject* burst) {
  if (burst == nullptr) return;
  if (auto* listener = burst->GetComponent<Common::Core::Animation::OnAnimationCompleteListener>()) {
    // The handlers go before the object does, so a further report from this listener no longer
    // calls back here.
    listener->UnsubscribeAllHandlers();
  }
  Engine::Destroy(burst);
}

bool AstravelBonusFeature::RemoveOldMultiplier() {
  if (activeMultipliers.empty()) return false;
  AstravelHandMultiplier* last = activeMultipliers.back().Get();
  // False means that the last hand held no token and no shift was scheduled; true means that the
  // shift follows by itself after the delay.
  if (last == nullptr) return false;
  AstravelAudio* audio = AstravelAudio::Instance();
  if (audio != nullptr) audio->PlayMultiLeave();
  // The position is read while the token still exists, so the burst has to come before the
  // Destroy.
  SpawnBurst(Engine::RectTransform::On(*last->gameObject()).anchoredPosition());
  Engine::Destroy(last->gameObject());
  // Emptying the slot now, together with the hand's multiplier, means the coming shift finds no
  // token on the last hand.
  activeMultipliers.back() = {};
  SetHandMultiplier(SlotCount() - 1, 1);
  const float clip = audio != nullptr ? audio->multiWin.length : 0;
  Engine::Ref<AstravelBonusFeature> self(this);
  Invoke([self] {
    if (AstravelBonusFeature* feature = self.Get()) feature->ShiftMultipliersToNextHand();
  }, clip > 0 ? clip : kShiftDelayWithoutClip);
  return true;
}

bool AstravelBonusFeature::ShiftMultipliersToNextHand() {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    if (DealingSystemInterfaceBehaviour* view = dealer->GetInterface()) view->HideAllHandIndicators();
  }
  Engine::Ref<AstravelBonusFeature> self(this);
  const auto glow = [self](int hand) {
    if (AstravelBonusFeature* feature = self.Get()) feature->GlowBonusHandHighlights(hand);
  };
  const auto complete = [self] {
    if (AstravelBonusFeature* feature = self.Get()) feature->OnShiftMultipliersComplete();
  };
  bool moved = false;
  Engine::Ref<AstravelHandMultiplier> carry;
  for (int i = 0; i < SlotCount(); ++i) {
    // The old occupant is saved before the slot is overwritten and then carried to the next slot.
    // A row A, empty, B, empty becomes empty, A, empty, B in one pass.
    Engine::Ref<AstravelHandMultiplier> here = activeMultipliers[static_cast<size_t>(i)];
    if (AstravelHandMultiplier* token = here.Get(); token != nullptr && i + 1 < SlotCount()) {
      TokenLeaves(*token, i + 1);
      // Only the first token to move gets the completion callback, so three moving tokens continue
      // the round once and not three times.
      token->Move(GetMultiplierSpawnPosition(i + 1), i + 1, glow, moved ? std::function<void()>{} : complete);
      moved = true;
    } else if (token != nullptr) {
      // Nothing moves past the last hand: a token still there (the leave did not run) goes now.
      Engine::Destroy(token->gameObject());
      here = {};
    }
    activeMultipliers[static_cast<size_t>(i)] = carry;
    // The hands get their new multipliers at once, while the tokens are still travelling. With the
    // bonus off they get 1 even though the token moves on.
    SetHandMultiplier(i, carry.Get() != nullptr && BonusEnabled() ? carry->multiplier : 1);
    carry = here;
  }
  // With no token moving, no callback would ever come, so the round is continued directly.
  if (!moved) {
    OnShiftMultipliersComplete();
    return false;
  }
  if (AstravelAudio* audio = AstravelAudio::Instance()) audio->PlayMultiMove();
  return true;
}

void AstravelBonusFeature::OnShiftMultipliersComplete() {
  // The round continues from here whether or not a token moved, so each call of the shift must
  // lead here exactly once.
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

// ---- clearing, storing, restoring ------------------------------------------------------------------------------

void AstravelBonusFeature::ResetMultipliers() {
  // Tokens are destroyed and hands set back to 1, but the slots stay, so the row can be filled
  // again straight away.
  for (int i = 0; i < SlotCount(); ++i) {
    if (AstravelHandMultiplier* token = activeMultipliers[static_cast<size_t>(i)].Get()) {
      Engine::Destroy(token->gameObject());
    }
    activeMultipliers[static_cast<size_t>(i)] = {};
    SetHandMultiplier(i, 1);
  }
}

std::string AstravelBonusFeature::KeyFor(const std::string& game, int hands, const Paytable* paytable) {
  if (paytable == nullptr) return {};
  // The hand count and the family are part of the key, so a 10-hand row and a 5-hand row are
  // stored apart. Without a paytable the key is empty, and both saving and restoring stop there.
  return game + std::to_string(hands) + ToString(paytable->family);
}

std::string AstravelBonusFeature::SaveKey() const {
  return KeyFor("Astravel", SlotCount(), GameStateManagerBehaviour::GetActivePaytable());
}

void AstravelBonusFeature::SaveMultipliers(bool overrideTrainingMode) {
  // Training play must not overwrite the stored row. The override is for the mode change, which
  // has to store the row whatever currentGameMode says.
  if (!overrideTrainingMode && currentGameMode == PlayMode::Training) return;
  // Before the slots exist there is no row, and writing one would replace a good stored row with
  // nothing.
  if (!madeSlots_ || activeMultipliers.empty()) return;
  const std::string key = SaveKey();
  if (key.empty()) return;
  std::vector<int> row;
  // The row holds token values, not what the hands currently count, so the bonus being off loses
  // nothing. A token of 4 on the second of three hands gives 1, 4, 1.
  for (int i = 0; i < SlotCount(); ++i) row.push_back(ValueAt(i));
  Engine::Prefs::SetString(key, AstravelSavedRow::Write(row));
  Engine::Prefs::Save();
}

std::vector<int> AstravelBonusFeature::ParseSaved(const std::string& saved) const {
  std::vector<int> values = AstravelSavedRow::Read(saved, kValues);
  // The reader gets kValues to check the text against; an empty result means the text was
  // rejected, and the caller's loop then restores nothing.
  if (values.empty()) {
    Engine::Log::Warning("AstravelBonusFeature: stored multipliers ", Engine::Log::Quote(saved),
                         " are not a row of the table; nothing restored");
  }
  return values;
}

void AstravelBonusFeature::RetrieveSavedMultipliers() {
  const std::string key = SaveKey();
  if (key.empty()) return;
  constexpr std::string_view kReader = "AstravelBonusFeature";
  constexpr std::string_view kNothing = "nothing restored";
  const std::optional<std::string> stored = Engine::StoredValue::Text(kReader, key, kNothing);
  if (!stored || stored->empty()) return;
  const std::string& saved = *stored;
  // One more part than there are slashes: 1/4/1 has two slashes and three parts.
  const size_t parts = static_cast<size_t>(std::count(saved.begin(), saved.end(), '/')) + 1;
  // A row of another length is refused whole, since its positions would not match the hands.
  if (parts != activeMultipliers.size()) {
    Engine::Log::Info("Saved multi length doesnt match current hand count. ", parts);
    Engine::StoredValue::Refuse(kReader, key, Engine::Str("a row of ", parts, " for ", activeMultipliers.size(), " hands"),
                                kNothing);
    return;
  }
  const std::vector<int> values = ParseSaved(saved);
  for (size_t i = 0; i < values.size(); ++i) {
    // A 1 marks a hand without a token, so only larger values spawn one, at the slot given by
    // their place in the row.
    if (values[i] <= 1) continue;
    Engine::Log::Info("Multi = ", values[i]);
    SpawnMultiplier(true, values[i], static_cast<int>(i));
  }
}

void AstravelBonusFeature::OnPaytableSet(Paytable*) {
  // At the first paytable no token has been restored yet, and saving then could put a row of ones
  // over the stored one before it is read.
  if (isFirstPaytable) {
    isFirstPaytable = false;
  } else {
    SaveMultipliers(false);
  }
  // The old tokens go first, because restoring fills slots without destroying what is in them.
  // Outside tracked play the row stays empty.
  ResetMultipliers();
  if (RoundServices::Get().IsTrackingPlay()) RetrieveSavedMultipliers();
}

void AstravelBonusFeature::OnPlayModeChanged(PlayMode mode) {
  if (mode == PlayMode::Tracking) {
    // Tokens from the previous mode are dropped unsaved, and the stored row takes their place.
    ResetMultipliers();
    RetrieveSavedMultipliers();
  } else {
    // Saving comes before the reset, which would otherwise leave only ones to store.
    SaveMultipliers(true);
    ResetMultipliers();
  }
  // Updated last, so the steps above still run under the mode being left.
  currentGameMode = mode;
}

}  // namespace Poker::Astravel
