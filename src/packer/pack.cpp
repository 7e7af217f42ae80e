/*
 * Finds the source files for the steps and gathers their outputs by path. Both ways of adding an
 * output work out its fingerprint and then go through insert(), which refuses unfit and taken
 * paths.
 */
#include "packer/pack.h"

#include "common/encoding.h"

#include <yaml-cpp/exceptions.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace packer {

std::vector<Source> Pack::sources(const std::string& folder, const std::string& extension) const
{
    const fs::path root = fs::path(contentDirectory_) / folder;
    std::vector<Source> found;
    // A missing folder simply has no sources; it is not an error.
    if (!fs::is_directory(root))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root);
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && name.ends_with(extension) && !hidden)
            found.push_back({entry.path(), name.substr(0, name.size() - extension.size()), readFile(entry.path())});
    }
    // Directory iteration has no specified order; sorting makes the order of outputs and errors
    // repeatable.
    std::ranges::sort(found, {}, &Source::file);
    return found;
}

void Pack::forEachSource(const std::string& folder, const std::string& extension,
                         const std::function<void(const Source&)>& read)
{
    for (const Source& source : sources(folder, extension)) {
        try {
            read(source);
        } catch (const SourceError& error) {
            // This text already names its place, so it is kept as it is. The general handler must
            // come last, since it would catch the other two as well.
            errors.emplace_back(error.what());
        } catch (const YAML::Exception& error) {
            errors.push_back(source.at(std::max(error.mark.line, 0) + 1).text() + ": " + error.msg);
        } catch (const std::exception& error) {
            errors.push_back(source.at().text() + ": " + error.what());
        }
    }
}

void Pack::add(const std::string& path, std::string content, const Origin& origin)
{
    // Taken before the content is moved into the lambda below.
    std::string fingerprint = common::md5Hex(content);
    insert(path, {origin, std::move(fingerprint), [content = std::move(content)] { return content; }});
}

void Pack::addCostly(const std::string& path, const std::string& recipe, std::function<std::string()> make,
                     const Origin& origin)
{
    // The fingerprint covers the recipe and not the content, so it is known without running
    // `make`.
    insert(path, {origin, common::md5Hex(OMBRY_MAKERS_DIGEST + recipe), std::move(make), true});
}

void Pack::insert(const std::string& path, Output output)
{
    // Comparing with the normal form refuses "a//b" and "a/../b", so a file cannot be added under
    // two spellings. "../a" is its own normal form and needs the separate test.
    if (path.empty() || path.starts_with('/') || path.starts_with("..") || fs::path(path).lexically_normal() != path)
        throw SourceError(output.origin, "'" + path + "' is not a plain relative path");
    if (const auto taken = outputs_.find(path); taken != outputs_.end())
        throw SourceError(output.origin, path + " is already made by " + taken->second.origin.text());
    outputs_.emplace(path, std::move(output));
}

} // namespace packer
