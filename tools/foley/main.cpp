// foley RECIPE OUTPUT turns a sound recipe into an AU file, which sox then encodes. See docs/sound.md.

#include <bit>
#include <fstream>
#include <iostream>

#include "foley/Mix.h"
#include "foley/RecipeReader.h"

namespace {

// Interleaves the channels, one sample of each in turn. There must be at least one channel, and
// the others must be as long as the first.
std::string toAu(const std::vector<foley::Samples>& channels) {
    std::string bytes = ".snd";
    const auto put = [&](std::uint32_t word) {
        // The high byte goes first, whatever the machine's own order, as AU demands.
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
    };
    constexpr int kHeaderSize = 28;
    constexpr int kFloatEncoding = 6;
    put(kHeaderSize);
    // The size is in bytes: two channels of 44100 samples make 352800.
    put(channels.size() * channels[0].size() * sizeof(float));
    put(kFloatEncoding);
    put(foley::kRate);
    put(channels.size());
    // The mark and five words fill 24 bytes; this adds four zero bytes to reach the size given
    // above.
    bytes.resize(kHeaderSize);
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const foley::Samples& channel : channels) put(std::bit_cast<std::uint32_t>(channel[i]));
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: foley RECIPE OUTPUT.au");
    std::ifstream recipe(argv[1]);
    if (!recipe) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string sound = toAu(foley::mix(foley::readRecipe(recipe, argv[1])));
    // The flush comes before the test, so a write that fails late, as on a full disk, is still
    // noticed.
    if (!(std::ofstream(argv[2], std::ios::binary) << sound << std::flush)) {
        throw std::runtime_error(std::string("cannot write ") + argv[2]);
    }
} catch (const std::exception& problem) {
    std::cerr << problem.what() << '\n';
    return 1;
}
