#include "server/http/listener.h"

#include "common/pack_directory.h"
#include "server/core/gateway.h"
#include "server/core/realm.h"
#include "server/core/switchboard.h"
#include "server/http/pages.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::size_t kMaxRequestBytes = 1 << 20;
/// A connection holds a worker from its first byte to its last, whatever the client's pace.
constexpr std::size_t kMaxWorkers = 512;
/// How long a connection may keep the server waiting, for each read or write, and for its request to begin.
constexpr time_t kPatienceSeconds = 5;
constexpr const char* kHtml = "text/html; charset=utf-8";
/// A download answers at most this many parts of a file; a request for more gets the whole file.
constexpr std::size_t kMaxRanges = 4;

enum Status { kOk = 200, kBadRequest = 400, kNotFound = 404, kUnsatisfiable = 416, kUnavailable = 503 };

bool consistsOf(std::string_view text, std::string_view marks)
{
    return std::ranges::all_of(text, [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || marks.find(c) != std::string_view::npos;
    });
}

/// A relative path that cannot lead out of its folder.
bool isPlainPath(const std::string& path)
{
    return consistsOf(path, "_-./") && !path.starts_with('/') && path.find("..") == std::string::npos;
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

/// The parts of a file of `size` bytes that a request asks for, as first and last bytes, in order and apart from each
/// other: overlapping and adjacent ones are joined, and those that lie past the end are dropped. The library marks a
/// missing end of a part with -1.
httplib::Ranges soundRanges(const httplib::Ranges& asked, std::size_t size)
{
    const auto length = static_cast<ssize_t>(size);
    httplib::Ranges ranges;
    for (auto [first, last] : asked) {
        if (first < 0) {
            // The last so many bytes.
            first = std::max<ssize_t>(length - last, 0);
            last = length - 1;
        }
        if (last < 0 || last >= length)
            last = length - 1;
        if (first <= last)
            ranges.emplace_back(first, last);
    }
    std::ranges::sort(ranges);
    httplib::Ranges joined;
    for (const auto& range : ranges) {
        if (!joined.empty() && range.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, range.second);
        else
            joined.push_back(range);
    }
    return joined;
}

const char* contentTypeOf(const std::string& name)
{
    return name.ends_with(".jpg") ? "image/jpeg" : name.ends_with(".png") ? "image/png" : "application/octet-stream";
}

/// A worker for each connection that is being served, made when none is free, up to a cap. So a client that sends half
/// a request and waits keeps only its own worker busy, and only until its read times out.
class ConnectionWorkers : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override
    {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            if (jobs_.size() > idle_ && workers_.size() < kMaxWorkers)
                workers_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

    /// Lets the workers finish what they have, and waits for them.
    void shutdown() override
    {
        std::vector<std::thread> workers;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            workers.swap(workers_);
        }
        wake_.notify_all();
        for (std::thread& worker : workers)
            worker.join();
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty())
                return;
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace

class Listener::Routes {
public:
    Routes(Realm& realm, Switchboard& switchboard, const ServerOptions& options)
        : realm_(realm), switchboard_(switchboard), files_(options.webDirectory)
    {
        if (files_.empty())
            files_ = common::packDirectory() / "www";
        configure();
        addRoutes();

        const int port = options.port == 0                                ? http_.bind_to_any_port(options.host)
                         : http_.bind_to_port(options.host, options.port) ? options.port
                                                                          : -1;
        if (port < 0)
            throw std::runtime_error("cannot listen on " + options.host + " port " + std::to_string(options.port));
        // The library listens with a queue of five, which a burst of clients overflows: the handshakes that do not fit
        // are tried again only a second later. Listening again only lengthens the queue.
        ::listen(listening_, SOMAXCONN);
        origin = originOf(options.host, port);

        thread_ = std::thread([this] {
            http_.listen_after_bind();
            finished_ = true;
        });
        // A stop that came before the loop runs would be missed.
        while (!http_.is_running() && !finished_)
            std::this_thread::yield();
    }

    ~Routes()
    {
        http_.stop();
        thread_.join();
    }

    std::string origin;

private:
    void configure()
    {
        http_.new_task_queue = [] { return new ConnectionWorkers; };
        http_.set_read_timeout(kPatienceSeconds);
        http_.set_write_timeout(kPatienceSeconds);
        http_.set_keep_alive_timeout(kPatienceSeconds);
        http_.set_payload_max_length(kMaxRequestBytes);
        http_.set_tcp_nodelay(true);
        // An idle connection would hold a thread, and hold up the stop.
        http_.set_keep_alive_max_count(1);
        // The library's own options would let two servers share one port.
        // They are set on the listening socket alone.
        http_.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
            listening_ = socket;
        });
    }

    void addRoutes()
    {
        http_.Get(kInformationPath, std::bind_front(&Routes::serveInformation, this));
        // Every data version has the same packages.
        http_.Get(R"(/assets/(?:\d{1,9}/)?(.{1,200}))", std::bind_front(&Routes::serveDownload, this));
        http_.Post(R"(/api/(.{1,100}))",
                   [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
                       serveApi(request, response, reader);
                   });

        http_.Get("/maintenance", page(maintenancePage));
        http_.Get("/", page(homePage));
        http_.Get("/support/main.php", page(supportPage));
        http_.Post("/support/main.php", page(supportPage));
        http_.Get("(?:/sandbox)?/ntv/51/reg/top", page(registrationPage));
        http_.Get("(?:/sandbox)?/ntv/51/update/top", page(migrationPage));
    }

    /// The server as this client reaches it, which is not where it listens when that is every interface. It is the
    /// address that the connection came to, not what the request says of it: the answers hand it on as where to go.
    static std::string originFor(const Request& request) { return originOf(request.local_addr, request.local_port); }

    static std::string originOf(const std::string& host, int port)
    {
        const bool isIpv6 = host.find(':') != std::string::npos;
        return "http://" + (isIpv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
    }

    httplib::Server::Handler page(Page make)
    {
        return [this, make](const Request& request, Response& response) {
            const PageRequest asked{
                originFor(request) + request.path, request.remote_addr, {request.params.begin(), request.params.end()}};
            realm_.transact(0, [&](Context& context) { response.set_content(make(context, asked), kHtml); });
            response.set_header("Cache-Control", "no-store");
        };
    }

    void serveInformation(const Request& request, Response& response) const
    {
        const std::string base = originFor(request);
        const auto switches = switchboard_.switches();
        // The game trims nothing, so there is no line feed at the end.
        response.set_content(base + "/api/," + base + "/assets/," + base + "/maintenance," + switches.serverMode + ',' +
                                 switches.reviewFlag,
                             "text/plain");
    }

    void serveDownload(const Request& request, Response& response) const
    {
        const std::string name = request.matches[1];
        std::optional<std::string> bytes;
        if (const auto replaced = switchboard_.switches().downloads; replaced.contains(name))
            bytes = replaced.at(name);
        else if (isPlainPath(name))
            bytes = readFile(files_ / name);

        if (!bytes) {
            response.status = kNotFound;
            return;
        }
        if (!request.ranges.empty() && !allowRanges(request, bytes->size())) {
            response.status = kUnsatisfiable;
            response.set_header("Content-Range", "bytes */" + std::to_string(bytes->size()));
            return;
        }
        response.set_content(*bytes, contentTypeOf(name));
    }

    /// The library cuts the answer to the request's ranges after the handler, each part copied out of the whole file,
    /// as many as are asked for and overlapping or not. So it is handed those that we serve: a few parts apart from
    /// each other, or none for the whole file once. False when no part of the file is asked for.
    static bool allowRanges(const Request& request, std::size_t size)
    {
        httplib::Ranges ranges = soundRanges(request.ranges, size);
        const bool satisfiable = !ranges.empty();
        if (ranges.size() > kMaxRanges)
            ranges.clear();
        // The library's request is its own, and is not const; it reads the ranges once the handler is done.
        const_cast<Request&>(request).ranges = std::move(ranges);
        return satisfiable;
    }

    void serveApi(const Request& request, Response& response, const httplib::ContentReader& reader)
    {
        auto parts = readParts(request, reader);
        if (!parts.contains("ss") || !parts.contains("dd")) {
            response.status = kBadRequest;
            return;
        }

        const ApiAnswer answer =
            answerRequest(realm_, switchboard_,
                          {originFor(request), request.remote_addr, request.matches[1], parts["ss"], parts["dd"]});
        response.status = answer.outcome == ApiAnswer::Outcome::Maintenance ? kUnavailable : kOk;
        if (answer.outcome == ApiAnswer::Outcome::Dropped)
            response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        else if (answer.outcome == ApiAnswer::Outcome::Cut)
            response.set_content_provider(
                answer.text.size(), "text/plain",
                [text = answer.text, kept = answer.kept](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset < kept)
                        sink.write(text.data() + offset, kept - offset);
                    // The connection breaks with the rest of the declared length unsent.
                    return false;
                });
        else
            response.set_content(answer.text, "text/plain");
    }

    static std::map<std::string, std::string> readParts(const Request& request, const httplib::ContentReader& reader)
    {
        std::map<std::string, std::string> parts;
        if (!request.is_multipart_form_data())
            return parts;

        std::string* current = nullptr;
        std::size_t total = 0;
        // The game's body lacks the closing mark, so the reader's verdict is always a failure. A part that was really
        // cut short does not decipher.
        reader(
            [&](const httplib::MultipartFormData& header) {
                current = &parts[header.name];
                return parts.size() <= 2;
            },
            [&](const char* data, std::size_t length) {
                current->append(data, length);
                return (total += length) <= kMaxRequestBytes;
            });
        return parts;
    }

    Realm& realm_;
    Switchboard& switchboard_;
    std::filesystem::path files_;
    httplib::Server http_;
    socket_t listening_ = INVALID_SOCKET;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

Listener::Listener(Realm& realm, Switchboard& switchboard, const ServerOptions& options)
    : routes_(std::make_unique<Routes>(realm, switchboard, options))
{
}

Listener::~Listener() = default;

const std::string& Listener::origin() const
{
    return routes_->origin;
}

} // namespace server
