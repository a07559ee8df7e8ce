/*
 * Sends requests to a server of the test's own and checks that they end in a callback with the
 * body or with an error text. Both callbacks write to one string, which the test waits for and
 * empties before the next request.
 */
#include "platform/native/http_tool.h"

#include "tests/support/patience.h"
#include "tests/support/web_server.h"

namespace {

TEST(HttpTool, CallsBackWithTheResponseOrTheError) {
    WebServer server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Greeting") + request.body, "text/plain");
    });
    server.Start();
    const std::string& root = server.root;

    Stage stage("");
    auto& tool = engine::Node::Create("Http").Add<Tools::HttpTool>();
    std::string outcome;
    const auto succeed = [&](const engine::WebRequest& done) {
        outcome = engine::AsText(done.Body());
    };
    const auto fail = [&](const std::string& error) { outcome = "failed: " + error; };
    const auto await = [&] {
        EXPECT_TRUE(Eventually(stage, [&] { return !outcome.empty(); }));
        // Emptied so that an old outcome cannot satisfy the next wait. An empty body would leave
        // it empty too, so the requests that succeed here all return text.
        return std::exchange(outcome, "");
    };

    // The zero byte in the body must survive both ways, hence the explicit length of 5 below.
    tool.Post(root + "echo", {'a', 0, 'b'}, succeed, fail, {{"Greeting", "hi"}});
    EXPECT_EQ(await(), std::string("hia\0b", 5));
    tool.Get(root + "missing", succeed, fail);
    EXPECT_EQ(await(), "failed: HTTP status 404");
    tool.Get("file:///etc/passwd", succeed, fail);
    EXPECT_TRUE(await().starts_with("failed: "));
    // A line break would let the value add a header of its own, so the request ends in an error.
    tool.Post(root + "echo", {}, succeed, fail, {{"Greeting", "hi\r\nOther: header"}});
    EXPECT_EQ(await(), "failed: A header holds a line break.");
}

TEST(HttpTool, RequestsHaveADeadlineThoughItNamesNone) {
    // Ten minutes: far longer than any request of the game's needs, and an end all the same to a
    // sender that drips its bytes for ever.
    const int deadline = engine::WebRequest::Options{}.timeoutSeconds;
    EXPECT_GT(deadline, 0);
    EXPECT_LE(deadline, 600);
}

}  // namespace
