/*
 * Packs a big-hit picture and its round into form fields, with both flags written as text.
 */
#pragma once
// UploadBigHitRequest: a big-hit screenshot (Base64 JPEG) with the round it belongs to.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class UploadBigHitRequest : public APIRequest {
 public:
  int qvid = 0;
  std::string sessionToken;
  int gameId = 0;
  std::string base64Image;
  // Already text, like totalWin, so ToForm adds both without conversion.
  std::string dealNum;
  std::string totalWin;
  bool isWidescreen = false;
  bool debug = false;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("qvid", std::to_string(qvid)).Add("token", sessionToken).Add("gameid", std::to_string(gameId));
    // The data prefix is added here, so base64Image must hold the bare Base64 text.
    form.Add("img", "data:image/jpeg;base64," + base64Image).Add("handid", dealNum).Add("totalwin", totalWin);
    // A widescreen picture sends ar=1.6, any other 1.333; debug goes as the capitalised words.
    form.Add("ar", isWidescreen ? "1.6" : "1.333").Add("debug", debug ? "True" : "False");
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UploadBigHitRequest, qvid, sessionToken, gameId, base64Image, dealNum,
                                              totalWin, isWidescreen, debug)
};

}  // namespace Common::Core::API
