// The libFuzzer target of one reader, named by CORVANE_FUZZ_READER when it is built.

#include "tests/fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::CORVANE_FUZZ_READER({data, size});
}
