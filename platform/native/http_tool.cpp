#include "platform/native/http_tool.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"

namespace Tools {
namespace {

engine::Routine Send(engine::WebRequestOptions options, HttpTool::SuccessCallback onSuceess,
                     HttpTool::FailCallback onFail) {
    engine::WebRequest request(options);
    while (!request.Poll()) co_await engine::NextFrame();
    if (request.Error().empty())
        onSuceess(request);
    else
        onFail(request.Error());
}

}  // namespace

ENGINE_TYPE(HttpTool, engine::Component);

engine::Ref<HttpTool>& HttpTool::g_Instance = engine::GameStatic<engine::Ref<HttpTool>>();

void HttpTool::Get(std::string url, SuccessCallback onSuceess, FailCallback onFail) {
    StartRoutine(Send({std::move(url)}, std::move(onSuceess), std::move(onFail)));
}

void HttpTool::Post(std::string url, engine::Bytes data, SuccessCallback onSuceess,
                    FailCallback onFail, engine::HttpHeaders headers) {
    StartRoutine(Send({std::move(url), std::move(data), std::move(headers)}, std::move(onSuceess),
                      std::move(onFail)));
}

}  // namespace Tools
