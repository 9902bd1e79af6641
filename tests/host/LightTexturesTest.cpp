/*
 * Blends lightmap charts into textures on the graphics card, makes the textures grow, and reads
 * single pixels back. The evenly helper fills a chart with one light in every layer, so the
 * expected result of a fade is one number. Pixels just outside the chart show whether a blend or a
 * growth touched more than it should.
 */
#include <gmock/gmock.h>

#include "host/render/bake/LightTextures.h"
#include "host/window/Window.h"

namespace host {
namespace {

using Pixel = Bitmap::Pixel;

Pixel shownAt(const LightTextures& textures, std::size_t layer, int x, int y) {
    // Whole rows are read back, so the buffer needs the full width of the atlas even for one
    // pixel.
    std::vector<Pixel> row(kAtlasSize);
    textures.layer(layer).readRows(y, 1, row.data());
    return row[x];
}

Lightmap::Developed evenly(const Chart& chart, Pixel light) {
    Lightmap::Developed developed{chart, {}};
    for (auto& layer : developed.layers)
        layer.assign(static_cast<std::size_t>(chart.width) * chart.height, light);
    return developed;
}

// The shown light lives in the textures alone, so a fade and a growth must read back just what they change.
TEST(LightTextures, FadesAChartAcrossBandsAndKeepsItThroughGrowth) {
    // The textures need its OpenGL context, so it is created before them and destroyed after them.
    const Window window{{.width = 64, .height = 64, .hidden = true}};
    LightTextures textures;
    const Chart chart{.x = 10, .y = 120, .width = 5, .height = 40};  // Beyond the first rows held.
    const Pixel dark(40), bright(240);

    const Lightmap::Developed first[] = {evenly(chart, dark)};
    // A weight of 1 replaces what was there, so the fade below starts from exactly 40.
    textures.blend(first, 1);
    const Lightmap::Developed second[] = {evenly(chart, bright)};
    // Halfway from 40 to 240 is 140, in all four channels.
    textures.blend(second, 0.5f);
    // Growing comes after the fade, so the mixed light has to be carried over. The 600 rows asked
    // for become 1024.
    textures.fit(600);

    EXPECT_EQ(textures.layer(0).height(), 1024);
    for (std::size_t layer = 0; layer < 3; ++layer) {
        // The chart covers rows 120 to 159. Its first and last are read, and the two on either
        // side of row 128.
        for (const int y : {chart.y, 127, 128, chart.y + chart.height - 1}) {
            EXPECT_EQ(shownAt(textures, layer, chart.x, y), Pixel(140)) << layer << " " << y;
            EXPECT_EQ(shownAt(textures, layer, chart.x + chart.width - 1, y), Pixel(140));
            EXPECT_EQ(shownAt(textures, layer, chart.x - 1, y), Lightmap::kUnbaked[layer]);
            EXPECT_EQ(shownAt(textures, layer, chart.x + chart.width, y), Lightmap::kUnbaked[layer]);
        }
        EXPECT_EQ(shownAt(textures, layer, chart.x, chart.y - 1), Lightmap::kUnbaked[layer]);
        EXPECT_EQ(shownAt(textures, layer, chart.x, chart.y + chart.height), Lightmap::kUnbaked[layer]);
        // Row 900 lies past the 600 asked for but inside the 1024 made, and must hold the unbaked
        // value too.
        EXPECT_EQ(shownAt(textures, layer, chart.x, 900), Lightmap::kUnbaked[layer]);
    }
}

}  // namespace
}  // namespace host
