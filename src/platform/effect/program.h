#pragma once

#include "base/bytes.h"
#include "platform/effect/parameter.h"

#include <memory>

namespace vek::gpu {
class Device;
}

namespace vek::fx {

/// An effect file that runs on the device: its parameters, and the first of its techniques that works.
/// Errors and warnings go to standard error, with the effect's name and the line.
class Program {
public:
    /// `data` is effect text, with or without the four bytes 0xFF in front that mark a compiled effect.
    /// Null on failure. Parameters declared "shared" have one value among all programs.
    static std::unique_ptr<Program> parse(std::string_view name, ByteView data);
    ~Program();

    /// In the order of their declaration.
    std::span<const Parameter> parameters() const;

    /// Translates shaders until a technique is whole; only the first call does any work. Until then, and after a
    /// failure, there are no passes. Without a device, the shaders go to it when they first draw.
    bool chooseTechnique(gpu::Device* device);
    bool everyPassHasPixelShader() const;

    /// Saves the device's states, for `end` to restore.
    void begin(gpu::Device& device);
    /// False after the last pass, and outside `begin` and `end`.
    bool applyNextPass();
    /// Brings changed parameters to the shaders of the pass that is applied, if there is one.
    void commit();
    void end();

private:
    struct Parts;

    explicit Program(std::string_view name);

    std::unique_ptr<Parts> parts_;
};

} // namespace vek::fx
