#pragma once

#include "base/bytes.h"

#include <string>

namespace vek {

/// The program's one archive reader. Entries have no names: whoever reads next gets the next one.
/// A damaged archive is a fatal error. After that, and after the last entry, all entries are empty.
class DataArchive {
public:
    /// Returns whether the archive was opened. Refused while another still has blocks to load, and for the name
    /// that was remembered.
    static bool open(const std::string& path);
    /// Keeps scripts from opening the start archive again.
    static void rememberName(std::string_view path);

    /// The size of the next entry. `readEntry` then returns that entry.
    static size_t readEntrySize();
    static Bytes readEntry();
    /// Forgets the open archive, as a damaged one is forgotten.
    static void close();
};

} // namespace vek
