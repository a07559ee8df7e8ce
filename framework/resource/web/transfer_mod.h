#pragma once

#include "framework/core/event/event_mod.h"
#include "framework/core/task/task_pool.h"

namespace Bastrel {

/// What the download and web request modules share: tasks that wait, oldest first, for one of a
/// fixed number of agents. Exactly one of success and failure follows a task's start event, unless
/// the task is removed; that fires nothing.
template <class T>
class TransferMod : public ModBase {
public:
    /// Seconds of real time, for new tasks.
    float Timeout() const { return _timeout; }
    void SetTimeout(float seconds) { _timeout = seconds; }

    int TotalAgentCount() const { return _taskPool.TotalAgentCount(); }
    int FreeAgentCount() const { return _taskPool.FreeAgentCount(); }
    int WorkingAgentCount() const { return _taskPool.WorkingAgentCount(); }
    int WaitingTaskCount() const { return _taskPool.WaitingTaskCount(); }

    bool RemoveTask(int taskId) { return _taskPool.RemoveTask(taskId); }
    void RemoveAllTasks() { _taskPool.RemoveTasks(); }

protected:
    explicit TransferMod(int agentCount) : _agentCount(agentCount) {}

    template <class Agent, class Module>
    void AddAgents(Module& module) {
        for (int i = 0; i < _agentCount; ++i) _taskPool.AddAgent(std::make_shared<Agent>(module));
    }

    /// Makes the task from `values`, and returns its id; -1, with a warning, without agents.
    template <class... Values>
    int Queue(Values&&... values) {
        if (TotalAgentCount() == 0) return Refuse("Must add task agent first.");
        const auto task = std::make_shared<T>();
        static_cast<typename T::Fields&>(*task) = {std::forward<Values>(values)...};
        return _taskPool.AddTask(task) ? task->Id : Task::InvalidId;
    }

    static int Refuse(std::string_view warning) {
        Log::Warning(warning);
        return Task::InvalidId;
    }

    void OnExit() override { _taskPool.Destroy(); }

    float _timeout = 30;
    int _agentCount;
    TaskPool<T> _taskPool;
};

}  // namespace Bastrel
