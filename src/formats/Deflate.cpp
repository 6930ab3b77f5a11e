#include "formats/Deflate.h"

#include <cstdlib>
#include <zlib.h>

std::string Deflate(const std::string& data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    // With room for the bound, only a lack of memory fails, which nothing
    // else in the program would survive either.
    if (compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        std::abort();
    out.resize(size);
    return out;
}

std::uint32_t Crc32(std::uint32_t crc, const void* data, size_t size)
{
    return static_cast<std::uint32_t>(crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(size)));
}
