#pragma once
// Leader: one row of a leaderboard list view: position, name, score and picture, with an optional highlight
// (the row's own background) for the player's row and an optional message line. A row keeps its name between
// lists: a leader whose name is unchanged keeps the picture already downloaded and only takes the new score.
// Names are shown as text, never as markup.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Leader : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> usernameTxt, pointsTxt, positionTxt;  // the position label is optional
  Engine::Ref<Engine::Image> userImg;
  std::string defaultUser;                 // the picture the row starts with (sprite name)
  Engine::Ref<Engine::Image> highlight;    // optional
  Engine::Ref<Engine::GameObject> veep;    // optional message object
  Engine::Ref<Engine::Text> veepTxt;

  bool IsPlayer = false;
  int Points = 0;

  void SetInfo(int position, const std::string& username, int points, const std::string& imgUrl,
               const std::string& veepText);
  // The player's own row: name, score and the stored picture (a sprite name; empty keeps the starting one).
  void SetPlayerInfo(const std::string& username, int points, const std::string& texture);
  void UpdatePlayerPoints(int points);
  // Lights or clears the row's highlight; clearing also clears IsPlayer, lighting sets it.
  void HighlightLeader(bool set);
  void SetPlayer(bool player) { IsPlayer = player; }
  void GetUserImage(const std::string& url);
  void UserImageDownloaded(const std::string& picture);

  const std::string& ShownName() const { return shownName_; }
  std::string ShownPicture() const;

 protected:
  void Awake() override;

 private:
  void KeepStartingPicture();

  std::string shownName_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
