#pragma once
// The small records of the hub services and the per-game lookups: the app settings, a game's description, its
// hold-advice status, the privacy choice and a support message.
#include <string>

#include "backend/APIRequest.h"
#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class SettingsResponse : public APIResponse {
 public:
  std::string chat;  // empty: the reply counts as failed
  int iadStart = 0;
  int iadFreq = 0;
  int playerPointsUpdate = 0;
  bool burgerMenu = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SettingsResponse, chat, iadStart, iadFreq, playerPointsUpdate,
                                              burgerMenu)
};

class GameInfoResponse : public SuccessValidationResponse {
 public:
  std::string desc;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameInfoResponse, success, desc)
};

class StoplightResponse : public APIResponse {
 public:
  bool success = false;
  int training = 0;  // 1 turns the hold advice on

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(StoplightResponse, success, training)
};

class PrivacyUpdateRequest : public APIRequest {
 public:
  int qvid = 0;
  int optout = 0;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("qvid", std::to_string(qvid)).Add("optout", std::to_string(optout));
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PrivacyUpdateRequest, qvid, optout)
};

class SupportRequest : public APIRequest {
 public:
  int qvid = 0;
  std::string token;
  std::string category;
  std::string message;

  bool SendAsForm() const override { return true; }
  // "qvid" and "token" only when known.
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    if (qvid != 0) form.Add("qvid", std::to_string(qvid));
    if (!token.empty()) form.Add("token", token);
    form.Add("message", message).Add("category", category);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SupportRequest, qvid, token, category, message)
};

}  // namespace Common::Core::API
