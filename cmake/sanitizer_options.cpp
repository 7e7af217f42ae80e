// Default options of the address sanitizer for every program and test of an instrumented build.

// The runtime's tracking of dynamically loaded thread-local storage misreads this C library's tables and crashes the
// leak check at exit; without it, those blocks are only scanned as ordinary heap.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// The software GL driver keeps a few blocks of its own to the end of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri.so\n";
}
