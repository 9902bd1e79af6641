/*
 * Turns a name in scene data into a shared PictureFile, reading only the file's header for its
 * size. The scene's PictureTable keeps one object for each name, so equal names give equal
 * pointers, which is what comparing two Materials relies on.
 */
#include "engine/visual/Picture.h"

#include <array>
#include <fstream>
#include <map>
#include <string_view>

#include "engine/data/DataFolder.h"
#include "engine/data/SceneAssets.h"
#include "engine/data/Values.h"

namespace engine {

namespace {

struct PictureTable {
    std::map<std::string, Picture> pictures;
};

/// From the header of a PNG file; zero if it is not one.
Vec2 sizeOf(const std::string& path) {
    // The length is given because the text holds zero bytes, which would end it early.
    constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::array<char, 24> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    if (std::string_view(header.data(), kStart.size()) != kStart) return Vec2(0);

    Vec2 size(0);
    for (int i = 0; i < 8; ++i) {
        // Width, then height, four bytes each with the highest first: 0, 0, 2, 128 is 2 * 256 +
        // 128 = 640. Without the cast, 128 could count as negative.
        size[i / 4] = size[i / 4] * 256 + static_cast<unsigned char>(header[kStart.size() + i]);
    }
    return size;
}

}  // namespace

void read(const Node& node, Reading& reading, Picture& picture) {
    picture = nullptr;
    if (node.isEmpty() || node.text().empty()) return;

    Picture& known = reading.assets().table<PictureTable>().pictures[node.text()];
    if (!known) {
        const std::string file = "art/" + node.text() + ".png";
        const std::string path = reading.data().locate(file, node).string();
        const Vec2 size = sizeOf(path);
        if (size.x == 0 || size.y == 0) node.fail(file + " is not a PNG picture");
        known = std::make_shared<PictureFile>(PictureFile{node.text(), path, size});
    }
    picture = known;
}

std::string show(const Picture& picture) { return picture ? picture->name : ""; }

}  // namespace engine
