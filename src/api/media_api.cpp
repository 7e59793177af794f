/*
 * Plays sounds from wave banks, music through MusicPlayer, and movies or cameras as textures. Each
 * entry point reads a code from the first argument, deals with starting and global volume itself,
 * and passes the remaining codes to a helper that controls something already running. Sounds and
 * videos are found through the current bank and the current texture, music players by id. The
 * number of arguments often selects the form of a call, so adding an optional one can change what
 * existing calls mean.
 */
#include "api/media_api.h"

#include "api/codes.h"
#include "media/camera_texture.h"
#include "media/movie_texture.h"
#include "media/music_player.h"
#include "media/wave_bank.h"

namespace vek::api {

namespace {

/// With this many arguments, `play` takes a volume, a frequency and a pan.
constexpr int FullPlayArguments = 6;

/// Without a current bank, the one that holds the wave becomes it. A number then counts as a wave's id.
void adoptBank(Args args, bool byName) {
    // A bank that is already current stays, even if it lacks the wave; startWave then answers
    // false.
    if (CurrentState::waveBank()) return;
    CurrentState::setWaveBank(byName ? WaveBankList::findByWaveName(args.text(2))
                                     : WaveBankList::findByWaveId(args.integer(2)));
}

int startWave(Args args, bool byName) {
    const WaveBank* bank = CurrentState::waveBank();
    // The script gets this index back on success and can pass it to the later calls that
    // changeWave handles.
    const int index = bank && byName ? bank->indexOfName(args.text(2)) : args.integer(2);
    Wave* wave = bank ? bank->wave(index) : nullptr;
    if (!wave) return args.results(false);

    if (args.count() == FullPlayArguments) {
        // The volume is set before the wave starts, while frequency and pan go in with the call
        // that starts it.
        wave->presetVolume(args.number(4));
        wave->play(args.flag(3), args.integer(5), args.integer(6));
    } else {
        wave->play(args.flag(3));
    }
    return args.results(index);
}

void changeWave(MediaCode code, Args args) {
    WaveBank* bank = CurrentState::waveBank();
    if (!bank) return;
    // Stop without a wave silences the whole bank; with one, only that wave.
    if (code == MediaCode::Stop && args.count() == 1) return bank->stopAll();
    Wave* wave = bank->wave(args.integer(2));
    if (!wave) return;

    switch (code) {
    // Pausing a wave is the same call as stopping it.
    case MediaCode::Stop:
    case MediaCode::Pause: return wave->stop();
    case MediaCode::Volume: return wave->setVolume(args.number(3));
    case MediaCode::Frequency: return wave->setFrequency(uint32_t(args.integer(3)));
    case MediaCode::Pan: return wave->setPan(args.number(3));
    default: return;
    }
}

/// An id may stand between the code and its values; without one, the oldest player is meant.
int controlPlayer(MediaCode code, Args args) {
    // Seek and Volume carry one value, the others none. Volume with two arguments therefore has no
    // id and its value is argument 2; with three, argument 2 is the id and argument 3 the value.
    // Pause with two arguments has an id.
    const int values = code == MediaCode::Seek || code == MediaCode::Volume ? 1 : 0;
    const bool hasId = args.count() != 1 + values;
    MusicPlayer* player = hasId ? MusicPlayer::find(args.integer(2)) : MusicPlayer::first();
    // Answered before the null check, so that a script gets a number, 0, even when there is no
    // player.
    if (code == MediaCode::Position) return args.results(player ? player->position() : 0);
    if (!player) return 0;

    const float value = args.number(hasId ? 3 : 2);
    switch (code) {
    case MediaCode::Resume: player->setPaused(false); return 0;
    case MediaCode::Pause: player->setPaused(true); return 0;
    case MediaCode::Seek: player->seek(value); return 0;
    case MediaCode::Volume: player->setVolume(value); return 0;
    default: return 0;
    }
}

// A source that fails to open yields 0 instead of an id, and the local Ref lets go of the texture
// on return.
template <class Video> int openVideo(auto source) {
    const Ref<Video> texture = makeRef<Video>();
    return texture->open(source) ? texture->id() : 0;
}

int controlVideo(MovieCode code, Args args) {
    const bool asks = code == MovieCode::Position || code == MovieCode::Duration;
    // With no current texture the questions are answered with 0; with a texture that is not a
    // video they return no value.
    if (asks && !CurrentState::texture()) return args.results(0);
    auto* texture = dynamic_cast<VideoTexture*>(CurrentState::texture());
    if (!texture) return 0;

    switch (code) {
    case MovieCode::Run: texture->setPaused(false); return 0;
    case MovieCode::Pause:
    case MovieCode::Stop: texture->setPaused(true); return 0; // stopping does not rewind
    case MovieCode::Seek: texture->seek(args.number(2)); return 0;
    case MovieCode::Position: return args.results(texture->position());
    case MovieCode::Duration: return args.results(texture->duration());
    default: return 0;
    }
}

} // namespace

int play(Args args) {
    const auto code = args.code<MediaCode>(1);
    const bool inFull = args.count() == FullPlayArguments;
    if (code == MediaCode::MasterVolume) {
        WaveBankList::setMasterVolume(args.number(2));
    } else if (code == MediaCode::Play) {
        // The full form goes by the argument's Lua type, so the string "12" is a name there. The
        // short form asks whether the argument is a number.
        const bool byName = inFull ? args.type(2) == LUA_TSTRING : !args.isNumber(2);
        adoptBank(args, byName);
        return startWave(args, byName);
    } else if (inFull) {
        // With six arguments any code other than Play and MasterVolume also starts a wave, but by
        // index only and without adopting a bank.
        return startWave(args, false);
    } else {
        changeWave(code, args);
    }
    return 0;
}

int music(Args args) {
    switch (const auto code = args.code<MediaCode>(1)) {
    // The third argument counts as true when it is left out.
    case MediaCode::Play: return args.results(MusicPlayer::load(args.text(2), args.count() < 3 || args.flag(3)));
    case MediaCode::Stop:
        if (args.count() == 1) MusicPlayer::freeAll();
        else MusicPlayer::free(args.integer(2));
        return 0;
    case MediaCode::MasterVolume:
        if (args.count() == 2) MusicPlayer::setMasterVolume(args.number(2));
        return 0;
    default: return controlPlayer(code, args);
    }
}

int movie(Args args) {
    switch (const auto code = args.code<MovieCode>(1)) {
    case MovieCode::Camera:
        // Camera alone counts the devices; with a second argument it opens that device.
        return args.results(args.count() == 1 ? CameraTexture::countDevices()
                                              : openVideo<CameraTexture>(args.integer(2)));
    case MovieCode::Open: return args.results(openVideo<MovieTexture>(args.text(2)));
    default: return controlVideo(code, args);
    }
}

} // namespace vek::api
