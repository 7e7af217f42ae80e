/*
 * Builds zip packages on the fly and checks how unpacking them ends: unpacked, damaged, no room or
 * not writable. ZipWriter makes the entries, sound ones as well as ones whose claimed size is
 * untrue, and setMethod then patches the headers for methods that the writer cannot produce. The
 * failing cases also check that the target folder stays empty, and two of them go on to unpack the
 * same package once the obstacle is gone.
 */
#include "driver/file_size_limit.h"
#include "driver/read_only_directory.h"
#include "driver/temporary_directory.h"
#include "engine/io/files.h"
#include "game/storage/storage_room.h"
#include "game/storage/unzip.h"
#include "game/tools/text_format.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

namespace velorn {
namespace {

namespace fs = std::filesystem;

// Method numbers of the zip format for which zlib has no constant of its own, as it has for
// deflate.
constexpr int kBzip2 = 12;
constexpr int kLzma = 14;
constexpr std::uint64_t kGigabyte = std::uint64_t{1} << 30;

/// Writes a zip entry by entry.
class ZipWriter {
public:
    explicit ZipWriter(const std::string& path) : zip_(zipOpen64(path.c_str(), APPEND_STATUS_CREATE)) {}
    // Closing writes the central directory, without which the file is no readable zip. So a writer
    // has to be gone before its package is unpacked, by an inner scope or as a temporary.
    ~ZipWriter() { zipClose(zip_, nullptr); }

    /// Compressed by the writer, when the method is deflate.
    void add(const std::string& name, const std::string& bytes, int method = Z_DEFLATED)
    {
        zipOpenNewFileInZip(zip_, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zip_, bytes.data(), bytes.size());
        zipCloseFileInZip(zip_);
    }

    /// `stored` as the entry's bytes, with the size that it claims. The writer knows only stored and deflate: another
    /// method is written into the headers afterwards, by `setMethod`.
    void addRaw(const std::string& name, const std::string& stored, int method, std::uint32_t claimedSize)
    {
        zipOpenNewFileInZip2(zip_, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                             method == Z_DEFLATED ? method : 0, Z_DEFAULT_COMPRESSION, 1);
        zipWriteInFileInZip(zip_, stored.data(), stored.size());
        // For raw bytes the writer cannot work out size and checksum, so both are given here. The
        // checksum is simply 0, which will do only for entries that are refused before they are
        // unpacked.
        zipCloseFileInZipRaw(zip_, claimedSize, 0);
    }

private:
    zipFile zip_;
};

/// Sets the method of the entry of that name, in its local and its central header.
void setMethod(const std::string& zip, const std::string& name, int method)
{
    std::string bytes = *engine::readBytes(zip);
    // Where the method and the name stand, counted from the signature: 8 and 30 in a local header,
    // 10 and 46 in a central one.
    const struct {
        std::string_view signature;
        std::size_t methodAt, nameAt;
    } headers[] = {{"PK\3\4", 8, 30}, {"PK\1\2", 10, 46}};
    for (const auto& [signature, methodAt, nameAt] : headers) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            // The signature may also turn up by chance, so the name decides. Only as many letters
            // as `name` has are compared, so no other entry's name may begin with it. Writing the
            // low byte is enough for methods below 256.
            if (bytes.compare(at + nameAt, name.size(), name) == 0)
                bytes[at + methodAt] = static_cast<char>(method);
        }
    }
    std::ofstream(zip, std::ios::binary) << bytes;
}

UnpackResult unpack(const std::string& zip, const std::string& directory)
{
    return uncompress(zip, directory, [] { return false; });
}

TEST(Unzip, UnpacksStoredAndDeflatedEntries)
{
    const test::TemporaryDirectory home;
    const std::string zip = home.path() + "/package.zip";
    {
        ZipWriter writer(zip);
        writer.add("plain.txt", "as it is", 0);
        writer.add("pages/", "");
        writer.add("pages/long.txt", std::string(100000, 'z'));
    }
    const std::string target = home.path() + "/data";
    ASSERT_EQ(unpack(zip, target), UnpackResult::Unpacked);
    EXPECT_EQ(engine::readBytes(target + "/plain.txt"), "as it is");
    EXPECT_EQ(engine::readBytes(target + "/pages/long.txt"), std::string(100000, 'z'));
}

TEST(Unzip, RefusesAMethodItCannotDecodeOrMoreThanTheDiskHoldsBeforeWritingAnything)
{
    const test::TemporaryDirectory home;
    const std::string target = home.path() + "/data";
    fs::create_directory(target);
    // Each entry can claim no more than 4 GiB.
    constexpr std::uint32_t kLargestClaim = 0xfffffffe;
    // Enough entries for their claims to exceed the free space by more than a gigabyte. With 10
    // GiB free, 11 GiB divided by almost 4 GiB gives 2, and one more makes 3 entries that claim
    // about 12 GiB.
    const std::uint64_t claims = (spareRoom(target) + kGigabyte) / kLargestClaim + 1;
    const struct {
        int method;
        std::uint64_t entries;
        UnpackResult expected;
    } cases[] = {
        // What the reader would hand out as it is stored.
        {kBzip2, 1, UnpackResult::Damaged},
        {kLzma, 1, UnpackResult::Damaged},
        // Small as it comes, and more than the disk has room for once unpacked.
        {Z_DEFLATED, claims, UnpackResult::NoRoom},
    };
    for (const auto& [method, entries, expected] : cases) {
        const std::string zip = home.path() + "/package.zip";
        {
            ZipWriter writer(zip);
            // A sound entry comes first, so a check made only on reaching each entry would already
            // have written this file. The empty folder below shows that the whole package is
            // looked at beforehand.
            writer.add("first.txt", "sound");
            // The length of 2 is given because the second byte is a null, at which a plain literal
            // would end.
            for (std::uint64_t entry = 0; entry < entries; ++entry)
                writer.addRaw(formatText("second_%d.txt", entry), std::string("\3\0", 2), method, kLargestClaim);
        }
        // In the deflate case this only writes the method that is already there.
        setMethod(zip, "second_0.txt", method);
        EXPECT_EQ(unpack(zip, target), expected) << method;
        EXPECT_TRUE(fs::is_empty(target)) << method;
    }
}

TEST(Unzip, ADiskThatFillsWhileUnpackingIsNoRoomAndLeavesNoPartFile)
{
    const test::TemporaryDirectory home;
    const std::string zip = home.path() + "/package.zip";
    // Two megabytes of zeros shrink to very little, so the package is small while its content
    // exceeds the limit set below.
    ZipWriter(zip).add("zeros.bin", std::string(std::size_t{2} << 20, '\0'));
    const std::string target = home.path() + "/data";
    fs::create_directory(target);
    {
        // Stands in for a full disk: the real one has room, so the check made beforehand passes
        // and it is a write midway that fails. The limit ends with the scope, before the second
        // attempt.
        const test::FileSizeLimit oneMegabyte(1 << 20);
        EXPECT_EQ(unpack(zip, target), UnpackResult::NoRoom);
    }
    EXPECT_TRUE(fs::is_empty(target));

    ASSERT_EQ(unpack(zip, target), UnpackResult::Unpacked);
    EXPECT_EQ(fs::file_size(target + "/zeros.bin"), std::size_t{2} << 20);
}

TEST(Unzip, AFolderThatRefusesWritesIsNoFaultOfThePackage)
{
    const test::TemporaryDirectory home;
    const std::string zip = home.path() + "/package.zip";
    const std::string target = home.path() + "/data";
    // The entry's folder is to be made, or the entry itself.
    for (const std::string name : {"help/page.txt", "page.txt"}) {
        SCOPED_TRACE(name);
        fs::remove_all(target);
        fs::create_directory(target);
        fs::remove(zip);
        ZipWriter(zip).add(name, "sound content");
        {
            const test::ReadOnlyDirectory locked(target);
            // Permissions do not hold root back, so the folder may stay writable and the case
            // cannot be tried.
            if (!locked.locked())
                GTEST_SKIP() << "this file system cannot make a folder read-only for root";
            // Blaming the package would be wrong: once the folder is writable again, the same file
            // unpacks below.
            EXPECT_EQ(unpack(zip, target), UnpackResult::CannotWrite);
        }
        EXPECT_TRUE(fs::is_empty(target));
        ASSERT_EQ(unpack(zip, target), UnpackResult::Unpacked);
        EXPECT_EQ(engine::readBytes((fs::path(target) / name).string()), "sound content");
    }
}

} // namespace
} // namespace velorn
