// The main of a fuzz target where clang's libFuzzer is missing: runs the target once over every file named,
// or lying in a folder named, as libFuzzer runs its corpus. A target that crashes stops here; one that finds
// no input fails, so that a test of seeds that were never written cannot pass.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

std::set<fs::path> Inputs(int argc, char** argv)
{
    std::set<fs::path> inputs;
    for (int index = 1; index < argc; ++index) {
        const fs::path named(argv[index]);
        if (!fs::is_directory(named)) {
            inputs.insert(named);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(named))
            if (entry.is_regular_file())
                inputs.insert(entry.path());
    }
    return inputs;
}

std::vector<std::uint8_t> Bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw fs::filesystem_error("cannot read", path, std::make_error_code(std::errc::io_error));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
try {
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    const std::set<fs::path> inputs = Inputs(argc, argv);
    if (inputs.empty()) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER...: no input found\n";
        return 2;
    }
    for (const fs::path& input : inputs) {
        std::cerr << "Running " << input.string() << '\n';
        const std::vector<std::uint8_t> bytes = Bytes(input);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cerr << "Ran " << inputs.size() << " inputs\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
