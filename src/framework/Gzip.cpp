/*
 * Runs zlib's streaming calls over whole buffers in memory. Both directions share one loop shape:
 * refill the input once zlib has used it up, let zlib fill a small stack buffer, and append what
 * was produced. Compress raises when zlib fails, while Decompress answers bad input with an empty
 * optional.
 */
#include "framework/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace tv {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 32 KB window, gzip wrapper only
constexpr size_t kChunk = 4096;
// zlib counts input in uInt, which is narrower than size_t on 64-bit platforms. With a 32-bit
// uInt, 5 GiB is fed as 4294967295 bytes and then 1073741825.
constexpr size_t kMaxFeed = std::numeric_limits<uInt>::max();

}  // namespace

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::runtime_error("gzip: deflateInit2 failed");
  }
  std::vector<uint8_t> out;
  // Only a size estimate to save reallocations; out still grows if more is produced.
  out.reserve(deflateBound(&stream, static_cast<uLong>(std::min<size_t>(bytes.size(), kMaxFeed))) + 32);
  size_t fed = 0;
  int status = Z_OK;
  uint8_t buffer[kChunk];
  do {
    if (stream.avail_in == 0 && fed < bytes.size()) {
      const size_t piece = std::min(bytes.size() - fed, kMaxFeed);
      // zlib never writes through next_in; the cast only satisfies its C signature.
      stream.next_in = const_cast<Bytef*>(bytes.data() + fed);
      stream.avail_in = static_cast<uInt>(piece);
      fed += piece;
    }
    // Once the last piece is handed over, fed stays at the full size, so Z_FINISH is repeated
    // until Z_STREAM_END as zlib requires. Empty input finishes on the first pass and still gives
    // a complete member.
    const int flush = fed == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
    stream.next_out = buffer;
    stream.avail_out = sizeof(buffer);
    status = deflate(&stream, flush);
    if (status == Z_STREAM_ERROR) {
      deflateEnd(&stream);
      throw std::runtime_error("gzip: deflate failed");
    }
    out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
  } while (status != Z_STREAM_END);
  deflateEnd(&stream);
  return out;
}

std::optional<std::vector<uint8_t>> Gzip::Decompress(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
  std::vector<uint8_t> out;
  size_t fed = 0;
  uint8_t buffer[kChunk];
  bool ended = false;
  for (;;) {
    if (stream.avail_in == 0 && fed < bytes.size()) {
      const size_t piece = std::min(bytes.size() - fed, kMaxFeed);
      stream.next_in = const_cast<Bytef*>(bytes.data() + fed);
      stream.avail_in = static_cast<uInt>(piece);
      fed += piece;
    }
    stream.next_out = buffer;
    stream.avail_out = sizeof(buffer);
    const int status = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
    if (status == Z_STREAM_END) {
      ended = true;
      if (stream.avail_in == 0 && fed == bytes.size()) break;
      // More bytes follow: they must form another member.
      if (inflateReset(&stream) != Z_OK) break;
      // The reset keeps the unread input, so decoding goes on at the next member's header. Until
      // that member ends too, the whole result counts as incomplete.
      ended = false;
      continue;
    }
    if (status == Z_OK) continue;
    // Z_BUF_ERROR with input left means no progress is possible; without input the stream is cut short.
    break;
  }
  inflateEnd(&stream);
  // Output decoded before an error or a cut is discarded, so callers never receive partial
  // contents.
  if (!ended) return std::nullopt;
  return out;
}

}  // namespace tv
