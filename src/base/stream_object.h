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

/// Reads a name that a record gives for another object, and looks that object up. An empty name stands for none.
template <class T> T* readReference(ChunkFile& file, T* (*find)(std::string_view name)) {
    const std::string name = file.readString();
    return name.empty() ? nullptr : find(name);
}

/// The name under which a record refers to another object: empty for none.
inline std::string_view referenceName(const NamedObject* object) {
    return object ? std::string_view(object->name()) : "";
}

inline void writeReference(ChunkFile& file, const NamedObject* object) {
    file.writeString(referenceName(object));
}

} // namespace vek
