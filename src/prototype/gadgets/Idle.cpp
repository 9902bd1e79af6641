#include "engine/data/Registration.h"
#include "engine/scene/Component.h"

// Components that trial scenes may place, and that do nothing there.
namespace prototype {
namespace {

/// One class for each name, so that each name stays the one its components are known by.
template <int>
class Idle : public engine::Component {
public:
    static void describe(engine::Schema<Idle>&) {}
};

}  // namespace

const engine::Registration<Idle<0>> kForce("force");
const engine::Registration<Idle<1>> kMUp("m_up");
const engine::Registration<Idle<2>> kNewBehaviourScript("NewBehaviourScript");

}  // namespace prototype
