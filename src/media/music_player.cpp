/*
 * Streams music through one list that owns its players. A load opens the file with the interpreter
 * lock dropped and lists the player only if that worked, so a listed player has a playback to act
 * on. The first load also hooks the list into two script events, which drop ended pieces and empty
 * the list.
 */
#include "media/music_player.h"

#include "media/sound_manager.h"
#include "platform/files.h"
#include "script/interpreter_lock.h"
#include "script/script_host.h"

#include <algorithm>
#include <cmath>

namespace vek {

namespace {

std::vector<std::unique_ptr<MusicPlayer>> players;
float masterVolume = 1;
bool listEventsExist = false;

class ListEvent : public Event {
public:
    explicit ListEvent(void (*action)()) : action_(action) {}
    void fire() override { action_(); }

private:
    void (*action_)();
};

void addListEvent(std::string_view groupName, void (*action)()) {
    if (EventGroup* group = ScriptHost::main().findGroup(groupName)) group->add(std::make_unique<ListEvent>(action));
}

/// Each halving takes a third of ten decibels. A factor of 1 is a little below full volume.
int attenuation(float factor) {
    constexpr double Faintest = -3000, PerDoubling = 1000.0 / 3;
    constexpr float Loudest = 1024;
    // A factor of 1 gives 255 steps and about -335, a factor of 0.5 gives 127 steps and about
    // -670. No steps at all must not reach the logarithm, which has no finite value there.
    const int steps = truncateToInt(std::min(factor * 255, Loudest));
    return steps > 0 ? std::min(int(Faintest + PerDoubling * std::log2(steps)), audio::FullVolume) : audio::Silence;
}

std::unique_ptr<video::Playback> openMusic(std::string_view path) {
    SoundManager::initialize();
    const std::string file = resolvePath(path);
    const InterpreterLock::Dropped dropped;
    return video::Playback::openMusic(file);
}

} // namespace

int MusicPlayer::load(std::string_view path, bool loop) {
    // The flag is set by the first load, whatever its outcome, so later loads do not add the
    // events again.
    if (!std::exchange(listEventsExist, true)) {
        addListEvent("onpost", pollAll);
        addListEvent("onexit", freeAll);
    }
    std::unique_ptr<MusicPlayer> player(new MusicPlayer(loop));
    // The id is read now because the move into the list empties the pointer.
    const int id = player->id();
    player->playback_ = openMusic(path);
    if (player->playback_) players.push_back(std::move(player));
    return id;
}

MusicPlayer* MusicPlayer::first() {
    return players.empty() ? nullptr : players.front().get();
}

MusicPlayer* MusicPlayer::find(int id) {
    return findById(players, id);
}

void MusicPlayer::free(int id) {
    std::erase_if(players, [&](const auto& player) { return player->id() == id; });
}

void MusicPlayer::freeAll() {
    players.clear();
}

void MusicPlayer::setMasterVolume(float volume) {
    masterVolume = volume;
    for (const auto& player : players) player->applyVolume();
}

void MusicPlayer::setVolume(float volume) {
    volume_ = volume;
    applyVolume();
}

void MusicPlayer::pollAll() {
    std::erase_if(players, [](const auto& player) { return !player->poll(); });
}

bool MusicPlayer::poll() {
    if (!playback_->hasSoundEnded()) return true;
    // A looping piece is rewound and stays; for any other, the false result makes pollAll erase
    // it.
    if (loop_) playback_->seek(0);
    return loop_;
}

void MusicPlayer::applyVolume() {
    playback_->setVolume(attenuation(masterVolume * volume_));
}

} // namespace vek
