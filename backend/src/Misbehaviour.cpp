/*
 * Keeps a rule of faults per function name and hands them out as calls come in. Set, Clear and
 * ClearAll edit the table; TakeTransportFaults and TakeDirectives use up the counters in it, and
 * one mutex guards them all. A rule whose counters are spent stays until it is cleared or
 * replaced.
 */
#include "backend/Misbehaviour.h"

namespace courtrover::backend {

namespace {
// Counts one use down; answers whether this use counts.
bool Take(int& times) {
    // Zero is spent and a negative count never runs out: 2 answers yes, yes, no, while -1 answers
    // yes each time.
    if (times == 0) return false;
    if (times > 0) --times;
    return true;
}
}  // namespace

void MisbehaviourTable::Set(std::string functionName, Misbehaviour misbehaviour) {
    std::lock_guard lock(mutex_);
    table_.insert_or_assign(std::move(functionName), std::move(misbehaviour));
}

void MisbehaviourTable::Clear(std::string_view functionName) {
    std::lock_guard lock(mutex_);
    if (const auto found = table_.find(functionName); found != table_.end()) table_.erase(found);
}

void MisbehaviourTable::ClearAll() {
    std::lock_guard lock(mutex_);
    table_.clear();
}

MisbehaviourTable::TransportFaults MisbehaviourTable::TakeTransportFaults(std::string_view functionName) {
    TransportFaults faults;
    std::lock_guard lock(mutex_);
    const auto found = table_.find(functionName);
    if (found == table_.end()) return faults;
    Misbehaviour& rule = found->second;
    if (rule.delayMilliseconds > 0 && Take(rule.delayTimes))
        faults.delayMilliseconds = rule.delayMilliseconds;
    // A dropped call leaves the later counters alone: with dropTimes 1 and failTimes 1, the first
    // call drops and the second fails.
    faults.drop = Take(rule.dropTimes);
    if (!faults.drop && Take(rule.failTimes)) faults.failStatus = rule.failStatus;
    if (!faults.drop && faults.failStatus == 0) faults.dropAfterCommit = Take(rule.dropAfterCommitTimes);
    return faults;
}

MisbehaviourTable::Directives MisbehaviourTable::TakeDirectives(std::string_view functionName) {
    Directives directives;
    std::lock_guard lock(mutex_);
    const auto found = table_.find(functionName);
    if (found == table_.end()) return directives;
    Misbehaviour& rule = found->second;
    directives.iterations = rule.iterations;
    // A throttled call does not use up a tryAgainTimes; iterations has no counter and comes with
    // each call.
    if (Take(rule.throttleTimes)) {
        directives.throttleSeconds = rule.throttleSeconds;
    } else if (Take(rule.tryAgainTimes)) {
        directives.tryAgainArguments = rule.tryAgainArguments;
    }
    return directives;
}

}  // namespace courtrover::backend
