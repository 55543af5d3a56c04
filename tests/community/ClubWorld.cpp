#include "tests/community/ClubWorld.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "backend/UserAPI.h"
#include "engine/io/Bytes.h"

namespace Common::Community::Testing {

using Core::API::APIInterface;

ClubWorld::ClubWorld() {
  Core::API::NetworkRequest::Build();
  APIInterface::SetBackend(&player);
  CommunityHooks::backend.GetLogin = [this] { return login; };
  CommunityHooks::backend.GetClubData = [this] { return storedClubData.value_or(std::string()); };
  CommunityHooks::backend.SetClubData = [this](const std::optional<std::string>& json) {
    storedClubData = json;
    ++clubDataWrites;
  };
  CommunityHooks::foundation.RequestManyImages = [this](std::vector<std::string> addresses,
                                                        CommunityHooks::ImagesCallback done) {
    imageRequests.push_back(addresses);
    std::vector<CommunityHooks::ImageResult> results;
    for (const std::string& address : addresses) {
      const bool fails = std::find(failingImages.begin(), failingImages.end(), address) != failingImages.end();
      results.push_back({!fails, fails ? Engine::Bytes{} : Engine::ToBytes("png:" + address)});
    }
    done(std::move(results));
  };
}

ClubWorld::~ClubWorld() { APIInterface::SetBackend(nullptr); }

void ClubWorld::SignIn(int qvid, std::string token) {
  player.qvid = qvid;
  login = {qvid, std::move(token)};
}

void ClubWorld::SignOut() {
  player.qvid = 0;
  login = {};
}

bool ClubWorld::StepUntilRequests(size_t count) {
  if (!world.StepUntilReal([&] { return world.backend.RequestCount() >= count; })) return false;
  Settle();
  return true;
}

void ClubWorld::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    world.engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::vector<std::string> ClubWorld::Targets() const {
  std::vector<std::string> targets;
  for (const auto& request : world.backend.Requests()) targets.push_back(request.target);
  return targets;
}

}  // namespace Common::Community::Testing
