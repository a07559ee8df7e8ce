// Some tests read files of the checkout (the content's sources, the scripts, the fuzzing corpus) by
// their paths from its root, where CTest starts them. Started from anywhere else, the test program
// moves there first, or says why it cannot.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

/// Whether the folder holds what the tests read of the checkout.
bool IsCheckout(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder / "content", ignored) &&
           fs::is_directory(folder / "tests" / "scripts", ignored);
}

class Checkout final : public testing::Environment {
public:
    void SetUp() override {
        std::error_code error;
        const fs::path here = fs::current_path(error);
        if (!error && IsCheckout(here)) return;
        // The program is built inside the checkout, in build/<preset>/bin.
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        for (fs::path folder = program.parent_path(); !error && folder.has_relative_path();
             folder = folder.parent_path()) {
            if (IsCheckout(folder)) {
                fs::current_path(folder, error);
                if (!error) return;
            }
        }
        std::cerr << "The tests that read the checkout's own files (content/, tests/scripts/, "
                     "tests/fuzz/) will fail: neither the working folder '"
                  << here.string() << "' nor a folder above the program '" << program.string()
                  << "' holds them. Start corvane-tests from the checkout's root.\n";
    }
};

[[maybe_unused]] const testing::Environment* const kCheckout =
    testing::AddGlobalTestEnvironment(new Checkout);

}  // namespace
