// What the Windows side shares of the user's text (user_text.h) between the layers.
#pragma once

#include <string>

namespace dos {

// The system's words for a Win32 error, as the user's text, its last line end dropped; "error"
// and the number where the system has none. error is a DWORD, spelt here without windows.h.
[[nodiscard]] std::string ErrorText(unsigned long error);

}  // namespace dos
