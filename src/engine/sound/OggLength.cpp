/*
 * Finds a length by walking the pages: the first gives the sample rate, the one flagged as last
 * gives the running count of samples, and their quotient is the seconds. Every page on the way
 * must be whole and match its checksum, so damage in any of them yields an empty result.
 */
#include "engine/sound/OggLength.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

// Where things lie in a page's header.
constexpr std::size_t kFlags = 5;
constexpr std::size_t kSamplesSoFar = 6;
constexpr std::size_t kChecksum = 22;
constexpr std::size_t kSegmentCount = 26;
constexpr std::size_t kSegmentSizes = 27;
constexpr int kLastPageFlag = 4;

// The first page holds one segment, which identifies the codec.
constexpr std::size_t kIdentification = kSegmentSizes + 1;
constexpr std::size_t kSampleRate = kIdentification + 12;

// Holds, for each value of a byte, what eight single-bit steps of the checksum make of it, so that
// checksumHolds() can take a whole byte at a time.
constexpr auto kChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t sum = byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04c11db7u : 0);
        table[byte] = sum;
    }
    return table;
}();

// Starts from the highest byte, so 0x44 0xAC gives 0xAC44, or 44100. The caller must make sure
// that `at + size` lies within the bytes.
std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[at + size]);
    return value;
}

bool checksumHolds(std::string_view page) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The stored checksum was made with its own four bytes taken as zero, so they count as
        // zero here too.
        const std::uint8_t byte = i >= kChecksum && i < kChecksum + 4 ? 0 : page[i];
        sum = (sum << 8) ^ kChecksumTable[(sum >> 24) ^ byte];
    }
    return sum == littleEndian(page, kChecksum, 4);
}

/// Empty unless `bytes` begin with a whole, sound page.
std::string_view firstPage(std::string_view bytes) {
    if (bytes.size() < kSegmentSizes || !bytes.starts_with("OggS")) return {};
    const std::size_t segments = littleEndian(bytes, kSegmentCount, 1);
    std::size_t size = kSegmentSizes + segments;
    // If the table of sizes is itself cut off, substr() yields fewer entries, but `size` already
    // counts the whole table and the comparison below fails.
    for (const std::uint8_t segment : bytes.substr(kSegmentSizes, segments)) size += segment;
    const std::string_view page = bytes.substr(0, size);
    return page.size() == size && checksumHolds(page) ? page : std::string_view();
}

}  // namespace

std::optional<float> oggLength(std::string_view bytes) {
    std::string_view page = firstPage(bytes);
    // The size test comes first: it turns away an empty page, on which substr() would throw.
    if (page.size() < kSampleRate + 4 || !page.substr(kIdentification).starts_with("\1vorbis")) return {};
    const auto rate = static_cast<float>(littleEndian(page, kSampleRate, 4));

    // A page that firstPage() accepts has at least 27 bytes, so each turn uses up input and the
    // loop must end.
    while (!(page[kFlags] & kLastPageFlag)) {
        bytes.remove_prefix(page.size());
        page = firstPage(bytes);
        if (page.empty()) return {};
    }
    const auto samples = static_cast<std::int64_t>(littleEndian(page, kSamplesSoFar, 8));
    if (rate == 0 || samples <= 0) return {};
    return static_cast<float>(samples) / rate;
}

}  // namespace engine
