#pragma once

#include "base/vector.h"
#include "physics/physics_geom.h"
#include "physics/physics_limits.h"

#include <cfloat>
#include <optional>

struct dxBody;

namespace vek {

/// How a body's touches behave: the surface of every contact where this body is the first dynamic side.
struct SurfaceSettings {
    /// Flags of the contact mode.
    enum Mode : int {
        Bounce = 0x4,
        SoftErp = 0x8,
        SoftCfm = 0x10,
        Motion1 = 0x20,
        Motion2 = 0x40,
        Slip1 = 0x80,
        Slip2 = 0x100,
        Approx1_1 = 0x1000,
        Approx1_2 = 0x2000,
    };

    int mode = Bounce | SoftCfm;
    float mu = FLT_MAX; ///< no limit to friction
    float mu2 = 0;
    float bounce = 0.6f;
    float bounceVelocity = 0.00005f;
    float softErp = 0;
    float softCfm = 0.000002f;
    float motion1 = 0, motion2 = 0;
    float slip1 = 0, slip2 = 0;
};

/// A rigid body with a sphere or a box as its geometry. Until it is made, the node collides as a static triangle
/// mesh with this object's contact settings. Without a body, its reads give zeros and its commands do nothing.
class PhysicsBody final : public PhysicsGeom {
public:
    enum class Shape { Sphere, Box };

    explicit PhysicsBody(PhysicsOwner& owner) : PhysicsGeom(owner) {}
    ~PhysicsBody() override;

    bool hasBody() const { return body_ != nullptr; }
    /// A sphere of the owner's radius or a box of its extents, at the owner's pose. A mass that is not positive, or
    /// beyond reason, or an owner without triangles, makes no body and leaves everything as it was.
    void makeBody(Shape shape, float mass);
    void destroyBody();
    /// The body's pose replaces the position and the axes. False, with the transform left alone, until the body has
    /// been placed.
    bool getTransform(Transform& transform) const;
    float mass() const;

    // Values out of reach (physics_limits.h) are ignored.
    void addForce(Vector3 force);
    void addTorque(Vector3 torque);
    void setLinearVelocity(Vector3 velocity);
    void setAngularVelocity(Vector3 velocity);
    Vector3 linearVelocity() const;
    Vector3 angularVelocity() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;

    // These act with or without a body. A value other than 0 switches its mode flag on, and 0 switches it off. Each
    // is held within what the solver can take: a negative softness or slip would divide by nothing.
    void setFriction(float mu, float mu2);
    void setSoftErp(float value) { setSurfaceValue(surface_.softErp, SurfaceSettings::SoftErp, value, {0, 1}); }
    void setSoftCfm(float value) { setSurfaceValue(surface_.softCfm, SurfaceSettings::SoftCfm, value, Softness); }
    void setMotion1(float value) { setSurfaceValue(surface_.motion1, SurfaceSettings::Motion1, value, Speed); }
    void setMotion2(float value) { setSurfaceValue(surface_.motion2, SurfaceSettings::Motion2, value, Speed); }
    void setSlip1(float value) { setSurfaceValue(surface_.slip1, SurfaceSettings::Slip1, value, Softness); }
    void setSlip2(float value) { setSurfaceValue(surface_.slip2, SurfaceSettings::Slip2, value, Softness); }
    /// A bounce from 0 to 1, above a speed of impact from 0 up.
    void setBounce(float bounce, float velocity);
    void setFrictionApprox(bool first, bool second);

    /// A tested geometry is never simulated: the body goes, and its geometry stays where the body was.
    void moveToCollisionSpace() override;
    const SurfaceSettings* surface() const override { return &surface_; }
    /// A body whose pose stopped being finite goes back to where it last was sound, at rest; one that has gone out of
    /// reach stops there. Either is switched off. A body that is switched off was not moved, and is passed over.
    void restrain() override;
    void dropHandles() override;
    dxBody* simulatedBody() const override { return body_; }

protected:
    /// The first pose switches the body on. A body put elsewhere leaves the contacts that were found where it was.
    void wasPlaced(bool moved) override;

private:
    struct SurfaceRange {
        float least, most;
    };
    static constexpr SurfaceRange Softness = {0, FLT_MAX}, Speed = {-PhysicsReach, PhysicsReach};

    struct SoundPose {
        double position[3];
        double quaternion[4];
    };

    void leaveContacts();
    void keepSoundPose(const double* position, const double* quaternion);
    void returnToSoundPose();
    void stop();

    void setSurfaceValue(float& field, int flag, float value, SurfaceRange range);
    void setFlag(int flag, bool on) { surface_.mode = on ? surface_.mode | flag : surface_.mode & ~flag; }

    SurfaceSettings surface_;
    dxBody* body_ = nullptr;
    std::optional<SoundPose> sound_; ///< after the last step that left the body finite, or its last placing
};

} // namespace vek
