/*
 * Runs the HTTP client against a real server on the local machine, which listens on a thread of
 * its own. Requests built by post() append their outcome to `answers`, but just when a frame is
 * stepped: waitForAnswer() waits for a transfer, and step() hands its answer to the callback. The
 * promises tie the server's thread to the test's, so that no case relies on timing.
 */
#include "driver/stage_test.h"
#include "engine/net/http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class EngineHttp : public test::StageTest {
protected:
    EngineHttp()
    {
        server_.Post("/echo", [](const auto& request, auto& response) { response.body = request.body; });
        server_.Post("/closed", [](const auto&, auto& response) { response.status = 503; });
        server_.Post("/stuck", [this](const auto&, auto&) {
            arrived.set_value();
            released_.get_future().wait();
        });
        // Binding comes before the thread starts, so the port is known to post(), and the loop
        // below waits until the server is running.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~EngineHttp() override
    {
        // Releases a handler that may still be waiting in /stuck. Otherwise the server could not
        // finish its work, and join() would block for good.
        released_.set_value();
        server_.stop();
        thread_.join();
    }

    Ref<HttpRequest> post(const std::string& path, std::string body = {})
    {
        auto request = makeRef<HttpRequest>();
        request->method = HttpRequest::Method::Post;
        request->url = "http://127.0.0.1:" + std::to_string(port_) + path;
        request->body = std::move(body);
        request->onResponse = [this](const HttpResponse& response) {
            answers.push_back((response.succeeded ? "ok " : "failed ") + std::to_string(response.status) +
                              response.body);
        };
        return request;
    }

    HttpClient& client = HttpClient::instance();
    std::vector<std::string> answers;
    std::promise<void> arrived;

private:
    httplib::Server server_;
    int port_ = 0;
    std::promise<void> released_;
    std::thread thread_;
};

TEST_F(EngineHttp, AnswersArriveInOrderOneAFrame)
{
    const auto echo = post("/echo", "a\0b"s);
    const auto unreachable = post("");
    unreachable->url = "http://127.0.0.1:1/";
    for (const auto& request : {echo, post("/closed"), unreachable, echo})
        client.send(*request);

    for (std::size_t frame = 1; frame <= 4; ++frame) {
        client.waitForAnswer();
        step();
        EXPECT_EQ(answers.size(), frame);
    }
    // A reply of 503 counts as failed but keeps its status; a connection that never came about has
    // status 0. The body "a\0b" shows that a zero byte passes both ways.
    EXPECT_THAT(answers, ElementsAre("ok 200a\0b"s, "failed 503", "failed 0", "ok 200a\0b"s));
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(EngineHttp, ATransferThatHangsCanBeBrokenOff)
{
    client.send(*post("/stuck"));
    // Waits until the server is handling the request, so that cancelAll() meets a transfer under
    // way and not one still in the queue.
    arrived.get_future().wait();
    client.cancelAll();

    client.send(*post("/echo"));
    client.waitForAnswer();
    // The second frame gives a stray answer from the cancelled request the chance to show itself.
    step(2);
    EXPECT_THAT(answers, ElementsAre("ok 200"));
}

} // namespace
} // namespace engine
