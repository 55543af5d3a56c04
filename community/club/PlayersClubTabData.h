#pragma once
// The records the players-club pop-up's rows show, made from the texts of the club data: a redeemable product
// (id, name, cost in points) and an achievement (id, texts and how often the player unlocked it). Ids and costs
// that are not decimal numbers read as 0.
#include <string>

namespace Common::PlayersClub::Universal {

struct RedeemableData {
  int id = 0;
  std::string name;
  int cost = 0;
  bool operator==(const RedeemableData&) const = default;
};

struct AchievementData {
  int id = 0;
  std::string name;
  std::string description;
  std::string details;
  int awardCount = 0;
};

// A club text as a whole decimal number, or 0.
int ParseClubNumber(const std::string& text);

}  // namespace Common::PlayersClub::Universal
