// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orvanel::testing {

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

struct ChildOutcome
{
    bool exitedNormally = false;
    int exitCode = -1; // 0: the body returned nothing, 1: it returned a message
    std::string message;
};

// Exit codes of a child that could not set itself up.
inline constexpr int childSetupFailed = 2;
inline constexpr int childCannotDrop = 3;

// Runs `body` in a forked child, so that what it changes for itself (limits, user) ends with it;
// the message it returns comes back through a pipe.
inline ChildOutcome inChild(const std::function<std::optional<std::string>()> &body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        const std::optional<std::string> message = body();
        if (message)
            (void)!::write(pipeFds[1], message->data(), message->size());
        ::_exit(message ? 1 : 0);
    }
    ::close(pipeFds[1]);
    ChildOutcome result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.message.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.exitedNormally = true;
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

// In a child: root reads and writes past any permission, so a child running as root becomes the
// unprivileged user nobody first. Exits with childCannotDrop where that is impossible.
inline void dropRootToNobody()
{
    if (!runningAsRoot())
        return;
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0
        || ::setuid(nobody->pw_uid) != 0)
        ::_exit(childCannotDrop);
}

// Runs `body` as a user whom permissions bind, whoever runs the tests.
inline ChildOutcome withoutPrivileges(const std::function<std::optional<std::string>()> &body)
{
    return inChild([&] {
        dropRootToNobody();
        return body();
    });
}

} // namespace orvanel::testing

#define SKIP_IF_PRIVILEGES_STAY(child)                                                             \
    if ((child).exitCode == ::orvanel::testing::childCannotDrop)                                   \
    GTEST_SKIP() << "running as root, and no child could become the user nobody: the refusal "     \
                    "cannot happen here"
