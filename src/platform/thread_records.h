// What the platform's libraries record for each thread that calls them.
#pragma once

namespace vek {

/// Has those records of the calling thread freed when it ends, which the libraries do only for threads of their own.
/// Each thread that may call the platform asks once; asking again costs nothing.
void freeThreadRecordsAtEnd();

} // namespace vek
