#include "driver/temporary_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test {

// Creates a uniquely named directory, fills it on request, and deletes it at the end.
TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "ombry-test-XXXXXX")
{
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot create " + path_);
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // The error code keeps the destructor from throwing; symbolic links are removed without their
    // targets.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::prepare(std::string_view name) const
{
    const auto file = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

std::string TemporaryDirectory::write(std::string_view name, std::string_view bytes) const
{
    std::string file = prepare(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace test
