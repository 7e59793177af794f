// An archive is a stream of sized entries, cut into blocks that are each compressed, scrambled and sized.
#pragma once

#include "base/bytes.h"

#include <optional>

namespace vek {

constexpr size_t ArchiveBlockSize = 32'768;
constexpr size_t MaxStoredBlockSize = 40'000;
/// Blocks of zeros inflate some thousand times, so an archive of a megabyte could hold an entry of a gigabyte. An entry
/// may be this large in any archive, and larger only as far as the archive's own size makes it believable.
constexpr size_t RoomyEntrySize = size_t(32) << 20;
constexpr uintmax_t MostEntryGrowth = 16;

constexpr bool isBelievableEntrySize(size_t entrySize, uintmax_t archiveSize) {
    return entrySize <= RoomyEntrySize || entrySize / MostEntryGrowth <= archiveSize;
}

/// Turns the stored bytes of one block into its data. Nothing when they are damaged.
std::optional<Bytes> unpackBlock(Bytes stored);

/// The bytes of an archive that holds these entries, in order. An entry must be smaller than 2 GiB.
Bytes packArchive(const std::vector<Bytes>& entries);
/// The bytes of an archive whose inflated data is `stream`, sizes and all.
Bytes packBlocks(ByteView stream);

} // namespace vek
