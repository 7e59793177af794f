// What the sanitizers are told when the runtime, its tests and its fuzz targets are built with them. It is built into
// the programs, so that every run gets it, from a test or by hand.

// GCC names the sanitizers by macros, clang by features.
#if defined(__SANITIZE_ADDRESS__)
#define VEK_CHECKS_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEK_CHECKS_ADDRESSES 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define VEK_CHECKS_THREADS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VEK_CHECKS_THREADS 1
#endif
#endif

#ifdef VEK_CHECKS_ADDRESSES
// The leak checker's own record of the thread-local blocks of libraries loaded at run time (LLVM's, under the software
// rasteriser) guesses a block's extent from the bytes before it, and at some addresses it then reads far outside and
// crashes. Without that record the blocks are still searched for pointers, as the heap blocks that they are.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Memory that system libraries keep until the process ends, by design: the message bus's connection, and the font
// configuration that the dialog toolkit loads for its fonts.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0"; // the tests read standard error
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
#endif

#ifdef VEK_CHECKS_THREADS
// The software rasteriser's worker threads synchronise in ways that the checker does not see, since the driver is not
// built with it, and its context moves between our threads with the interpreter lock. Its reports name only its code.
//
// A movie's picture decoder runs worker threads of its own, which hand each frame and its buffers to the calling thread
// through atomics inside the codec libraries. The checker does not see those either, so it takes every buffer that a
// worker fills and the caller frees for a race, even with a single thread of ours calling. Reports that pass through
// those libraries are left out; races between our own accesses are still reported.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n"
           "race:libavcodec.so\n"
           "race:libavutil.so\n";
}
#endif
