#pragma once
// Runs kestrivon-tools as a process: exit code, standard output and standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

ToolRun Tools(const std::string& args) {
    ToolRun run;
    // Tests of this binary run as parallel processes: one stderr file per process.
    static int calls = 0;
    const std::string errFile = testing::TempDir() + "/balancing-tools-" + std::to_string(::getpid()) + "-" +
                                std::to_string(++calls) + ".txt";
    const std::string command = KESTRIVON_TOOLS_EXE " " + args + " 2>" + errFile;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = std::fopen(errFile.c_str(), "r")) {
        while ((n = fread(buf.data(), 1, buf.size(), f)) > 0) run.err.append(buf.data(), n);
        std::fclose(f);
    }
    std::remove(errFile.c_str());
    return run;
}

}  // namespace
