/*
 * Turns queued web tasks into HTTP requests and reports how they go as events. AddTask checks a
 * request and queues it, and OnTick drives the task pool. An agent with a task first has the
 * module fire the start event, then builds the request from the task's fields. When the transfer
 * ends, the agent hands the result back to the module, which fires a success or failure event with
 * the task's id, uri and user data.
 */
#include "framework/resource/web/web_request_mod.h"

#include "engine/base/describe.h"
#include "framework/resource/web/transfer_agent.h"

namespace Bastrel {

class WebRequestMod::WebRequestAgent final : public TransferAgent<WebRequestTask> {
public:
    explicit WebRequestAgent(WebRequestMod& module)
        : TransferAgent("WebRequestMod.WebRequestAgent.Tick", "Web request http error: {0}"),
          _module(module) {}

private:
    void Start() override {
        // Comes before the request is created, so listeners hear of the start ahead of any result.
        _module.OnWebRequestStart(*_task);
        const std::any& postData = _task->PostData;
        // No stored value means a request without a body. any_cast matches the exact stored type,
        // so a literal, held as const char*, needs its own branch beside std::string.
        if (!postData.has_value())
            DoRequest(std::nullopt);
        else if (const auto* bytes = std::any_cast<engine::Bytes>(&postData))
            DoRequest(engine::UrlEncode(engine::AsText(*bytes)));
        else if (const auto* text = std::any_cast<std::string>(&postData))
            DoRequest(engine::UrlEncode(*text));
        else if (const auto* literal = std::any_cast<const char*>(&postData))
            DoRequest(engine::UrlEncode(*literal));
        else if (const auto* form = std::any_cast<engine::WebForm>(&postData))
            DoRequest(form->Encode());
        else
            Log::Warning("The post data is invalid.");
    }

    void DoRequest(std::optional<std::string> post) {
        // Keeps the cast below within the range of int, since converting a float beyond it is
        // undefined. Negative time-outs become 0 and fractions are cut: -5 gives 0 and 30.7 gives
        // 30.
        constexpr float kLongestTimeout = 1e6f;
        _webRequest.emplace(engine::WebRequest::Options{
            .uri = _task->Uri,
            .post = std::move(post),
            .headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}},
            .timeoutSeconds = static_cast<int>(std::clamp(_task->Timeout, 0.0f, kLongestTimeout))});
    }

    void OnDone() override {
        _task->Status = TaskStatus::Done;
        const engine::Bytes& body = _webRequest->Body();
        // Just one of the two optionals is filled, and a listener tells bytes from text by which
        // one holds a value.
        if (_task->IsBytes)
            _module.OnWebRequestSuccess(*_task, body, std::nullopt);
        else
            _module.OnWebRequestSuccess(*_task, std::nullopt, std::string(engine::AsText(body)));
    }

    void OnFailure(const std::string& message) override {
        _module.OnWebRequestFailure(*_task, message);
    }

    WebRequestMod& _module;
};

ENGINE_TYPE(WebRequestMod, ModBase, _timeout, _agentCount);

void WebRequestMod::OnInit() { AddAgents<WebRequestAgent>(*this); }

void WebRequestMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("WebRequestMod.OnTick");
    _taskPool.Tick(elapseSeconds, realElapseSeconds);
}

int WebRequestMod::AddTask(const std::string& uri, const std::any& postData, bool isBytes,
                           float timeout, const std::any& userData) {
    if (uri.empty()) return Refuse("Web request uri is invalid.");
    // The arguments follow the field order of WebRequestOrder, not that of this method's
    // parameters.
    return Queue(uri, isBytes, timeout, postData, userData);
}

void WebRequestMod::OnWebRequestStart(const WebRequestTask& task) {
    Mod::Event->Fire(this, StartEventArgs::Make(task.Id, task.Uri, task.UserData));
}

void WebRequestMod::OnWebRequestSuccess(const WebRequestTask& task,
                                        std::optional<engine::Bytes> bytes,
                                        std::optional<std::string> text) {
    Mod::Event->Fire(this, SuccessEventArgs::Make(task.Id, task.Uri, task.UserData,
                                                  std::move(bytes), std::move(text)));
}

void WebRequestMod::OnWebRequestFailure(const WebRequestTask& task, const std::string& message) {
    // The message goes before the user data, as in the fields of Failure.
    Mod::Event->Fire(this, FailureEventArgs::Make(task.Id, task.Uri, message, task.UserData));
}

}  // namespace Bastrel
