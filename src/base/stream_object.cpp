/*
 * Feeds the next archive entry to `read`, and saves what `write` produced only if that succeeded.
 */
#include "base/stream_object.h"

#include "base/data_archive.h"
#include "base/file.h"

namespace vek {

bool StreamObject::readFromArchive() {
    ChunkFile file(DataArchive::readEntry());
    return read(file);
}

bool NamedStreamObject::writeToFile() {
    ChunkFile file;
    return write(file) && writeFile(name(), file.bytes());
}

} // namespace vek
