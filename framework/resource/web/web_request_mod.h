#pragma once

#include <any>
#include <optional>

#include "engine/base/bytes.h"
#include "framework/core/event/payload.h"
#include "framework/resource/web/transfer_mod.h"

namespace Bastrel {

struct WebRequestOrder {
    std::string Uri;
    bool IsBytes = false;
    float Timeout = 0;
    std::any PostData;
    std::any UserData;
};

struct WebRequestTask final : Task, WebRequestOrder {
    using Fields = WebRequestOrder;
};

/// Sends requests past every cache, and hands back the whole response. The time-out counts from
/// the request's start.
class WebRequestMod final : public TransferMod<WebRequestTask> {
public:
    struct Start {
        int TaskId = Task::InvalidId;
        std::string Uri;
        std::any UserData;
    };
    struct Success {
        int TaskId = Task::InvalidId;
        std::string Uri;
        std::any UserData;
        std::optional<engine::Bytes> Bytes;  ///< One of these two, as the task asked.
        std::optional<std::string> Text;
    };
    struct Failure {
        int TaskId = Task::InvalidId;
        std::string Uri, Message;
        std::any UserData;
    };
    using StartEventArgs = Payload<Start>;
    using SuccessEventArgs = Payload<Success>;
    using FailureEventArgs = Payload<Failure>;

    static void Describe(engine::TypeBuilder<WebRequestMod>& type);

    WebRequestMod() : TransferMod(4) {}

    /// `postData` is nothing for a GET, else engine::Bytes, a text or an engine::WebForm.
    /// Returns the task's id; -1, with a warning, when it is refused.
    int AddTask(const std::string& uri, const std::any& postData, bool isBytes, float timeout,
                const std::any& userData);
    int AddTask(const std::string& uri, const std::any& postData, bool isBytes,
                const std::any& userData = {}) {
        return AddTask(uri, postData, isBytes, _timeout, userData);
    }

private:
    class WebRequestAgent;

    void OnCreate() override { Mod::WebRequest.Claim(*this); }
    void OnInit() override;
    void OnTick(float elapseSeconds, float realElapseSeconds) override;

    // What the agents report.
    void OnWebRequestStart(const WebRequestTask& task);
    void OnWebRequestSuccess(const WebRequestTask& task, std::optional<engine::Bytes> bytes,
                             std::optional<std::string> text);
    void OnWebRequestFailure(const WebRequestTask& task, const std::string& message);
};

}  // namespace Bastrel
