/*
 * Turns Get and Post into one routine that polls its request once a frame, then reports to one of
 * the two callbacks.
 */
#include "platform/native/http_tool.h"

#include "engine/base/describe.h"
#include "engine/base/statics.h"

namespace Tools {
namespace {

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine Send(engine::WebRequest::Options options, HttpTool::SuccessCallback onSuceess,
                     HttpTool::FailCallback onFail) {
    engine::WebRequest request(options);
    using enum engine::WebRequest::Status;
    while (request.Poll() == Running) co_await engine::NextFrame();
    // An HTTP error has a response code to report, while any other failure is described by the
    // request's own text.
    if (request.Poll() == Done)
        onSuceess(request);
    else if (request.Poll() == HttpError)
        onFail("HTTP status " + std::to_string(request.ResponseCode()));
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
                    FailCallback onFail, engine::NamedTexts headers) {
    StartRoutine(Send({std::move(url), std::string(engine::AsText(data)), std::move(headers)},
                      std::move(onSuceess), std::move(onFail)));
}

}  // namespace Tools
