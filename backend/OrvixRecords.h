#pragma once
// The sales edition's records (the edition for the machine maker's sales staff). This build does not run that
// edition and no request sends them; they are kept so that its screens have their records.
#include <string>

#include "backend/APIRequest.h"
#include "backend/SuccessValidationResponse.h"
#include "engine/core/Behaviour.h"

namespace Common::Core::API {

class OrvixLoginRequest : public APIRequest {
 public:
  std::string email;
  std::string password;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(OrvixLoginRequest, email, password)
};

class OrvixRegistrationRequest : public APIRequest {
 public:
  std::string user_name;
  std::string email;
  std::string password;
  std::string company_name;
  std::string job_role;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(OrvixRegistrationRequest, user_name, email, password, company_name,
                                              job_role)
};

class OrvixBrochureResponse : public SuccessValidationResponse {
 public:
  int gameid = 0;
  std::string name;
  std::string desc;
  std::string bulleta;
  std::string bulletb;
  std::string bulletc;
  std::string bulletd;
  std::string pdf;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(OrvixBrochureResponse, success, gameid, name, desc, bulleta, bulletb,
                                              bulletc, bulletd, pdf)
};

class OrvixPublicConstants {
 public:
  OrvixPublicConstants() = delete;
  // Below the app's streaming-assets folder.
  static std::string GetOrvixPDFPath(const std::string& streamingAssetsPath) { return streamingAssetsPath + "/orvix/pdf/"; }
  static std::string GetOrvixVideoPath() { return "/orvix/video/"; }
};

// A component without behaviour, kept for the edition's scenes.
class OrvixQVAPI : public Engine::Behaviour {};

}  // namespace Common::Core::API
