#pragma once

#include <array>
#include <cstdint>

#include "game/person.h"

namespace morvane {

enum AgentState : std::int32_t { kFree = 0, kHeld = 1, kWatcher = 2, kDigger = 3 };

struct Agent {
  std::int32_t person = 0;  // meaningful while the agent watches or digs
  AgentState state = kFree;
  friend bool operator==(const Agent&, const Agent&) = default;
};

constexpr std::int32_t kAgentCount = 16;
// The most agents the suspect dialog lets the player put on one person.
constexpr std::int32_t kMaxAgentsPerPerson = 5;

// Every scan runs from agent 0 upwards and takes the first agents that qualify.
using AgentPool = std::array<Agent, kAgentCount>;

std::int32_t CountFreeAgents(const AgentPool& pool);
std::int32_t CountWatchers(const AgentPool& pool, const Person& person);
std::int32_t CountDiggers(const AgentPool& pool, const Person& person);

// Each gives up to n free agents to the person and returns how many it gave.
std::int32_t AssignWatchers(AgentPool& pool, const Person& person, std::int32_t n);
std::int32_t AssignDiggers(AgentPool& pool, const Person& person, std::int32_t n);

// Frees up to n of the person's watchers and diggers, lowest index first; returns how many.
std::int32_t ReleaseAgents(AgentPool& pool, const Person& person, std::int32_t n);

// Splits the person's agents into watchers and diggers for the mode, and records the mode.
// A person without agents keeps everything, its mode included.
void Redistribute(AgentPool& pool, Person& person, ActivityMode mode);

// Agents held over from a loaded mission become free.
void FreeHeldAgents(AgentPool& pool);

}  // namespace morvane
