// An archive is a stream of sized entries, cut into blocks that are each compressed, scrambled and sized.
#pragma once

#include "base/bytes.h"

#include <optional>

namespace vek {

constexpr size_t ArchiveBlockSize = 32'768;
constexpr size_t MaxStoredBlockSize = 40'000;
/// Blocks of zeros inflate some thousand times, so an archive of a megabyte could hold an entry of a gigabyte.
constexpr size_t MaxEntrySize = size_t(32) << 20;

/// Turns the stored bytes of one block into its data. Nothing when they are damaged.
std::optional<Bytes> unpackBlock(Bytes stored);

/// The bytes of an archive that holds these entries, in order. An entry must be at most `MaxEntrySize`.
Bytes packArchive(const std::vector<Bytes>& entries);
/// The bytes of an archive whose inflated data is `stream`, sizes and all.
Bytes packBlocks(ByteView stream);

} // namespace vek
