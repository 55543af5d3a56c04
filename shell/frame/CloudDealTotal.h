#pragma once
// CloudDealTotal: the cloud profile's deal total as both game frames grow it at a points post. A failed post
// leaves the pending deal count standing, so the next round begin would hand the profile the whole count again;
// this remembers what it gave since the last successful post (a count that went down means a post succeeded and
// started again from 0) and hands on only the deals the profile has not been given. A statics reset forgets it.
namespace Common::Mother::Universal::Game {

class CloudDealTotal {
 public:
  // dealsBefore: the deals pending since the last successful post, before this round is counted.
  static void Add(int dealsBefore);
};

}  // namespace Common::Mother::Universal::Game
