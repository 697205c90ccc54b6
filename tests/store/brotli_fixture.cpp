/*
 * Compresses each file with Brotli and lists it with its unpacked size, keeping names and
 * compressed bytes in the fixture itself.
 */
#include "brotli_fixture.h"

#include <brotli/encode.h>

#include <cstdint>
#include <stdexcept>

namespace qm73::testing {

FixtureTable::FixtureTable(std::vector<File> files) : files_(std::move(files)) {
  for (const auto& file : files_) {
    std::vector<unsigned char> out(BrotliEncoderMaxCompressedSize(file.bytes.size()) + 16);
    // Goes in as the room available and comes back as the length written, hence the resize.
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, file.bytes.size(),
                               reinterpret_cast<const std::uint8_t*>(file.bytes.data()), &size, out.data())) {
      throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    // Adding to the end of a deque leaves earlier buffers where they are, so entries made before
    // stay valid.
    compressed_.push_back(std::move(out));
    entries_.push_back({file.path, file.contentType, compressed_.back(), file.bytes.size()});
  }
}

}  // namespace qm73::testing
