#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class Node;
class Reading;

/// An image file. The engine knows its name and size; only the host reads its pixels.
struct PictureFile {
    std::string name;  ///< "ui/back" is art/ui/back.png.
    std::string path;
    Vec2 size{0};
};

/// Null for no picture.
using Picture = std::shared_ptr<const PictureFile>;

void read(const Node& node, Reading& reading, Picture& picture);
std::string show(const Picture& picture);

}  // namespace engine
