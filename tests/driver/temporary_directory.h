#pragma once

#include <string>
#include <string_view>

namespace test {

/// A new, empty directory that is removed with everything in it when this object dies.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }
    /// The full path of a relative name, whose directories are made.
    std::string prepare(std::string_view name) const;
    /// Writes a file and answers its full path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};

} // namespace test
