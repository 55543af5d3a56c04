#pragma once
// UserDetailsResponse: the user record that the whole app reads (hub, games, community screens). A successful
// reply is kept in the enciphered store (Persistence::UserDetails).
#include <string>

#include "backend/APIEndpoints.h"
#include "backend/SuccessValidationResponse.h"
#include "engine/core/Str.h"

namespace Common::Core::API {

class UserDetailsResponse : public SuccessValidationResponse {
 public:
  int qvid = 0;               // user id; 0 means no user
  std::string avatarURL;      // the profile picture's path below the website root
  std::string formattedName;  // display name
  int playersClubTotal = 0;   // the server's players-club balance
  int numberOfAchievements = 0;
  int numberOfStars = 0;
  std::string accountLevel;  // account level code: "b", "s" and "g" are registered accounts
  int allowChat = 0;
  int forceLogout = 0;  // 1: the server wants the user logged out
  int orvix = 0;        // 1: an account of the machine maker's staff
  bool dev = false;     // a developer account
  bool pro = false;
  int doNotSell = 0;  // 1: the user refused personalised advertising
  int emailConfirmed = 0;

  std::string AvatarURL() const { return APIEndpoints::BaseServerUrl() + avatarURL; }
  bool ForceLogout() const { return forceLogout == 1; }
  bool UserConfirmedEmail() const { return emailConfirmed == 1; }
  // An anonymous device account, or no account at all: every level other than the registered ones (so an empty
  // record is anonymous).
  bool IsAnon() const { return accountLevel != "b" && accountLevel != "s" && accountLevel != "g"; }
  bool IsProUser() const { return pro; }
  bool AllowChat() const { return allowChat == 1; }
  bool IsOrvix() const { return orvix == 1; }
  bool AllowPersonalisedAds() const { return doNotSell == 0; }

  virtual std::string ToString() const {
    return Engine::Str("Success ", success ? "True" : "False", "\nQVID ", qvid, "\nAvatarURL ", avatarURL,
                       "\nformatName ", formattedName, "\nplayersClub ", playersClubTotal, "\nnumAchieve ",
                       numberOfAchievements, "\nstars ", numberOfStars, "\nlevel ", accountLevel, "\nallowChat ",
                       allowChat);
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UserDetailsResponse, success, qvid, avatarURL, formattedName,
                                              playersClubTotal, numberOfAchievements, numberOfStars, accountLevel,
                                              allowChat, forceLogout, orvix, dev, pro, doNotSell, emailConfirmed)
};

}  // namespace Common::Core::API
