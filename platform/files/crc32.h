// CRC-32 as zip and PNG compute it (reflected polynomial 0xEDB88320), for the check that a
// backup's copy is the file it was made of.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dos {

// The CRC of the bytes that gave crc, continued over these; 0 starts a new one.
[[nodiscard]] std::uint32_t Crc32(std::uint32_t crc, const void* data, std::size_t size);

}  // namespace dos
