// Fuzzes the reader that OMBRY_FUZZ_READER names. The first argument is the corpus directory, which gets its seeds.

#include "engine/io/files.h"
#include "fuzz/readers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const fuzz::Reader* reader;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* name = std::getenv("OMBRY_FUZZ_READER");
    reader = fuzz::prepareReader(name ? name : "");
    if (!reader || *argc < 2) {
        std::fputs("Usage: OMBRY_FUZZ_READER=NAME ombry-fuzz CORPUS [options]; see tests/fuzz/readers.cpp\n", stderr);
        std::exit(2);
    }
    int number = 0;
    for (const std::string& seed : reader->seeds())
        engine::writeBytesAtomically(std::string((*argv)[1]) + "/seed-" + std::to_string(++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
