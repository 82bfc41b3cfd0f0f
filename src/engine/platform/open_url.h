#pragma once
// Asking the system to open a web address in the default browser (never through a shell).
#include <string>

namespace eng {

// Hands the address to the system's URL handler; false (with the reason in *error) when it refused.
bool open_url(const std::string& address, std::string* error = nullptr);

}  // namespace eng
