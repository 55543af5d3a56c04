/*
 * Fetches a picture from a url, stores it in the sprite catalogue and hands back only the sprite
 * name that an image can draw.
 */
#include "community/leaderboard/LeaderPicture.h"

#include <utility>

#include "backend/APIInterface.h"
#include "engine/core/Statics.h"
#include "engine/ui/SpriteCatalog.h"

namespace Common::Community {

namespace {
// Raised before use, so the first name after a reset of the statics is community_picture_1.
int counter = 0;
const bool registered = Engine::Statics::Register([] { counter = 0; });
}  // namespace

std::string LeaderPicture::NextName() { return "community_picture_" + std::to_string(++counter); }

std::string LeaderPicture::Register(const Engine::Texture2D& picture) {
  std::string name = NextName();
  Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(picture));
  return name;
}

void LeaderPicture::Download(const std::string& url, std::weak_ptr<int> alive,
                             std::function<void(std::optional<std::string> name)> done) {
  Common::Core::API::APIInterface::DownloadTexture(
      url, [alive = std::move(alive), done = std::move(done)](std::optional<Engine::Texture2D> picture) {
        // Tested before anything else, so a panel that is gone neither adds a sprite nor has its
        // done callback run.
        if (alive.expired()) return;
        if (!picture) {
          done(std::nullopt);
          return;
        }
        done(Register(*picture));
      });
}

}  // namespace Common::Community
