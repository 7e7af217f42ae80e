#include "game/platform/vn_assets.h"

#include "common/full_storage.h"
#include "common/settings.h"
#include "engine/scene/scheduler.h"
#include "game/app/vn_game_manager.h"
#include "game/net/transfer.h"
#include "game/storage/storage_room.h"
#include "game/storage/unzip.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/text_format.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace velorn {
namespace {

constexpr float kStallSeconds = 10;
/// A frame that took long, as a slow machine's may, says nothing about the download.
constexpr float kLongestCountedFrame = 1;

std::atomic<int> workerCount = 0;

VnDataVersionEntity& dataVersions()
{
    return VnGameManager::getInstance().getDataVersionEntity();
}

} // namespace

/// Runs the worker, and hands its messages to the package's delegate on the main thread, one a frame.
class VnAssets::Helper {
public:
    /// All that the worker knows; it never touches the package.
    struct Job {
        std::string version;
        std::string url;
        int connectTimeout = 0;
        std::string zipPath;
        std::string storagePath;
        bool alreadyDownloaded = false;
    };

    struct Message {
        enum class Kind { Unpacked, Downloaded, Progress, Error };

        Kind kind;
        float percent = 0;
        ErrorCode code = ErrorCode::NoNewVersion;
    };

    explicit Helper(VnAssets& owner) : owner_(owner)
    {
        engine::Scheduler::instance().scheduleUpdate(this, 0, [this](float seconds) { update(seconds); });
    }
    ~Helper() { engine::Scheduler::instance().unscheduleAll(this); }

    /// From the start of a job until its outcome has been handled.
    bool isBusy() const { return worker_.joinable(); }
    float percent() const { return percent_; }
    void start(Job job);
    /// From any thread.
    void sendMessage(Message message);

private:
    // The worker's side.
    void vn_assetsManagerDownloadAndUncompress(const std::stop_token& stop);
    bool downLoad(const std::stop_token& stop);
    /// Answers the transfer library's report of how far the download has come; false breaks it off.
    bool vn_assetsManagerProgressFunc(float percent, const std::stop_token& stop);
    void removeZipFile() const { std::remove(job_.zipPath.c_str()); }
    bool isBackset() const { return stalledSeconds_ > kStallSeconds; }
    void sendError(ErrorCode code) { sendMessage({.kind = Message::Kind::Error, .code = code}); }

    // The main thread's side. The delegate is told last, because it may destroy the helper.
    void update(float seconds);
    std::optional<Message> takeMessage();
    void handleProgress(float percent);
    void handleUpdateSucceed();
    void handleError(ErrorCode code);

    VnAssets& owner_;
    Job job_;
    float percent_ = 0;
    std::atomic<float> stalledSeconds_ = 0;
    bool failureReported_ = false;
    std::mutex mutex_;
    std::deque<Message> messages_;
    /// Last, so that it has ended before anything that it uses is destroyed.
    std::jthread worker_;
};

void VnAssets::Helper::start(Job job)
{
    job_ = std::move(job);
    percent_ = 0;
    stalledSeconds_ = 0;
    ++workerCount;
    worker_ = std::jthread([this](const std::stop_token& stop) {
        vn_assetsManagerDownloadAndUncompress(stop);
        --workerCount;
    });
}

void VnAssets::Helper::sendMessage(Message message)
{
    const std::lock_guard lock(mutex_);
    // Progress comes much faster than frames do. Only the latest is kept, or the outcome would wait behind it all.
    if (message.kind == Message::Kind::Progress && !messages_.empty() && messages_.back().kind == message.kind)
        messages_.pop_back();
    messages_.push_back(message);
}

void VnAssets::Helper::vn_assetsManagerDownloadAndUncompress(const std::stop_token& stop)
{
    if (!job_.alreadyDownloaded) {
        if (!downLoad(stop))
            return;
        sendMessage({Message::Kind::Downloaded});
    }
    const UnpackResult result = uncompress(job_.zipPath, job_.storagePath, [&] { return stop.stop_requested(); });
    if (result == UnpackResult::Unpacked) {
        sendMessage({Message::Kind::Unpacked});
    } else if (result == UnpackResult::CannotWrite) {
        // The package is whole, and the next try unpacks it once the folder can be written.
        sendError(ErrorCode::CreateFile);
    } else if (result != UnpackResult::Stopped) {
        // A package that does not fit is not kept either: it would take the room that the next try needs.
        removeZipFile();
        sendError(result == UnpackResult::NoRoom ? ErrorCode::StorageFull : ErrorCode::Uncompress);
    }
}

bool VnAssets::Helper::downLoad(const std::stop_token& stop)
{
    std::FILE* zip = std::fopen(job_.zipPath.c_str(), "wb");
    if (!zip) {
        sendError(common::isStorageFull(errno) ? ErrorCode::StorageFull : ErrorCode::CreateFile);
        return false;
    }
    bool noRoom = false;
    bool writeFailed = false;
    const Transfer transfer{
        .url = job_.url,
        .connectTimeout = job_.connectTimeout,
        .receive =
            [&](std::string_view bytes) {
                // Looked at for each piece, since other packages take room at the same time.
                noRoom = bytes.size() > spareRoom(job_.storagePath);
                if (noRoom || std::fwrite(bytes.data(), 1, bytes.size(), zip) == bytes.size())
                    return !noRoom;
                writeFailed = true;
                noRoom = common::isStorageFull(errno);
                return false;
            },
        .progress = [&](float percent) { return vn_assetsManagerProgressFunc(percent, stop); },
        .totalTimeout = std::chrono::seconds(common::settings::kPackageSeconds),
    };
    const bool received = transfer.perform();
    const bool closed = std::fclose(zip) == 0;
    noRoom = noRoom || (!closed && common::isStorageFull(errno));
    if (noRoom) {
        // Half a package is of no use, and would keep the disk full for the saves.
        removeZipFile();
        sendError(ErrorCode::StorageFull);
    } else if (!received || !closed) {
        sendError(writeFailed || !closed ? ErrorCode::CreateFile : ErrorCode::Network);
    }
    return received && closed;
}

bool VnAssets::Helper::vn_assetsManagerProgressFunc(float percent, const std::stop_token& stop)
{
    sendMessage({Message::Kind::Progress, percent});
    return !isBackset() && !stop.stop_requested();
}

void VnAssets::Helper::update(float seconds)
{
    stalledSeconds_ = stalledSeconds_ + std::min(seconds, kLongestCountedFrame);
    const std::optional<Message> message = takeMessage();
    if (!message)
        return;

    const engine::Ref<VnAssets> keepAlive(&owner_);
    switch (message->kind) {
    case Message::Kind::Unpacked: handleUpdateSucceed(); break;
    case Message::Kind::Downloaded:
        if (Version* record = owner_.record())
            record->downloadedVersion = job_.version;
        break;
    case Message::Kind::Progress: handleProgress(message->percent); break;
    case Message::Kind::Error: handleError(message->code); break;
    }
}

std::optional<VnAssets::Helper::Message> VnAssets::Helper::takeMessage()
{
    const std::lock_guard lock(mutex_);
    if (messages_.empty())
        return std::nullopt;
    const Message message = messages_.front();
    messages_.pop_front();
    return message;
}

void VnAssets::Helper::handleProgress(float percent)
{
    if (!owner_.delegate_)
        return;
    if (percent != percent_)
        stalledSeconds_ = 0;
    percent_ = percent;
    owner_.delegate_->onProgress(percent);
}

void VnAssets::Helper::handleUpdateSucceed()
{
    worker_ = {};
    if (Version* record = owner_.record()) {
        record->currentVersion = job_.version;
        record->downloadedVersion.clear();
    }
    removeZipFile();
    if (owner_.delegate_)
        owner_.delegate_->onSuccess();
}

void VnAssets::Helper::handleError(ErrorCode code)
{
    worker_ = {};
    // The zip is gone, so the next attempt must download it again.
    const bool zipRemoved = code == ErrorCode::Uncompress || code == ErrorCode::StorageFull;
    if (Version* record = owner_.record(); record && zipRemoved) {
        record->downloadedVersion.clear();
        dataVersions().save();
    }

    const bool fails = code != ErrorCode::NoNewVersion && !std::exchange(failureReported_, true);
    VnAssets& owner = owner_;
    if (owner.delegate_)
        owner.delegate_->onError(code);
    if (fails && owner.delegate_)
        owner.delegate_->onFail();
}

VnAssets::VnAssets(const Version& version) : names_(version)
{
    checkStoragePath(version.isRepository);
}

void VnAssets::checkStoragePath(bool isRepository)
{
    storagePath_ = isRepository ? VnFileController::libPath() + "/" : VnFileController::downloadPath();
}

VnAssets::~VnAssets() = default;

void VnAssets::checkUpdate(std::function<void(bool needsUpdate)> done)
{
    needsUpdate_ = false;
    const int check = ++checkCount_;
    fetchFile(versionAddress(),
              [self = engine::Ref(this), check, done = std::move(done)](const std::optional<std::string>& version) {
                  if (check != self->checkCount_)
                      return;
                  const bool needed = self->takeServerVersion(version);
                  if (done)
                      done(needed);
              });
}

std::string VnAssets::versionAddress() const
{
    return addressOf(names_.versionUrl);
}

bool VnAssets::takeServerVersion(const std::optional<std::string>& version)
{
    ++checkCount_;
    if (!version)
        sendErrorMessage(ErrorCode::Network);
    serverVersion_ = version.value_or("");
    needsUpdate_ = version && serverVersion_ != getVersion();
    return needsUpdate_;
}

void VnAssets::update()
{
    if (!helper_)
        helper_ = std::make_unique<Helper>(*this);
    const Version* versions = record();
    const bool isNamed = !names_.versionUrl.empty() && names_.packageUrl.find(".zip") != std::string::npos;
    if (helper_->isBusy() || !versions || !isNamed || !needsUpdate_)
        return;
    helper_->start({
        .version = serverVersion_,
        .url = addressOf(names_.packageUrl),
        .connectTimeout = connectionTimeout_,
        .zipPath = storagePath_ + names_.temporaryFile,
        .storagePath = storagePath_,
        .alreadyDownloaded = versions->downloadedVersion == serverVersion_,
    });
}

float VnAssets::percent() const
{
    return helper_ ? helper_->percent() : 0;
}

bool VnAssets::isAnyWorking()
{
    return workerCount > 0;
}

std::string VnAssets::getVersion() const
{
    const Version* versions = record();
    return versions ? versions->currentVersion : std::string();
}

void VnAssets::deleteVersion()
{
    if (Version* versions = record()) {
        versions->currentVersion.clear();
        versions->downloadedVersion.clear();
    }
}

void VnAssets::finishHelper()
{
    helper_.reset();
}

void VnAssets::sendErrorMessage(ErrorCode code)
{
    if (helper_)
        helper_->sendMessage({.kind = Helper::Message::Kind::Error, .code = code});
}

VnAssets::Version* VnAssets::record() const
{
    for (Version& version : dataVersions().versions) {
        if (version.packageUrl == names_.packageUrl)
            return &version;
    }
    return nullptr;
}

std::string VnAssets::addressOf(const std::string& file) const
{
    const std::string& base = dataVersions().downloadURL();
    return formatText("%s%d/%s", base.ends_with('/') ? base : base + "/", dataVersions().urlDataVersion(), file);
}

} // namespace velorn
