/*
 * Builds a zip from a list of names, reading each file just before it is stored. The names and
 * their parent folders go through a sorted set, which fixes the order and drops duplicates. The
 * first failure stops further entries, and the archive is closed on every path.
 */
#include "packer/zip_archive.h"

#include "packer/source.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <set>

namespace packer {
namespace {

/// Entries are stored, not deflated: nearly all of them are compressed already.
bool addEntry(zipFile zip, const std::string& name, const std::string& bytes)
{
    zip_fileinfo info{};
    // A fixed date in place of the file's own, so that the time of packing leaves no trace in the
    // bytes.
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 2000;
    return zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK &&
           zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

} // namespace

void writeZip(const std::string& path, const std::string& root, const std::vector<std::string>& names)
{
    // A folder's name sorts ahead of everything in it.
    std::set<std::string> entries(names.begin(), names.end());
    // "a/b/c.txt" adds "a/" and "a/b/".
    for (const std::string& name : names)
        for (std::size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
            entries.insert(name.substr(0, slash + 1));

    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const auto close = [](zipFile zip) { return zipClose(zip, nullptr); };
    // The pointer closes the zip if readFile throws.
    std::unique_ptr<std::remove_pointer_t<zipFile>, decltype(close)> zip(zipOpen(path.c_str(), APPEND_STATUS_CREATE));
    bool written = zip != nullptr;
    for (const std::string& name : entries)
        written =
            written && addEntry(zip.get(), name,
                                name.ends_with('/') ? "" : readFile((std::filesystem::path(root) / name).string()));
    // Closing writes the zip's directory and can fail, so it is done by hand and checked;
    // release() keeps the pointer from closing a second time.
    if (!written || close(zip.release()) != ZIP_OK)
        throw std::runtime_error("cannot write " + path);
}

} // namespace packer
