/*
 * Opens the mixer on request, and closes it only after the waves are gone, whose sounds unregister
 * from it.
 */
#include "media/sound_manager.h"

#include "media/music_player.h"
#include "media/wave_bank.h"
#include "platform/audio/mixer.h"

namespace vek {

bool SoundManager::initialize() {
    return audio::Mixer::open();
}

void SoundManager::shutDown() {
    MusicPlayer::freeAll();
    WaveBankList::deleteAll();
    audio::Mixer::close();
}

} // namespace vek
