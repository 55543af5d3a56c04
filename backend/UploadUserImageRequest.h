#pragma once
// UploadUserImageRequest: the profile picture in two sizes, each Base64 text of a JPEG, sent as data addresses.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class UploadUserImageRequest : public APIRequest {
 public:
  static constexpr const char* kJpegDataPrefix = "data:image/jpeg;base64,";

  int qvid = 0;
  std::string token;
  std::string img;
  std::string img_small;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("qvid", std::to_string(qvid)).Add("token", token);
    form.Add("img", kJpegDataPrefix + img).Add("img_small", kJpegDataPrefix + img_small);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UploadUserImageRequest, qvid, token, img, img_small)
};

}  // namespace Common::Core::API
