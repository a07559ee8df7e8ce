#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "tests/fuzz/readers.h"

namespace fuzz {

/// A file in memory that a bundle can open by its path.
class MemoryFile {
public:
    MemoryFile() : m_Descriptor(memfd_create("bundle", 0)) {}
    ~MemoryFile() { close(m_Descriptor); }

    std::string Holding(Input bytes) {
        if (ftruncate(m_Descriptor, 0) != 0 ||
            pwrite(m_Descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::runtime_error("The fuzzer's file cannot be written.");
        return "/proc/self/fd/" + std::to_string(m_Descriptor);
    }

private:
    int m_Descriptor;
};

}  // namespace fuzz
