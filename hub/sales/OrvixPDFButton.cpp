/*
 * Logs the brochure's address on a press, path before name.
 */
#include "hub/sales/OrvixPDFButton.h"

#include "engine/core/Log.h"

namespace Common::Orvix {

void OrvixPDFButton::OnButtonClicked() { Engine::Log::Info("URL = ", pdfPath, pdfName); }

}  // namespace Common::Orvix
