#pragma once

#include "engine/base/format.h"
#include "engine/net/web_request.h"
#include "framework/core/profiler.h"
#include "framework/core/task/task.h"

namespace Bastrel {

/// Runs a task of a TransferMod on one web request, and fails it when it has waited too long.
template <class T>
class TransferAgent : public ITaskAgent<T> {
public:
    T* Task() const final { return _task.get(); }
    void Init() final {}
    void Exit() final {}

    void Boot(std::shared_ptr<T> task) final {
        _task = std::move(task);
        _waitTime = 0;
        Start();
    }

    void Tick(float, float realElapseSeconds) final {
        const Profiler::Sample sample(_sampleName);
        if (_task->Status != TaskStatus::Doing) return;
        _waitTime += realElapseSeconds;
        if (_waitTime >= _task->Timeout) return Fail("Timeout");
        if (_webRequest) WebRequestTick();
    }

    void Recycle() final {
        _task.reset();
        _webRequest.reset();
    }

protected:
    TransferAgent(std::string_view sampleName, std::string_view httpError)
        : _sampleName(sampleName), _httpError(httpError) {}

    virtual void Start() = 0;
    virtual void OnRunning() {}
    virtual void OnDone() = 0;
    virtual void OnFailure(const std::string& message) = 0;

    void Fail(const std::string& message) {
        _task->Status = TaskStatus::Error;
        OnFailure(message);
    }

    std::shared_ptr<T> _task;
    std::optional<engine::WebRequest> _webRequest;
    float _waitTime = 0;

private:
    void WebRequestTick() {
        switch (_webRequest->Poll()) {
            using enum engine::WebRequest::Status;
            case Running: return OnRunning();
            case Done: return OnDone();
            case NetworkError: return Fail(_webRequest->Error());
            case HttpError: return Fail(engine::Format(_httpError, _webRequest->ResponseCode()));
        }
    }

    std::string_view _sampleName;
    std::string_view _httpError;
};

}  // namespace Bastrel
