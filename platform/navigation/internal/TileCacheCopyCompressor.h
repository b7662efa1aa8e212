#pragma once

#include <DetourTileCacheBuilder.h>

namespace platform {

// The tile cache keeps its layers in memory; they are small, so storing them
// as they are costs less than squeezing them on every rebuild.
class TileCacheCopyCompressor : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                      int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                        int maxBufferSize, int* bufferSize) override;
};

}  // namespace platform
