#include "platform/native/http_tool.h"

#include <httplib.h>

#include <thread>

#include "tests/support/stage.h"

namespace {

TEST(HttpTool, CallsBackWithTheResponseOrTheError) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Greeting") + request.body, "text/plain");
    });
    const std::string root =
        "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    Stage stage("");
    auto& tool = engine::Node::Create("Http").Add<Tools::HttpTool>();
    std::string outcome;
    const auto succeed = [&](const engine::WebRequest& done) {
        outcome = engine::AsText(done.Response());
    };
    const auto fail = [&](const std::string& error) { outcome = "failed: " + error; };
    const auto await = [&] {
        const auto answered = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !outcome.empty();
        };
        EXPECT_TRUE(stage.WaitUntil(answered, 300));
        return std::exchange(outcome, "");
    };

    tool.Post(root + "/echo", {'a', 0, 'b'}, succeed, fail, {{"Greeting", "hi"}});
    EXPECT_EQ(await(), std::string("hia\0b", 5));
    tool.Get(root + "/missing", succeed, fail);
    EXPECT_EQ(await(), "failed: HTTP status 404");
    tool.Get("file:///etc/passwd", succeed, fail);
    EXPECT_TRUE(await().starts_with("failed: "));
    tool.Post(root + "/echo", {}, succeed, fail, {{"Greeting", "hi\r\nOther: header"}});
    EXPECT_EQ(await(), "failed: A header holds a line break.");
    server.stop();
}

}  // namespace
