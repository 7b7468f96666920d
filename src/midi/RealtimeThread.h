#pragma once
// Real-time scheduling for the thread that renders sound, so that busy programs beside us cannot starve it.

#include <sys/types.h>

// Gives thread `tid` of this process round-robin real-time priority `priority`: directly where the process
// may (RLIMIT_RTPRIO, or root), else through the system's RealtimeKit service. Returns false, changing
// nothing, when neither allows it. Children the thread forks do not inherit the priority.
bool MakeThreadRealtime(pid_t tid, int priority);

// The kernel's id of the calling thread.
pid_t CurrentThreadId();
