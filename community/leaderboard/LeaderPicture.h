#pragma once
// Downloaded pictures of the community panels: each download is registered with the sprite catalogue under a
// name of its own, which the panel's image then draws. A panel that is gone when its picture arrives is skipped
// (the callbacks hold a weak token of the panel).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Texture2D.h"

namespace Common::Community {

class LeaderPicture {
 public:
  // A fresh sprite name for a downloaded picture ("community_picture_N").
  static std::string NextName();
  // Registers picture under a fresh name and answers it.
  static std::string Register(const Engine::Texture2D& picture);
  // Downloads url (APIInterface::DownloadTexture) and calls done with the registered name, or nullopt on a
  // failure, unless alive has expired meanwhile.
  static void Download(const std::string& url, std::weak_ptr<int> alive,
                       std::function<void(std::optional<std::string> name)> done);
};

}  // namespace Common::Community
