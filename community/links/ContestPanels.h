#pragma once
// The contest panels: the website's current daily, weekly, monthly and weekly keno contests, each with its
// picture; a picture's button and the two page buttons open the contests and tournament pages through the link
// opener. A panel whose picture has not arrived checks again once a second.
#include <optional>
#include <string>

#include "backend/ContestResponse.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common::Mother {

class ContestInterface : public Engine::Behaviour {
 public:
  void SetupContest(const Common::Core::API::ContestData& contest);
  void SetGameImage();
  bool CheckForContestImageDownload();
  void ClearContest();
  void ContestButtonClicked();
  const std::optional<Common::Core::API::ContestData>& Data() const { return data; }

  Engine::Ref<Engine::Text> gameNameText;
  Engine::Ref<Engine::Text> blurbText;
  Engine::Ref<Engine::Image> gameImage;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::optional<Common::Core::API::ContestData> data;
  bool checking_ = false;
  float untilCheck_ = 0;
};

class ContestInterfaceManager : public Engine::Behaviour {
 public:
  static bool ContestsSet();
  void RetrievePersistedContestData();
  void ContestImageDownloaded(const Common::Core::API::ContestData& contest);
  void SetContestData(ContestInterface* panel, const std::optional<Common::Core::API::ContestData>& contest);
  void InternetAccessible(bool accessible);
  void ClearContestInterfaces();
  void RefreshContests();
  void OpenContestsURL();
  void OpenTourneyURL();

  Engine::Ref<ContestInterface> dailyContestInterface;
  Engine::Ref<ContestInterface> weeklyContestInterface;
  Engine::Ref<ContestInterface> monthlyContestInterface;
  Engine::Ref<ContestInterface> kenoWeeklyContestInterface;
  Engine::Ref<Engine::GameObject> offlineText;
  bool lastConnectionState = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle images_;
};

}  // namespace Common::Mother
