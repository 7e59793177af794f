#pragma once

#include "media/wave.h"

#include <vector>

namespace vek {

/// The waves of one project, in the order of its list.
class WaveBank : public NumberedObject, public ResourceGroupTag {
public:
    /// Appends a wave, whether or not it loads, so that the later ones keep their indices.
    void addWave(std::string_view name, ByteView file);

    /// Null for an index outside the bank.
    Wave* wave(int index) const;
    // These give -1 when there is no such wave.
    int indexOfName(std::string_view name) const;
    int indexOfWaveId(int id) const;

    void stopAll();

private:
    std::vector<std::unique_ptr<Wave>> waves_;
};

/// Owns all the banks, in the order of their creation. It needs no window.
class WaveBankList {
public:
    /// Appends an empty bank. The caller makes it the current one.
    static WaveBank& create(int group);
    static const std::vector<std::unique_ptr<WaveBank>>& banks();

    static WaveBank* findById(int id);
    static WaveBank* findByWaveId(int id);
    static WaveBank* findByWaveName(std::string_view name);

    static void deleteGroup(int group);
    static void deleteAll();

    /// Reaches each wave with its next play or change of volume.
    static void setMasterVolume(float volume);
    static float masterVolume();
};

} // namespace vek
