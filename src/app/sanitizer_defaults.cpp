// What the thread checker is told to overlook when the runtime and its tests are built with it.

#ifdef __SANITIZE_THREAD__
// The software rasteriser synchronises its own threads in ways that the checker cannot see, since it is not built
// with it. Its reports name only the driver's code.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n";
}
#endif
