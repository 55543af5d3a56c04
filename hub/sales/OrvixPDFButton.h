#pragma once
// OrvixPDFButton: the brochure button. A press writes the brochure's address to the log ("URL = " + path + name);
// it opens nothing yet.
#include <string>

#include "hub/sales/OrvixMotherContentButton.h"

namespace Common::Orvix {

class OrvixPDFButton : public OrvixMotherContentButton {
 public:
  // ---- set in the scene
  std::string pdfName, pdfPath;

  void OnButtonClicked() override;

 protected:
  void Awake() override { OrvixMotherContentButton::Awake(); }
};

}  // namespace Common::Orvix
