/*
 * Gives one thread round-robin real-time priority, first by asking the kernel directly and, only
 * when that is refused, through RealtimeKit on the system D-Bus. The RealtimeKit path first lowers
 * the priority to the service's advertised maximum, then caps the process's RLIMIT_RTTIME before
 * it calls.
 */
#include "midi/RealtimeThread.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariant>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// RealtimeKit refuses a process that could keep a real-time thread busy for ever: a runaway thread must
// get SIGXCPU / SIGKILL after this much CPU without sleeping.
constexpr rlim_t kRealtimeBudgetUs = 200000;

bool SetRoundRobin(pid_t tid, int priority) {
    sched_param param{};
    param.sched_priority = priority;
    // SCHED_RESET_ON_FORK makes children of the thread start under the normal policy.
    return sched_setscheduler(tid, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

bool LimitRealtimeBudget() {
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return false;
    // A hard limit that is already finite and no larger than the budget is left as it is.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= kRealtimeBudgetUs)
        return true;
    limit.rlim_cur = limit.rlim_max = kRealtimeBudgetUs;
    return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

bool AskRealtimeKit(pid_t tid, int priority) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface kit(QStringLiteral("org.freedesktop.RealtimeKit1"),
                       QStringLiteral("/org/freedesktop/RealtimeKit1"),
                       QStringLiteral("org.freedesktop.RealtimeKit1"), bus);
    if (!kit.isValid())
        return false;
    bool known = false;
    const int highest = kit.property("MaxRealtimePriority").toInt(&known);
    // When the property cannot be read, the priority goes unchanged. For example, asking for 5
    // where the service allows 3 asks for 3.
    if (known && highest < priority)
        priority = highest;
    // A service maximum of 0 leaves the priority below 1, so nothing is asked.
    if (priority < 1 || !LimitRealtimeBudget())
        return false;
    const QDBusReply<void> reply = kit.call(QStringLiteral("MakeThreadRealtime"),
                                            static_cast<qulonglong>(tid), static_cast<uint>(priority));
    return reply.isValid();
}

} // namespace

bool MakeThreadRealtime(pid_t tid, int priority) {
    if (priority < 1)
        return false;
    return SetRoundRobin(tid, priority) || AskRealtimeKit(tid, priority);
}

pid_t CurrentThreadId() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}
