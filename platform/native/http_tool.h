#pragma once

#include "engine/base/delegate.h"
#include "engine/net/web_request.h"
#include "engine/scene/component.h"

namespace Tools {

/// Web requests with callbacks, each of which may be empty. A request ends with this component.
class HttpTool final : public engine::Component {
public:
    using SuccessCallback = engine::Delegate<const engine::WebRequest&>;
    using FailCallback = engine::Delegate<const std::string&>;

    /// Empty until whoever adds the component stores it here.
    static engine::Ref<HttpTool>& g_Instance;
    static engine::Ref<HttpTool> GetInstance() { return g_Instance; }

    void Get(std::string url, SuccessCallback onSuceess, FailCallback onFail);
    void Post(std::string url, engine::Bytes data, SuccessCallback onSuceess, FailCallback onFail,
              engine::NamedTexts headers = {});
};

}  // namespace Tools
