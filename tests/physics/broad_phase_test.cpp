#include "physics/broad_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace vek::test {
namespace {

using Pairs = std::vector<std::pair<intptr_t, intptr_t>>;

/// Two simple spaces of the library, the ground and the bodies, each geometry named by its user data. Two scenes made
/// with the same seed are the same, geometry for geometry, and change alike.
class Scene {
public:
    /// With a `grid`, every place is a multiple of it, as in scenes laid out by hand, whose bounds are level.
    Scene(int grounds, int bodies, unsigned seed, dReal grid = 0) : random_(seed), grid_(grid) {
        dInitODE2(0);
        dAllocateODEDataForThread(dAllocateMaskAll);
        world_ = dWorldCreate();
        dWorldSetGravity(world_, 0, -10, 0);
        dWorldSetQuickStepNumIterations(world_, 20);
        joints_ = dJointGroupCreate(0);
        ground_ = dSimpleSpaceCreate(nullptr);
        bodies_ = dSimpleSpaceCreate(nullptr);
        if (grounds > 0) add(ground_, dCreateTriMesh(nullptr, floorData(), nullptr, nullptr, nullptr));
        for (int i = 1; i < grounds; ++i) place(add(ground_, dCreateBox(nullptr, 2, 1, 2)), 3);
        for (int i = 0; i < bodies; ++i) {
            dBodyID body = dBodyCreate(world_);
            dMass mass;
            dMassSetSphere(&mass, 1, 0.5);
            dBodySetMass(body, &mass);
            // Among balls and crates, a few planks, too large to share a grid with them.
            dGeomID geometry = add(bodies_, i % 25 == 24 ? dCreateBox(nullptr, 9, 0.3, 9)
                                            : i % 3      ? dCreateSphere(nullptr, 0.5)
                                                         : dCreateBox(nullptr, 1, 0.8, 0.6));
            dGeomSetBody(geometry, body);
            place(geometry, 2);
        }
    }
    Scene(const Scene&) = delete;

    ~Scene() {
        for (dGeomID geometry : geometries_) dGeomDestroy(geometry);
        dSpaceDestroy(ground_);
        dSpaceDestroy(bodies_);
        dJointGroupDestroy(joints_);
        dWorldDestroy(world_);
        if (floorData_) dGeomTriMeshDataDestroy(floorData_);
        dCloseODE();
    }

    /// What a step asks for: the ground against the bodies, then the bodies among themselves.
    Pairs pairs(BroadPhase* search) {
        Pairs pairs;
        if (search) {
            search->collideAcrossAndWithin(ground_, bodies_, &pairs, note);
        } else {
            dSpaceCollide2(reinterpret_cast<dGeomID>(ground_), reinterpret_cast<dGeomID>(bodies_), &pairs, note);
            dSpaceCollide(bodies_, &pairs, note);
        }
        return pairs;
    }

    /// Moves some geometries, and switches some off and on, or to no size, as a game might between two steps.
    void stir() {
        for (int i = 0; i < 6; ++i) {
            dGeomID geometry = geometries_[random_() % geometries_.size()];
            switch (random_() % 4) {
            case 0: dGeomIsEnabled(geometry) ? dGeomDisable(geometry) : dGeomEnable(geometry); break;
            case 1:
                if (dGeomGetClass(geometry) == dSphereClass)
                    dGeomSphereSetRadius(geometry, dGeomSphereGetRadius(geometry) == 0 ? 0.5 : 0);
                break;
            default: place(geometry, 2);
            }
        }
    }

    /// Steps the bodies with a contact joint at each touch, finding the pairs with `search` or with the walk.
    void step(BroadPhase* search) {
        dJointGroupEmpty(joints_);
        if (search) {
            search->collideAcrossAndWithin(ground_, bodies_, this, join);
        } else {
            dSpaceCollide2(reinterpret_cast<dGeomID>(ground_), reinterpret_cast<dGeomID>(bodies_), this, join);
            dSpaceCollide(bodies_, this, join);
        }
        dWorldQuickStep(world_, 1.0 / 60);
    }

    /// Every body's position and orientation, in the order the bodies were made.
    std::vector<dReal> poses() const {
        std::vector<dReal> poses;
        for (dGeomID geometry : geometries_)
            if (dBodyID body = dGeomGetBody(geometry)) {
                const dReal *position = dBodyGetPosition(body), *turn = dBodyGetQuaternion(body);
                poses.insert(poses.end(), position, position + 3);
                poses.insert(poses.end(), turn, turn + 4);
            }
        return poses;
    }

private:
    static void note(void* data, dGeomID a, dGeomID b) {
        static_cast<Pairs*>(data)->emplace_back(intptr_t(dGeomGetData(a)), intptr_t(dGeomGetData(b)));
    }

    /// As the engine does: several contacts a pair, whose surface depends on which side comes first.
    static void join(void* data, dGeomID a, dGeomID b) {
        auto& scene = *static_cast<Scene*>(data);
        dContact contacts[8] = {};
        const int found = dCollide(a, b, 8, &contacts[0].geom, sizeof(dContact));
        for (int i = found - 1; i >= 0; --i) {
            contacts[i].surface.mode = dContactBounce | dContactSoftCFM;
            contacts[i].surface.mu = dInfinity;
            contacts[i].surface.bounce = intptr_t(dGeomGetData(a)) % 2 ? 0.6 : 0.1;
            contacts[i].surface.soft_cfm = 2e-6;
            dJointAttach(dJointCreateContact(scene.world_, scene.joints_, &contacts[i]), dGeomGetBody(a),
                         dGeomGetBody(b));
        }
    }

    dGeomID add(dSpaceID space, dGeomID geometry) {
        dGeomSetData(geometry, reinterpret_cast<void*>(intptr_t(geometries_.size())));
        geometries_.push_back(geometry);
        dSpaceAdd(space, geometry);
        return geometry;
    }

    /// Somewhere over the middle of the floor, crowded enough that many bounds overlap.
    void place(dGeomID geometry, dReal height) {
        std::uniform_real_distribution<dReal> across(-6, 6), up(0.3, height * 4);
        const auto snap = [this](dReal value) { return grid_ ? std::round(value / grid_) * grid_ : value; };
        const dReal x = snap(across(random_)), y = snap(up(random_)), z = snap(across(random_));
        dGeomSetPosition(geometry, x, y, z);
    }

    dTriMeshDataID floorData() {
        floorData_ = dGeomTriMeshDataCreate();
        dGeomTriMeshDataBuildSingle(floorData_, corners_, 3 * sizeof(float), 4, triangles_, 6, 3 * sizeof(int));
        return floorData_;
    }

    std::mt19937 random_;
    dReal grid_;
    dWorldID world_;
    dJointGroupID joints_;
    dSpaceID ground_, bodies_;
    std::vector<dGeomID> geometries_;
    float corners_[12] = {-20, 0, -20, -20, 0, 20, 20, 0, 20, 20, 0, -20};
    int triangles_[6] = {0, 1, 2, 0, 2, 3};
    dTriMeshDataID floorData_ = nullptr;
};

// The pairs, their order and which side comes first are the walk's, however the spaces' sizes compare and however
// their lists have been reordered by moves, switches and sizes between one search and the next.
TEST(BroadPhase, HandsOverThePairsOfTheWalkInItsOrder) {
    const struct {
        int grounds, bodies;
        dReal grid;
    } sizes[] = {{1, 120, 0}, {12, 60, 0}, {12, 60, 0.5}, {40, 30, 0.5}, {25, 25, 0}, {3, 0, 0}, {1, 1, 0}};
    for (const auto& size : sizes) {
        Scene walked(size.grounds, size.bodies, 7, size.grid), searched(size.grounds, size.bodies, 7, size.grid);
        BroadPhase search;
        size_t seen = 0;
        for (int round = 0; round < 30; ++round) {
            const Pairs expected = walked.pairs(nullptr);
            ASSERT_EQ(searched.pairs(&search), expected) << size.grounds << " " << size.bodies << " " << round;
            seen += expected.size();
            walked.stir();
            searched.stir();
        }
        if (size.bodies > 1) {
            EXPECT_GT(seen, 100u) << size.grounds << " " << size.bodies;
        }
    }
}

// A heap of bodies falling onto a floor and onto one another moves to the very same poses.
TEST(BroadPhase, StepsAHeapToThePosesOfTheWalk) {
    Scene walked(4, 300, 11), searched(4, 300, 11);
    BroadPhase search;
    // The iterative solver draws random numbers; each run starts from the same seed.
    dRandSetSeed(1);
    for (int i = 0; i < 240; ++i) walked.step(nullptr);
    dRandSetSeed(1);
    for (int i = 0; i < 240; ++i) searched.step(&search);
    EXPECT_EQ(searched.poses(), walked.poses());
}

} // namespace
} // namespace vek::test
