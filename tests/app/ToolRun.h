#pragma once
// Runs kestrivon-tools as a process: exit code, standard output and standard error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Tests of this binary run as parallel processes: one output file per process and call.
std::string ToolOutputFile() {
    static int calls = 0;
    return testing::TempDir() + "/balancing-tools-" + std::to_string(::getpid()) + "-" + std::to_string(++calls) +
           ".txt";
}

std::string ReadAndRemove(const std::string& file) {
    std::string text;
    if (FILE* f = std::fopen(file.c_str(), "r")) {
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) text.append(buf.data(), n);
        std::fclose(f);
    }
    std::remove(file.c_str());
    return text;
}

// `env` is a prefix of VAR=value settings.
ToolRun Tools(const std::string& args, const std::string& env = "") {
    ToolRun run;
    const std::string errFile = ToolOutputFile();
    const std::string command = env + " " KESTRIVON_TOOLS_EXE " " + args + " 2>" + errFile;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAndRemove(errFile);
    return run;
}

// The same with stderr on a terminal, as a developer at a shell has it (a pseudo
// terminal read here; its line ends arrive as "\r\n"); stdout goes to a file.
[[maybe_unused]] ToolRun ToolsOnTerminal(const std::string& args) {
    ToolRun run;
    const std::string outFile = ToolOutputFile();
    const std::string command = KESTRIVON_TOOLS_EXE " " + args + " >" + outFile + " </dev/null";
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) return run;
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::array<char, 4096> buf{};
    for (;;) {
        const ssize_t n = read(terminal, buf.data(), buf.size());
        if (n > 0)
            run.err.append(buf.data(), static_cast<size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;  // EIO once the tool has closed the terminal
    }
    close(terminal);
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAndRemove(outFile);
    return run;
}

}  // namespace
