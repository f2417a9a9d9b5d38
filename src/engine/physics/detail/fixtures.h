#pragma once

#include <vector>

#include "engine/physics/detail/shape.h"

class b2Body;
class b2Fixture;

namespace mire::detail {

struct ColliderState;

/// A solid collider's pieces in the solver: on its `Rigidbody`'s body or, without one, on a static body of its own.
class Fixtures {
public:
    explicit Fixtures(ColliderState& owner) : owner_(owner) {}
    ~Fixtures() { clear(); }
    Fixtures(const Fixtures&) = delete;
    Fixtures& operator=(const Fixtures&) = delete;

    static ColliderState& ownerOf(b2Fixture& fixture);

    bool inSolver() const { return host_ != nullptr; }
    /// Brings them up to date. They are kept if the shape has only moved, and with them the solver's warm start.
    void sync();
    void clear();
    /// Their body is about to be destroyed, and takes them with it.
    void forget();

private:
    b2Body& chooseHost();
    void build(b2Body& host, Shape local);
    void destroyPieces();

    ColliderState& owner_;
    b2Body* host_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> pieces_;
    Shape built_;  ///< in the host's space
    bool builtWithMass_ = false;
};

}  // namespace mire::detail
