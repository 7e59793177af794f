#pragma once

#include "base/bytes.h"
#include "base/object.h"

#include <memory>

namespace vek {

class Sound;

/// One named sound of a bank. A wave that did not load is silent, and takes every call all the same.
class Wave : public NamedObject, public NumberedObject {
public:
    static constexpr int KeepFrequency = -1;

    explicit Wave(std::string_view name);
    ~Wave() override;

    /// From the bytes of a WAV file. One that is not PCM, or not mono in 3D sound mode, is a fatal error.
    bool load(ByteView file);

    /// The frequency is in hertz, 0 being the data's own; an impossible one is ignored.
    /// The pan runs from -10,000 (left) to 10,000.
    void play(bool loop, int frequency = KeepFrequency, int pan = 0);
    /// Does not rewind: the next play goes on from here.
    void stop();

    /// From 0 to 1, for the plays that are running and for those to come.
    void setVolume(float volume);
    /// Only for the plays to come.
    void presetVolume(float volume) { volume_ = volume; }
    void setFrequency(uint32_t hertz);
    /// From -1 (left) to 1.
    void setPan(float pan);

private:
    int attenuation() const;

    float volume_ = 1;
    std::unique_ptr<Sound> sound_;
};

} // namespace vek
