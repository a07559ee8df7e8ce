/*
 * Unpacks gzip data with zlib behind an exchangeable handler. Zip forwards to whatever Handler
 * points to; a null pointer leads to a warning and a copy of the input instead. Decompress
 * inflates through a fixed chunk on the stack into a growing buffer.
 */
#include "framework/core/utility/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "engine/base/statics.h"
#include "framework/core/log.h"

namespace Bastrel {
namespace {

using engine::Bytes;
using engine::ByteView;

constexpr size_t kChunkSize = 4096;
// Adding 16 to the window bits makes zlib accept the gzip wrapper only, neither raw deflate nor
// the zlib one.
constexpr int kGzipOnly = 16 + MAX_WBITS;
constexpr std::string_view kNoHandler = "Zip handler is invalid.";

Bytes Unchanged(ByteView bytes, std::string_view warning) {
    Log::Warning(warning);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

const IcsZipHandler IcsZipHandler::Default;

Bytes IcsZipHandler::Compress(ByteView bytes) const {
    return Unchanged(bytes, "Compress is not implemented.");
}

Bytes IcsZipHandler::Decompress(ByteView bytes) const {
    if (bytes.empty()) return Unchanged(bytes, "Argument is invalid.");

    z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, kGzipOnly) != Z_OK) throw std::bad_alloc();
    // Frees the inflate state on each way out, the throw in the loop included.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);

    Bytes output;
    // Runs until a member has ended and no input is left. Input that stops early leaves inflate
    // without progress, a status that is neither Z_OK nor Z_STREAM_END and so throws below.
    for (int status = Z_OK; status != Z_STREAM_END || stream.avail_in > 0;) {
        if (status == Z_STREAM_END) inflateReset(&stream);  // Another member follows.
        uint8_t chunk[kChunkSize];
        stream.next_out = chunk;
        stream.avail_out = kChunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw engine::DataError(engine::Format("The data is not valid gzip: {0}.",
                                                   stream.msg ? stream.msg : "it is cut short"));
        output.insert(output.end(), chunk, stream.next_out);
    }
    return output;
}

const IZipHandler*& Zip::Handler = engine::GameStatic<const IZipHandler*>();

Bytes Zip::Compress(ByteView bytes) {
    return Handler ? Handler->Compress(bytes) : Unchanged(bytes, kNoHandler);
}

Bytes Zip::Decompress(ByteView bytes) {
    return Handler ? Handler->Decompress(bytes) : Unchanged(bytes, kNoHandler);
}

}  // namespace Bastrel
