// The user's text on POSIX is the host's bytes, as every name of the file layer is.
#include <cstdio>

#include "platform/files/user_text.h"

namespace dos {

std::string UserText(std::string_view hostBytes) { return std::string(hostBytes); }

std::string HostBytes(std::string_view text) { return std::string(text); }

void PutUserText(UserStream stream, std::string_view text) {
  std::FILE* const file = stream == UserStream::kOutput ? stdout : stderr;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fflush(file);
}

}  // namespace dos
