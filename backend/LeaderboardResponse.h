#pragma once
// LeaderboardResponse: a game's leaderboard; `game` is set by the handler to the active game, not read.
#include <string>
#include <vector>

#include "backend/APIEndpoints.h"
#include "backend/HtmlText.h"
#include "backend/NumberText.h"
#include "backend/SuccessValidationResponse.h"
#include "foundation/catalogue/Game.h"

namespace Common::Core::API {

struct LeaderboardEntry {
  std::string name;
  std::string score;
  int rank = 0;
  std::string profile_pic;
  std::string veep;

  std::string Username() const { return HtmlText::DecodeName(name); }
  int Score() const { return ParseIntOr(score); }
  // The website root without its final "/", then the picture's path with every "\" removed.
  std::string ProfilePictureUrl() const {
    std::string root = APIEndpoints::BaseServerUrl();
    if (!root.empty() && root.back() == '/') root.pop_back();
    for (char c : profile_pic)
      if (c != '\\') root.push_back(c);
    return root;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LeaderboardEntry, name, score, rank, profile_pic, veep)
};

class LeaderboardResponse : public SuccessValidationResponse {
 public:
  std::vector<LeaderboardEntry> leaders;
  std::string thedate;
  Game game = Game::Null;

  int LeaderCount() const { return static_cast<int>(leaders.size()); }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LeaderboardResponse, success, leaders, thedate)
};

}  // namespace Common::Core::API
