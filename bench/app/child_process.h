// The window benchmarks measure each case in a fresh process: this program
// run again with other arguments, on Qt's offscreen platform unless another
// is named, its standard output read line by line as it comes.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <vector>

extern char** environ;

// args[0] is the program; a null argument ends the list early. False when
// the child could not be started.
inline bool RunChild(std::initializer_list<const char*> args, const std::function<void(const char* line)>& onLine,
                     const char* platform = "offscreen")
{
    setenv("QT_QPA_PLATFORM", platform, 1);
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return false;
    }
    FILE* in = fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, in)) onLine(line);
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}
