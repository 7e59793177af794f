/*
 * Holds the banks in one list that owns them, and through them their waves. Look-ups walk the
 * lists from the front, so the first match wins when a name occurs twice. The master volume is
 * merely stored here; a wave reads it when it works out its attenuation.
 */
#include "media/wave_bank.h"

#include <algorithm>

namespace vek {

namespace {

std::vector<std::unique_ptr<WaveBank>> allBanks;
float master = 1;

// The lists hold pointers, so the predicate is given the object behind each one.
template <class Range, class Predicate> int indexWhere(const Range& objects, Predicate matches) {
    const auto found = std::ranges::find_if(objects, [&](const auto& object) { return matches(*object); });
    return found == objects.end() ? -1 : int(found - objects.begin());
}

template <class Predicate> WaveBank* bankWhere(Predicate matches) {
    const int index = indexWhere(allBanks, matches);
    return index < 0 ? nullptr : allBanks[index].get();
}

} // namespace

void WaveBank::addWave(std::string_view name, ByteView file) {
    waves_.emplace_back(std::make_unique<Wave>(name))->load(file);
}

Wave* WaveBank::wave(int index) const {
    // The signed size keeps the comparison with an int free of conversion to unsigned.
    return index >= 0 && index < std::ssize(waves_) ? waves_[index].get() : nullptr;
}

int WaveBank::indexOfName(std::string_view name) const {
    return indexWhere(waves_, [&](const Wave& wave) { return wave.isNamed(name); });
}

int WaveBank::indexOfWaveId(int id) const {
    return indexWhere(waves_, [&](const Wave& wave) { return wave.id() == id; });
}

void WaveBank::stopAll() {
    for (const auto& wave : waves_) wave->stop();
}

WaveBank& WaveBankList::create(int group) {
    // The reference is to the bank itself, not to its slot in the list, so it stays valid while
    // the list grows and until the bank is deleted.
    WaveBank& bank = *allBanks.emplace_back(std::make_unique<WaveBank>());
    bank.setGroup(group);
    return bank;
}

const std::vector<std::unique_ptr<WaveBank>>& WaveBankList::banks() {
    return allBanks;
}

WaveBank* WaveBankList::findById(int id) {
    // The qualifier is needed because the member of the same name hides the free function.
    return vek::findById(allBanks, id);
}

WaveBank* WaveBankList::findByWaveId(int id) {
    // Each bank is asked to search its own waves, and the first that has the id is returned.
    return bankWhere([&](const WaveBank& bank) { return bank.indexOfWaveId(id) >= 0; });
}

WaveBank* WaveBankList::findByWaveName(std::string_view name) {
    return bankWhere([&](const WaveBank& bank) { return bank.indexOfName(name) >= 0; });
}

void WaveBankList::deleteGroup(int group) {
    // Deleting a bank destroys its waves and their sounds, so pointers to them must not be kept
    // beyond this.
    std::erase_if(allBanks, [&](const auto& bank) { return bank->group() == group; });
}

void WaveBankList::deleteAll() {
    allBanks.clear();
}

void WaveBankList::setMasterVolume(float volume) {
    master = volume;
}

float WaveBankList::masterVolume() {
    return master;
}

} // namespace vek
