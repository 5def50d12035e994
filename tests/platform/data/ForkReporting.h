#pragma once
#include <sys/types.h>

#include <functional>

// Runs `work` in a child process, which ends when it returns, with the writing end of a pipe whose
// reading end goes to `reports`; returns the child's pid, or -1 when it could not be started.
pid_t forkReporting(int& reports, const std::function<void(int out)>& work);
