#include "game/agent_pool.h"

#include <algorithm>

namespace morvane {

namespace {

struct Split {
  std::int32_t watchers;
  std::int32_t diggers;
};

// Watchers and diggers for 1 to 5 agents, by mode: Tracking, Research, Both.
constexpr std::array<std::array<Split, 3>, kMaxAgentsPerPerson> kSplitTable = {{
    {{{1, 0}, {1, 0}, {1, 0}}},
    {{{2, 0}, {1, 1}, {1, 1}}},
    {{{3, 0}, {1, 2}, {2, 1}}},
    {{{3, 1}, {1, 3}, {2, 2}}},
    {{{4, 1}, {2, 3}, {3, 2}}},
}};

// Runs for every person every day, and most agents are free or on another task: the state test
// is marked as the rarely passing branch it is, so that the browser's build too skips the person
// test of those agents instead of testing both fields of every agent.
std::int32_t CountInState(const AgentPool& pool, const Person& person, AgentState state) {
  std::int32_t count = 0;
  for (const Agent& agent : pool) {
    if (agent.state == state) [[unlikely]] {
      count += agent.person == person.id;
    }
  }
  return count;
}

std::int32_t Assign(AgentPool& pool, const Person& person, std::int32_t n, AgentState state) {
  std::int32_t assigned = 0;
  for (Agent& agent : pool) {
    if (assigned >= n) break;
    if (agent.state == kFree) {
      agent = {person.id, state};
      ++assigned;
    }
  }
  return assigned;
}

}  // namespace

std::int32_t CountFreeAgents(const AgentPool& pool) {
  return static_cast<std::int32_t>(
      std::count_if(pool.begin(), pool.end(), [](const Agent& a) { return a.state == kFree; }));
}

std::int32_t CountWatchers(const AgentPool& pool, const Person& person) {
  return CountInState(pool, person, kWatcher);
}

std::int32_t CountDiggers(const AgentPool& pool, const Person& person) {
  return CountInState(pool, person, kDigger);
}

std::int32_t AssignWatchers(AgentPool& pool, const Person& person, std::int32_t n) {
  return Assign(pool, person, n, kWatcher);
}

std::int32_t AssignDiggers(AgentPool& pool, const Person& person, std::int32_t n) {
  return Assign(pool, person, n, kDigger);
}

std::int32_t ReleaseAgents(AgentPool& pool, const Person& person, std::int32_t n) {
  std::int32_t freed = 0;
  for (Agent& agent : pool) {
    if (freed >= n) break;
    if ((agent.state == kWatcher || agent.state == kDigger) && agent.person == person.id) {
      agent.state = kFree;  // the old person number stays, as saved missions show
      ++freed;
    }
  }
  return freed;
}

void Redistribute(AgentPool& pool, Person& person, ActivityMode mode) {
  std::int32_t total = CountWatchers(pool, person) + CountDiggers(pool, person);
  if (total == 0) return;
  // Only a hand-edited saved mission can give a person more agents than the dialog allows;
  // the split then treats them as the most the dialog allows and frees the rest.
  Split split = kSplitTable[std::min(total, kMaxAgentsPerPerson) - 1][mode];
  ReleaseAgents(pool, person, total);
  AssignWatchers(pool, person, split.watchers);
  AssignDiggers(pool, person, split.diggers);
  person.activityMode = mode;
}

void FreeHeldAgents(AgentPool& pool) {
  for (Agent& agent : pool) {
    if (agent.state == kHeld) agent.state = kFree;
  }
}

}  // namespace morvane
