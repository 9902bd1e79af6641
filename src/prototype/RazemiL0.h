#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/visual/Material.h"

namespace prototype {

/// Five sockets joined by eight traces. A path of three lights a pattern on a bar of lamps, and the right
/// path powers the hidden box.
class RazemiL0 : public engine::Component {
public:
    static void describe(engine::Schema<RazemiL0>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void update() override;

    void showLamps();
    void select(engine::SceneObject& nodeObj);
    bool refuses(const engine::SceneObject& socket) const;
    void clear();

    std::array<Object, 5> razemi;  ///< The sockets.
    std::vector<Object> shtekery;  ///< Their plugs.
    std::array<Object, 8> tracers;
    std::array<Object, 5> lamps;
    std::array<engine::SharedMaterial, 2> powerMats;  ///< Unlit and lit.
    Object codeObj;

    std::vector<Object> nodes;  ///< The path so far.
    /// This press has done its one deed.
    bool nodeSelected = false;
};

}  // namespace prototype
