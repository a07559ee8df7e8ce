#include "framework/resource/web/web_request_mod.h"

#include "engine/base/describe.h"
#include "framework/resource/web/transfer_agent.h"

namespace Bastrel {

class WebRequestMod::WebRequestAgent final : public TransferAgent<WebRequestTask> {
public:
    explicit WebRequestAgent(Sender module)
        : TransferAgent(module, "WebRequestMod.WebRequestAgent.Tick",
                        "Web request http error: {0}") {}

private:
    void Start() override {
        Fire<StartEventArgs>(_task->Uri, _task->UserData);
        const std::any& postData = _task->PostData;
        if (!postData.has_value())
            DoRequest(std::nullopt);
        else if (const auto* bytes = std::any_cast<engine::Bytes>(&postData))
            DoRequest(engine::UrlEncode(engine::AsText(*bytes)));
        else if (const auto* text = std::any_cast<std::string>(&postData))
            DoRequest(engine::UrlEncode(*text));
        else if (const auto* form = std::any_cast<engine::WebForm>(&postData))
            DoRequest(form->Encode());
        else
            Log::Warning("The post data is invalid.");
    }

    void DoRequest(std::optional<std::string> post) {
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
        if (_task->IsBytes)
            Fire<SuccessEventArgs>(_task->Uri, _task->UserData, body, std::nullopt);
        else
            Fire<SuccessEventArgs>(_task->Uri, _task->UserData, std::nullopt,
                                   std::string(engine::AsText(body)));
    }

    void FireFailure(const std::string& message) override {
        Fire<FailureEventArgs>(_task->Uri, message, _task->UserData);
    }
};

ENGINE_TYPE(WebRequestMod, ModBase, _timeout, _agentCount);

void WebRequestMod::OnInit() { AddAgents<WebRequestAgent>(); }

void WebRequestMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("WebRequestMod.OnTick");
    _taskPool.Tick(elapseSeconds, realElapseSeconds);
}

int WebRequestMod::AddTask(const std::string& uri, const std::any& postData, bool isBytes,
                           float timeout, const std::any& userData) {
    if (uri.empty()) return Refuse("Web request uri is invalid.");
    return Queue(uri, isBytes, timeout, postData, userData);
}

}  // namespace Bastrel
