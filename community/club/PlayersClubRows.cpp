/*
 * Fills the rows of the tabs and connects their buttons to the tab classes. Buttons are bound when
 * a row is enabled and released when it is disabled, so bindings do not pile up over repeated
 * openings. The setters check a widget before using it, which lets a row come without some of its
 * parts. An achievement row is filled with its texts first and given its lock state after that.
 */
#include "community/club/PlayersClubRows.h"

#include <memory>

#include "community/club/PlayersClubEarnInterface.h"
#include "community/club/PlayersClubRedeemablesInterface.h"
#include "engine/io/Hash.h"
#include "engine/io/Invariant.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/SpriteCatalog.h"

namespace Common::PlayersClub::Universal {

using Interface::PlayersClubEarnInterface;
using Interface::PlayersClubRedeemablesInterface;

int ParseClubNumber(const std::string& text) { return Engine::Invariant::ParseInt(text).value_or(0); }

// ---- User tab

void PlayersClubUserDataItem::OnEnable() {
  PlayersClubItem::OnEnable();
  InsetInfoButton();
}

// ---- Earn tab

void PlayersClubEarnPointsItem::OnEnable() {
  PlayersClubItem::OnEnable();
  // dataType is read at the press, not at the binding, so a type assigned after enabling still
  // counts.
  actionBindings_.Bind(actionBtn, [this] { PlayersClubEarnInterface::OnEarnAction(dataType); });
  InsetInfoButton();
}

void PlayersClubEarnPointsItem::OnDisable() {
  PlayersClubItem::OnDisable();
  actionBindings_.Clear();
}

void PlayersClubEarnPointsItem::SetCompleted(bool done) {
  if (auto* button = actionBtn.Get()) button->gameObject()->SetActive(!done);
  if (auto* mark = completedObj.Get()) mark->SetActive(done);
}

void PlayersClubEarnPointsItem::SetActionButtonInteractable(bool on) {
  if (auto* button = actionBtn.Get()) button->interactable = on;
}

// ---- Redeem tab

void PlayersClubRedeemableItem::OnEnable() {
  PlayersClubItem::OnEnable();
  // The press sends whatever Data holds at that time, so a row refilled by SetData while enabled
  // needs no new binding.
  redeemBindings_.Bind(redeemBtn, [this] { PlayersClubRedeemablesInterface::RequestProductRedemption(Data); });
}

void PlayersClubRedeemableItem::OnDisable() {
  PlayersClubItem::OnDisable();
  redeemBindings_.Clear();
}

void PlayersClubRedeemableItem::SetData(const RedeemableData& data) {
  Data = data;
  UpdateName(data.name);
  UpdateValue(Engine::Invariant::N0(data.cost) + " points");
}

void PlayersClubRedeemableItem::SetInteractable(bool on) {
  if (auto* button = redeemBtn.Get()) button->interactable = on;
}

// ---- Achievements tab

namespace {
constexpr float kLockedAlpha = 127.0f / 255.0f;
}  // namespace

// Puts the row in a neutral state: full-colour icon, count 0, counter hidden. Called after
// SetLock, it would undo the locked look.
void PlayersClubAchievementItem::SetData(const AchievementData& achievement) {
  if (auto* image = icon.Get()) image->color = Engine::Color::white();
  UpdateName(achievement.name);
  UpdateValue(achievement.description);
  if (auto* label = detailLabel.Get()) label->text = achievement.details;
  if (auto* label = counterLabel.Get()) label->text = "0";
  if (auto* shown = counter.Get()) shown->SetActive(false);
}

void PlayersClubAchievementItem::SetData(const Engine::Bytes& imageBytes) {
  Engine::Image* image = icon.Get();
  if (!image || imageBytes.empty()) return;
  std::optional<Engine::Texture2D> picture = Engine::Texture2D::Decode(imageBytes);
  if (!picture) return;
  // Registered under a name of its contents, so the same picture downloaded again is one entry.
  const std::string name = "club_award_" + Engine::Hash::Sha1Hex(std::span<const uint8_t>(imageBytes));
  // The picture has to be in the catalogue before SetSprite asks for it by name.
  Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(std::move(*picture)));
  image->SetSprite(name);
  image->preserveAspect = true;
}

// After the base class's own step, the four references added by this class are remapped. A new Ref
// field here needs its own line, or a cloned row could keep pointing at the source row's widget.
void PlayersClubAchievementItem::OnCloned(const Engine::CloneMap& map) {
  PlayersClubItem::OnCloned(map);
  map.Remap(icon);
  map.Remap(counterLabel);
  map.Remap(detailLabel);
  map.Remap(counter);
}

// The count text is written in every case but shown only when unlocked with a count above 1: count
// 3 shows "3", count 1 shows no counter, and a locked row hides it whatever the count.
void PlayersClubAchievementItem::SetLock(bool locked, int count) {
  if (auto* image = icon.Get()) image->color = Engine::Color(1, 1, 1, locked ? kLockedAlpha : 1);
  if (auto* label = counterLabel.Get()) label->text = std::to_string(count);
  if (auto* shown = counter.Get()) shown->SetActive(!locked && count > 1);
}

}  // namespace Common::PlayersClub::Universal
