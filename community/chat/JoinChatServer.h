#pragma once
// JoinChatServer: the player's record in the "joinserver" event: the user id (a number) and the picture
// address, written in that key order.
#include <string>

#include "backend/APIRequest.h"

namespace UpdatedChat {

class JoinChatServer : public Common::Core::API::APIRequest {
 public:
  int uid = 0;
  std::string pic;

  // The record's JSON with its keys in field order (the mapping below writes them sorted).
  nlohmann::ordered_json ToOrderedJson() const { return {{"uid", uid}, {"pic", pic}}; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(JoinChatServer, uid, pic)
};

}  // namespace UpdatedChat
