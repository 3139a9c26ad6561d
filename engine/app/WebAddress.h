#pragma once
// Opening a web address (the privacy policy, say) in the device's browser.
#include <string_view>

namespace eng {

/// True for an http or https address with a host and no spaces or control characters:
/// only such addresses are handed to the system, never a file, a command or another scheme.
bool isWebAddress(std::string_view address);

/// Opens the address in the browser. Headless, or for an address that is not a web address,
/// it only logs; answers whether the system took the request.
bool openWebAddress(std::string_view address, bool headless);

}  // namespace eng
