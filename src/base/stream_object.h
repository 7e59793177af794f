#pragma once

#include "base/chunk_file.h"
#include "base/object.h"

namespace vek {

/// An object that is stored as a record of a chunk file. Both operations return whether they succeeded.
class StreamObject {
public:
    virtual bool read(ChunkFile& file) = 0;
    virtual bool write(ChunkFile& file) = 0;

    /// Reads the record from the next entry of the open archive.
    bool readFromArchive();

protected:
    ~StreamObject() = default;
};

class NamedStreamObject : public StreamObject, public NamedObject {
public:
    /// Writes the record to the file that bears the object's name.
    bool writeToFile();

protected:
    ~NamedStreamObject() = default;
};

} // namespace vek
