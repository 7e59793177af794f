/*
 * Opens the sound device, then the movie with the interpreter lock dropped, and shows it as the
 * current texture if both steps allow.
 */
#include "media/movie_texture.h"

#include "media/sound_manager.h"
#include "platform/files.h"
#include "script/interpreter_lock.h"

namespace vek {

bool MovieTexture::open(std::string_view path) {
    if (!canBeMade()) return false;
    SoundManager::initialize();
    {
        const InterpreterLock::Dropped dropped;
        playback_ = video::Playback::openMovie(resolvePath(path), renderer());
    }
    return playback_ && startShowing(path);
}

} // namespace vek
