/*
 * Brings an output directory up to date with the content, writing only files whose fingerprint
 * changed. The manifest of the last run is compared with a new one: equal stamps and no lost files
 * end the run at once. Otherwise the steps run, their outputs are written in parallel, the
 * packages are zipped from the written files, and stale files are removed. The new manifest is
 * written last, so it exists only after a run without errors.
 */
#include "packer/pack_writer.h"

#include "common/asset_packages.h"
#include "common/encoding.h"
#include "common/settings.h"
#include "common/stored_file.h"
#include "packer/art/pictures.h"
#include "packer/pack.h"
#include "packer/parallel.h"
#include "packer/steps.h"
#include "packer/zip_archive.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr std::string_view kPackaged = "app/";
constexpr std::string_view kServed = "www/";
constexpr std::string_view kServerOnly = "server/";
constexpr std::size_t kVersionLength = 12;

/// What an output directory holds.
struct Manifest {
    /// Of the sources and the packer that made it.
    std::string stamp;
    /// Fingerprints by path below the output directory.
    std::map<std::string, std::string> files;

    // The stamp is the line without a blank; the others hold a fingerprint and a path. Splitting
    // at the first blank allows blanks in paths. Without a manifest file nothing is known, so all
    // outputs will be written.
    static Manifest read(const fs::path& path)
    {
        Manifest manifest;
        for (const std::string& line : splitLines(fs::exists(path) ? readFile(path) : "")) {
            if (const std::size_t blank = line.find(' '); blank == std::string::npos)
                manifest.stamp = line;
            else
                manifest.files.emplace(line.substr(blank + 1), line.substr(0, blank));
        }
        return manifest;
    }

    void write(const fs::path& path) const
    {
        std::string text = stamp + '\n';
        for (const auto& [file, fingerprint] : files)
            text.append(fingerprint).append(" ").append(file).append("\n");
        writeFile(path, text);
    }
};

/// Changes when a source, a font or this program is touched.
std::string stampOf(const fs::path& contentDirectory)
{
    // The set sorts the paths, so the order of directory iteration does not affect the stamp. On
    // Linux, /proc/self/exe is the running program itself, so a rebuilt packer changes the stamp
    // too.
    std::set<fs::path> files = {"/proc/self/exe", common::settings::kFontFile, common::settings::kSymbolFontFile};
    for (const auto& entry : fs::recursive_directory_iterator(contentDirectory))
        if (entry.is_regular_file())
            files.insert(entry.path());

    // Sizes and times stand in for contents, which keeps the check quick. Merely touching a file
    // makes the steps run again, but outputs with the same fingerprint are still not rewritten.
    std::string facts;
    for (const fs::path& file : files)
        facts += file.string() + ' ' + std::to_string(fs::file_size(file)) + ' ' +
                 std::to_string(fs::last_write_time(file).time_since_epoch().count()) + '\n';
    return common::md5Hex(facts);
}

class Writer {
public:
    explicit Writer(const PackOptions& options)
        : options_(options), root_(options.outputDirectory), manifestPath_(root_ / "manifest.txt"),
          old_(Manifest::read(manifestPath_))
    {
    }

    PackResult run()
    {
        new_.stamp = stampOf(options_.contentDirectory);
        // Forgetting files that have vanished makes plan() write them again, and the count keeps
        // an unchanged stamp from ending the run. A file edited in place is not noticed here.
        const auto lost = std::erase_if(old_.files, [&](const auto& file) { return !fs::exists(root_ / file.first); });
        if (old_.stamp == new_.stamp && lost == 0)
            return result_;

        Pack pack(options_.contentDirectory);
        runSteps(pack);
        // Up to this point nothing on disk has changed, so after an error in the sources the old
        // outputs and their manifest still belong together.
        if (!pack.errors.empty())
            return {.errors = pack.errors};

        // An interrupted run must not leave a manifest that vouches for files it has replaced.
        fs::remove(manifestPath_);
        planOutputs(pack);
        // On failure the manifest stays absent, so the next run plans all files again.
        if (!runTasks())
            return result_;
        planPackages();
        if (!runTasks())
            return result_;
        removeStaleFiles();
        new_.write(manifestPath_);
        return result_;
    }

private:
    /// Records a file, and has `write` called with its whole path unless it is there already.
    void plan(const std::string& file, const std::string& fingerprint, std::function<void(const std::string&)> write)
    {
        // Recorded even when the file needs no writing, because planPackages() and
        // removeStaleFiles() take this map as the full list of files.
        new_.files[file] = fingerprint;
        if (const auto known = old_.files.find(file); known == old_.files.end() || known->second != fingerprint)
            tasks_.emplace_back([path = root_ / file, write = std::move(write)] { write(path); });
    }

    // Runs the batch that plan() collected and clears it, so that the packages do not repeat the
    // first batch. Returns false when a task failed.
    bool runTasks()
    {
        result_.errors = runInParallel(tasks_, options_.jobs);
        result_.written += static_cast<int>(tasks_.size());
        tasks_.clear();
        return result_.errors.empty();
    }

    void planOutputs(const Pack& pack)
    {
        for (const auto& [name, output] : pack.outputs()) {
            const bool encoded = common::isResourceName(name);
            const std::string form(encoded ? common::settings::kSubstitution : "");
            // What is written for an encoded file also depends on kSubstitution, so a change to
            // that has to change its fingerprint.
            const std::string fingerprint = common::md5Hex(output.fingerprint + form);
            const bool packaged = !name.starts_with(kServed) && !name.starts_with(kServerOnly);
            // A name without a server prefix goes below "app/": "kit/window.qvp" becomes
            // "app/kit/window.qvp". The task refers to the output inside the pack, so the pack
            // must live until runTasks() has returned.
            plan(packaged ? std::string(kPackaged) + name : name, fingerprint,
                 [this, &output = output, encoded, fingerprint](const std::string& path) {
                     writeFile(path, storedBytes(output, encoded, fingerprint));
                 });
        }
    }

    std::string storedBytes(const Pack::Output& output, bool encoded, const std::string& fingerprint) const
    {
        // The cache holds the final bytes, already encoded, under the same fingerprint as the
        // manifest. Without a cache directory it is not used at all.
        const bool cached = output.costly && !options_.cacheDirectory.empty();
        const std::string cacheFile = options_.cacheDirectory + "/" + fingerprint;
        if (std::error_code ignored; cached && fs::exists(cacheFile, ignored))
            return readFile(cacheFile);

        std::string bytes;
        try {
            bytes = output.make();
            if (encoded) {
                std::optional<std::string> stored = common::encodeResource(bytes);
                if (!stored)
                    throw SourceError(output.origin, "cannot be compressed");
                bytes = std::move(*stored);
            }
        } catch (const SourceError&) {
            // This error names its own place; the handler below would put the output's origin in
            // its stead.
            throw;
        } catch (const std::exception& error) {
            throw SourceError(output.origin, error.what());
        }
        try {
            if (cached)
                writeFile(cacheFile, bytes);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): only the cache is lost
            // A cache that cannot be written only costs time.
        }
        return bytes;
    }

    /// A package's version follows from its files, so the game downloads only the packages that changed.
    void planPackages()
    {
        for (const std::string& package : common::assetPackageNames()) {
            const std::string folder = std::string(kPackaged) + package + "/";
            std::vector<std::string> names = {package + "/"};
            std::string contents;
            // The map is sorted by path, so a package's files lie next to each other, from the
            // first path not before "app/kit/" to the first without that beginning.
            for (auto file = new_.files.lower_bound(folder);
                 file != new_.files.end() && file->first.starts_with(folder); ++file) {
                names.push_back(file->first.substr(kPackaged.size()));
                // Paths count as well as fingerprints, so renaming a file gives a new version too.
                contents += file->first + file->second;
            }
            const std::string version = common::md5Hex(contents).substr(0, kVersionLength);
            const std::string stem = std::string(kServed) + package + std::string(common::kPackagePlatformSuffix);
            plan(stem + ".v", version, [version](const std::string& path) { writeFile(path, version); });
            // The version serves as the fingerprint of both files, so an unchanged package is not
            // zipped again. The zip is read from the files on disk, which is why the first batch
            // must be finished.
            plan(stem + ".zip", version,
                 [this, names](const std::string& path) { writeZip(path, root_ / kPackaged, names); });
        }
    }

    void removeStaleFiles()
    {
        // In descending order "app/a/b" comes before "app/a", so a folder has already lost its
        // stale files when its turn comes and can go in the same pass. The paths are gathered
        // first so that nothing is removed during the iteration. Files below "server/" are not
        // visited.
        std::set<fs::path, std::greater<>> deepestFirst;
        for (const std::string_view folder : {kPackaged, kServed})
            for (const auto& entry : fs::recursive_directory_iterator(root_ / folder))
                deepestFirst.insert(entry.path());

        for (const fs::path& path : deepestFirst) {
            if (!fs::is_directory(path) && !new_.files.contains(path.lexically_relative(root_)))
                result_.removed += fs::remove(path);
            else if (fs::is_directory(path) && fs::is_empty(path))
                fs::remove(path);
        }
    }

    // A reference, so the options must outlive the Writer. The order of these members matters:
    // they are initialised as declared, manifestPath_ is built from root_, and old_ is read
    // through manifestPath_.
    const PackOptions& options_;
    const fs::path root_;
    const fs::path manifestPath_;
    Manifest old_;
    Manifest new_;
    std::vector<std::function<void()>> tasks_;
    PackResult result_;
};

} // namespace

PackResult writePack(const PackOptions& options)
{
    try {
        return Writer(options).run();
    } catch (const std::exception& error) {
        // Catches what is thrown outside the parallel tasks, such as an unreadable folder or a
        // failed write of the manifest.
        return {.errors = {error.what()}};
    }
}

PackResult writeContactSheet(const std::string& contentDirectory, const std::vector<std::string>& wanted,
                             const std::string& pngFile)
{
    // Declared outside the try so that errors recorded before an exception are still returned
    // along with it.
    Pack pack(contentDirectory);
    try {
        writeFile(pngFile, drawContactSheet(expandPictures(pack), wanted));
    } catch (const std::exception& error) {
        pack.errors.emplace_back(error.what());
    }
    return {.errors = pack.errors};
}

} // namespace packer
