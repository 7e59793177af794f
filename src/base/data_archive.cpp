#include "base/data_archive.h"

#include "base/archive_format.h"
#include "base/fatal.h"
#include "base/text.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace vek {

namespace {

constexpr const char* DamageInData = "decompression error, please reinstall this application";
constexpr const char* DamageInSize = "decompression Error, please reinstall this application";

/// The inflated bytes of an archive. The next block is loaded as soon as the one before it is used up.
class EntryStream {
public:
    EntryStream() = default;
    EntryStream(const std::string& path, uintmax_t size)
        : file_(path, std::ios::binary), archiveSize_(size), unloaded_(size) {}

    bool isOpen() const { return file_.is_open(); }
    bool exhausted() const { return position_ == block_.size(); }

    /// The last block stays readable after the file is closed.
    void closeAtEnd() {
        if (unloaded_ == 0) file_.close();
    }

    bool loadBlock() {
        uint32_t length = 0;
        if (!readStored(&length, sizeof length) || length > MaxStoredBlockSize) return false;
        Bytes stored(length);
        if (!readStored(stored.data(), length)) return false;
        std::optional<Bytes> block = unpackBlock(std::move(stored));
        if (!block || (unloaded_ > 0 && block->size() != ArchiveBlockSize)) return false;
        block_ = std::move(*block);
        position_ = 0;
        return true;
    }

    std::optional<Bytes> read(size_t size) {
        if (!isBelievableEntrySize(size, archiveSize_)) return std::nullopt;
        Bytes data;
        data.reserve(std::min(size, RoomyEntrySize)); // beyond, it grows with what is really there
        while (data.size() < size) {
            if (exhausted()) return std::nullopt;
            const size_t count = std::min(size - data.size(), block_.size() - position_);
            data.insert(data.end(), block_.data() + position_, block_.data() + position_ + count);
            position_ += count;
            if (exhausted() && unloaded_ > 0 && !loadBlock()) return std::nullopt;
        }
        return data;
    }

private:
    bool readStored(void* destination, size_t size) {
        if (size > unloaded_) return false;
        unloaded_ -= size;
        return bool(file_.read(static_cast<char*>(destination), std::streamsize(size)));
    }

    std::ifstream file_;
    uintmax_t archiveSize_ = 0, unloaded_ = 0;
    Bytes block_;
    size_t position_ = 0;
};

EntryStream stream;
std::optional<size_t> pendingSize;
std::string rememberedName;

void abandon(const char* message) {
    DataArchive::close();
    fatalMessage("%s", message);
}

Bytes readOrAbandon(size_t size, const char* message) {
    if (std::optional<Bytes> data = stream.read(size)) return std::move(*data);
    abandon(message);
    return {};
}

size_t readSize(const char* message) {
    if (stream.exhausted()) return 0;
    uint32_t size = 0;
    const Bytes field = readOrAbandon(sizeof size, message);
    if (!field.empty()) std::memcpy(&size, field.data(), sizeof size);
    return size;
}

} // namespace

bool DataArchive::open(const std::string& path) {
    if (stream.isOpen() || equalsIgnoreCase(path, rememberedName)) return false;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0) return false;
    EntryStream opened(path, size);
    if (!opened.isOpen()) return false;

    stream = std::move(opened);
    pendingSize.reset();
    if (!stream.loadBlock()) abandon(DamageInData);
    return true;
}

void DataArchive::rememberName(std::string_view path) {
    rememberedName = path;
}

size_t DataArchive::readEntrySize() {
    if (!pendingSize) pendingSize = readSize(DamageInSize);
    return *pendingSize;
}

Bytes DataArchive::readEntry() {
    const size_t size = pendingSize ? *std::exchange(pendingSize, std::nullopt) : readSize(DamageInData);
    Bytes entry = readOrAbandon(size, DamageInData);
    stream.closeAtEnd();
    return entry;
}

void DataArchive::close() {
    stream = {};
    pendingSize.reset();
}

} // namespace vek
