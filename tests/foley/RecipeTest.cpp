/*
 * Reads recipes from text and compares the errors, the layers and the mixed sound with what was
 * written. The parse helper stands in for a file on disk, under a name that the messages then
 * quote. Notes are followed from bars and patterns to a start, a length and a pitch, and one
 * recipe goes on through the mixer to its samples.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "foley/Mix.h"
#include "foley/RecipeReader.h"

namespace foley {
namespace {

Recipe parse(const std::string& text) {
    std::istringstream stream(text);
    // The second argument is the name put before the line number, as in "x:2:".
    return readRecipe(stream, "x");
}

TEST(Recipe, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# A comment.\ntuba", "x:2: unknown voice 'tuba'"},
        {"wood pich=3", "x:1: unknown key 'pich'"},
        {"wood length=nan", "x:1: 'nan' is not a number"},
        {"wood pitch=C", "x:1: '' is not a number"},
        {"room 1", "x:1: 'room' takes 2"},
        {"| C4 |", "x:1: bars must follow"},
        {"chords\n| C4+E4 |\nharp pattern=1,3", "x:3: '3' is not a number from 1 to 2"},
        {"chords\n| C4 | D4 |\nharp\n| C4 |", "a part has 1 bars, and the chords have 2"},
        {"", "no layers"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST(Recipe, WordsShareTheirBarAndPatternsFollowTheChords) {
    const Recipe recipe = parse(R"(bar 4
chords
| A2+E3 Bb2+F#3 |
harp pattern=1,.,.,2 release=0
flute release=0
| . A4 - - |)");
    // Two chords share the bar of 4 seconds, 2 each, and the pattern's four places take 1 second
    // each. Place 1 plays A2 until its chord ends at 2, and place 4 plays the second chord's upper
    // note, F#3, from 3 to 4. The flute rests a second, then the dashes hold A4 for 3.
    const double expected[][3] = {{0, 2, 110}, {3, 1, 185}, {1, 3, 440}};
    ASSERT_EQ(recipe.layers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(recipe.layers[i].at, expected[i][0], 0.02);
        EXPECT_NEAR(recipe.layers[i].length, expected[i][1], 0.001);
        EXPECT_NEAR(recipe.layers[i].pitch.at(0), expected[i][2], 0.01);
    }
    // No loop is written, so its length follows from the one bar.
    EXPECT_EQ(recipe.loop, 4);
}

TEST(Recipe, ALoopCarriesItsTailOverTheSeam) {
    const Samples samples = mix(parse("loop 1\nsine pitch=101 at=0.7 length=0.6 attack=0.1 release=0.1"))[0];
    ASSERT_EQ(samples.size(), std::size_t{kRate});
    // The note starts at 0.7 and outlasts the loop's one second. Nothing else sounds this early,
    // so what is heard here is its tail, brought round to the front.
    EXPECT_GT(loudest(std::span(samples).first(2000), 0.02), 0.03);
    // Last and first sample are neighbours when the loop repeats, and a jump between them would
    // click.
    EXPECT_NEAR(samples.front(), samples.back(), std::ranges::max(samples) * 0.02);
}

}  // namespace
}  // namespace foley
