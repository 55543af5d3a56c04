#pragma once
// TopScoresResponse: the site's top scores, one entry per game.
#include <string>
#include <vector>

#include "backend/HtmlText.h"
#include "backend/NumberText.h"
#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

struct TopScoreEntry {
  int id = 0;
  std::string user;
  std::string game;  // the server game id
  std::string score;

  std::string Username() const { return HtmlText::DecodeName(user); }
  int GameId() const { return ParseIntOr(game); }
  int Score() const { return ParseIntOr(score); }
  // The catalogue's formatted name of the game.
  std::string GameName() const;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TopScoreEntry, id, user, game, score)
};

class TopScoresResponse : public SuccessValidationResponse {
 public:
  std::vector<TopScoreEntry> topscores;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TopScoresResponse, success, topscores)
};

}  // namespace Common::Core::API
