#include "host/render/bake/Lightmap.h"

#include <algorithm>
#include <glm/exponential.hpp>
#include <utility>

namespace host {

namespace {

/// One texel of each layer, in linear numbers.
using Values = glm::mat<3, 4, float>;

struct Grid {
    int width, height;
    std::vector<Values> values;

    /// Spreads the known values into the rest, ring by ring.
    void fill(std::vector<char> known) {
        const auto forNeighbours = [&](int i, auto visit) {
            if (i % width > 0) visit(i - 1);
            if (i % width < width - 1) visit(i + 1);
            if (i >= width) visit(i - width);
            if (i + width < width * height) visit(i + width);
        };
        std::vector<char> queued = known;
        std::vector<int> queue;
        const auto spreadFrom = [&](int i) {
            forNeighbours(i, [&](int next) {
                if (!std::exchange(queued[next], true)) queue.push_back(next);
            });
        };
        for (int i = 0; i < width * height; ++i) {
            if (known[i]) spreadFrom(i);
        }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int i = queue[head];
            Values sum(0);
            float count = 0;
            forNeighbours(i, [&](int next) {
                if (known[next]) sum += values[next], ++count;
            });
            values[i] = sum / count;
            known[i] = true;
            spreadFrom(i);
        }
    }

    /// Gives each value that share of both its neighbours', along rows and then along columns.
    void blur(int layer, Vec4 share) {
        std::vector<Vec4> line;
        const auto blurLine = [&](int first, int step, int count) {
            line.clear();
            for (int i = 0; i < count; ++i) line.push_back(values[first + i * step][layer]);
            for (int i = 0; i < count; ++i) {
                const Vec4 sides = line[std::max(i - 1, 0)] + line[std::min(i + 1, count - 1)];
                values[first + i * step][layer] += (sides - 2.f * line[i]) * share;
            }
        };
        for (int y = 0; y < height; ++y) blurLine(y * width, 1, width);
        for (int x = 0; x < width; ++x) blurLine(x, width, height);
    }
};

}  // namespace

void Lightmap::grow(int rows) {
    texels.reserve(kAtlasSize * kAtlasSize);  // Costs nothing until it is used, and spares a copy.
    texels.resize(rows * kAtlasSize);
}

Lightmap::Developed Lightmap::develop(const Chart& chart) const {
    const int count = chart.width * chart.height;
    const auto indexOf = [&](int i) { return chart.indexOf(i % chart.width, i / chart.width); };
    // What is buried altogether may yet peep out between its texels.
    const Values dim(Vec4(0, 0, 0, 0.5f), Vec4(0.5f), Vec4(0.5f));
    Grid grid{chart.width, chart.height, std::vector<Values>(count, dim)};
    std::vector<char> known(count);
    for (int i = 0; i < count; ++i) {
        const Texel& texel = texels[indexOf(i)];
        if (texel.buried) continue;
        known[i] = true;
        grid.values[i][0] = Vec4(texel.bounce.light() / kBrightestBounce, texel.openness / 255.f);
        for (int lamp = 0; lamp < kBakedLampsPerMesh; ++lamp) {
            grid.values[i][1 + lamp / 4][lamp % 4] = texel.lampsSeen[lamp] / 255.f;
        }
    }
    grid.fill(std::move(known));

    // Each three by three texels share out one set of directions, so an even blur over them leaves no
    // trace of it. The bounce changes slowly and is the noisiest, so it gets more.
    grid.blur(0, Vec4(1 / 3.f));
    grid.blur(0, {1 / 3.f, 1 / 3.f, 1 / 3.f, 0.1f});
    grid.blur(0, {1 / 3.f, 1 / 3.f, 1 / 3.f, 0});
    grid.blur(1, Vec4(0.22f));
    grid.blur(2, Vec4(0.22f));

    Developed developed{chart};
    for (auto& layer : developed.layers) layer.resize(count);
    for (int i = 0; i < count; ++i) {
        Values& values = grid.values[i];
        values[0] = Vec4(glm::sqrt(glm::max(Vec3(values[0]), 0.f)), values[0].a);
        for (int layer = 0; layer < 3; ++layer)
            developed.layers[layer][i] = glm::min(values[layer], 1.f) * 255.f + 0.5f;
    }
    return developed;
}

}  // namespace host
