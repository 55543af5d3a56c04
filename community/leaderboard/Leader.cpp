/*
 * Fills one leaderboard row. SetInfo compares the name with shownName_ to tell a new player from a
 * refresh of the same one, and fetches the picture by address; SetPlayerInfo takes a sprite name
 * that is ready to show. Downloaded pictures come in later through UserImageDownloaded.
 */
#include "community/leaderboard/Leader.h"

#include "community/leaderboard/LeaderPicture.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"

using Common::Community::LeaderPicture;

void Leader::Awake() { KeepStartingPicture(); }

void Leader::KeepStartingPicture() {
  // Also at the first fill: a row made in code may get its picture after it woke.
  if (defaultUser.empty() && userImg) defaultUser = userImg->sprite.name;
}

std::string Leader::ShownPicture() const { return userImg ? userImg->sprite.name : std::string(); }

void Leader::SetInfo(int position, const std::string& username, int points, const std::string& imgUrl,
                     const std::string& veepText) {
  // Notes the starting sprite before SetSprite below can replace it; it is the picture a new
  // player's row falls back to.
  KeepStartingPicture();
  if (positionTxt) positionTxt->text = "#" + std::to_string(position);
  HighlightLeader(false);
  // With an empty name only the place and the highlight change; name, points and picture stay as
  // they were.
  if (username.empty()) return;
  if (username != shownName_) {
    shownName_ = username;
    if (usernameTxt) usernameTxt->text = Engine::RichText::Escape(username);
    if (pointsTxt) pointsTxt->text = Engine::Invariant::N0(points);
    if (userImg) userImg->SetSprite(defaultUser);
    GetUserImage(imgUrl);
  } else {
    // The same player's picture is asked for again only while the row still shows the default one,
    // so a refresh does not repeat a download that worked.
    if (ShownPicture() == defaultUser) GetUserImage(imgUrl);
    if (pointsTxt) pointsTxt->text = Engine::Invariant::N0(points);
  }
  Points = points;
  if (veep) {
    veep->SetActive(!veepText.empty());
    if (veepTxt && !veepText.empty()) veepTxt->text = Engine::RichText::Escape(veepText);
  }
}

void Leader::SetPlayerInfo(const std::string& username, int points, const std::string& texture) {
  shownName_ = username;
  if (usernameTxt) usernameTxt->text = Engine::RichText::Escape(username);
  UpdatePlayerPoints(points);
  if (userImg && !texture.empty()) userImg->SetSprite(texture);
}

void Leader::UpdatePlayerPoints(int points) {
  if (pointsTxt) pointsTxt->text = Engine::Invariant::N0(points);
  Points = points;
}

void Leader::HighlightLeader(bool set) {
  if (highlight) highlight->SetEnabled(set);
  IsPlayer = set;
}

void Leader::GetUserImage(const std::string& url) {
  if (url.empty()) return;
  LeaderPicture::Download(url, alive_, [self = Engine::Ref<Leader>(this)](std::optional<std::string> picture) {
    if (self && picture) self->UserImageDownloaded(*picture);
  });
}

void Leader::UserImageDownloaded(const std::string& picture) {
  if (userImg) userImg->SetSprite(picture);
}
