// zlib's deflate and CRC-32 for the formats that need them (PDF streams,
// PNG), behind one small door.
#pragma once

#include <cstdint>
#include <string>

// The zlib stream (RFC 1950) of data, at the default level.
std::string Deflate(const std::string& data);

// The CRC-32 of PNG and zip over size bytes, continuing from crc.
std::uint32_t Crc32(std::uint32_t crc, const void* data, size_t size);
