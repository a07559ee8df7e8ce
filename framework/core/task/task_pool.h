#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/log.h"
#include "framework/core/profiler.h"
#include "framework/core/task/task.h"
#include "framework/core/utility/list_extension.h"

namespace Bastrel {

/// Runs tasks, oldest first, on a fixed set of agents. An agent may add and remove tasks, its own
/// included, from inside its calls. Refusals warn and return false.
template <class T>
class TaskPool final {
public:
    using Agent = std::shared_ptr<ITaskAgent<T>>;

    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int FreeAgentCount() const { return static_cast<int>(_freeAgents.size()); }
    int WorkingAgentCount() const { return static_cast<int>(_workingAgents.size()); }
    int WaitingTaskCount() const { return static_cast<int>(_waitingTasks.size()); }

    bool AddAgent(Agent agent) {
        if (!agent) return Refuse("Task agent is invalid.");
        if (std::ranges::count(_freeAgents, agent) > 0 ||
            std::ranges::count(_workingAgents, agent, &Job::agent) > 0)
            return Refuse("Agent was contain.");
        agent->Init();
        _freeAgents.push_back(std::move(agent));
        return true;
    }

    bool AddTask(std::shared_ptr<T> task) {
        if (!task) return Refuse("Task is invalid.");
        if (std::ranges::count(_waitingTasks, task) > 0) return Refuse("Task was contain.");
        if (std::ranges::count(_workingAgents, task, &Job::task) > 0)
            return Refuse("Task is executing.");
        task->Status = TaskStatus::Todo;
        _waitingTasks.push_back(std::move(task));
        return true;
    }

    /// Drops a waiting task, or frees the agent of a running one. Its status stays as it was.
    bool RemoveTask(int taskId) {
        if (std::erase_if(_waitingTasks, [&](const auto& task) { return task->Id == taskId; }) > 0)
            return true;
        const auto job = std::ranges::find_if(
            _workingAgents, [&](const Job& candidate) { return candidate.task->Id == taskId; });
        if (job == _workingAgents.end()) return false;
        Finish(*job);
        return true;
    }

    void RemoveTasks() {
        _waitingTasks.clear();
        while (!_workingAgents.empty()) Finish(_workingAgents.front());
    }

    /// Frees the agents whose task has ended, ticks the others, then boots waiting tasks.
    void Tick(float elapseSeconds, float realElapseSeconds) {
        const Profiler::Sample sample("TaskPool.Tick");
        _ticking = _workingAgents;
        for (const Job& job : _ticking) {
            if (job.task->IsDone())
                Finish(job);
            else if (std::ranges::count(_workingAgents, job) > 0)
                job.agent->Tick(elapseSeconds, realElapseSeconds);
        }
        _ticking.clear();

        while (!_waitingTasks.empty() && !_freeAgents.empty()) {
            const Job job{ListExtension::RemoveLast(_freeAgents), _waitingTasks.front()};
            _waitingTasks.pop_front();
            _workingAgents.push_back(job);
            job.task->Status = TaskStatus::Doing;
            job.agent->Boot(job.task);
            if (job.task->IsDone()) Finish(job);
        }
    }

    void Destroy() {
        _waitingTasks.clear();
        for (const Agent& agent : std::exchange(_freeAgents, {})) agent->Exit();
        for (const Job& job : std::exchange(_workingAgents, {})) {
            job.agent->Recycle();
            job.agent->Exit();
        }
    }

private:
    struct Job {
        Agent agent;
        std::shared_ptr<T> task;

        bool operator==(const Job&) const = default;
    };

    static bool Refuse(std::string_view warning) {
        Log::Warning(warning);
        return false;
    }

    /// Frees the job's agent, unless that has happened already.
    void Finish(Job job) {
        if (std::erase(_workingAgents, job) == 0) return;
        job.agent->Recycle();
        _freeAgents.push_back(std::move(job.agent));
    }

    std::vector<Agent> _freeAgents;  ///< A stack.
    std::vector<Job> _workingAgents;
    std::deque<std::shared_ptr<T>> _waitingTasks;
    std::vector<Job> _ticking;  ///< The jobs as they stood when this tick began.
};

}  // namespace Bastrel
