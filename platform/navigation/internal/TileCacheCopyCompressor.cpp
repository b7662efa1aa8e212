/*
 * Stores tile layers uncompressed: both directions check the room in the target, copy the bytes
 * and report the same size.
 */
#include "platform/navigation/internal/TileCacheCopyCompressor.h"

#include <cstring>

namespace platform {

dtStatus TileCacheCopyCompressor::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                           int maxCompressedSize, int* compressedSize) {
    // Checked before copying, so a failure leaves both the target and the reported size untouched.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus TileCacheCopyCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                             unsigned char* buffer, int maxBufferSize, int* bufferSize) {
    // The stored size is also the unpacked size, so it alone decides whether the layer fits.
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

}  // namespace platform
