#pragma once

#include <httplib.h>

#include <thread>

/// An HTTP server on the loopback interface.
class WebServer : public httplib::Server {
public:
    /// Once its handlers are set.
    void Start() {
        setenv("no_proxy", "127.0.0.1", 1);
        root = "http://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1")) + "/";
        m_Thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) usleep(1000);
    }
    ~WebServer() override {
        stop();
        m_Thread.join();
    }

    std::string root;

private:
    std::thread m_Thread;
};
