#pragma once

#include "engine/base/bytes.h"

namespace Bastrel {

class IZipHandler {
public:
    virtual ~IZipHandler() = default;
    virtual engine::Bytes Compress(engine::ByteView bytes) const = 0;
    virtual engine::Bytes Decompress(engine::ByteView bytes) const = 0;
};

/// Reads gzip, and throws engine::DataError on anything else. It does not compress: asked to, it
/// warns and returns the input.
class IcsZipHandler final : public IZipHandler {
public:
    static const IcsZipHandler Default;

    engine::Bytes Compress(engine::ByteView bytes) const override;
    engine::Bytes Decompress(engine::ByteView bytes) const override;
};

/// Compression through the handler that CoreMod installs. Without one, it warns and returns the
/// input.
class Zip {
public:
    static const IZipHandler*& Handler;

    static engine::Bytes Compress(engine::ByteView bytes);
    static engine::Bytes Decompress(engine::ByteView bytes);
};

}  // namespace Bastrel
