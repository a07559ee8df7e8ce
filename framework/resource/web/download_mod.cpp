#include "framework/resource/web/download_mod.h"

#include <cmath>
#include <filesystem>

#include "engine/base/describe.h"
#include "framework/resource/web/transfer_agent.h"

namespace Bastrel {

using engine::Format;

class DownloadMod::DownloadAgent final : public TransferAgent<DownloadTask> {
public:
    explicit DownloadAgent(DownloadMod& module)
        : TransferAgent("DownloadMod.TaskAgent.Tick", "http error: {0}"), _module(module) {}

    void DoDownload() { _webRequest.emplace(Request()); }

    // These ask for a part of the file, by a posted form.
    void DoDownload(int fromPos) { DownloadRange(Format("bytes={0}-", fromPos)); }
    void DoDownload(int fromPos, int toPos) {
        DownloadRange(Format("bytes={0}-{1}", fromPos, toPos));
    }

private:
    engine::WebRequest::Options Request() const {
        constexpr float kLongestDeadline = 1e6f;
        const float deadline = std::ceil(std::clamp(_task->Deadline, 0.0f, kLongestDeadline));
        const int64_t length = _task->Length;
        return {.uri = _task->Uri,
                .timeoutSeconds = static_cast<int>(deadline),
                .mostBytes = length > 0 ? length : engine::WebRequest::kMostBytesByDefault,
                .file = _task->Path};
    }

    void DownloadRange(const std::string& range) {
        auto request = Request();
        request.post = engine::WebForm{{{"Range", range}}}.Encode();
        _webRequest.emplace(std::move(request));
    }

    int ReceivedSize() const {
        return static_cast<int>(std::min<int64_t>(_webRequest->ReceivedBytes(), INT32_MAX));
    }

    void Start() override {
        _downloadedSize = 0;
        _module.OnDownloadStart(*_task);
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(_task->Path).parent_path(),
                                            error);
        if (error) return Fail("Create directory failed.");
        DoDownload();
    }

    void OnRunning() override {
        if (ReceivedSize() <= _downloadedSize) return;
        _downloadedSize = ReceivedSize();
        _waitTime = 0;
        _module.OnDownloadUpdate(*_task, _downloadedSize, _webRequest->Progress());
    }

    void OnDone() override {
        if (ReceivedSize() == 0) {
            return Fail(
                Format("When the {0} download has been completed, the data is empty or the length "
                       "is invalid.",
                       _task->Uri));
        }
        _task->Status = TaskStatus::Done;
        _module.OnDownloadSuccess(*_task, ReceivedSize());
    }

    void OnFailure(const std::string& message) override {
        _module.OnDownloadFailure(*_task, message);
    }

    DownloadMod& _module;
    int _downloadedSize = 0;
};

ENGINE_TYPE(DownloadMod, ModBase, _timeout, _agentCount, _deadline);

void DownloadMod::OnInit() { AddAgents<DownloadAgent>(*this); }

void DownloadMod::OnTick(float elapseSeconds, float realElapseSeconds) {
    const Profiler::Sample sample("DownloadMod.OnTick");
    _taskPool.Tick(elapseSeconds, realElapseSeconds);
}

int DownloadMod::AddTask(const std::string& path, const std::string& uri, const std::any& userData,
                         int length) {
    if (path.empty()) return Refuse("path is invalid.");
    if (uri.empty()) return Refuse("uri is invalid.");
    return Queue(path, uri, _timeout, userData, length, _deadline);
}

void DownloadMod::OnDownloadStart(const DownloadTask& task) {
    Mod::Event->Fire(this, StartEventArgs::Make(task.Id, task.Path, task.Uri, task.UserData));
}

void DownloadMod::OnDownloadUpdate(const DownloadTask& task, int size, float progress) {
    Mod::Event->Fire(
        this, UpdateEventArgs::Make(task.Id, task.Path, task.Uri, size, progress, task.UserData));
}

void DownloadMod::OnDownloadSuccess(const DownloadTask& task, int size) {
    Mod::Event->Fire(this,
                     SuccessEventArgs::Make(task.Id, task.Path, task.Uri, size, task.UserData));
}

void DownloadMod::OnDownloadFailure(const DownloadTask& task, const std::string& message) {
    Mod::Event->Fire(this,
                     FailureEventArgs::Make(task.Id, task.Path, task.Uri, message, task.UserData));
}

}  // namespace Bastrel
