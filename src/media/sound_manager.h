#pragma once

namespace vek {

/// The sound device as the game sees it. It is opened when the first sound is loaded, so a game without sound never
/// waits for it.
class SoundManager {
public:
    /// False when the program has to run silently.
    static bool initialize();
    /// Deletes the wave banks and the music players, and closes the device for good.
    static void shutDown();

    /// In 3D sound mode all waves must be mono. They play as usual, without a position.
    static void enable3DMode() { in3DMode_ = true; }
    static bool isIn3DMode() { return in3DMode_; }

private:
    static inline bool in3DMode_ = false;
};

} // namespace vek
