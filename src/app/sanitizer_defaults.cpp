// What the sanitizers are told when the runtime and its tests are built with them.

#ifdef __SANITIZE_THREAD__
// The software rasteriser synchronises its own threads in ways that the checker cannot see, since it is not built
// with it. Its reports name only the driver's code.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\n";
}
#endif

#ifdef __SANITIZE_ADDRESS__
// The leak checker's own record of the thread-local blocks of libraries loaded at run time (LLVM's, under the software
// rasteriser) guesses a block's extent from the bytes before it, and at some addresses it then reads far outside and
// crashes. Without that record the blocks are still searched for pointers, as the heap blocks that they are.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
