/*
 * Ties a fake player record and an in-memory login to the facade, and offers ways to run frames
 * and read back what was sent or stored. The constructor puts the record behind APIInterface and
 * fills the image hook; the destructor detaches the record before the member dies. SignIn and
 * SignOut keep record and login in step, while SetLogin changes just the login.
 */
#include "tests/community/ClubWorld.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "engine/io/Bytes.h"
#include "engine/io/Prefs.h"

namespace Common::Community::Testing {

using Core::API::APIInterface;

ClubWorld::ClubWorld() {
  APIInterface::SetBackend(&player);
  // Answers within the call itself, one result per address in the same order: x.png yields the
  // bytes of "png:x.png", or empty bytes when it is listed in failingImages.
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

void ClubWorld::SetLogin(int qvid, const std::string& token) {
  Core::API::LoginResponse login;
  login.success = true;
  login.qvid = qvid;
  login.token = token;
  login.loginStamp = 7;
  Core::API::Persistence::SetLogin(login);
}

void ClubWorld::SignIn(int qvid, const std::string& token) {
  player.qvid = qvid;
  SetLogin(qvid, token);
}

void ClubWorld::SignOut() {
  player.qvid = 0;
  Core::API::Persistence::SetLogin(std::nullopt);
}

void ClubWorld::Frames(int frames) {
  for (int i = 0; i < frames; ++i) {
    world.engine.Step();
    // Real time must pass as well as game time: 20 frames wait at least 100 ms, in which a late
    // reply can arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void ClubWorld::Settle(int frames) {
  Frames(frames);
  world.Settle();
  world.engine.Step(2);
}

std::vector<std::string> ClubWorld::Targets() const {
  std::vector<std::string> targets;
  for (const auto& request : world.backend.Requests()) targets.push_back(request.target);
  return targets;
}

std::optional<std::string> ClubWorld::StoredClubData() {
  if (!Engine::Prefs::HasKey(kClubDataKey)) return std::nullopt;
  return Engine::Prefs::GetString(kClubDataKey);
}

}  // namespace Common::Community::Testing
